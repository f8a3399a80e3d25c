// Config.ini as anything at all: every key varo reads, start-up from it, then
// one key written and the file read again.

#include "fuzz/fuzz_support.h"
#include "platform/ini_file.h"
#include "varo/shell/config_file.h"
#include "varo/shell/dry_start_up.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = inputAsFile(data, size, "Config.ini");
    std::string folder = path.substr(0, path.rfind('/'));
    DryStartUp dry(folder);
    saveConfig(dry.core);
    std::string before = readIni("Modem", "TelNum", path);
    writeIni("Modem", "TelNum", before + "1", path);
    if (readIni("Modem", "TelNum", path) != (before + "1").substr(0, kMaxProfileValueLength)) std::abort();
    return 0;
}
