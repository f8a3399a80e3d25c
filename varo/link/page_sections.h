#pragma once
// What the page sections of both display families share: reading a page to
// send and writing a received page by byte offset, reporting a file that
// cannot be used, and the summary line.

#include "platform/byte_file.h"
#include "varo/core/varo_core.h"

#include <cstdint>
#include <string>

// A page file opened for one section; the first failure is kept and every
// page it touches afterwards is reported and counted as failed.
struct SectionFile {
    SectionFile(const std::string& path, const char* name) : what(name) { error = file.open(path); }
    ByteFile file;
    const char* what;
    int error = 0;
};

// length bytes from offset, read with one read; blanks where the file holds nothing.
std::string readPageForSending(VaroCore& core, SectionFile& section, int64_t offset, int length);

// Writes a received page at offset with one write.
void writeReceivedPage(VaroCore& core, SectionFile& section, int64_t offset, const std::string& bytes);

// "DISPLAY " insnum, two blanks, the error count and " Error(s) " at (+26, +0).
void printSummary(VaroCore& core, int16_t insnum);
