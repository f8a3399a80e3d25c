#include "platform/display_charset.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayCharset, GreekLettersTypedAreStoredAsTheirGreekBytes)
{
    const struct Case {
        char32_t typed;
        int16_t language;
        int byte;  // -1: not stored
    } cases[] = {
        {U'\u03B1', 7, 0xE1},  // alpha
        {U'\u0391', 7, 0xC1},  // capital alpha
        {U'\u03C9', 7, 0xF9},  // omega
        {U'\u0386', 7, 0xB6},  // capital alpha with tonos
        {U'\u03CE', 7, 0xFE},  // omega with tonos
        {U'\u03C2', 7, 0xF2},  // final sigma
        {U'\u03A2', 7, -1},    // no character there
        {U'\u038B', 7, -1},
        {U'\u0387', 7, -1},    // ano teleia: the set has the middle dot of Latin-1 there
        {U'\u0385', 7, -1},    // below the letters
        {U'\u03CF', 7, -1},
        {U'\u03B1', 2, -1},    // English: Greek letters are not stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.typed));
        const std::optional<unsigned char> byte = typedGreekByte(c.typed, c.language);
        ASSERT_EQ(byte.has_value(), c.byte >= 0);
        if (!byte) continue;
        EXPECT_EQ(*byte, c.byte);
        EXPECT_EQ(displayCharacter(*byte, 7), c.typed);  // shown as typed
    }
}

}  // namespace
