#pragma once
// What the page sections of both display families share: reading a page to
// send and writing a received page by byte offset, reporting a file that
// cannot be used, and the summary line.

#include "platform/atomic_file.h"
#include "platform/byte_file.h"
#include "varo/core/varo_core.h"

#include <cstdint>
#include <string>
#include <vector>

// A page file read through one transmit section (a missing file is created,
// empty); the first failure is kept and every page it touches afterwards is
// reported and counted as failed; the file and the system's reason are kept
// in the session's file failures.
struct SectionFile {
    SectionFile(const std::string& filePath, const char* name);
    ByteFile file;
    std::string path;
    const char* what;
    int error = 0;
    int systemError = 0;  // errno of the failure
};

// length bytes from offset, read with one read; blanks where the file holds nothing.
std::string readPageForSending(VaroCore& core, SectionFile& section, int64_t offset, int length,
                               const FailedBlock& page);

// A page file written through one receive section. The pages go into a copy of
// the file, which replaces the file in one step when the section ends, however
// it ends: the pages received before a failure or a cancel land, and a crash
// leaves the old file whole. A section that writes no page leaves the file
// alone. The first failure is kept and every page it touches afterwards is
// reported and counted as failed; when the file cannot be replaced, every page
// of the section is. The file and the system's reason go into the session's
// file failures.
class ReceivedPages {
public:
    ReceivedPages(VaroCore& core, const std::string& path, const char* name);
    ~ReceivedPages();
    ReceivedPages(const ReceivedPages&) = delete;
    ReceivedPages& operator=(const ReceivedPages&) = delete;

    // Writes a received page at offset with one write.
    void write(int64_t offset, const std::string& bytes, const FailedBlock& page);

private:
    VaroCore& core_;
    FileReplacement replacement_;
    std::string path_;
    const char* what_;
    int error_ = 0;
    int systemError_ = 0;  // errno of the failure
    std::vector<FailedBlock> written_;  // the pages in the copy
};

// "DISPLAY " remoteNumber, two blanks, the error count and " Error(s) " at (+26, +0),
// and the failed blocks named below the session's rows.
void printSummary(VaroCore& core, int16_t remoteNumber);
