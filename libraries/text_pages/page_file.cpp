/*
 * Reads a text page file whole, checks that it splits into records of the display's geometry, cuts
 * single pages out of the bytes, and writes the file back with chosen pages replaced. The bytes
 * that readPageFile returns feed pageCount and pageRecord, and go to writePages, which builds the
 * new content through withRecords.
 */
#include "text_pages/page_file.h"

#include "platform/atomic_file.h"
#include "platform/byte_file.h"
#include "platform/file_problem.h"
#include "platform/ini_file.h"

std::string readPageFile(const std::string& path, const PageGeometry& geometry, bool mayBeMissing,
                         std::string& bytes, bool& missing)
{
    // Cleared first, so the bytes are empty when the file is missing and on every refusal.
    bytes.clear();
    missing = !fileExists(path);
    if (missing) return mayBeMissing ? "" : "no text page file " + path;
    int64_t length = 0;
    int error = fileLength(path, length);
    if (error == 0) error = readBytesAt(path, 0, static_cast<size_t>(length), bytes);
    if (error != 0) return path + " cannot be read: " + fileErrorReason(path, error);
    const int32_t record = recordLength(geometry);
    // A geometry of 16 characters by 8 rows gives 144-byte records, or 272 in colour; a 300-byte
    // file is refused.
    if (bytes.size() % static_cast<size_t>(record) != 0)
        return path + " holds " + std::to_string(bytes.size()) + " bytes, not a whole number of records of " +
               std::to_string(record) + " (" + std::to_string(geometry.chars) + " x " +
               std::to_string(geometry.rows) + (geometry.colour ? ", colour" : "") + "): another display's file?";
    return "";
}

int pageCount(const std::string& bytes, const PageGeometry& geometry)
{
    return static_cast<int>(bytes.size() / static_cast<size_t>(recordLength(geometry)));
}

std::string pageRecord(const std::string& bytes, const PageGeometry& geometry, int page)
{
    const size_t length = static_cast<size_t>(recordLength(geometry));
    // Page 3 of 144-byte records starts at byte 288. A page past the end comes back as all blanks,
    // and a short tail is padded with blanks.
    const size_t start = static_cast<size_t>(page - 1) * length;
    std::string record = start < bytes.size() ? bytes.substr(start, length) : "";
    record.resize(length, ' ');
    return record;
}

std::string withRecords(std::string bytes, const PageGeometry& geometry, const std::map<int, std::string>& records)
{
    const size_t length = static_cast<size_t>(recordLength(geometry));
    // The map runs in page order, and the bytes grow with blanks to hold each page in turn, so a
    // gap before a later page stays blank. Each record is expected to be exactly one record
    // length.
    for (const auto& [page, record] : records) {
        const size_t start = static_cast<size_t>(page - 1) * length;
        if (bytes.size() < start + length) bytes.resize(start + length, ' ');
        bytes.replace(start, length, record);
    }
    return bytes;
}

std::string writePages(const std::string& path, const PageGeometry& geometry, std::string bytes,
                       const std::map<int, std::string>& records)
{
    // The copy takes the name at once and the system starts writing it right
    // after, as in lumo's page operations.
    const int error =
        writeFileAtomically(path, withRecords(std::move(bytes), geometry, records),
                            FileReplacement::FolderSync::newNameOnly, FileReplacement::FileSync::afterRename);
    if (error != 0) return path + " cannot be written: " + fileErrorReason(path, error);
    return "";
}
