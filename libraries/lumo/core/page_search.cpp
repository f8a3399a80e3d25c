/*
 * Finds and replaces text across every page of the text page file up to maxPages, working on the
 * characters each page shows rather than on raw bytes. readPages loads the page area once; each
 * page's record goes through shownRecord, rowCells splits a row into cells with pageCell, and
 * rowCharacters gives the string that is searched. Replacing edits the cells of a row in
 * replaceInRow, puts them back into the record's planes with putRow, and splices changed records
 * into a copy of the file bytes. The bytes past maxPages are then read separately and appended,
 * and the whole file is written in one atomic step.
 */
#include "lumo/core/page_search.h"

#include "platform/file_problem.h"
#include "lumo/core/slot_picture.h"
#include "platform/atomic_file.h"
#include "platform/byte_file.h"
#include "platform/ini_file.h"

#include <algorithm>

namespace {

// The bytes of the pages the file holds, up to maxPages; false after a failure (shown).
bool readPages(const std::string& path, const PageGeometry& geometry, std::string& bytes, Host& host)
{
    bytes.clear();
    // A path of 4 characters or fewer, or a missing file, counts as a file with no pages: it
    // succeeds with no message and leaves bytes empty.
    if (path.size() <= 4 || !fileExists(path)) return true;
    int64_t length = 0;
    int error = fileLength(path, length);
    // The read stops where page maxPages + 1 would start, so bytes past the last page stay unread
    // here.
    length = std::min<int64_t>(length, recordOffset(geometry, static_cast<int16_t>(geometry.maxPages + 1)));
    if (error == 0) error = readBytesAt(path, 0, static_cast<size_t>(length), bytes);
    if (error != 0) host.messageBox(fileProblem(path, error));
    return error == 0;
}

int16_t pagesIn(const std::string& bytes, const PageGeometry& geometry)
{
    const int32_t length = recordLength(geometry);
    // Ceiling division, so a record the file holds only in part still counts as a page: with
    // records of 100 bytes, 250 bytes give 3 pages.
    return static_cast<int16_t>((static_cast<int64_t>(bytes.size()) + length - 1) / length);
}

// One row of a page as cells, and back.
std::vector<PageCell> rowCells(const std::string& text, const PageGeometry& geometry, int row)
{
    std::vector<PageCell> cells;
    // Cell index is row * chars + column, so with 40 characters a row, row 2 column 5 is cell 85.
    for (int column = 0; column < geometry.chars; ++column)
        cells.push_back(pageCell(text, geometry, row * geometry.chars + column));
    return cells;
}

std::string rowCharacters(const std::vector<PageCell>& cells)
{
    std::string characters;
    // One character per cell, so a match's position in this string is also its cell index.
    for (const PageCell& cell : cells) characters += static_cast<char>(cell.code);
    return characters;
}

void putRow(std::string& record, const PageGeometry& geometry, int row, const std::vector<PageCell>& cells)
{
    const size_t length = static_cast<size_t>(pageLength(geometry));
    for (size_t column = 0; column < cells.size(); ++column) {
        const size_t index = static_cast<size_t>(row * geometry.chars) + column;
        const PageCell& cell = cells[column];
        // Yellow counts as both red and green, so its code goes into both planes.
        const bool red = cell.colour == CellColour::red || cell.colour == CellColour::yellow;
        const bool green = cell.colour == CellColour::green || cell.colour == CellColour::yellow;
        // Monochrome stores the code whatever its colour; colour pages store a blank in the red
        // plane for green-only cells.
        record[index] = static_cast<char>(geometry.colour && !red ? ' ' : cell.code);
        // The green plane lies pageLength bytes after the red plane, the same layout pageCell
        // reads.
        if (geometry.colour) record[index + length] = static_cast<char>(green ? cell.code : ' ');
    }
}

// Replaces the matches in one row's cells; counts them.
void replaceInRow(std::vector<PageCell>& cells, const std::string& text, const std::string& replacement,
                  ReplaceCount& count)
{
    size_t from = 0;
    // The characters are rebuilt on each pass because an accepted replacement shifts the rest of
    // the row.
    for (size_t found; (found = rowCharacters(cells).find(text, from)) != std::string::npos;) {
        // A match starting on a blank cell gives its replacement red, so the new characters are
        // visible.
        const CellColour colour = cells[found].colour == CellColour::blank ? CellColour::red : cells[found].colour;
        // changed is the cells before the match, then the replacement cells, then the cells after
        // the match.
        std::vector<PageCell> changed(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(found));
        for (unsigned char code : replacement)
            changed.push_back(PageCell{code, code == ' ' ? CellColour::blank : colour});
        changed.insert(changed.end(), cells.begin() + static_cast<std::ptrdiff_t>(found + text.size()), cells.end());
        // Cells pushed past the row's old length must all be blank. In the 5-cell row "ab   ",
        // replacing "b" by "xy" gives 6 cells ending in a blank, which fits; in "abcde" the sixth
        // cell is "e", so the match is skipped.
        const bool fits = std::all_of(changed.begin() + static_cast<std::ptrdiff_t>(std::min(changed.size(), cells.size())),
                                      changed.end(), [](const PageCell& cell) { return cell.code == ' '; });
        if (!fits) {
            ++count.skipped;
            // The search goes on one cell past the skipped match, leaving the row as it was.
            from = found + 1;
            continue;
        }
        // Cuts the blank overflow, or pads with blank cells when the replacement is shorter than
        // the text.
        changed.resize(cells.size());
        cells = changed;
        ++count.replaced;
        // Searching resumes after the inserted text, so a replacement that contains text is not
        // matched again.
        from = found + replacement.size();
    }
}

}  // namespace

std::vector<PageMatch> findInPages(const std::string& path, const PageGeometry& geometry, const std::string& text,
                                   Host& host)
{
    std::vector<PageMatch> matches;
    std::string bytes;
    // An empty text finds nothing and does not read the file.
    if (text.empty() || !readPages(path, geometry, bytes, host)) return matches;
    const int32_t length = recordLength(geometry);
    for (int16_t page = 1; page <= pagesIn(bytes, geometry); ++page) {
        const std::string record =
            shownRecord(bytes.substr(static_cast<size_t>(recordOffset(geometry, page)), static_cast<size_t>(length)),
                        geometry);
        for (int row = 0; row < geometry.rows; ++row) {
            const std::string characters = rowCharacters(rowCells(record, geometry, row));
            // Matches do not overlap: "aa" in "aaaa" is found at columns 1 and 3 only.
            for (size_t found = characters.find(text); found != std::string::npos;
                 found = characters.find(text, found + text.size()))
                matches.push_back(PageMatch{page, static_cast<int16_t>(row + 1), static_cast<int16_t>(found + 1),
                                            characters});
        }
    }
    return matches;
}

ReplaceCount replaceInPages(const std::string& path, const PageGeometry& geometry, const std::string& text,
                            const std::string& replacement, Host& host)
{
    ReplaceCount count;
    std::string bytes;
    if (text.empty() || !readPages(path, geometry, bytes, host)) return count;
    // Edits go into a copy so each page is still cut from the unchanged bytes at its own offset.
    std::string file = bytes;
    const auto length = static_cast<size_t>(recordLength(geometry));
    for (int16_t page = 1; page <= pagesIn(bytes, geometry); ++page) {
        const auto offset = static_cast<size_t>(recordOffset(geometry, page));
        std::string record = shownRecord(bytes.substr(offset, length), geometry);
        // Pages with no replacement are not spliced, so their stored bytes stay exactly as read.
        const int before = count.replaced;
        for (int row = 0; row < geometry.rows; ++row) {
            std::vector<PageCell> cells = rowCells(record, geometry, row);
            replaceInRow(cells, text, replacement, count);
            putRow(record, geometry, row, cells);
        }
        // A last record the file holds only in part is replaced over the bytes it has, so the file
        // grows to that record's full length.
        if (count.replaced != before) file.replace(offset, std::min(length, file.size() - offset), record);
    }
    // Nothing replaced means nothing written, not even on success.
    if (count.replaced == 0) return count;
    // The bytes past maxPages stay as they are.
    std::string rest;
    int64_t fileSize = 0;
    // Only the part of the file beyond what readPages read is read back, so the write keeps it
    // unchanged.
    if (fileLength(path, fileSize) == 0 && fileSize > static_cast<int64_t>(bytes.size()))
        readBytesAt(path, static_cast<int64_t>(bytes.size()), static_cast<size_t>(fileSize) - bytes.size(), rest);
    // After a failed write the counts are zero, so a caller sees nothing replaced.
    if (const int error = writeFileAtomically(path, file + rest)) {
        host.messageBox(fileProblem(path, error));
        return ReplaceCount{};
    }
    return count;
}
