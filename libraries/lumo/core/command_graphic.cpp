/*
 * Finds the graphic number in a command field by walking the field code by code with a table of
 * code lengths for each variant. The first table entry whose text matches at the current position
 * decides how far to step, so entries that begin with the same characters must list the longer
 * ones first. Only a "P" code stops the walk, and graphicOfPage applies it only to pages whose
 * text area is all blanks.
 */
#include "lumo/core/command_graphic.h"

#include "text_pages/command_encoding.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// The codes of a variant and the characters each takes in the field, longer
// codes before the shorter ones they begin with.
using CodeLengths = std::vector<std::pair<std::string, size_t>>;

const CodeLengths kTwoRows = {{"p0", 10}, {"p1", 13}, {"P", 4}, {"H", 2}, {"I", 2}, {"T", 4}, {"D", 2}, {"B", 3},
                              {"S", 4},   {"L", 3},   {"R", 3}, {"F", 2}, {"C", 2}, {"K", 2}, {"k", 2}};

// The codes of displays of 4 rows; eightRows gives those of 8 rows, whose
// large temperature codes take one character less.
CodeLengths manyRowCodes(bool eightRows)
{
    const size_t largeTemperature = eightRows ? 4 : 5;
    return {{"p0", 12}, {"p1", 16}, {"P", 5},   {"H1U", 4}, {"H1I", 4}, {"H", 2},
            {"I", 2},   {"D", 2},   {"B", 4},   {"S", 4},   {"L", 3},   {"R", 3},
            {"F", 4},   {"N", 3},   {"K0C", 5}, {"K0F", 5}, {"K1C", largeTemperature},
            {"K1F", largeTemperature},          {"J", 2},   {"T", 4},   {"Q", 2}};
}

const CodeLengths& codeLengths(CommandVariant variant)
{
    // Built once on first use; the returned references stay valid for the life of the program.
    static const CodeLengths fourRows = manyRowCodes(false), eightRows = manyRowCodes(true);
    switch (variant) {
    case CommandVariant::rows2: return kTwoRows;
    case CommandVariant::rows8: return eightRows;
    default: return fourRows;
    }
}

}  // namespace

int graphicOfCommand(const std::string& command, const PageGeometry& geometry)
{
    const CodeLengths& codes = codeLengths(commandVariant(geometry));
    size_t position = 0;
    while (position < command.size()) {
        auto code = std::find_if(codes.begin(), codes.end(), [&](const auto& entry) {
            return command.compare(position, entry.first.size(), entry.first) == 0;
        });
        // An unmatched character steps by 1, so stray characters never stop the scan.
        const size_t length = code == codes.end() ? 1 : code->second;
        if (code != codes.end() && code->first == "P") {
            // A "P" code cut short by the end of the field shows no graphic rather than reading
            // past the end.
            if (position + length > command.size()) return 0;
            const std::string digits = command.substr(position + 1, length - 1);
            if (!std::all_of(digits.begin(), digits.end(),
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                return 0;
            // On 4 rows "P0012" has length 5, so the digits "0012" give 12; "P0000" gives 0, which
            // means no graphic.
            return std::stoi(digits);
        }
        position += length;
    }
    return 0;
}

int graphicOfPage(const std::string& text, const std::string& command, const PageGeometry& geometry)
{
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
    return blank ? graphicOfCommand(command, geometry) : 0;
}
