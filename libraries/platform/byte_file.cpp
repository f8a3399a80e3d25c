/*
 * Implements access to files by byte offset and line by line over POSIX descriptors, with every
 * errno turned into a file error number by fileErrorNumber. ByteFile owns one descriptor, got
 * through open, openForReading or adopt and given up through close, closeLater or the destructor.
 * writeError_ lets a file that could only be opened for reading refuse writes with the reason its
 * opening for writing failed. LineReader refills a fixed buffer through fill, and next joins the
 * chunks into lines.
 */
#include "platform/byte_file.h"

#include "platform/late_close.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Returned for a negative offset before any system call is made.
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
    // Any code not listed gives 57, the same number as EIO.
    default: return 57;
    }
}

int creationErrorNumber(int systemError)
{
    // While creating, a missing name is taken as a missing folder, so ENOENT gives 76 instead of
    // 53.
    return fileErrorNumber(systemError == ENOENT ? ENOTDIR : systemError);
}

int fileLength(const std::string& path, int64_t& length)
{
    length = 0;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return fileErrorNumber(errno);
    // stat succeeds on a folder, so a folder is refused here with 75.
    if (S_ISDIR(info.st_mode)) return fileErrorNumber(EISDIR);
    length = info.st_size;
    return 0;
}

ByteFile::~ByteFile()
{
    close();
}

int ByteFile::openForReading(const std::string& path)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd_ < 0 ? fileErrorNumber(errno) : 0;
}

int ByteFile::open(const std::string& path)
{
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // Only a permission or read-only file system failure falls back to reading; its reason is kept
    // so that writeAt returns it.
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
    // A short read at the end of the file shrinks bytes to what came back; after an error bytes is
    // empty.
    bytes.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return n < 0 ? fileErrorNumber(errno) : 0;
}

int ByteFile::writeAt(int64_t offset, const std::string& bytes)
{
    if (offset < 0) return badRecordNumber;
    if (writeError_ != 0) return writeError_;
    // pwrite may write fewer bytes than asked; the loop goes on from where it stopped and retries
    // after EINTR.
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<int64_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fileErrorNumber(errno);
        // A write of no bytes would loop forever, so it is taken as a full disk (61).
        if (n == 0) return fileErrorNumber(ENOSPC);
        done += static_cast<size_t>(n);
    }
    return 0;
}

void ByteFile::adopt(int descriptor)
{
    close();
    fd_ = descriptor;
    // An adopted descriptor counts as writable, which clears a reason left by an earlier read-only
    // open.
    writeError_ = 0;
}

int ByteFile::sync()
{
    return fsync(fd_) != 0 ? fileErrorNumber(errno) : 0;
}

int ByteFile::close()
{
    if (fd_ < 0) return 0;
    int result = ::close(fd_);
    // fd_ is reset whatever close returns, so a second close or the destructor does nothing.
    fd_ = -1;
    return result != 0 ? fileErrorNumber(errno) : 0;
}

void ByteFile::closeLater()
{
    ::closeLater(fd_);
    fd_ = -1;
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
    // Only a missing file (53) goes on to be created; an existing file's 0 and any other error,
    // such as 75 for a folder, are returned as they are.
    if (error != fileErrorNumber(ENOENT)) return error;
    return writeBytesAt(path, 0, "");
}

LineReader::~LineReader()
{
    if (fd_ >= 0) ::close(fd_);
}

int LineReader::open(const std::string& path)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    error_ = fd_ < 0 ? fileErrorNumber(errno) : 0;
    // A failed open puts the reader at its end, so next returns false without reading.
    atEnd_ = fd_ < 0;
    return error_;
}

bool LineReader::fill()
{
    position_ = 0;
    ssize_t n;
    do {
        n = ::read(fd_, buffer_, sizeof buffer_);
    } while (n < 0 && errno == EINTR);
    if (n < 0) error_ = fileErrorNumber(errno);
    filled_ = n > 0 ? static_cast<size_t>(n) : 0;
    // At end of file or on an error filled_ is 0 and atEnd_ is set, so later calls to next stop
    // without reading again.
    atEnd_ = n <= 0;
    return n > 0;
}

bool LineReader::next(std::string& text, std::string& ending)
{
    text.clear();
    ending.clear();
    bool seen = false;      // a byte of this line was read
    bool overflow = false;  // bytes beyond what is kept were skipped
    char last = 0;
    for (;;) {
        // A refill is tried only when the buffer is used up and the end has not been seen yet.
        if (position_ == filled_ && (atEnd_ || !fill())) break;
        seen = true;
        const char* start = buffer_ + position_;
        const char* end = buffer_ + filled_;
        const char* newline = static_cast<const char*>(memchr(start, '\n', static_cast<size_t>(end - start)));
        const char* stop = newline ? newline : end;
        // last holds the final byte before the newline even when the line is cut, so a carriage
        // return at the end of an overlong line is still found.
        if (stop > start) last = stop[-1];
        // One byte more than is kept: it may be the carriage return of the line end.
        size_t room = kMaxLineLength + 1 - text.size();
        // text never holds more than kMaxLineLength + 1 bytes, so room cannot wrap around; a line
        // of 70000 bytes keeps 65537 of them and sets overflow.
        size_t take = std::min(room, static_cast<size_t>(stop - start));
        text.append(start, take);
        overflow = overflow || take < static_cast<size_t>(stop - start);
        position_ = static_cast<size_t>(stop - buffer_) + (newline ? 1 : 0);
        if (newline) {
            ending = "\n";
            break;
        }
    }
    // An empty file or one fully read gives false, and so does a read error, even when part of a
    // line was already taken.
    if (!seen || error_ != 0) return false;
    if (last == '\r') {
        ending = "\r" + ending;
        // Without overflow the carriage return is text's last byte and is removed; with overflow
        // it lies in the skipped part, so nothing is removed.
        if (!overflow) text.pop_back();
    }
    // A line of exactly 65537 bytes with no carriage return fills room without overflow but is
    // still one byte too long, so it is cut and counted.
    if (overflow || text.size() > kMaxLineLength) {
        text.resize(kMaxLineLength);
        ++cutLines_;
    }
    return true;
}

int readLines(const std::string& path, size_t maxLines, std::vector<std::string>& lines, size_t& cutLines)
{
    lines.clear();
    LineReader reader;
    cutLines = 0;
    if (reader.open(path) != 0) return reader.error();
    std::string text, ending;
    while (lines.size() < maxLines && reader.next(text, ending)) lines.push_back(text);
    cutLines = reader.cutLines();
    return reader.error();
}

std::string cutLinesMessage(const std::string& path, size_t cutLines)
{
    // For 2 it reads "PATH: 2 lines longer than 65536 characters were cut to that length".
    return path + ": " + std::to_string(cutLines) + (cutLines == 1 ? " line" : " lines") + " longer than " +
           std::to_string(kMaxLineLength) + " characters " + (cutLines == 1 ? "was" : "were") + " cut to that length";
}
