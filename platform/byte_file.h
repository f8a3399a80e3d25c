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

// The first maxLines lines of the file, without their line ends (LF or CR LF).
// A last line without a line end counts when it is not empty.
int readLines(const std::string& path, size_t maxLines, std::vector<std::string>& lines);
