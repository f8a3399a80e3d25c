#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <fstream>

std::string inputAsFile(const uint8_t* data, size_t size, const std::string& name)
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/varo-fuzz-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path;
}
