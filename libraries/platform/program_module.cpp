/*
 * Loads a shared library from a path below the running program's folder, found through
 * /proc/self/exe, and looks up one symbol in it.
 */
#include "platform/program_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace {

// The folder of the running program, with its slash; "" when unknown.
std::string programFolder()
{
    char program[PATH_MAX];
    // readlink adds no terminating zero, so length bounds the text. A failure gives "", because
    // rfind's npos plus one wraps to 0.
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    const std::string path(program, length > 0 ? static_cast<size_t>(length) : 0);
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

void* programModuleEntry(const std::string& relativePath, const char* entry, std::string& problem)
{
    const std::string path = programFolder() + relativePath;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        problem = dlerror();
        return nullptr;
    }
    void* function = dlsym(module, entry);
    if (function == nullptr) problem = path + " has no " + entry;
    return function;
}
