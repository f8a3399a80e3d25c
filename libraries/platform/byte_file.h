#pragma once
// File access by byte offset and line by line, with failures given as the
// file error numbers both programs show (53 file not found, 70 permission
// denied, 75 path/file access error, ...). 0 means success. Bytes are moved
// unchanged: no text conversion, no locale.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The file error number of an operating system error code (errno).
int fileErrorNumber(int systemError);

// The same for an error while creating a file, where a missing name means a
// missing folder (76).
int creationErrorNumber(int systemError);

// The length of the file in bytes. A folder gives 75.
int fileLength(const std::string& path, int64_t& length);

// A file kept open for access by byte offset, for instance through one section
// of a transfer; closed when the object goes.
class ByteFile {
public:
    ByteFile() = default;
    ~ByteFile();
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    // Opens for reading only.
    int openForReading(const std::string& path);
    // Opens for reading and writing, creating a missing file; a file that may
    // only be read is opened for reading (writing it then gives the error).
    int open(const std::string& path);
    // One read of count bytes at offset; at the end of the file fewer (or none) come back.
    int readAt(int64_t offset, size_t count, std::string& bytes);
    // One write at offset; every other byte stays, writing past the end extends the file.
    int writeAt(int64_t offset, const std::string& bytes);
    // Takes over an open descriptor, for reading and writing.
    void adopt(int descriptor);
    // Writes what the file holds through to the disk.
    int sync();
    // Closes the file at once; a failure to store its content shows here.
    int close();
    // Closes a file opened for reading on the closing thread (platform/late_close.h):
    // for a file just replaced, whose last close frees its blocks.
    void closeLater();

private:
    int fd_ = -1;
    int writeError_ = 0;  // why the file could only be opened for reading
};

// Reads count bytes from byte offset on, with one open and one read. At the end
// of the file fewer bytes (or none) come back. A negative offset gives 63.
int readBytesAt(const std::string& path, int64_t offset, size_t count, std::string& bytes);

// Writes the bytes at byte offset with one write, creating a missing file.
// Every other byte of the file stays as it was; writing past the end extends
// the file. A negative offset gives 63, a missing folder 76.
int writeBytesAt(const std::string& path, int64_t offset, const std::string& bytes);

// Creates an empty file when none exists; an existing file is left untouched.
int createFileIfMissing(const std::string& path);

// What is kept of a line of a text file the programs read (Config.ini, the
// schedule file, the function and help lists): its first 64 KiB. The rest of a
// longer line is skipped while reading, so that a huge line costs no memory.
constexpr size_t kMaxLineLength = 65536;

// A file read line by line in chunks.
class LineReader {
public:
    LineReader() = default;
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    int open(const std::string& path);

    // The next line: its text without the line end, cut to kMaxLineLength, and
    // the line end ("\r\n", "\n", "" for a last line without one, "\r" for a
    // last line ending in a lone carriage return). False at the end of the file
    // or on a read error (error() then gives the file error number).
    bool next(std::string& text, std::string& ending);

    int error() const { return error_; }
    // How many lines were longer than kMaxLineLength and cut.
    size_t cutLines() const { return cutLines_; }

private:
    bool fill();

    int fd_ = -1;
    char buffer_[16384];  // the chunk read last: filled_ bytes, taken up to position_
    size_t filled_ = 0;
    size_t position_ = 0;
    bool atEnd_ = false;
    int error_ = 0;
    size_t cutLines_ = 0;
};

// The first maxLines lines of the file, without their line ends (LF or CR LF),
// each cut to kMaxLineLength; cutLines tells how many were cut. A last line
// without a line end counts when it is not empty.
int readLines(const std::string& path, size_t maxLines, std::vector<std::string>& lines, size_t& cutLines);

// The message that says a file's lines were cut: "PATH: 1 line longer than
// 65536 characters was cut to that length".
std::string cutLinesMessage(const std::string& path, size_t cutLines);
