/*
 * Computes the sizes and offsets of a page record from the geometry, and the form in which the
 * editor shows a record.
 */
#include "text_pages/page_layout.h"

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
    // Copies at most one record's bytes; codes below 32 show as blanks.
    for (size_t i = 0; i < bytes.size() && i < record.size(); ++i)
        record[i] = static_cast<unsigned char>(bytes[i]) < 32 ? ' ' : bytes[i];
    return record;
}
