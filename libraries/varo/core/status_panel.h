#pragma once
// The StatusPanel: a grid of 77 x 9 character cells that sessions write their
// progress into by (column, row). Text reaching past the edge is cut off; a cell
// keeps its character until it is written again or the panel is cleared.

#include <array>
#include <functional>
#include <string>

class StatusPanel {
public:
    static constexpr int kColumns = 77;
    static constexpr int kRows = 9;

    StatusPanel();

    void printAt(const std::string& text, int column, int row);
    void clear();

    // Row 0 to 8 as 77 characters, blanks where nothing was written.
    const std::string& row(int index) const { return rows_[index]; }
    // The row without trailing blanks.
    std::string trimmedRow(int index) const;
    // The text of the cells from (column, row) on, length characters.
    std::string textAt(int column, int row, int length) const;

    // Called after every change with the row written, -1 when every row
    // changed, so that a window can repaint what changed.
    std::function<void(int row)> onChange;

private:
    std::array<std::string, kRows> rows_;
};
