#pragma once
// The text page file kept open through one page operation: whole records read
// and written by page number with one opening of the file, in one of two ways.
//
// In place (openInPlace): the records are read and written in the file itself,
// one read and one write each, for an operation whose write lands only on
// pages it throws away (blanking pages, copying onto pages the source does not
// overlap): a write cut short by a crash leaves each of those pages old, new
// or part of each, and every other page as it was.
//
// On a copy (open, commit): for an operation that moves pages onto pages it
// still has to read (erasing or inserting a page), which a write cut short
// would lose. The copy replaces the file in one step when the operation is
// done: a crash or a failure in the middle leaves the old file, never pages
// moved in part. The records are moved in memory: the pages are read once, at
// the first need, and written into the copy once, when the operation is done;
// the bytes past them are copied within the kernel.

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

    // Writes the pages into the copy and replaces the file with it; without it
    // the file stays as it was. 0, or the file error number.
    int commit();

    // Opens for reading only. A path of at most 4 characters or a missing file
    // opens as a file of blank pages.
    int openForReading(const std::string& path);

    // Opens the file itself for reading and writing, creating a missing one;
    // write and writeRecords then write into it at once. 0, or the file error
    // number.
    int openInPlace(const std::string& path);

    // The record of page as readPageRecord gives it: codes below 32 as blanks,
    // blanks where the file holds no byte (a record starting at the file's last
    // byte reads as blank).
    int read(int16_t page, std::string& record);

    // count records from page first on, each as read gives it, with one read;
    // not on a file opened with open.
    int readRecords(int16_t first, int count, std::string& records);

    // Writes the record as page, cut or padded with blanks to recordLength.
    int write(int16_t page, const std::string& record);

    // Writes whole records from page first on: with one write on a file opened
    // in place.
    int writeRecords(int16_t first, const std::string& records);

    // Copies count records from page from on to page to on, each as read gives
    // it and write puts it, one after the other: from the first, or from the
    // last when the target lies above the source and overlaps it, so that no
    // record is overwritten before it is copied. Only on a file opened with open.
    int copyRecords(int16_t from, int16_t to, int count);

    // recordLength blanks.
    std::string blankRecord() const;

private:
    // Where the last page ends.
    int64_t pagesEnd() const;
    // The file's bytes up to end (as far as it has them) in image_.
    int load(int64_t end);
    // Makes image_ reach end, with zeros past the file's end, as the file reads there.
    void reach(int64_t end);

    PageGeometry geometry_;
    ByteFile reader_;  // the file itself (also written, opened in place)
    FileReplacement replacement_;  // holds the bytes past the pages from the start
    bool editing_ = false;  // open: records are read and written in image_
    bool blank_ = false;    // no file to read: every page is blank
    int64_t length_ = 0;    // bytes in the file, kept up to date by write
    std::string image_;     // the file's first bytes, as the operation leaves them
};
