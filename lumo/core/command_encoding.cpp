/*
 * Turns a command code and the dialog's value fields into characters written into a fixed-length
 * command string. encodeValues picks the code table from the geometry: colour displays and row
 * counts other than 2, 4 or 8 get no code. Each table builds an Encoding with its verdict, its
 * cursor limit and its text. The text is written at the smaller of the cursor and the limit, and
 * the cursor moves past it, wrapping to 1 beyond commandFieldLength. A negative number in any
 * field read refuses the code, even when the code's own checks pass.
 */
#include "lumo/core/command_encoding.h"

#include "platform/number_text.h"

#include <algorithm>
#include <optional>

namespace {

// What "OK" does with one code: the verdict of its checks, the last position
// the code may start at, and the code.
struct Encoding {
    bool refused = false;
    // Without a tighter limit, the code may start anywhere in the field.
    int16_t cursorLimit = commandFieldLength;
    std::string code;
};

// Reads the dialog's fields and notes whether any field read holds a negative number.
class FieldReader {
public:
    // Holds a reference to fields, so they must outlive the reader.
    explicit FieldReader(const ValueFields& fields) : fields_(fields) {}

    // Val(fn): the number at the start of field n (from 1), 0 when there is none.
    long long val(int n)
    {
        const long long value = leadingNumber(text(n));
        if (value < 0) negative_ = true;
        return value;
    }

    // The field n as typed.
    const std::string& text(int n)
    {
        // Field 1 is fields_[0].
        const std::string& typed = fields_[static_cast<size_t>(n - 1)];
        // A field is also marked negative when it is only read as text, not through val.
        if (leadingNumber(typed) < 0) negative_ = true;
        return typed;
    }

    bool negative() const { return negative_; }

private:
    const ValueFields& fields_;
    bool negative_ = false;
};

// Keeps the last count characters, so ("0012", 3) gives "012"; a shorter text is returned whole.
std::string lastCharacters(const std::string& text, size_t count)
{
    return text.size() <= count ? text : text.substr(text.size() - count);
}

std::string valueText(long long v)
{
    return std::string(1, valueChar(v));
}

std::string digitText(long long v)
{
    return std::string(1, digitChar(v));
}

// A position typed as exactly one digit from 1 to the number of rows.
bool badPosition(const std::string& typed, int rows)
{
    // With 4 rows, "1" to "4" pass, while "5", "12" or an empty field are refused.
    return typed.size() != 1 || typed[0] < '1' || typed[0] > '0' + rows;
}

// First line and number of lines of a display with the given rows.
bool badLines(long long first, long long count, int rows)
{
    // first + count may be at most rows + 1. With 4 rows, first 3 and count 2 gives 5 and passes;
    // count 3 gives 6 and is refused.
    return first < 1 || first > rows || count < 1 || count > rows || first + count > rows + 1;
}

// A digit among the allowed ones, typed with blanks around it or not.
std::optional<std::string> allowedDigit(const std::string& typed, const std::string& allowed)
{
    // " 2 " trims to "2". The trimmed text must be one character found in allowed.
    const std::string digit = trimBlanks(typed);
    if (digit.size() != 1 || allowed.find(digit) == std::string::npos) return std::nullopt;
    return digit;
}

// The animation codes: p0 (start and end graphic, speed, repetitions) and p1
// (background, start and end graphic, speed, repetitions), with graphic numbers
// of three digits (2 rows) or four digits (4 and 8 rows).
std::optional<Encoding> animation(const std::string& code, FieldReader& f, bool fourDigits, int16_t p0Limit)
{
    // The padding is built from the typed text, not the number, so "7" gives "007", and "1234" in
    // three digits keeps "234".
    auto graphic = [fourDigits](const std::string& text) { return fourDigits ? digits4(text) : digits3(text); };
    if (code == "p0") {
        const long long start = f.val(1), end = f.val(2), speed = f.val(3), repetitions = f.val(4);
        // An empty field reads 0 and so refuses the code, as does an end graphic before the start.
        return Encoding{start == 0 || end == 0 || speed == 0 || repetitions == 0 || end < start, p0Limit,
                        "p0" + graphic(f.text(1)) + graphic(f.text(2)) + valueText(speed) + valueText(repetitions)};
    }
    if (code == "p1") {
        const long long background = f.val(1), start = f.val(2), end = f.val(3), speed = f.val(4),
                        repetitions = f.val(5);
        // Limit 1 puts p1 at the start of the field for any cursor from 1. On 4 rows the code is 2
        // + 12 + 2 = 16 characters and fills the field exactly.
        return Encoding{background == 0 || start == 0 || end == 0 || speed == 0 || repetitions == 0 || end < start, 1,
                        "p1" + graphic(f.text(1)) + graphic(f.text(2)) + graphic(f.text(3)) + valueText(speed) +
                            valueText(repetitions)};
    }
    return std::nullopt;
}

std::optional<Encoding> twoRowEncoding(const std::string& code, FieldReader& f, int chars, int rows)
{
    // Limit 7 fits the 10 characters of p0 ("p0", 3 + 3 digits, 2 values) into positions 7 to 16.
    if (code == "p0" || code == "p1") return animation(code, f, false, 7);
    if (code == "P") return Encoding{leadingNumber(digits3(f.text(1))) == 0, 13, "P" + digits3(f.text(1))};
    if (code == "H" || code == "I" || code == "D") return Encoding{false, 16, code + valueText(f.val(1))};
    // With 2 rows of 16 characters, any position above 25 is refused.
    if (code == "T")
        return Encoding{leadingNumber(digits2(f.text(1))) > rows * chars - 7, 13,
                        "T" + digits2(f.text(1)) + valueText(f.val(2))};
    if (code == "B") return Encoding{false, 14, "B" + valueText(f.val(1)) + valueText(f.val(2))};
    if (code == "S")
        return Encoding{badPosition(f.text(1), rows), 13, "S" + f.text(1) + valueText(f.val(2)) + valueText(f.val(3))};
    if (code == "L" || code == "R") {
        const long long rotations = f.val(1), lines = f.val(2);
        // On 2 rows the fields are rotations then lines; the many-row table reads them the other
        // way round.
        return Encoding{lines > rows, 14, code + valueText(rotations) + digitText(lines)};
    }
    if (code == "F") return Encoding{false, 15, "F" + valueText(f.val(1))};
    return std::nullopt;
}

// The codes of 4-row displays; eightRows gives those of 8-row displays.
std::optional<Encoding> manyRowEncoding(const std::string& code, FieldReader& f, int chars, int rows, bool eightRows)
{
    // Limit 5 fits p0's 12 characters, with its four-digit graphics, into positions 5 to 16.
    if (code == "p0" || code == "p1") return animation(code, f, true, 5);
    if (code == "P") return Encoding{leadingNumber(digits4(f.text(1))) == 0, 12, "P" + digits4(f.text(1))};
    // H1U exists only on 4 rows; on 8 rows it gives no code.
    if (code == "H1U" && eightRows) return std::nullopt;
    if (code == "H1U" || code == "H1I") return Encoding{false, 13, code + valueText(f.val(1))};
    if (code == "H" || code == "I" || code == "D") return Encoding{false, 15, code + valueText(f.val(1))};
    if (code == "B") {
        const long long position = f.val(1);
        // Position 1 to 2 passes on 4 rows, and 1 to 4 on 8 rows.
        return Encoding{position <= 0 || position > (eightRows ? 4 : 2), 13,
                        "B" + digitText(position) + valueText(f.val(2)) + valueText(f.val(3))};
    }
    if (code == "S")
        return Encoding{badPosition(f.text(1), rows), 13, "S" + f.text(1) + valueText(f.val(2)) + valueText(f.val(3))};
    if (code == "L" || code == "R") {
        const long long lines = f.val(1), rotations = f.val(2);
        return Encoding{lines > rows, 14, code + digitText(lines) + valueText(rotations)};
    }
    if (code == "F" || code == "N") {
        const long long first = f.val(1), count = f.val(2);
        const std::string lines = code + digitText(first) + digitText(count);
        // N is three characters; F adds a value character after the lines.
        if (code == "N") return Encoding{badLines(first, count, rows), 14, lines};
        return Encoding{badLines(first, count, rows), 13, lines + valueText(f.val(3))};
    }
    if (code == "K0C" || code == "K0F") {
        if (eightRows) {
            const long long vertical = f.val(1), horizontal = f.val(2);
            // The typed texts are joined and cut to 5 characters, so vertical "3" and horizontal
            // "12" give "K0C31".
            return Encoding{vertical > rows || horizontal > chars - 8, 12, (code + f.text(1) + f.text(2)).substr(0, 5)};
        }
        // With 4 rows of 16 characters, any position above 56 is refused.
        return Encoding{leadingNumber(digits2(f.text(1))) > chars * rows - 8, 12, code + digits2(f.text(1))};
    }
    if (code == "K1C" || code == "K1F") {
        if (eightRows) return Encoding{f.val(1) > rows, 12, code + f.text(1)};
        // With 4 rows of 16 characters, 16 × 4 / 2 − 16 = 16, so any position above 16 is refused.
        return Encoding{leadingNumber(digits2(f.text(1))) > chars * rows / 2 - 16, 12, code + digits2(f.text(1))};
    }
    if (code == "J") {
        const std::optional<std::string> digit = allowedDigit(f.text(1), eightRows ? "12348" : "123");
        // When refused, the text is "J" alone, and encodeValues does not write it.
        return Encoding{!digit, 15, "J" + digit.value_or("")};
    }
    if (code == "T") {
        if (eightRows) {
            const long long vertical = f.val(1), horizontal = f.val(2);
            return Encoding{vertical <= 0 || vertical > 8 || horizontal <= 0 || horizontal > chars - 8, 13,
                            "T" + digitText(vertical) + digitText(horizontal) + valueText(f.val(3))};
        }
        return Encoding{leadingNumber(digits2(f.text(1))) > rows * chars - 7, 13,
                        "T" + digits2(f.text(1)) + valueText(f.val(2))};
    }
    return std::nullopt;
}

}  // namespace

CommandVariant commandVariant(const PageGeometry& geometry)
{
    // Colour is tested first, so a colour display gets no code at any row count.
    if (geometry.colour) return CommandVariant::none;
    switch (geometry.rows) {
    case 2: return CommandVariant::rows2;
    case 4: return CommandVariant::rows4;
    case 8: return CommandVariant::rows8;
    default: return CommandVariant::none;
    }
}

char valueChar(long long v)
{
    // Adds 48, so 5 gives '5' and 10 gives ':'. Any value above 207 becomes 255.
    return static_cast<char>(v > 255 - 48 ? 255 : 48 + v);
}

char digitChar(long long v)
{
    // Adds 48 with no cap.
    return static_cast<char>(48 + v);
}

std::string digits2(const std::string& text)
{
    return lastCharacters("0" + text, 2);
}

std::string digits3(const std::string& text)
{
    return lastCharacters("00" + text, 3);
}

std::string digits4(const std::string& text)
{
    return lastCharacters("000" + text, 4);
}

// Overwrites in place from the 1-based cursor. Characters past the end of command are dropped, and
// its length never changes.
void writeCode(std::string& command, int16_t cursor, const std::string& code)
{
    for (size_t i = 0; i < code.size(); ++i) {
        const size_t index = static_cast<size_t>(cursor - 1) + i;
        if (index >= command.size()) return;
        command[index] = code[i];
    }
}

int16_t cursorAfter(int16_t cursor, size_t length)
{
    const size_t next = static_cast<size_t>(cursor) + length;
    // A start of 13 with 4 characters gives 17, which is past 16, so the cursor wraps to 1; 12 + 4
    // gives 16.
    return next > static_cast<size_t>(commandFieldLength) ? int16_t(1) : static_cast<int16_t>(next);
}

ValueResult encodeValues(const PageGeometry& geometry, const std::string& code, const ValueFields& fields,
                         const std::string& command, int16_t cursor)
{
    FieldReader reader(fields);
    std::optional<Encoding> encoding;
    switch (commandVariant(geometry)) {
    case CommandVariant::rows2: encoding = twoRowEncoding(code, reader, geometry.chars, geometry.rows); break;
    case CommandVariant::rows4: encoding = manyRowEncoding(code, reader, geometry.chars, geometry.rows, false); break;
    case CommandVariant::rows8: encoding = manyRowEncoding(code, reader, geometry.chars, geometry.rows, true); break;
    case CommandVariant::none: break;
    }
    // With no code for this display, the command and the cursor come back unchanged.
    if (!encoding) return ValueResult{ValueVerdict::noCode, command, cursor};
    if (encoding->refused || reader.negative()) return ValueResult{ValueVerdict::refused, command, cursor};
    // Pulls the start back so that the code ends inside the field, for example from cursor 15 to
    // 13 for a four-character P.
    const int16_t start = std::min(cursor, encoding->cursorLimit);
    ValueResult result{ValueVerdict::written, command, cursorAfter(start, encoding->code.size())};
    writeCode(result.command, start, encoding->code);
    return result;
}
