/*
 * Builds the dot font once, on first use, by parsing the text table into a map from code point to
 * glyph, and answers every lookup from that map. A line of hex code points starts a block whose
 * next 8 lines draw those glyphs side by side; a line with '=' gives one character another's
 * glyph.
 */
#include "graphics/dot_font.h"

#include "graphics/dot_font_table.h"

#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr char32_t kBoxCharacter = 0xFFFD;

using Font = std::unordered_map<char32_t, DotGlyph>;

// The dots of glyph `index` in a row of the table, or nothing when it is not
// 6 dots there.
bool readDots(const std::string& line, size_t index, uint8_t& dots)
{
    // Glyph i sits at columns 7i to 7i+5; the seventh column of each glyph separates it from the
    // next.
    const size_t start = index * 7;
    if (line.size() < start + 6) return false;
    dots = 0;
    for (size_t i = 0; i < 6; ++i) {
        const char dot = line[start + i];
        if (dot != '#' && dot != '.') return false;
        // The first column ends up in bit 5: "#....#" gives 0b100001, 33.
        dots = static_cast<uint8_t>(dots << 1 | (dot == '#'));
    }
    return true;
}

Font readTable()
{
    Font font;
    std::istringstream table(kDotFontTable);
    std::vector<std::pair<char32_t, char32_t>> aliases;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == ';') continue;
        std::istringstream words(line);
        if (line.find('=') != std::string::npos) {
            unsigned character = 0, sameAs = 0;
            char equals = 0;
            words >> std::hex >> character >> equals >> sameAs;
            aliases.emplace_back(character, sameAs);
            continue;
        }
        std::vector<char32_t> characters;
        for (unsigned code = 0; words >> std::hex >> code;) characters.push_back(code);
        std::vector<DotGlyph> glyphs(characters.size());
        bool whole = true;
        // readDots runs before the &&, so every glyph's rows are read, and the block's 8 lines are
        // used up even when the block is then dropped.
        for (int row = 0; row < 8 && std::getline(table, line); ++row)
            for (size_t i = 0; i < glyphs.size(); ++i) whole = readDots(line, i, glyphs[i].rows[row]) && whole;
        // One bad row drops the whole block, so no glyph is ever half drawn.
        if (!whole) continue;
        for (size_t i = 0; i < glyphs.size(); ++i) font[characters[i]] = glyphs[i];
    }
    // Aliases are resolved after all blocks, so a target may be drawn later in the table; an alias
    // to an undrawn character is skipped.
    for (const auto& [character, sameAs] : aliases) {
        auto drawn = font.find(sameAs);
        if (drawn != font.end()) font[character] = drawn->second;
    }
    return font;
}

const Font& font()
{
    static const Font drawn = readTable();
    return drawn;
}

}  // namespace

const DotGlyph* dotGlyph(char32_t character)
{
    // The box is never reported as a glyph, so charactersWithoutGlyph lists it and only shownGlyph
    // draws it.
    if (character == kBoxCharacter) return nullptr;
    auto found = font().find(character);
    return found == font().end() ? nullptr : &found->second;
}

const DotGlyph& shownGlyph(char32_t character)
{
    const DotGlyph* glyph = dotGlyph(character);
    return glyph ? *glyph : font().at(kBoxCharacter);
}
