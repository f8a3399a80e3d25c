/*
 * Reads and writes one page record at a time at recordOffset of its page. Reading always gives a
 * full record, with blanks standing in for anything that could not be read. Writing first asks
 * through mayWriteOverStrayBytes, then writes exactly one record's bytes.
 */
#include "lumo/core/text_page_file.h"

#include "lumo/core/page_file_check.h"
#include "platform/byte_file.h"
#include "platform/file_problem.h"
#include "platform/ini_file.h"

std::string readPageRecord(const std::string& path, const PageGeometry& geometry, int16_t page, Host& host)
{
    const int32_t length = recordLength(geometry);
    std::string record(static_cast<size_t>(length), ' ');
    // These cases return blanks with no message, before any file call.
    if (path.size() <= 4 || !fileExists(path)) return record;

    int64_t fileSize = 0;
    int error = fileLength(path, fileSize);
    const int64_t start = recordOffset(geometry, page);
    std::string bytes;
    // A page starting at or beyond the file's last byte is not read; bytes stays empty and the
    // record shows as blanks.
    if (error == 0 && fileSize > 0 && start >= 0 && start + 1 < fileSize)
        error = readBytesAt(path, start, static_cast<size_t>(length), bytes);
    if (error != 0) {
        host.messageBox(fileProblem(path, error));
        return record;
    }
    return shownRecord(bytes, geometry);
}

int writePageRecord(const std::string& path, const PageGeometry& geometry, int16_t page, const std::string& record,
                    Host& host)
{
    // writeDeclined (-1) cannot be mistaken for 0 (written) when the user declines.
    if (!mayWriteOverStrayBytes(path, geometry, page, page, host)) return writeDeclined;
    std::string bytes = record;
    // Fixing the length to recordLength keeps the write inside this page's bytes.
    bytes.resize(static_cast<size_t>(recordLength(geometry)), ' ');
    int error = writeBytesAt(path, recordOffset(geometry, page), bytes);
    if (error != 0) host.messageBox(fileProblem(path, error));
    return error;
}
