/*
 * Keeps nine rows as fixed 77-character strings that printAt overwrites in place and clear blanks,
 * reporting each change through onChange.
 */
#include "varo/core/status_panel.h"

StatusPanel::StatusPanel()
{
    rows_.fill(std::string(kColumns, ' '));
}

void StatusPanel::printAt(const std::string& text, int column, int row)
{
    if (row < 0 || row >= kRows) return;
    for (size_t i = 0; i < text.size(); ++i) {
        // Cells left of column 0 are skipped: "abc" at column -2 writes only "c", into cell 0.
        long cell = column + static_cast<long>(i);
        if (cell >= kColumns) break;
        if (cell >= 0) rows_[row][cell] = text[i];
    }
    if (onChange) onChange(row);
}

void StatusPanel::clear()
{
    rows_.fill(std::string(kColumns, ' '));
    if (onChange) onChange(-1);
}

std::string StatusPanel::trimmedRow(int index) const
{
    const std::string& text = rows_[index];
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string StatusPanel::textAt(int column, int row, int length) const
{
    // A length running past column 76 is cut short by substr.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return "";
    return rows_[row].substr(column, length);
}
