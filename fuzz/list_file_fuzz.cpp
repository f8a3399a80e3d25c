// The editor's function list file as anything at all.

#include "fuzz/fuzz_support.h"
#include "lumo/core/list_file.h"
#include "platform/virtual_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = inputAsFile(data, size, "funct.txt");
    VirtualHost host;
    readCommandList(path, host);
    lineItems(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
