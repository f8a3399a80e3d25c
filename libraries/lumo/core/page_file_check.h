#pragma once
// The text page file looked at as the editor opens it, and guarded where a
// write would cover bytes that belong to no page: a file whose length is not a
// whole number of records ends in stray bytes, which the editor leaves as they
// are unless the user agrees to write over them.

#include "platform/host.h"
#include "text_pages/page_layout.h"

#include <cstdint>
#include <string>

// What is wrong with the file at path for the geometry, in words; "" when
// nothing is (a missing file or a path of at most 4 characters is a file of
// blank pages). A directory or a file that cannot be read is named with the
// reason; stray bytes are counted.
std::string pageFileReport(const std::string& path, const PageGeometry& geometry);

// Shows the report in a message box when there is one.
void checkPageFile(const std::string& path, const PageGeometry& geometry, Host& host);

// Before pages first to last are written: true when they cover none of the
// file's stray bytes, or when the user agreed to write over them.
bool mayWriteOverStrayBytes(const std::string& path, const PageGeometry& geometry, int16_t first, int last,
                            Host& host);
