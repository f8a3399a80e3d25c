/*
 * Composes a page description into display records and back. composePages checks the colour,
 * builds the 16-character command field from effects or from literal markup, and turns each row's
 * markup into cells. It then, with flow, breaks them into lines of the row width and cuts the
 * lines into pages of geometry.rows lines, each made into a record by recordOf. A colour record is
 * a red plane and then a green plane of pageLength each, followed by the command field shared by
 * every page. describeRecord reads the planes back into coloured cells with trailing blanks
 * trimmed; alignment is not recovered.
 */
#include "text_pages/page_description.h"

#include "text_pages/effect_names.h"
#include "text_pages/row_centring.h"

#include <algorithm>

namespace {

// The alignment is applied by alignRow only after the cells are placed in the record.
struct Line {
    std::vector<Cell> cells;
    RowAlignment alignment = RowAlignment::left;
};

std::string plural(size_t count, const char* thing)
{
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

bool blank(const Cell& cell)
{
    return cell.code == ' ';
}

// The cells broken into lines of at most width cells: between words where a
// word fits on a line of its own, within a word where it does not; the blanks
// at a break are dropped.
std::vector<std::vector<Cell>> flowed(const std::vector<Cell>& cells, size_t width)
{
    // Starts with one empty line so lines.back() always exists.
    std::vector<std::vector<Cell>> lines{{}};
    size_t at = 0;
    while (at < cells.size()) {
        std::vector<Cell>& line = lines.back();
        size_t wordEnd = at;
        while (wordEnd < cells.size() && !blank(cells[wordEnd])) ++wordEnd;
        const size_t word = wordEnd - at;
        // A blank at a full line starts the next line and is dropped, and so is a blank at the
        // start of a later line; leading blanks of the first line are kept.
        if (word == 0) {  // a blank: kept but at the end or the start of a broken line
            if (line.size() == width) lines.emplace_back();
            else if (!line.empty() || lines.size() == 1) line.push_back(cells[at]);
            ++at;
            continue;
        }
        // Width 5 and "ab cd ef" give "ab cd" and "ef": the blank after "cd" meets a full line and
        // is dropped.
        if (line.size() + word <= width) {
            line.insert(line.end(), cells.begin() + static_cast<long>(at), cells.begin() + static_cast<long>(wordEnd));
            at = wordEnd;
            continue;
        }
        // The word fits a line of its own, so trailing blanks are trimmed, a new line is opened,
        // and the loop tries the word again there.
        if (word <= width && !line.empty()) {
            while (!line.empty() && blank(line.back())) line.pop_back();
            lines.emplace_back();
            continue;
        }
        // A word longer than width fills the room left and continues on the next line: width 4 and
        // "abcdefg" give "abcd" and "efg".
        const size_t room = width - line.size();
        line.insert(line.end(), cells.begin() + static_cast<long>(at), cells.begin() + static_cast<long>(at + room));
        at += room;
        lines.emplace_back();
    }
    // Drops the empty line opened by a break at the very end, but keeps the single empty line of
    // an empty row.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// The trailing blank cells of the row moved before its characters.
std::string rightAligned(const std::string& row, const PageGeometry& oneRow)
{
    // A column counts as blank only if it is blank in every plane, and the same count moves in
    // each plane: chars 5, "ab   " becomes "   ab".
    const size_t chars = static_cast<size_t>(oneRow.chars);
    const size_t planes = oneRow.colour ? 2 : 1;
    size_t trailing = 0;
    auto blankCell = [&](size_t index) {
        for (size_t plane = 0; plane < planes; ++plane)
            if (row[plane * chars + index] != ' ') return false;
        return true;
    };
    while (trailing < chars && blankCell(chars - 1 - trailing)) ++trailing;
    std::string aligned;
    for (size_t plane = 0; plane < planes; ++plane)
        aligned += std::string(trailing, ' ') + row.substr(plane * chars, chars - trailing);
    return aligned;
}

// Row number row of the text area put in its place by alignment.
void alignRow(std::string& text, const PageGeometry& geometry, int row, RowAlignment alignment)
{
    if (alignment == RowAlignment::left) return;
    // A one-row geometry, so centreRows and rightAligned work on just this row.
    const PageGeometry oneRow{geometry.chars, 1, geometry.colour, 1};
    const size_t chars = static_cast<size_t>(geometry.chars);
    const size_t planes = geometry.colour ? 2 : 1;
    const size_t length = static_cast<size_t>(pageLength(geometry));
    std::string cells;
    for (size_t plane = 0; plane < planes; ++plane)
        cells += text.substr(plane * length + static_cast<size_t>(row) * chars, chars);
    cells = alignment == RowAlignment::centre ? centreRows(cells, oneRow) : rightAligned(cells, oneRow);
    for (size_t plane = 0; plane < planes; ++plane)
        text.replace(plane * length + static_cast<size_t>(row) * chars, chars, cells.substr(plane * chars, chars));
}

// The record of up to rows lines and the command field.
std::string recordOf(const std::vector<Line>& lines, const PageGeometry& geometry, const std::string& command)
{
    const size_t length = static_cast<size_t>(pageLength(geometry));
    // Callers pass at most geometry.rows lines of at most chars cells, so every index stays in the
    // first plane.
    std::string text((geometry.colour ? 2 : 1) * length, ' ');
    for (size_t row = 0; row < lines.size(); ++row)
        for (size_t column = 0; column < lines[row].cells.size(); ++column) {
            const Cell& cell = lines[row].cells[column];
            const size_t index = row * static_cast<size_t>(geometry.chars) + column;
            if (!geometry.colour) {
                text[index] = static_cast<char>(cell.code);
                continue;
            }
            // A yellow cell goes into both planes, a red one only into the red plane, and a green
            // one only into the green plane.
            text[index] = cell.colour != CellColour::green ? static_cast<char>(cell.code) : ' ';
            text[length + index] = cell.colour != CellColour::red ? static_cast<char>(cell.code) : ' ';
        }
    for (size_t row = 0; row < lines.size(); ++row) alignRow(text, geometry, static_cast<int>(row), lines[row].alignment);
    // The command field follows the planes.
    return text + command;
}

// The command field of 16 characters, or what is wrong.
std::string commandFieldOf(const PageDescription& description, const TextDisplay& display, std::string& field)
{
    if (!description.effects.empty() && !description.commandField.empty())
        return "effects and a command field as it stands exclude each other";
    if (!description.effects.empty()) return encodeEffects(description.effects, display.geometry, field);
    std::vector<Cell> cells;
    // A literal command field is read as monochrome markup, all red.
    const std::string problem = cellsOfMarkup(description.commandField, display.language, false, CellColour::red, cells);
    if (!problem.empty()) return "command field, " + problem;
    if (cells.size() > static_cast<size_t>(commandFieldLength))
        return "the command field has " + std::to_string(cells.size()) + " characters, " +
               std::to_string(cells.size() - commandFieldLength) + " over its " + std::to_string(commandFieldLength);
    // Padded with blanks to the full 16 characters.
    field.assign(commandFieldLength, ' ');
    for (size_t i = 0; i < cells.size(); ++i) field[i] = static_cast<char>(cells[i].code);
    return "";
}

Composition refused(std::string problem)
{
    return Composition{{}, std::move(problem)};
}

}  // namespace

const char* alignmentName(RowAlignment alignment)
{
    switch (alignment) {
    case RowAlignment::centre: return "centre";
    case RowAlignment::right: return "right";
    case RowAlignment::left: break;
    }
    // Left is the answer for RowAlignment::left and for any value outside the enumeration.
    return "left";
}

std::optional<RowAlignment> alignmentNamed(const std::string& name)
{
    // "center" is accepted on input, but alignmentName writes it back as "centre".
    if (name == "center") return RowAlignment::centre;
    for (RowAlignment alignment : {RowAlignment::left, RowAlignment::centre, RowAlignment::right})
        if (name == alignmentName(alignment)) return alignment;
    return std::nullopt;
}

Composition composePages(const PageDescription& description, const TextDisplay& display)
{
    const PageGeometry& geometry = display.geometry;
    // The description's colour is also the default colour of its row markup.
    if (description.colour && !geometry.colour) return refused("a monochrome display shows no colour");
    std::string command;
    const std::string commandProblem = commandFieldOf(description, display, command);
    if (!commandProblem.empty()) return refused(commandProblem);

    const size_t chars = static_cast<size_t>(geometry.chars);
    std::vector<Line> lines;
    for (size_t row = 0; row < description.rows.size(); ++row) {
        Line line;
        if (!description.alignments.empty())
            line.alignment = description.alignments[std::min(row, description.alignments.size() - 1)];
        const std::string problem = cellsOfMarkup(description.rows[row], display.language, geometry.colour,
                                                  description.colour.value_or(CellColour::red), line.cells);
        if (!problem.empty()) return refused("row " + std::to_string(row + 1) + ", " + problem);
        if (!description.flow) {
            if (line.cells.size() > chars)
                return refused("row " + std::to_string(row + 1) + " has " + plural(line.cells.size(), "character") +
                               ", " + std::to_string(line.cells.size() - chars) + " over the " +
                               std::to_string(chars) + " of a row (--flow breaks it)");
            lines.push_back(std::move(line));
            continue;
        }
        for (std::vector<Cell>& cells : flowed(line.cells, chars)) lines.push_back(Line{std::move(cells), line.alignment});
    }
    const size_t rows = static_cast<size_t>(geometry.rows);
    // Without flow the lines must fit one page; with flow the surplus goes on further records.
    if (!description.flow && lines.size() > rows)
        return refused(plural(lines.size(), "row") + " for a display of " + plural(rows, "row") + ": " +
                       std::to_string(lines.size() - rows) + " over (--flow continues them on the next pages)");
    Composition composition;
    for (size_t first = 0; first < std::max<size_t>(lines.size(), 1); first += rows) {
        const std::vector<Line> page(lines.begin() + static_cast<long>(std::min(first, lines.size())),
                                     lines.begin() + static_cast<long>(std::min(first + rows, lines.size())));
        composition.records.push_back(recordOf(page, geometry, command));
    }
    return composition;
}

std::string describeRecord(const std::string& record, const TextDisplay& display, PageDescription& description)
{
    const PageGeometry& geometry = display.geometry;
    const size_t length = static_cast<size_t>(pageLength(geometry));
    const size_t chars = static_cast<size_t>(geometry.chars);
    description = PageDescription{};
    for (size_t row = 0; row < static_cast<size_t>(geometry.rows); ++row) {
        std::vector<Cell> cells;
        for (size_t column = 0; column < chars; ++column) {
            const size_t index = row * chars + column;
            // On a monochrome display this is the only plane, and every cell is read as red.
            const auto red = static_cast<unsigned char>(record[index]);
            if (!geometry.colour) {
                cells.push_back({red, CellColour::red});
                continue;
            }
            const auto green = static_cast<unsigned char>(record[length + index]);
            // Two different characters in the two planes cannot be one coloured cell.
            if (red != ' ' && green != ' ' && red != green)
                return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                       ": the red and the green plane hold two characters, which no colour shows";
            // Red plane blank gives a green cell (or a blank red cell), green plane blank gives
            // red, and equal characters give yellow.
            if (red == ' ') cells.push_back({green, green == ' ' ? CellColour::red : CellColour::green});
            else cells.push_back({red, green == ' ' ? CellColour::red : CellColour::yellow});
        }
        while (!cells.empty() && blank(cells.back())) cells.pop_back();
        description.rows.push_back(markupOfCells(cells, display.language, geometry.colour));
    }
    while (!description.rows.empty() && description.rows.back().empty()) description.rows.pop_back();
    std::vector<Cell> command;
    // Takes the last 16 characters of the record as the command field, whatever the geometry.
    for (size_t i = record.size() - commandFieldLength; i < record.size(); ++i)
        command.push_back({static_cast<unsigned char>(record[i]), CellColour::red});
    while (!command.empty() && blank(command.back())) command.pop_back();
    description.commandField = markupOfCells(command, display.language, false);
    // Only conflicting planes are refused; everything else reads back.
    return "";
}

bool isBlankRecord(const std::string& record)
{
    // An empty record counts as blank too.
    return std::all_of(record.begin(), record.end(), [](char c) { return c == ' '; });
}
