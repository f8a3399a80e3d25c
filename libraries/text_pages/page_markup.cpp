/*
 * Converts between page text with brace markup and cells of display bytes and colours. Characters
 * map to bytes through a per-language table built from displayCharacter, so reading
 * (cellsOfMarkup) and writing (markupOfCells) use the same mapping. A byte with no character, or a
 * brace, is spelled as markup, so the text reads back into the same cells.
 */
#include "text_pages/page_markup.h"

#include "platform/display_charset.h"

#include <array>
#include <cstdio>
#include <map>

namespace {

constexpr int16_t greekLanguage = 7;

// Whether a character stands for the byte: the codes from 32 to 126 and from 160 up.
bool hasCharacter(unsigned code)
{
    return (code >= 32 && code < 127) || code >= 160;
}

// Each table is built once, on first use: one for Greek and one shared by every other language.
// emplace keeps the first entry, so when two codes show the same character the lower code is the
// one found.
const std::map<char32_t, unsigned char>& codesOfCharacters(int16_t language)
{
    static std::array<std::map<char32_t, unsigned char>, 2> tables;
    std::map<char32_t, unsigned char>& table = tables[language == greekLanguage ? 1 : 0];
    if (table.empty())
        for (unsigned code = 32; code < 256; ++code)
            if (hasCharacter(code))
                table.emplace(displayCharacter(static_cast<unsigned char>(code), language),
                              static_cast<unsigned char>(code));
    return table;
}

// The next UTF-8 character at text[at], moving at past it; nothing for a byte
// sequence that is not UTF-8.
std::optional<char32_t> nextCharacter(const std::string& text, size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    // The lead byte gives the count of continuation bytes, and its mask keeps the rest. For C3 A9
    // the mask is 0x1F, giving 3, then (3 << 6) | 0x29 = 0xE9. A continuation byte as lead, or a
    // lead above F4, is refused.
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (following < 0 || lead > 0xF4) return std::nullopt;
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return std::nullopt;
        character = (character << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return character;
}

void appendUtf8(std::string& text, char32_t character)
{
    // Writes one, two or three bytes, chosen by the size of the code.
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

std::string characterName(char32_t character)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    std::string quoted = "'";
    appendUtf8(quoted, character);
    return quoted + "' (" + code + ")";
}

int hexDigit(char digit)
{
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

std::string columnText(size_t column)
{
    return "column " + std::to_string(column);
}

}  // namespace

const char* colourName(CellColour colour)
{
    switch (colour) {
    case CellColour::green: return "green";
    case CellColour::yellow: return "yellow";
    // Red leaves the switch and shares the closing return, so every value other than green and
    // yellow is named red.
    case CellColour::red: break;
    }
    return "red";
}

std::optional<CellColour> colourNamed(const std::string& name)
{
    for (CellColour colour : {CellColour::red, CellColour::green, CellColour::yellow})
        if (name == colourName(colour)) return colour;
    return std::nullopt;
}

std::optional<unsigned char> displayCode(char32_t character, int16_t language)
{
    const auto& table = codesOfCharacters(language);
    const auto found = table.find(character);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::string cellsOfMarkup(const std::string& text, int16_t language, bool colours, CellColour colour,
                          std::vector<Cell>& cells)
{
    cells.clear();
    size_t at = 0;
    while (at < text.size()) {
        // Columns count cells, so colour markup takes no column and {xHH} takes one.
        const size_t column = cells.size() + 1;
        if (text[at] == '{') {
            // Checked before looking for a closing brace, so "{{" is never read as markup.
            if (text.compare(at, 2, "{{") == 0) {
                cells.push_back({'{', colour});
                at += 2;
                continue;
            }
            const size_t close = text.find('}', at);
            if (close == std::string::npos)
                return columnText(column) + ": a \"{\" without its \"}\" (\"{{\" is a brace)";
            const std::string markup = text.substr(at + 1, close - at - 1);
            at = close + 1;
            // Names match exactly and case-sensitively. A colour sets the running colour for every
            // following cell until the next colour markup.
            if (std::optional<CellColour> named = colourNamed(markup)) {
                if (!colours)
                    return columnText(column) + ": {" + markup + "}: a monochrome display shows no colour";
                colour = *named;
                continue;
            }
            // Exactly x and two hex digits in either case: {x1B} gives 1 × 16 + 11 = 27.
            if (markup.size() == 3 && markup[0] == 'x' && hexDigit(markup[1]) >= 0 && hexDigit(markup[2]) >= 0) {
                cells.push_back({static_cast<unsigned char>(hexDigit(markup[1]) * 16 + hexDigit(markup[2])), colour});
                continue;
            }
            return columnText(column) + ": unknown markup {" + markup +
                   "}; there are {red}, {green}, {yellow}, {xHH}, and {{ for a brace";
        }
        // Any other byte, including a lone "}", is read as a UTF-8 character and must have a code
        // in the display's set.
        const std::optional<char32_t> character = nextCharacter(text, at);
        if (!character) return columnText(column) + ": the text is not UTF-8";
        const std::optional<unsigned char> code = displayCode(*character, language);
        if (!code)
            return columnText(column) + ": " + characterName(*character) +
                   " is not in the display's character set" +
                   (language == greekLanguage ? " (Greek)" : "");
        cells.push_back({*code, colour});
    }
    return "";
}

std::string markupOfCells(const std::vector<Cell>& cells, int16_t language, bool colours)
{
    std::string text;
    CellColour colour = CellColour::red;
    for (const Cell& cell : cells) {
        // Blanks never switch colour, so A green, a red blank and B green give "{green}A B"; read
        // back, the blank is green.
        if (colours && cell.code != ' ' && cell.colour != colour) {
            colour = cell.colour;
            text += std::string("{") + colourName(colour) + "}";
        }
        if (cell.code == '{') {
            text += "{{";
        } else if (hasCharacter(cell.code)) {
            appendUtf8(text, displayCharacter(cell.code, language));
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "{x%02X}", cell.code);
            text += escape;
        }
    }
    return text;
}
