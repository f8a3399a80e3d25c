#include "platform/file_problem.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

namespace {

bool isDirectory(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool onReadOnlyFileSystem(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    struct statvfs info {};
    return statvfs(path.c_str(), &info) == 0 ? (info.f_flag & ST_RDONLY) != 0
                                             : statvfs(folder.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

// The system error a file error number stands for (the reverse of fileErrorNumber).
int systemErrorOf(const std::string& path, int number)
{
    switch (number) {
    case 52: return ENAMETOOLONG;
    case 53: return ENOENT;
    case 58: return EEXIST;
    case 61: return ENOSPC;
    case 63: return EINVAL;
    case 67: return EMFILE;
    case 68: return ENODEV;
    case 70: return EACCES;
    case 74: return EXDEV;
    case 75: return isDirectory(path) ? EISDIR : onReadOnlyFileSystem(path) ? EROFS : ETXTBSY;
    case 76: return ENOENT;
    default: return EIO;
    }
}

}  // namespace

std::string fileErrorReason(const std::string& path, int number)
{
    return std::strerror(systemErrorOf(path, number));
}

std::string fileProblem(const std::string& path, int number)
{
    return path + ": " + fileErrorReason(path, number);
}
