#pragma once
// The text page file as a whole: read and checked to hold whole records, and
// replaced in one step with some records changed and every other byte kept.

#include "text_pages/page_layout.h"

#include <map>
#include <string>

// The file's bytes. "" or what is wrong: a file that cannot be read, or whose
// length is not a whole number of records. A missing file reads as empty when
// mayBeMissing, else missing is set.
std::string readPageFile(const std::string& path, const PageGeometry& geometry, bool mayBeMissing,
                         std::string& bytes, bool& missing);

// The number of records in the bytes.
int pageCount(const std::string& bytes, const PageGeometry& geometry);

// The record of page (from 1) in the bytes; blanks past their end.
std::string pageRecord(const std::string& bytes, const PageGeometry& geometry, int page);

// The bytes with the records put in (page: record), blank records filling a
// gap past their old end.
std::string withRecords(std::string bytes, const PageGeometry& geometry, const std::map<int, std::string>& records);

// The file replaced by the bytes with the records put in (page: record), blank
// records filling a gap past the old end. "" or what is wrong; the file is then
// as it was.
std::string writePages(const std::string& path, const PageGeometry& geometry, std::string bytes,
                       const std::map<int, std::string>& records);
