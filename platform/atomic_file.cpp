/*
 * Saves a whole file through a temporary sibling: the content goes to a new file made by mkstemp
 * in the target's folder, is flushed to disk and is renamed over the target, so readers see the
 * old or the new file.
 */
#include "platform/atomic_file.h"

#include "platform/byte_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

int writeFileAtomically(const std::string& path, const std::string& content)
{
    char resolved[PATH_MAX];
    std::string target = realpath(path.c_str(), resolved) ? std::string(resolved) : path;
    size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    // Without a slash the target is in the current folder, so "notes.txt" gives "./.save-XXXXXX";
    // with one, dir already ends in "/".
    std::string temporary = dir + (slash == std::string::npos ? "/" : "") + ".save-XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) return creationErrorNumber(errno);
    // mkstemp makes a file only its owner may read, so it takes the old file's mode bits, or 0666
    // less the umask as a new file would.
    struct stat old {};
    if (stat(target.c_str(), &old) == 0) {
        fchmod(fd, old.st_mode & 07777);
    } else {
        // The umask can only be read by setting it; the second call puts it back.
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    int error = 0;
    size_t written = 0;
    while (error == 0 && written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) error = n < 0 ? errno : EIO; else written += static_cast<size_t>(n);
    }
    // The data reaches the disk before rename makes the name point at it.
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(name.data(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        std::remove(name.data());
        // std::remove may change errno.
        errno = error;  // the reason stays for the caller
    }
    return fileErrorNumber(error);
}
