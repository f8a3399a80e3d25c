#pragma once
// Reading a page's 16-character command field as the display does: the list
// of effect codes with their values, for the command language of monochrome
// displays of 2, 4 and 8 rows. It is the inverse of lumo's value dialog
// encodings. A code that the variant does not know, a value character that
// cannot stand where it stands, a code cut off by the end of the field, or a
// value the value dialog never writes (graphic 0 of P, a row or line the
// display lacks, a speed of 0), is reported with its position; the decoding
// stops there and nothing after it is guessed.

#include <optional>
#include <string>
#include <vector>

// The command language of a display: by its rows, monochrome only.
enum class EffectVariant { none, rows2, rows4, rows8 };

EffectVariant effectVariant(int rows, bool colour);

enum class EffectKind {
    delay,                  // D: seconds
    graphic,                // P: a graphic page instead of the text
    animation,              // p0: graphic pages in turn
    animationOnBackground,  // p1: the same over a background graphic page
    date,                   // H
    time,                   // I
    dateAndTime,            // H1U (month first), H1I (day first)
    smallTime,              // T: the time in small characters over the page
    scanning,               // B: text scanning across in big characters
    smallScanning,          // S: text scanning across one row
    rotateLeft,             // L: the bottom lines rotate to the left
    rotateRight,            // R: to the right
    flashing,               // F
    negative,               // N: lines lit and unlit swapped
    bigCharacters,          // J
    temperature,            // K0C, K0F (small), K1C, K1F (large)
    directCode,             // C?, K?, k? (2 rows), Q? (4 and 8 rows): written as they stand
};

// What a value of a code stands for.
enum class EffectValue {
    seconds,
    graphic,          // graphic page number, from 1
    background,       // graphic page behind an animation
    startGraphic,
    endGraphic,
    speed,            // animation: picture time; scanning: 0 to 9
    repetitions,
    rotations,
    linesFromBottom,
    cell,             // a character cell of the page, from 1, row by row
    row,              // a text row from 1; scanning in big characters and big characters: a band of rows
    column,           // a character column from 1
    firstLine,
    lineCount,
};

struct EffectCode {
    EffectKind kind = EffectKind::delay;
    std::string code;             // the code's own characters: "D", "p0", "H1U", "K0C", "C0"
    int position = 0;             // where it starts in the field, from 1
    int length = 0;               // characters, the values included
    std::vector<EffectValue> meanings;
    std::vector<int> values;      // in the order the field holds them (the value dialog's order)

    // The value that stands for meaning; 0 when the code has none.
    int value(EffectValue meaning) const;
};

struct CommandProblem {
    int position = 0;  // in the field, from 1
    std::string text;  // what is wrong, for the user
};

struct DecodedCommands {
    std::vector<EffectCode> codes;           // the codes read, up to a problem
    std::optional<CommandProblem> problem;   // where the reading stopped
};

// The codes of a command field on a display of chars x rows (colour or not).
// Blanks between codes are skipped; characters below 32 count as blanks. A
// display without a command variant reads no codes, and a field that is not
// blank is then reported.
DecodedCommands decodeCommands(const std::string& field, int chars, int rows, bool colour);

// "position 5: ..." for the user.
std::string problemText(const CommandProblem& problem);
