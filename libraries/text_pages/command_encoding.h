#pragma once
// The effect command language of the command field: how the values typed into
// the value dialog are checked and encoded as a command code, and where a code
// goes in the 16-character field. Three variants, for monochrome displays of
// 2, 4 and 8 rows; other displays have none.

#include "text_pages/page_layout.h"

#include <array>
#include <cstdint>
#include <string>

enum class CommandVariant { none, rows2, rows4, rows8 };

// rows 2, 4 or 8 on a monochrome display; none otherwise.
CommandVariant commandVariant(const PageGeometry& geometry);

// The character with code 48 + v, or the character 255 when that exceeds 255.
char valueChar(long long v);

// The character with code 48 + v.
char digitChar(long long v);

// The last two, three or four characters of the text after leading zeros:
// digits2("5") is "05", digits3("1234") is "234", digits4("7") is "0007".
std::string digits2(const std::string& text);
std::string digits3(const std::string& text);
std::string digits4(const std::string& text);

// Writes code over the command field from position cursor (from 1); what
// reaches past position 16 is cut.
void writeCode(std::string& command, int16_t cursor, const std::string& code);

// The cursor advanced by length positions; beyond 16 it returns to 1.
int16_t cursorAfter(int16_t cursor, size_t length);

// The five number fields of the value dialog, f1 to f5.
using ValueFields = std::array<std::string, 5>;

enum class ValueVerdict {
    refused,  // a check failed: nothing changes
    noCode,   // the variant encodes no such code: nothing changes
    written   // the code is in the command field
};

// Why the values were refused: the first field that failed its check (or was
// read as a negative number) and what that field accepts ("1 to 999").
struct ValueRefusal {
    int field = 0;  // 1 to 5
    std::string accepts;
};

struct ValueResult {
    ValueVerdict verdict = ValueVerdict::refused;
    std::string command;   // the command field afterwards
    int16_t cursor = 1;    // the cursor afterwards
    ValueRefusal refusal;  // when refused
    int16_t codeStart = 0;  // written: where the code went, from 1
    size_t codeLength = 0;  // written: the code's characters, those cut at position 16 included
};

// "OK" of the value dialog for the remembered code: the fields are checked
// (a field read as a negative number fails too; a refusal names the first
// field that failed), the cursor is limited to the code's last start
// position, the code written there, and the cursor advanced by the code's
// length.
ValueResult encodeValues(const PageGeometry& geometry, const std::string& code, const ValueFields& fields,
                         const std::string& command, int16_t cursor);
