/*
 * Reads and writes page descriptions as CSV in two passes. splitCsv breaks the text into lines of
 * fields, keeping quoted commas, doubled quotes and line breaks, and records the line where each
 * one starts. readColumns then checks the header names, and readPage fills one NumberedPage from
 * each later line by column. Problems come back as text, with the empty string meaning success,
 * and readCsvPages prefixes the line number. csvOfPages writes the header for a given row count
 * and one line per page, quoting where needed.
 */
#include "description_csv.h"

#include "platform/number_text.h"

#include <cctype>

namespace {

struct CsvLine {
    int number = 0;  // from 1, where the line starts
    std::vector<std::string> fields;
};

// The lines of the text split into fields; "" or what is wrong.
std::string splitCsv(const std::string& text, std::vector<CsvLine>& lines)
{
    int lineNumber = 1;
    size_t at = 0;
    while (at < text.size()) {
        CsvLine line{lineNumber, {}};
        std::string field;
        bool ended = false;
        while (!ended) {
            // A quoted field runs to a lone closing quote, and "" inside stands for one quote.
            // Newlines inside are kept and counted, so the numbers of later lines stay right.
            if (at < text.size() && text[at] == '"') {
                const int opened = lineNumber;
                for (++at;; ++at) {
                    // The message names the line where the quote opened, not where the text ran
                    // out.
                    if (at >= text.size()) return "line " + std::to_string(opened) + ": a quote is not closed";
                    if (text[at] == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                        field += '"';
                        ++at;
                    } else if (text[at] == '"') {
                        ++at;
                        break;
                    } else {
                        if (text[at] == '\n') ++lineNumber;
                        field += text[at];
                    }
                }
            }
            // After a closing quote, further characters up to the separator are still appended, so
            // "ab"cd gives abcd. A quote met in this unquoted part is refused.
            while (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r') {
                if (text[at] == '"') return "line " + std::to_string(lineNumber) + ": a quote inside a field that is not quoted";
                field += text[at++];
            }
            line.fields.push_back(field);
            field.clear();
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            // CRLF, LF, a lone CR or the end of the text each end a line.
            if (at < text.size() && text[at] == '\r') ++at;
            if (at < text.size() && text[at] == '\n') ++at;
            ++lineNumber;
            ended = true;
        }
        // A blank line, read as one empty field, is dropped but still counted. A line of just ","
        // has two empty fields and is kept.
        if (!(line.fields.size() == 1 && line.fields[0].empty())) lines.push_back(std::move(line));
    }
    return "";
}

std::vector<std::string> items(const std::string& field)
{
    std::vector<std::string> parts;
    // An empty field gives no items, while "a; b;" gives "a", "b" and a trailing empty item.
    if (field.empty()) return parts;
    size_t start = 0;
    for (size_t semicolon; (semicolon = field.find(';', start)) != std::string::npos; start = semicolon + 1)
        parts.push_back(trimBlanks(field.substr(start, semicolon - start)));
    parts.push_back(trimBlanks(field.substr(start)));
    return parts;
}

bool isWholeNumber(const std::string& text)
{
    // At most nine digits, so the later stoi or stoll cannot overflow. Signs and blanks are
    // refused.
    if (text.empty() || text.size() > 9) return false;
    for (unsigned char c : text)
        if (std::isdigit(c) == 0) return false;
    return true;
}

std::string quoted(const std::string& field)
{
    // Fields without a comma, quote or line break are written bare. Others are quoted with inner
    // quotes doubled: say "hi", x becomes "say ""hi"", x".
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string text = "\"";
    for (char c : field) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

// A column of the header: what it holds, and for "row N" its N.
struct Column {
    std::string name;
    int row = 0;
};

std::string readColumns(const CsvLine& header, std::vector<Column>& columns)
{
    bool hasPage = false;
    for (const std::string& field : header.fields) {
        const std::string name = trimBlanks(field);
        Column column{name, 0};
        // rfind at 0 tests the prefix. "row 3" gives row 3, while "row 0", "row" or "row 3a" fall
        // to the name check below and are refused.
        if (name.rfind("row ", 0) == 0 && isWholeNumber(name.substr(4)) && std::stoi(name.substr(4)) >= 1) {
            column.row = std::stoi(name.substr(4));
        } else if (name != "page" && name != "colour" && name != "align" && name != "effects" && name != "command") {
            return "line " + std::to_string(header.number) + ": column '" + name +
                   "' is none of page, row 1, row 2, ..., colour, align, effects, command";
        }
        // A name given twice is not refused; for page and row columns, the later column's field
        // wins in readPage.
        hasPage = hasPage || name == "page";
        columns.push_back(column);
    }
    if (!hasPage) return "line " + std::to_string(header.number) + ": the first line names no column 'page'";
    return "";
}

std::string readPage(const CsvLine& line, const std::vector<Column>& columns, int pageLimit, NumberedPage& page)
{
    // The count mismatch carries no line number; readCsvPages adds it.
    if (line.fields.size() != columns.size())
        return std::to_string(line.fields.size()) + " fields, the first line names " + std::to_string(columns.size()) +
               " columns";
    PageDescription& description = page.description;
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::string& field = line.fields[i];
        const Column& column = columns[i];
        const std::string where = "column '" + column.name + "': ";
        if (column.row > 0) {
            // rows grows to the highest row number met, so a header with only "row 3" gives three
            // rows, the first two empty.
            if (description.rows.size() < static_cast<size_t>(column.row))
                description.rows.resize(static_cast<size_t>(column.row));
            description.rows[static_cast<size_t>(column.row - 1)] = field;
        } else if (column.name == "page") {
            // The trimmed text must be whole digits, and its value is checked against the limit
            // before stoi narrows it.
            if (!isWholeNumber(trimBlanks(field))) return where + "'" + field + "' is not a page number";
            const std::string problem = checkPageNumber(std::stoll(trimBlanks(field)), pageLimit);
            if (!problem.empty()) return where + problem;
            page.page = std::stoi(trimBlanks(field));
        } else if (column.name == "colour" && !trimBlanks(field).empty()) {
            description.colour = colourNamed(trimBlanks(field));
            if (!description.colour) return where + "'" + field + "' is none of red, green, yellow";
        } else if (column.name == "align") {
            const std::string problem = alignmentsOf(items(field), description.alignments);
            if (!problem.empty()) return where + problem;
        } else if (column.name == "effects") {
            description.effects = items(field);
        } else if (column.name == "command") {
            description.commandField = field;
        }
    }
    return "";
}

}  // namespace

std::string readCsvPages(const std::string& text, int pageLimit, std::vector<NumberedPage>& pages)
{
    pages.clear();
    std::vector<CsvLine> lines;
    std::string problem = splitCsv(text, lines);
    if (!problem.empty()) return problem;
    if (lines.empty()) return "the CSV is empty: its first line names the columns";
    std::vector<Column> columns;
    problem = readColumns(lines[0], columns);
    if (!problem.empty()) return problem;
    // Each line after the header becomes one page, in order. The first bad line stops the read,
    // leaving pages with the ones read before it.
    for (size_t i = 1; i < lines.size(); ++i) {
        NumberedPage page;
        problem = readPage(lines[i], columns, pageLimit, page);
        if (!problem.empty()) return "line " + std::to_string(lines[i].number) + ", " + problem;
        pages.push_back(std::move(page));
    }
    return "";
}

std::string csvOfPages(const std::vector<NumberedPage>& pages, int rows)
{
    // The header always has the same columns in a fixed order. Rows a page lacks are written
    // empty, and rows past rows are not written.
    std::string csv = "page";
    for (int row = 1; row <= rows; ++row) csv += ",row " + std::to_string(row);
    csv += ",colour,align,effects,command\n";
    for (const NumberedPage& page : pages) {
        csv += std::to_string(page.page);
        for (size_t row = 0; row < static_cast<size_t>(rows); ++row)
            csv += "," + quoted(row < page.description.rows.size() ? page.description.rows[row] : "");
        // The three columns after the rows are left empty, and the quoted command field ends the
        // line.
        csv += ",,,," + quoted(page.description.commandField) + "\n";
    }
    return csv;
}
