#pragma once
// The text page file as the editor reads and writes it: one record at a time,
// by page number, with the file errors shown in a message box that names the
// file and the reason. The record layout is text_pages/page_layout.h.

#include "platform/host.h"
#include "text_pages/page_layout.h"

#include <cstdint>
#include <string>

// The record of page as the editor shows it: recordLength characters, codes
// below 32 turned into blanks, blanks wherever the file holds no byte. A path of
// at most 4 characters, a missing file or a page outside the file read as blank
// without a message; any other failure shows the file error in a message box
// and reads as blank.
std::string readPageRecord(const std::string& path, const PageGeometry& geometry, int16_t page, Host& host);

// Writes record as page with one write, creating a missing file; a record of
// another length is cut or padded with blanks to recordLength, so that no other
// page is touched. A failure shows the file error in a message box; returns the
// file error number, 0 when written. A page that holds the file's stray bytes
// (lumo/core/page_file_check.h) is written only when the user agrees;
// writeDeclined when not.
constexpr int writeDeclined = -1;
int writePageRecord(const std::string& path, const PageGeometry& geometry, int16_t page, const std::string& record,
                    Host& host);
