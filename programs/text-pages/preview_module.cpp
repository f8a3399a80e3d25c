#include "preview_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace {

// The module's path: PREVIEW_MODULE (relative to the folder of the program,
// as installed and as built) below the folder text-pages runs from.
std::string modulePath()
{
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    const std::string path(program, length > 0 ? static_cast<size_t>(length) : 0);
    return path.substr(0, path.rfind('/') + 1) + PREVIEW_MODULE;
}

}  // namespace

std::string writeLedPreviewPng(const LedPreviewRequest& request, const std::string& out)
{
    const std::string path = modulePath();
    // Never closed: Qt Gui, once loaded, stays to the end of the process.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return std::string("the LED preview cannot be drawn: ") + dlerror();
    const auto write = reinterpret_cast<WriteLedPreview>(dlsym(module, kWriteLedPreviewName));
    if (write == nullptr) return "the LED preview cannot be drawn: " + path + " has no " + kWriteLedPreviewName;
    return write(request, out);
}
