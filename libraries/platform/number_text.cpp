/*
 * Number parsing and text helpers. leadingNumber gathers the numeric prefix into a string, has
 * strtod parse it and passes the result to roundHalfEven, which rounds and saturates. toInt16
 * checks the 16-bit range. The trimming and ASCII case folding serve key and name matching.
 */
#include "platform/number_text.h"

#include <cctype>
#include <cmath>
#include <limits>

long long roundHalfEven(double value)
{
    // The limit lies below the largest long long, about 9.22e18, so every cast here is defined.
    // NaN gives 0, and infinities clamp to the limit.
    constexpr double limit = 9.0e18;
    if (std::isnan(value)) return 0;
    if (value > limit) return static_cast<long long>(limit);
    if (value < -limit) return static_cast<long long>(-limit);
    double whole = std::floor(value);
    double fraction = value - whole;
    // fmod is nonzero for an odd whole number of either sign. 2.5 stays 2 and 3.5 becomes 4. For
    // -2.5, floor gives -3, fmod gives -1, and the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<long long>(whole);
}

long long leadingNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        number += text[i++];
        ++digits;
    }
    // A fraction counts without whole digits: ".5" parses as 0.5 and rounds to 0, while "-" or "."
    // alone have no digits and give 0.
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            number += text[i++];
            ++digits;
        }
    }
    if (digits == 0) return 0;
    // No exponent is gathered, so "1e3" gives 1.
    return roundHalfEven(std::strtod(number.c_str(), nullptr));
}

std::optional<int16_t> toInt16(long long value)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(value);
}

std::string_view blanksTrimmed(std::string_view text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    return text.substr(begin, end - begin);
}

std::string trimBlanks(std::string_view text)
{
    return std::string(blanksTrimmed(text));
}

std::string lowerAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && lowerAscii(a) == lowerAscii(b);
}

bool isNegativeNumber(std::string_view text)
{
    // "-" alone and "-1.5" are false; "-12" is true.
    if (text.size() < 2 || text[0] != '-') return false;
    for (char c : text.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
