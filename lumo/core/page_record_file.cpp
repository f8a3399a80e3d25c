/*
 * Reads and writes page records of a fixed length at offsets from geometry_. length_ tracks the
 * known end of the file. open starts replacing path and commit finishes it; writes are padded to
 * the record length and push length_ forward.
 */
#include "lumo/core/page_record_file.h"

#include "platform/ini_file.h"

#include <algorithm>

int PageRecordFile::open(const std::string& path)
{
    int error = replacement_.begin(path, true);
    file_ = &replacement_.file();
    length_ = 0;
    // A file that does not exist yet keeps length_ at 0; otherwise the length comes from
    // fileLength.
    return error != 0 || !fileExists(path) ? error : fileLength(path, length_);
}

int PageRecordFile::commit()
{
    return replacement_.commit();
}

int PageRecordFile::openForReading(const std::string& path)
{
    // A path of 4 characters or fewer, or a missing file, counts as blank: reads then give
    // shownRecord of no bytes.
    blank_ = path.size() <= 4 || !fileExists(path);
    if (blank_) return 0;
    int error = reader_.openForReading(path);
    return error != 0 ? error : fileLength(path, length_);
}

int PageRecordFile::read(int16_t page, std::string& record)
{
    std::string bytes;
    const int64_t start = recordOffset(geometry_, page);
    int error = 0;
    // Starts at or past length_ − 1 read nothing, so the shown record is built from empty bytes.
    if (!blank_ && start >= 0 && start + 1 < length_)
        error = file_->readAt(start, static_cast<size_t>(recordLength(geometry_)), bytes);
    record = shownRecord(bytes, geometry_);
    return error;
}

int PageRecordFile::write(int16_t page, const std::string& record)
{
    std::string bytes = record;
    // Pads with blanks, or cuts, to exactly one record length.
    bytes.resize(static_cast<size_t>(recordLength(geometry_)), ' ');
    const int64_t start = recordOffset(geometry_, page);
    int error = file_->writeAt(start, bytes);
    if (error == 0) length_ = std::max(length_, start + static_cast<int64_t>(bytes.size()));
    return error;
}

std::string PageRecordFile::blankRecord() const
{
    return std::string(static_cast<size_t>(recordLength(geometry_)), ' ');
}
