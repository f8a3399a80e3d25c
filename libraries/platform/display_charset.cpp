#include "platform/display_charset.h"

namespace {

constexpr int16_t greekLanguage = 7;

char32_t greekCharacter(unsigned char code)
{
    switch (code) {
    case 0xA1: return U'\u2018';
    case 0xA2: return U'\u2019';
    case 0xA4: return U'\u20AC';
    case 0xA5: return U'\u20AF';
    case 0xAA: return U'\u037A';
    case 0xAF: return U'\u2015';
    case 0xB7: case 0xBB: case 0xBD:  // middle dot, guillemet, one half: as in Latin-1
    case 0xAE: case 0xD2: case 0xFF:  // not assigned
        return code;
    default:
        // Tonos, dialytika tonos and the Greek letters lie in the same order
        // as in Unicode from U+0384 on.
        return code >= 0xB4 ? code + 0x2D0 : code;
    }
}

}  // namespace

char32_t displayCharacter(unsigned char code, int16_t language)
{
    return language == greekLanguage ? greekCharacter(code) : code;
}

std::optional<unsigned char> typedGreekByte(char32_t character, int16_t language)
{
    if (language != greekLanguage || character < U'\u0386' || character > U'\u03CE') return std::nullopt;
    // The letters lie in the set's order; the code points it leaves out have no byte.
    const auto code = static_cast<unsigned char>(character - 0x2D0);
    if (greekCharacter(code) != character) return std::nullopt;
    return code;
}
