#pragma once
// What tells whether another program wrote a file since it was read: its size
// and modification time, by the path they belong to.

#include <cstdint>
#include <string>

struct FileStamp {
    std::string path;
    bool exists = false;
    int64_t size = 0;
    int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp& other) const
    {
        return path == other.path && exists == other.exists && size == other.size &&
               modifiedNanoseconds == other.modifiedNanoseconds;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The stamp of the file as it is now; exists false when there is none.
FileStamp fileStamp(const std::string& path);
