/*
 * Defines the name tables that turn setting codes into captions, each indexed by the code. Slots
 * past the listed entries are empty strings. Where index 0 is empty, code 0 has no name, and
 * nameOrNumber then shows the number, as it does for an entry of "0".
 */
#include "varo/core/name_tables.h"

namespace names {
const std::array<std::string, 6> ComNames{"COM1", "COM2", "COM3", "COM4", "0", ""};
// Eight speeds come first, then the end mark "0"; the last two slots are empty.
const std::array<std::string, 11> BaudNames{"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "0"};
// Five parity letters and the end mark; slot 6 is empty.
const std::array<std::string, 7> ParityLetters{"N", "O", "E", "M", "S", "0"};
const std::array<std::string, 11> DataBitNames{"5", "6", "7", "8", "8", "5", "6", "7", "8", "0"};
const std::array<std::string, 4> StopBitNames{"1", "2", "2", ""};
const std::array<std::string, 11> LanguageNames{"",        "French",  "English", "Italian", "German",
                                                "Spanish", "Swedish", "Greek",   "0"};
const std::array<std::string, 4> ClockNames{"", "24 H", "12 H", "0"};
// Shared by every YES/NO caption, such as the time settings caption that applyFieldOverrides sets.
const std::array<std::string, 4> YesNoNames{"", "YES", "NO", "0"};
const std::array<std::string, 4> CommSystemNames{"", "Computer", "MODEM", "0"};
const std::array<std::string, 4> DialNames{"", "Pulse", "Tone", "0"};
const std::array<std::string, 4> SystemNames{"", "Multiplex Sistem", "DD System", "DDN System"};
const std::array<std::string, 8> DayNames{"",       "Monday",   "Tuesday",  "Wednesday",
                                          "Thursday", "Friday", "Saturday", "Sunday"};
// Paired by index with commandLetter's letter tables. Its search starts at 1, so an empty text
// matches no entry and yields ' '.
const std::array<std::string, 6> FunctionTexts{"",
                                               "Clear all text pages on the display",
                                               "Clear selected block of pages",
                                               "Enable scheduling functions",
                                               "Disable scheduling functions",
                                               "Set display brightness"};
}  // namespace names
