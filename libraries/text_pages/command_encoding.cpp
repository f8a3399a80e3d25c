/*
 * Turns the values typed in a dialog's fields into one command code and writes it into a command
 * text at the cursor, for non-colour displays of 2, 4 or 8 rows. encodeValues picks the encoder
 * for the display's variant; the encoder reads and checks the fields through a FieldReader and
 * builds an Encoding. Only after the code is built does encodeValues ask the reader for a refusal,
 * so every check has already run. A code that is not refused starts at the cursor or its limit,
 * whichever comes first, and the cursor moves past it.
 */
#include "text_pages/command_encoding.h"

#include "platform/number_text.h"

#include <algorithm>
#include <optional>

namespace {

// What "OK" does with one code: the last position the code may start at, and
// the code. Whether it is refused is the reader's to tell.
struct Encoding {
    // encodeValues starts the code at the smaller of the cursor and this limit, so a code that
    // must fit before the end is moved back.
    int16_t cursorLimit = commandFieldLength;
    std::string code;
};

// Reads the dialog's fields, keeps the checks the code makes on them, and notes
// the first field read as a negative number.
class FieldReader {
public:
    explicit FieldReader(const ValueFields& fields) : fields_(fields) {}

    // The number at the start of field n (from 1), 0 when there is none.
    long long number(int n) { return leadingNumber(text(n)); }

    // The field n as typed.
    const std::string& text(int n)
    {
        // Fields are numbered from 1 and accepts_ holds five, so n runs from 1 to 5. number() also
        // goes through here, so every read of a field, as text or as a number, counts toward the
        // negative check.
        const std::string& typed = fields_[static_cast<size_t>(n - 1)];
        // Only the first negative field in reading order is kept, not the lowest-numbered one.
        if (leadingNumber(typed) < 0 && negativeField_ == 0) negativeField_ = n;
        return typed;
    }

    // A check of field n, which accepts what accepts says; the first failing
    // check refuses the values.
    void check(int n, bool failed, const std::string& accepts)
    {
        std::string& known = accepts_[static_cast<size_t>(n - 1)];
        // The first accepts given for a field is kept for the negative-field message. For example,
        // checkLines checks field 2 twice, and its first text, range(1, rows), is the one kept.
        if (known.empty()) known = accepts;
        // Only the first failing check over all fields is kept, so a later one can never replace
        // it.
        if (failed && !refusal_) refusal_ = ValueRefusal{n, accepts};
    }

    // The first failed check, else the first field read as a negative number.
    std::optional<ValueRefusal> refusal() const
    {
        // A failed check wins over a negative field. With neither, this returns the empty
        // refusal_.
        if (refusal_ || negativeField_ == 0) return refusal_;
        const std::string& accepts = accepts_[static_cast<size_t>(negativeField_ - 1)];
        // A negative field that was never checked is refused with "0 or more".
        return ValueRefusal{negativeField_, accepts.empty() ? "0 or more" : accepts};
    }

private:
    const ValueFields& fields_;
    int negativeField_ = 0;
    std::array<std::string, 5> accepts_;
    std::optional<ValueRefusal> refusal_;
};

std::string range(long long low, long long high)
{
    return std::to_string(low) + " to " + std::to_string(high);
}

// 0 up to high; a display too small for the code takes no value.
std::string upTo(long long high)
{
    // The limits passed here can be negative: "T" on 2 rows of 3 characters gives 6 - 7 = -1.
    return high >= 0 ? range(0, high) : "no value on this display";
}

std::string fromOn(long long low)
{
    return std::to_string(low) + " or more";
}

std::string lastCharacters(const std::string& text, size_t count)
{
    // Keeps the last count characters. digits3("12345") takes "0012345" down to "345", and
    // digits2("7") gives "07".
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
void checkPosition(FieldReader& f, int rows)
{
    const std::string& typed = f.text(1);
    // With 4 rows only "1" to "4" pass. Blanks or a second character are refused, since the typed
    // text goes straight into the code.
    f.check(1, typed.size() != 1 || typed[0] < '1' || typed[0] > '0' + rows, "one digit from " + range(1, rows));
}

// First line (field 1) and number of lines (field 2) of a display with the
// given rows: the lines must lie on the display.
void checkLines(FieldReader& f, long long first, long long count, int rows)
{
    f.check(1, first < 1 || first > rows, range(1, rows));
    f.check(2, count < 1 || count > rows, range(1, rows));
    // Lines must end on the display. With 4 rows, first 3 and count 3 give 6 > 5, so field 2 is
    // refused with "1 to 2".
    f.check(2, first + count > rows + 1, range(1, rows + 1 - first));
}

// A digit among the allowed ones, typed with blanks around it or not.
std::optional<std::string> allowedDigit(const std::string& typed, const std::string& allowed)
{
    // After trimming, the text must be a single character found among the allowed ones.
    const std::string digit = trimBlanks(typed);
    if (digit.size() != 1 || allowed.find(digit) == std::string::npos) return std::nullopt;
    return digit;
}

// The animation codes: p0 (start and end graphic, speed, repetitions) and p1
// (background, start and end graphic, speed, repetitions), with graphic numbers
// of three digits (2 rows) or four digits (4 and 8 rows). No value may be 0,
// and the end graphic must not lie before the start graphic.
std::optional<Encoding> animation(const std::string& code, FieldReader& f, bool fourDigits, int16_t p0Limit)
{
    // Graphic numbers come from the typed text, padded with zeros or cut to their last 3 or 4
    // characters, not from the parsed number.
    auto graphic = [fourDigits](const std::string& text) { return fourDigits ? digits4(text) : digits3(text); };
    auto nonZero = [&f](int n, long long value) { f.check(n, value == 0, fromOn(1)); };
    if (code == "p0") {
        const long long start = f.number(1), end = f.number(2), speed = f.number(3), repetitions = f.number(4);
        nonZero(1, start);
        nonZero(2, end);
        nonZero(3, speed);
        nonZero(4, repetitions);
        // With start 5 and end 3, field 2 is refused with "5 or more".
        f.check(2, end < start, fromOn(start));
        // The limit of p0 comes from the caller (7 on 2 rows, 5 otherwise). p1 always has limit 1,
        // so from any cursor of 1 or more it starts at position 1.
        return Encoding{p0Limit,
                        "p0" + graphic(f.text(1)) + graphic(f.text(2)) + valueText(speed) + valueText(repetitions)};
    }
    if (code == "p1") {
        const long long background = f.number(1), start = f.number(2), end = f.number(3), speed = f.number(4),
                        repetitions = f.number(5);
        nonZero(1, background);
        nonZero(2, start);
        nonZero(3, end);
        nonZero(4, speed);
        nonZero(5, repetitions);
        f.check(3, end < start, fromOn(start));
        return Encoding{1, "p1" + graphic(f.text(1)) + graphic(f.text(2)) + graphic(f.text(3)) + valueText(speed) +
                               valueText(repetitions)};
    }
    return std::nullopt;
}

std::optional<Encoding> twoRowEncoding(const std::string& code, FieldReader& f, int chars, int rows)
{
    if (code == "p0" || code == "p1") return animation(code, f, false, 7);
    if (code == "P") {
        // The page is its last three characters, so "000" or "1000" reads as 0 and is refused.
        f.check(1, leadingNumber(digits3(f.text(1))) == 0, range(1, 999));
        return Encoding{13, "P" + digits3(f.text(1))};
    }
    if (code == "H" || code == "I" || code == "D") return Encoding{16, code + valueText(f.number(1))};
    if (code == "T") {
        // On 2 rows of 20 characters, the position may be at most 2 * 20 - 7 = 33.
        f.check(1, leadingNumber(digits2(f.text(1))) > rows * chars - 7, upTo(rows * chars - 7));
        return Encoding{13, "T" + digits2(f.text(1)) + valueText(f.number(2))};
    }
    if (code == "B") return Encoding{14, "B" + valueText(f.number(1)) + valueText(f.number(2))};
    if (code == "S") {
        checkPosition(f, rows);
        return Encoding{13, "S" + f.text(1) + valueText(f.number(2)) + valueText(f.number(3))};
    }
    if (code == "L" || code == "R") {
        const long long rotations = f.number(1), lines = f.number(2);
        // On 2 rows, field 1 is the rotations and field 2 the lines. The many-row codes swap them.
        f.check(2, lines > rows, upTo(rows));
        return Encoding{14, code + valueText(rotations) + digitText(lines)};
    }
    if (code == "F") return Encoding{15, "F" + valueText(f.number(1))};
    return std::nullopt;
}

// The codes of 4-row displays; eightRows gives those of 8-row displays.
std::optional<Encoding> manyRowEncoding(const std::string& code, FieldReader& f, int chars, int rows, bool eightRows)
{
    if (code == "p0" || code == "p1") return animation(code, f, true, 5);
    if (code == "P") {
        f.check(1, leadingNumber(digits4(f.text(1))) == 0, range(1, 9999));
        return Encoding{12, "P" + digits4(f.text(1))};
    }
    // H1U does not exist on 8 rows. nullopt makes encodeValues answer noCode.
    if (code == "H1U" && eightRows) return std::nullopt;
    if (code == "H1U" || code == "H1I") return Encoding{13, code + valueText(f.number(1))};
    if (code == "H" || code == "I" || code == "D") return Encoding{15, code + valueText(f.number(1))};
    if (code == "B") {
        const long long position = f.number(1);
        const int positions = eightRows ? 4 : 2;
        f.check(1, position <= 0 || position > positions, range(1, positions));
        return Encoding{13, "B" + digitText(position) + valueText(f.number(2)) + valueText(f.number(3))};
    }
    if (code == "S") {
        checkPosition(f, rows);
        return Encoding{13, "S" + f.text(1) + valueText(f.number(2)) + valueText(f.number(3))};
    }
    if (code == "L" || code == "R") {
        const long long lines = f.number(1), rotations = f.number(2);
        f.check(1, lines > rows, upTo(rows));
        return Encoding{14, code + digitText(lines) + valueText(rotations)};
    }
    if (code == "F" || code == "N") {
        const long long first = f.number(1), count = f.number(2);
        checkLines(f, first, count, rows);
        const std::string lines = code + digitText(first) + digitText(count);
        if (code == "N") return Encoding{14, lines};
        return Encoding{13, lines + valueText(f.number(3))};
    }
    if (code == "K0C" || code == "K0F") {
        if (eightRows) {
            const long long vertical = f.number(1), horizontal = f.number(2);
            f.check(1, vertical > rows, upTo(rows));
            f.check(2, horizontal > chars - 8, upTo(chars - 8));
            // The code is cut to 5 characters: "K0C" with fields "3" and "12" gives "K0C31".
            return Encoding{12, (code + f.text(1) + f.text(2)).substr(0, 5)};
        }
        f.check(1, leadingNumber(digits2(f.text(1))) > chars * rows - 8, upTo(chars * rows - 8));
        return Encoding{12, code + digits2(f.text(1))};
    }
    if (code == "K1C" || code == "K1F") {
        if (eightRows) {
            f.check(1, f.number(1) > rows, upTo(rows));
            return Encoding{12, code + f.text(1)};
        }
        // On 4 rows of 20 characters, the limit is 20 * 4 / 2 - 16 = 24.
        f.check(1, leadingNumber(digits2(f.text(1))) > chars * rows / 2 - 16, upTo(chars * rows / 2 - 16));
        return Encoding{12, code + digits2(f.text(1))};
    }
    if (code == "J") {
        const std::optional<std::string> digit = allowedDigit(f.text(1), eightRows ? "12348" : "123");
        f.check(1, !digit, eightRows ? "1, 2, 3, 4 or 8" : "1, 2 or 3");
        // A refused digit leaves just "J", which is never written because the refusal is returned
        // first.
        return Encoding{15, "J" + digit.value_or("")};
    }
    if (code == "T") {
        if (eightRows) {
            const long long vertical = f.number(1), horizontal = f.number(2);
            f.check(1, vertical <= 0 || vertical > 8, range(1, 8));
            f.check(2, horizontal <= 0 || horizontal > chars - 8,
                    chars - 8 >= 1 ? range(1, chars - 8) : "no value on this display");
            return Encoding{13, "T" + digitText(vertical) + digitText(horizontal) + valueText(f.number(3))};
        }
        f.check(1, leadingNumber(digits2(f.text(1))) > rows * chars - 7, upTo(rows * chars - 7));
        return Encoding{13, "T" + digits2(f.text(1)) + valueText(f.number(2))};
    }
    return std::nullopt;
}

}  // namespace

CommandVariant commandVariant(const PageGeometry& geometry)
{
    // Colour displays and row counts other than 2, 4 and 8 take no value codes, which makes
    // encodeValues answer noCode.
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
    // Values map onto characters from '0' upward, so 5 gives '5' and 10 gives ':'. Anything above
    // 207 is held at 255.
    return static_cast<char>(v > 255 - 48 ? 255 : 48 + v);
}

char digitChar(long long v)
{
    // Unlike valueChar, there is no cap here, so 10 gives ':' as well.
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

void writeCode(std::string& command, int16_t cursor, const std::string& code)
{
    for (size_t i = 0; i < code.size(); ++i) {
        const size_t index = static_cast<size_t>(cursor - 1) + i;
        // Characters that would land past the end of the command are dropped, so a code near the
        // end is cut short.
        if (index >= command.size()) return;
        command[index] = code[i];
    }
}

int16_t cursorAfter(int16_t cursor, size_t length)
{
    const size_t next = static_cast<size_t>(cursor) + length;
    // A cursor may land exactly on commandFieldLength. One past it wraps to 1: at cursor
    // commandFieldLength - 2, a 3-character code gives commandFieldLength + 1, so the cursor
    // becomes 1.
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
    // An unknown code or variant gives noCode even when fields would fail, because refusals are
    // asked for only after an encoding exists.
    if (!encoding) return ValueResult{ValueVerdict::noCode, command, cursor, {}, 0, 0};
    if (std::optional<ValueRefusal> refusal = reader.refusal())
        return ValueResult{ValueVerdict::refused, command, cursor, *refusal, 0, 0};
    // For example, with the cursor at 20 and limit 13, the code is written from 13 and the cursor
    // moves to 13 plus the code's length.
    const int16_t start = std::min(cursor, encoding->cursorLimit);
    ValueResult result{ValueVerdict::written, command, cursorAfter(start, encoding->code.size()), {}, start,
                       encoding->code.size()};
    writeCode(result.command, start, encoding->code);
    return result;
}
