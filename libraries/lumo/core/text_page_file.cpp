#include "lumo/core/text_page_file.h"

#include "lumo/core/file_error.h"
#include "platform/byte_file.h"
#include "platform/ini_file.h"

int16_t pageLength(const PageGeometry& geometry)
{
    return static_cast<int16_t>(geometry.rows * geometry.chars);
}

int32_t recordLength(const PageGeometry& geometry)
{
    return (geometry.colour ? 2 : 1) * pageLength(geometry) + commandFieldLength;
}

int64_t recordOffset(const PageGeometry& geometry, int16_t page)
{
    return (static_cast<int64_t>(page) - 1) * recordLength(geometry);
}

std::string shownRecord(const std::string& bytes, const PageGeometry& geometry)
{
    std::string record(static_cast<size_t>(recordLength(geometry)), ' ');
    for (size_t i = 0; i < bytes.size() && i < record.size(); ++i)
        record[i] = static_cast<unsigned char>(bytes[i]) < 32 ? ' ' : bytes[i];
    return record;
}

std::string readPageRecord(const std::string& path, const PageGeometry& geometry, int16_t page, Host& host)
{
    const int32_t length = recordLength(geometry);
    std::string record(static_cast<size_t>(length), ' ');
    if (path.size() <= 4 || !fileExists(path)) return record;

    int64_t fileSize = 0;
    int error = fileLength(path, fileSize);
    const int64_t start = recordOffset(geometry, page);
    std::string bytes;
    if (error == 0 && fileSize > 0 && start >= 0 && start + 1 < fileSize)
        error = readBytesAt(path, start, static_cast<size_t>(length), bytes);
    if (error != 0) {
        host.messageBox(fileErrorMessage(error));
        return record;
    }
    return shownRecord(bytes, geometry);
}

int writePageRecord(const std::string& path, const PageGeometry& geometry, int16_t page, const std::string& record,
                    Host& host)
{
    std::string bytes = record;
    bytes.resize(static_cast<size_t>(recordLength(geometry)), ' ');
    int error = writeBytesAt(path, recordOffset(geometry, page), bytes);
    if (error != 0) host.messageBox(fileErrorMessage(error));
    return error;
}
