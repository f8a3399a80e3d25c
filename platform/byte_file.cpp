/*
 * Wraps POSIX file calls and turns each errno into the file error numbers the programs show; every
 * function returns 0 or such a number. ByteFile holds one descriptor for positioned reads and
 * writes through pread and pwrite, which keep no file position between calls. The path-based
 * helpers open a ByteFile for a single call, and its destructor closes it when the call returns.
 */
#include "platform/byte_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Returned for a negative offset before the file is touched.
constexpr int badRecordNumber = 63;

}  // namespace

int fileErrorNumber(int systemError)
{
    switch (systemError) {
    case 0: return 0;
    case ENOENT: return 53;
    case ENAMETOOLONG: return 52;
    case EIO: return 57;
    case EEXIST: return 58;
    case ENOSPC:
    case EDQUOT: return 61;
    case EMFILE:
    case ENFILE: return 67;
    case ENXIO:
    case ENODEV: return 68;
    case EACCES:
    case EPERM: return 70;
    case EXDEV: return 74;
    case EISDIR:
    case EROFS:
    case ETXTBSY: return 75;
    case ENOTDIR: return 76;
    // Any code not listed gives 57, the same as EIO.
    default: return 57;
    }
}

int creationErrorNumber(int systemError)
{
    // Creating a file in a missing folder fails with ENOENT; this turns it into 76 rather than 53.
    return fileErrorNumber(systemError == ENOENT ? ENOTDIR : systemError);
}

int fileLength(const std::string& path, int64_t& length)
{
    length = 0;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return fileErrorNumber(errno);
    // stat succeeds on a folder, so it is refused here with 75 and the length stays 0.
    if (S_ISDIR(info.st_mode)) return fileErrorNumber(EISDIR);
    length = info.st_size;
    return 0;
}

ByteFile::~ByteFile()
{
    if (fd_ >= 0) ::close(fd_);
}

int ByteFile::openForReading(const std::string& path)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd_ < 0 ? fileErrorNumber(errno) : 0;
}

int ByteFile::open(const std::string& path)
{
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A file that can be read but not written still opens: the reason is kept in writeError_, and
    // each later writeAt returns it, 70 or 75.
    if (fd_ < 0 && (errno == EACCES || errno == EROFS)) {
        writeError_ = fileErrorNumber(errno);
        return openForReading(path);
    }
    return fd_ < 0 ? creationErrorNumber(errno) : 0;
}

int ByteFile::readAt(int64_t offset, size_t count, std::string& bytes)
{
    bytes.clear();
    if (offset < 0) return badRecordNumber;
    bytes.resize(count);
    ssize_t n = ::pread(fd_, bytes.data(), count, offset);
    // The string is cut to the bytes actually read; after an error it ends empty.
    bytes.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return n < 0 ? fileErrorNumber(errno) : 0;
}

int ByteFile::writeAt(int64_t offset, const std::string& bytes)
{
    if (offset < 0) return badRecordNumber;
    if (writeError_ != 0) return writeError_;
    ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), offset);
    if (n < 0) return fileErrorNumber(errno);
    // A short write, as on a full disk, counts as 61.
    return static_cast<size_t>(n) < bytes.size() ? fileErrorNumber(ENOSPC) : 0;
}

int readBytesAt(const std::string& path, int64_t offset, size_t count, std::string& bytes)
{
    bytes.clear();
    if (offset < 0) return badRecordNumber;
    ByteFile file;
    int error = file.openForReading(path);
    return error != 0 ? error : file.readAt(offset, count, bytes);
}

int writeBytesAt(const std::string& path, int64_t offset, const std::string& bytes)
{
    if (offset < 0) return badRecordNumber;
    ByteFile file;
    int error = file.open(path);
    return error != 0 ? error : file.writeAt(offset, bytes);
}

int createFileIfMissing(const std::string& path)
{
    int64_t length = 0;
    int error = fileLength(path, length);
    // Only a missing file (53) goes on; an existing file returns 0 and a folder 75, both left
    // untouched.
    if (error != fileErrorNumber(ENOENT)) return error;
    // Writing no bytes at offset 0 just creates the empty file through open's O_CREAT.
    return writeBytesAt(path, 0, "");
}

int readLines(const std::string& path, size_t maxLines, std::vector<std::string>& lines)
{
    lines.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fileErrorNumber(errno);
    int error = 0;
    std::string line;
    char chunk[4096];
    while (lines.size() < maxLines) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) error = fileErrorNumber(errno);
        if (n <= 0) break;
        // Bytes are taken one at a time across chunk borders, so a line split between two reads
        // joins up, and CR is removed only just before LF. Example: "a\r\nb" gives "a" and "b".
        for (ssize_t i = 0; i < n && lines.size() < maxLines; ++i) {
            if (chunk[i] != '\n') {
                line += chunk[i];
                continue;
            }
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
        }
    }
    // The unterminated rest counts only when reading ended cleanly and there is room left for it.
    if (error == 0 && !line.empty() && lines.size() < maxLines) {
        if (line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    ::close(fd);
    return error;
}
