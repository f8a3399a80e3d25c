#pragma once
// The text page file kept open through one page operation: whole records read
// and written by page number with one opening of the file, so that moving
// every record of a large file is a single pass over it. An operation that
// changes the file works on a copy, which replaces the file in one step when
// the operation is done: a crash or a failure in the middle leaves the old file,
// never pages moved in part.

#include "lumo/core/text_page_file.h"
#include "platform/atomic_file.h"
#include "platform/byte_file.h"

#include <cstdint>
#include <string>

class PageRecordFile {
public:
    explicit PageRecordFile(const PageGeometry& geometry) : geometry_(geometry) {}

    // Opens a copy of the file (empty when there is none) for reading and
    // writing. 0, or the file error number.
    int open(const std::string& path);

    // Replaces the file with the copy; without it the file stays as it was.
    // 0, or the file error number.
    int commit();

    // Opens for reading only. A path of at most 4 characters or a missing file
    // opens as a file of blank pages.
    int openForReading(const std::string& path);

    // The record of page as readPageRecord gives it: codes below 32 as blanks,
    // blanks where the file holds no byte (a record starting at the file's last
    // byte reads as blank).
    int read(int16_t page, std::string& record);

    // Writes the record as page, cut or padded with blanks to recordLength.
    int write(int16_t page, const std::string& record);

    // recordLength blanks.
    std::string blankRecord() const;

private:
    PageGeometry geometry_;
    ByteFile reader_;
    FileReplacement replacement_;
    ByteFile* file_ = &reader_;  // the file read and written: the file itself, or the copy
    bool blank_ = false;  // no file to read: every page is blank
    int64_t length_ = 0;  // bytes in the file, kept up to date by write
};
