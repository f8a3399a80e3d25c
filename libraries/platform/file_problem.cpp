#include "platform/file_problem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool isDirectory(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder path lies in; the current one, by its whole path, for a bare name.
std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) return path.substr(0, slash == 0 ? 1 : slash);
    char* current = getcwd(nullptr, 0);
    const std::string folder = current ? current : ".";
    std::free(current);
    return folder;
}

bool onReadOnlyFileSystem(const std::string& path)
{
    struct statvfs info {};
    return statvfs(path.c_str(), &info) == 0 ? (info.f_flag & ST_RDONLY) != 0
                                             : statvfs(folderOf(path).c_str(), &info) == 0 &&
                                                   (info.f_flag & ST_RDONLY) != 0;
}

// The system error a file error number stands for (the reverse of fileErrorNumber).
int systemErrorOf(const std::string& path, int number)
{
    switch (number) {
    case 52: return ENAMETOOLONG;
    case kFileNotFound: return ENOENT;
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

// " (the folder F ...)" when path's folder is why systemError happened: it
// does not exist or is a file, or it cannot be written while the file itself
// could be (missing, or readable and writable). A file that could not be
// made in a read-only folder may come as "not found" (platform/byte_file.h).
std::string folderCause(const std::string& path, int systemError)
{
    const std::string folder = folderOf(path);
    if ((systemError == ENOENT || systemError == ENOTDIR) && !isDirectory(folder))
        return access(folder.c_str(), F_OK) == 0 ? " (" + folder + " is not a folder)"
                                                  : " (the folder " + folder + " does not exist)";
    const bool refused = systemError == EACCES || systemError == EPERM || systemError == EROFS || systemError == ENOENT;
    const bool fileIsFine = access(path.c_str(), F_OK) != 0 || access(path.c_str(), R_OK | W_OK) == 0;
    if (refused && fileIsFine && isDirectory(folder) && access(folder.c_str(), W_OK) != 0)
        return " (the folder " + folder + " is read-only)";
    return "";
}

}  // namespace

std::string fileErrorReason(const std::string& path, int number)
{
    return std::strerror(systemErrorOf(path, number));
}

std::string systemFileReason(const std::string& path, int systemError)
{
    return std::strerror(systemError) + folderCause(path, systemError);
}

std::string fileProblem(const std::string& path, int number)
{
    return systemFileProblem(path, systemErrorOf(path, number));
}

std::string systemFileProblem(const std::string& path, int systemError)
{
    return path + ": " + systemFileReason(path, systemError);
}

std::string writeProblem(const std::string& path)
{
    const bool existed = access(path.c_str(), F_OK) == 0;
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return systemFileProblem(path, errno);
    close(fd);
    if (!existed) unlink(path.c_str());
    return "";
}
