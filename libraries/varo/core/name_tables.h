#pragma once
// The name tables that turn setting codes into captions. A table that ends
// with the entry "0" uses it as its end mark for caption cycling.

#include <array>
#include <optional>
#include <string>

namespace names {
extern const std::array<std::string, 6> ComNames;
extern const std::array<std::string, 11> BaudNames;
extern const std::array<std::string, 7> ParityLetters;
extern const std::array<std::string, 11> DataBitNames;
extern const std::array<std::string, 4> StopBitNames;
extern const std::array<std::string, 11> LanguageNames;
extern const std::array<std::string, 4> ClockNames;
extern const std::array<std::string, 4> YesNoNames;
extern const std::array<std::string, 4> CommSystemNames;
extern const std::array<std::string, 4> DialNames;
extern const std::array<std::string, 4> SystemNames;
extern const std::array<std::string, 8> DayNames;
extern const std::array<std::string, 6> FunctionTexts;
}  // namespace names

// The table's entry at index, or nothing when index lies outside the table.
template <size_t N>
std::optional<std::string> tableEntry(const std::array<std::string, N>& table, long index)
{
    if (index < 0 || index >= static_cast<long>(N)) return std::nullopt;
    return table[static_cast<size_t>(index)];
}

// The table's name at index, or shownNumber in decimal where the table has no
// name: received bytes may lie outside every table.
template <size_t N>
std::string nameOrNumber(const std::array<std::string, N>& table, long index, long shownNumber)
{
    auto name = tableEntry(table, index);
    return name && !name->empty() && *name != "0" ? *name : std::to_string(shownNumber);
}
