/*
 * Reads the first 16 characters of a page's command field as effect codes for the display's
 * command variant, and stops at the first problem. codesOf builds one table of CodeDefinition per
 * variant, once. Each entry gives a code's own characters and the forms of the values that follow
 * it. decodeCommands walks the field and takes the longest matching code with codeAt. It reads
 * each value with readValue, then checks the values together with refusal. A problem carries a
 * 1-based field position and ends the reading, and the codes read before it stay in the result.
 */
#include "player/effect_decoder.h"

#include <algorithm>
#include <cstring>

namespace {

// The field is cut or padded with blanks to exactly this length before it is read, so every index
// below it is valid.
constexpr size_t kFieldLength = 16;

// How a value is written in the field.
enum class Form {
    valueChar,   // one character, 48 + the value (the character 255 for 207 and more)
    digitChar,   // one character, 48 + the value
    typedDigit,  // one decimal digit, as the user typed it
    digits2,     // two, three or four decimal digits
    digits3,
    digits4,
};

// One value of a code: what it stands for and how it is written.
struct ValueField {
    EffectValue meaning;
    Form form;
};

// An effect code of a variant's command language: its own characters, what it
// does, and the value fields that follow them in the field.
struct CodeDefinition {
    const char* code;
    EffectKind kind;
    std::vector<ValueField> valueFields;
};

using V = EffectValue;
using K = EffectKind;

// The animations, with graphic numbers of the given digits.
std::vector<CodeDefinition> animations(Form graphicDigits)
{
    // p1 carries one more graphic number than p0, the background, before the start graphic. With
    // 3-digit numbers p0 takes 2 + 3 + 3 + 1 + 1 = 10 characters and p1 takes 13.
    return {
        {"p0", K::animation,
         {{V::startGraphic, graphicDigits}, {V::endGraphic, graphicDigits}, {V::speed, Form::valueChar},
          {V::repetitions, Form::valueChar}}},
        {"p1", K::animationOnBackground,
         {{V::background, graphicDigits}, {V::startGraphic, graphicDigits}, {V::endGraphic, graphicDigits},
          {V::speed, Form::valueChar}, {V::repetitions, Form::valueChar}}},
    };
}

std::vector<CodeDefinition> twoRowCodes()
{
    // On 2 rows no code in this table begins with another code, so codeAt's longest match never
    // has to choose here.
    std::vector<CodeDefinition> codes = animations(Form::digits3);
    const std::vector<CodeDefinition> others = {
        {"P", K::graphic, {{V::graphic, Form::digits3}}},
        {"H", K::date, {{V::seconds, Form::valueChar}}},
        {"I", K::time, {{V::seconds, Form::valueChar}}},
        {"T", K::smallTime, {{V::cell, Form::digits2}, {V::seconds, Form::valueChar}}},
        {"D", K::delay, {{V::seconds, Form::valueChar}}},
        {"B", K::scanning, {{V::speed, Form::valueChar}, {V::repetitions, Form::valueChar}}},
        {"S", K::smallScanning,
         {{V::row, Form::typedDigit}, {V::speed, Form::valueChar}, {V::repetitions, Form::valueChar}}},
        {"L", K::rotateLeft, {{V::rotations, Form::valueChar}, {V::linesFromBottom, Form::digitChar}}},
        {"R", K::rotateRight, {{V::rotations, Form::valueChar}, {V::linesFromBottom, Form::digitChar}}},
        {"F", K::flashing, {{V::seconds, Form::valueChar}}},
    };
    codes.insert(codes.end(), others.begin(), others.end());
    return codes;
}

std::vector<CodeDefinition> manyRowCodes(bool eightRows)
{
    // With 4-digit graphic numbers p1 takes 2 + 4 * 3 + 1 + 1 = 16 characters, so it fits only
    // when it starts the field.
    std::vector<CodeDefinition> codes = animations(Form::digits4);
    // H1I sits beside H, and codeAt takes the longer match. So "H1I5" reads as H1I with 5 seconds,
    // not as H with 1 second followed by I.
    const std::vector<CodeDefinition> others = {
        {"P", K::graphic, {{V::graphic, Form::digits4}}},
        {"H1I", K::dateAndTime, {{V::seconds, Form::valueChar}}},
        {"H", K::date, {{V::seconds, Form::valueChar}}},
        {"I", K::time, {{V::seconds, Form::valueChar}}},
        {"D", K::delay, {{V::seconds, Form::valueChar}}},
        {"B", K::scanning, {{V::row, Form::digitChar}, {V::speed, Form::valueChar}, {V::repetitions, Form::valueChar}}},
        {"S", K::smallScanning,
         {{V::row, Form::typedDigit}, {V::speed, Form::valueChar}, {V::repetitions, Form::valueChar}}},
        {"L", K::rotateLeft, {{V::linesFromBottom, Form::digitChar}, {V::rotations, Form::valueChar}}},
        {"R", K::rotateRight, {{V::linesFromBottom, Form::digitChar}, {V::rotations, Form::valueChar}}},
        {"F", K::flashing,
         {{V::firstLine, Form::digitChar}, {V::lineCount, Form::digitChar}, {V::seconds, Form::valueChar}}},
        {"N", K::negative, {{V::firstLine, Form::digitChar}, {V::lineCount, Form::digitChar}}},
        {"J", K::bigCharacters, {{V::row, Form::typedDigit}}},
    };
    codes.insert(codes.end(), others.begin(), others.end());
    // The second character of a temperature code is 0 for small and 1 for large, and the third is
    // the unit. On 4 rows it takes a 2-digit cell. On 8 rows it takes a typed row, and the small
    // ones also take a typed column.
    for (const char* temperature : {"K0C", "K0F", "K1C", "K1F"}) {
        const bool small = temperature[1] == '0';
        if (!eightRows)
            codes.push_back({temperature, K::temperature, {{V::cell, Form::digits2}}});
        else if (small)
            codes.push_back({temperature, K::temperature, {{V::row, Form::typedDigit}, {V::column, Form::typedDigit}}});
        else
            codes.push_back({temperature, K::temperature, {{V::row, Form::typedDigit}}});
    }
    // Only the 4-row table has H1U. On 8 rows "H1U" therefore reads as H with 1 second and then
    // stops at the unknown code 'U'.
    if (eightRows) {
        codes.push_back({"T", K::smallTime,
                         {{V::row, Form::digitChar}, {V::column, Form::digitChar}, {V::seconds, Form::valueChar}}});
    } else {
        codes.push_back({"H1U", K::dateAndTime, {{V::seconds, Form::valueChar}}});
        codes.push_back({"T", K::smallTime, {{V::cell, Form::digits2}, {V::seconds, Form::valueChar}}});
    }
    return codes;
}

const std::vector<CodeDefinition>& codesOf(EffectVariant variant)
{
    // Function-local statics: each table is built on first use and shared by every later call. The
    // empty one serves EffectVariant::none, so nothing matches there.
    static const std::vector<CodeDefinition> none, two = twoRowCodes(), four = manyRowCodes(false),
                                             eight = manyRowCodes(true);
    switch (variant) {
    case EffectVariant::rows2: return two;
    case EffectVariant::rows4: return four;
    case EffectVariant::rows8: return eight;
    case EffectVariant::none: break;
    }
    return none;
}

// The letters of the codes written as they stand, with one character after them.
const char* directLetters(EffectVariant variant)
{
    // decodeCommands checks these letters before any table, and the character after the letter
    // becomes part of the code whatever it is.
    return variant == EffectVariant::rows2 ? "CKk" : "Q";
}

size_t formLength(Form form)
{
    switch (form) {
    case Form::digits2: return 2;
    case Form::digits3: return 3;
    case Form::digits4: return 4;
    default: return 1;
    }
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

std::string shown(unsigned char c)
{
    if (c > ' ' && c < 127) return std::string("'") + static_cast<char>(c) + "'";
    if (c == ' ') return "a blank";
    return "the character " + std::to_string(c);
}

// The value written at text; "" or what is wrong with it, and where (an index into text).
std::string readValue(const std::string& text, Form form, int& value, size_t& wrong)
{
    // The caller passes exactly formLength(form) characters, so text is never empty. The
    // single-character forms accept any character from '0' up and give its distance from '0', so
    // ':' reads as 10. The digit forms need every character to be a decimal digit. On a bad one,
    // wrong holds its index, so "0x2" read as digits3 reports 'x' at index 1.
    const auto first = static_cast<unsigned char>(text[0]);
    wrong = 0;
    switch (form) {
    case Form::valueChar:
    case Form::digitChar:
        if (first < '0') return shown(first) + " is no value (values are written from '0' on)";
        value = first - '0';
        return "";
    case Form::typedDigit:
        if (!isDigit(first)) return shown(first) + " is not a digit";
        value = first - '0';
        return "";
    default:
        value = 0;
        for (; wrong < text.size(); ++wrong) {
            const auto c = static_cast<unsigned char>(text[wrong]);
            if (!isDigit(c)) return shown(c) + " is not a digit (" + std::to_string(text.size()) + " digits needed)";
            value = value * 10 + (c - '0');
        }
        return "";
    }
}

std::string number(int value)
{
    return std::to_string(value);
}

// Lines first to first + count - 1 of a display of rows.
std::string linesProblem(int first, int count, int rows)
{
    // On 4 rows, first 3 with count 2 gives 3 + 2 = 5 ≤ 5 and passes. First 3 with count 3 gives 6
    // and is refused.
    if (first < 1 || first > rows) return "line " + number(first) + " is not one of the display's " + number(rows);
    if (count < 1 || count > rows || first + count > rows + 1)
        return number(count) + " lines from line " + number(first) + " do not fit the display's " + number(rows);
    return "";
}

std::string atMost(const char* what, int value, int highest)
{
    // Only the upper bound is checked, so 0 passes.
    return value > highest ? std::string(what) + " " + number(value) + " is beyond " + number(highest) : "";
}

std::string oneOf(const char* what, int value, int lowest, int highest)
{
    return value < lowest || value > highest
               ? std::string(what) + " " + number(value) + " is not one of " + number(lowest) + " to " + number(highest)
               : "";
}

// What the value dialog never writes in the code's values, "" when nothing.
std::string refusal(const EffectCode& c, EffectVariant variant, int chars, int rows)
{
    // Each case returns the first limit its code breaks, as a message. Kinds without a case pass.
    const bool eight = variant == EffectVariant::rows8;
    switch (c.kind) {
    case K::graphic: return c.value(V::graphic) == 0 ? "graphic pages are numbered from 1" : "";
    case K::animation:
    case K::animationOnBackground:
        // Graphic numbers are checked as typed and written with their last
        // digits only: 0 and an end before the start can stand in the field.
        if (c.value(V::speed) == 0) return "the speed of an animation is at least 1";
        return c.value(V::repetitions) == 0 ? "an animation plays at least once" : "";
    case K::smallScanning: return oneOf("row", c.value(V::row), 1, rows);
    // B's position runs from 1 to 2 on 4 rows and from 1 to 4 on 8 rows. The 2-row B has no
    // position value at all.
    case K::scanning: return variant == EffectVariant::rows2 ? "" : oneOf("position", c.value(V::row), 1, eight ? 4 : 2);
    case K::rotateLeft:
    case K::rotateRight: return atMost("lines from the bottom:", c.value(V::linesFromBottom), rows);
    case K::flashing:
        return variant == EffectVariant::rows2 ? "" : linesProblem(c.value(V::firstLine), c.value(V::lineCount), rows);
    case K::negative: return linesProblem(c.value(V::firstLine), c.value(V::lineCount), rows);
    case K::smallTime:
        if (eight) {
            // On 8 rows of 20 characters the column runs from 1 to 20 - 8 = 12.
            const std::string row = oneOf("row", c.value(V::row), 1, 8);
            return row.empty() ? oneOf("column", c.value(V::column), 1, chars - 8) : row;
        }
        // On 4 rows of 20 characters the cell may be at most 4 * 20 - 7 = 73.
        return atMost("position", c.value(V::cell), rows * chars - 7);
    case K::temperature: {
        const bool small = c.code[1] == '0';
        // On 4 rows of 20 characters, small temperatures allow cells up to 80 - 8 = 72 and large
        // ones up to 80 / 2 - 16 = 24.
        if (!eight) return atMost("position", c.value(V::cell), small ? chars * rows - 8 : chars * rows / 2 - 16);
        const std::string row = atMost("row", c.value(V::row), rows);
        return row.empty() && small ? atMost("column", c.value(V::column), chars - 8) : row;
    }
    case K::bigCharacters: {
        const int position = c.value(V::row);
        const bool allowed = eight ? (position >= 1 && position <= 4) || position == 8 : position >= 1 && position <= 3;
        return allowed ? "" : "position " + number(position) + " is not one of " + (eight ? "1, 2, 3, 4, 8" : "1, 2, 3");
    }
    default: return "";
    }
}

// The variant's code that starts at the field's index, the longest one.
const CodeDefinition* codeAt(const std::string& field, size_t index, EffectVariant variant)
{
    // Every definition is tried. A longer match replaces a shorter one, and between equal lengths
    // the first listed stays. A code that would run past the field's end never matches, because
    // the remaining characters are fewer than the code's.
    const CodeDefinition* found = nullptr;
    for (const CodeDefinition& definition : codesOf(variant)) {
        const size_t length = std::strlen(definition.code);
        if (field.compare(index, length, definition.code) == 0 && (!found || length > std::strlen(found->code)))
            found = &definition;
    }
    return found;
}

}  // namespace

int EffectCode::value(EffectValue meaning) const
{
    // Both vectors are filled together in decodeCommands. Bounding the loop by both sizes keeps it
    // within range even if their lengths differ.
    for (size_t i = 0; i < meanings.size() && i < values.size(); ++i)
        if (meanings[i] == meaning) return values[i];
    return 0;
}

EffectVariant effectVariant(int rows, bool colour)
{
    // A colour display has no variant whatever its rows, and a monochrome one has a variant only
    // with 2, 4 or 8 rows.
    if (colour) return EffectVariant::none;
    switch (rows) {
    case 2: return EffectVariant::rows2;
    case 4: return EffectVariant::rows4;
    case 8: return EffectVariant::rows8;
    default: return EffectVariant::none;
    }
}

DecodedCommands decodeCommands(const std::string& command, int chars, int rows, bool colour)
{
    // Turning control characters into blanks also keeps '\0' out of the strchr lookup below, where
    // it would match the terminator of the letter list.
    std::string field = command.substr(0, kFieldLength);
    field.resize(kFieldLength, ' ');
    std::replace_if(field.begin(), field.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
    DecodedCommands decoded;
    const EffectVariant variant = effectVariant(rows, colour);
    size_t index = 0;
    // Records the problem at the 1-based position and returns a copy of what has been decoded so
    // far.
    auto stop = [&decoded](size_t at, std::string text) {
        decoded.problem = CommandProblem{static_cast<int>(at) + 1, std::move(text)};
        return decoded;
    };
    // Without a variant a blank field is accepted. Any other content is reported at its first
    // non-blank character.
    if (variant == EffectVariant::none) {
        index = field.find_first_not_of(' ');
        if (index == std::string::npos) return decoded;
        return stop(index, std::string("the command field is not played: the effect codes are known for ") +
                               "monochrome displays of 2, 4 and 8 rows, not for " +
                               (colour ? "colour displays" : "displays of " + number(rows) + " rows"));
    }
    // Each pass consumes at least one character, either a blank or a code's own characters, so the
    // loop ends.
    while (index < kFieldLength) {
        const char letter = field[index];
        if (letter == ' ') {
            ++index;
            continue;
        }
        EffectCode code;
        code.position = static_cast<int>(index) + 1;
        const CodeDefinition* definition = codeAt(field, index, variant);
        // Direct letters win over the tables. So on 2 rows 'K' is always a direct code, while on 4
        // and 8 rows it starts a temperature code.
        if (std::strchr(directLetters(variant), letter)) {
            if (index + 1 >= kFieldLength)
                return stop(index, "the field ends before the character of the direct code " + std::string(1, letter));
            code.kind = K::directCode;
            code.code = field.substr(index, 2);
        } else if (definition) {
            code.kind = definition->kind;
            code.code = definition->code;
        } else {
            // Where the letter begins longer codes, the message quotes as many characters as those
            // codes have: "p2" is reported as 'p2', and on 4 rows "K2C" as 'K2C'.
            const bool longer = letter == 'p' || (letter == 'K' && variant != EffectVariant::rows2);
            const std::string unknown = longer ? field.substr(index, letter == 'p' ? 2 : 3) : std::string(1, letter);
            return stop(index, "unknown code " +
                                   (unknown.size() == 1 ? shown(static_cast<unsigned char>(letter)) : "'" + unknown + "'"));
        }
        // at moves over the value characters. For "D5" at index 0 it is 1 before the value and 2
        // after it, so the code's length is 2.
        size_t at = index + code.code.size();
        if (definition && code.kind != K::directCode) {
            for (const ValueField& valueField : definition->valueFields) {
                const size_t length = formLength(valueField.form);
                // A value cut off by the field's end is reported at the code's start. A bad value
                // character is reported at its own position, and a refused value at the code's
                // start again.
                if (at + length > kFieldLength) return stop(index, "the field ends before the values of " + code.code);
                int read = 0;
                size_t wrong = 0;
                const std::string problem = readValue(field.substr(at, length), valueField.form, read, wrong);
                if (!problem.empty())
                    return stop(at + wrong, code.code + " at position " + number(code.position) + ": " + problem);
                code.meanings.push_back(valueField.meaning);
                code.values.push_back(read);
                at += length;
            }
            // The values are checked only after all of them are read, because one limit can
            // involve two values, such as first line and line count.
            const std::string refused = refusal(code, variant, chars, rows);
            if (!refused.empty()) return stop(index, code.code + ": " + refused);
        }
        code.length = static_cast<int>(at - index);
        decoded.codes.push_back(code);
        index = at;
    }
    return decoded;
}

std::string problemText(const CommandProblem& problem)
{
    return "position " + std::to_string(problem.position) + ": " + problem.text;
}
