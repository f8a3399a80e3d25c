/*
 * Checks what a session will send with one rule set, check, run against either of two sources: the
 * settings record or the raw entry texts. The field tables pair each control with its record
 * member, its caption and its bounds. check walks them in window order and returns the first
 * refusal. WireUse, from transferWireUse or commandWireUse, turns on the range order check, the
 * time check and the brightness check.
 */
#include "varo/core/session_fields.h"

#include "platform/number_text.h"
#include "varo/core/control_names.h"
#include "varo/core/setting_codes.h"

#include <cctype>
#include <functional>
#include <utility>

namespace {

// A page number travels as two bytes of a 16-bit signed field; 0 means none.
constexpr long kLargestPage = 32767;
constexpr long kLargestLevel = 255;  // a brightness level travels as one byte

// One checkable number: the control named in a refusal, its caption, member pointers into the
// fields and the record, and inclusive bounds.
struct NumberField {
    const char* control;
    const char* name;
    std::string MainWindowFields::*text;
    int16_t Settings::*value;
    long lowest;
    long highest;
};

struct TimeField {
    const char* control;
    const char* name;
    std::string MainWindowFields::*text;
    int16_t Settings::*hours;
    int16_t Settings::*minutes;
};

using F = MainWindowFields;
using S = Settings;

// The remote number runs from 1 to 99, while pages and levels also accept 0.
const NumberField kRemoteNumber{maincontrol::remoteNumber, "Remote ID#", &F::remoteNumber, &S::displayNumber, 1, 99};
// Start and end of the text pages, then of the graphic pages.
const NumberField kPages[4] = {
    {maincontrol::firstTextPage, "Start Text page #", &F::firstTextPage, &S::startTextPage, 0, kLargestPage},
    {maincontrol::lastTextPage, "End Text page #", &F::lastTextPage, &S::endTextPage, 0, kLargestPage},
    {maincontrol::firstGraphicPage, "Start Graphic page #", &F::firstGraphicPage, &S::startGraphicPage, 0, kLargestPage},
    {maincontrol::lastGraphicPage, "End Graphic page #", &F::lastGraphicPage, &S::endGraphicPage, 0, kLargestPage},
};
const TimeField kTimes[4] = {
    {maincontrol::onTime, "ON Time", &F::onTime, &S::hourOn, &S::minuteOn},
    {maincontrol::offTime, "OFF Time", &F::offTime, &S::hourOff, &S::minuteOff},
    {maincontrol::brightOnTime, "Bright ON time", &F::brightOnTime, &S::brightHourOn, &S::brightMinuteOn},
    {maincontrol::brightOffTime, "Bright OFF time", &F::brightOffTime, &S::brightHourOff, &S::brightMinuteOff},
};
// "Bright High" is checked against minBrightnessLevel and "Bright Low" against maxBrightnessLevel,
// the same members gatherWindowFields fills from them.
const NumberField kBrightnessLevels[2] = {
    {maincontrol::brightHighLevel, "Bright High", &F::brightHighLevel, &S::minBrightnessLevel, 0, kLargestLevel},
    {maincontrol::brightLowLevel, "Bright Low", &F::brightLowLevel, &S::maxBrightnessLevel, 0, kLargestLevel},
};

using Time = std::pair<long, long>;
// Where the values come from: the record, or the entry fields. Nothing for a
// field whose text is no value.
using NumberSource = std::function<std::optional<long>(const NumberField&)>;
using TimeSource = std::function<std::optional<Time>(const TimeField&)>;

FieldRefusal numberRefusal(const NumberField& field, long lowest, const char* lowestName = nullptr)
{
    // lowestName names the field the lower bound came from, for example "End Text page # accepts a
    // whole number from 3 (Start Text page #) to 32767."
    std::string from = std::to_string(lowest) + (lowestName ? std::string(" (") + lowestName + ")" : "");
    return {field.control, std::string(field.name) + " accepts a whole number from " + from + " to " +
                               std::to_string(field.highest) + "."};
}

FieldRefusal timeRefusal(const TimeField& field)
{
    return {field.control, std::string(field.name) + " accepts a time as hh:mm, hours 0 to 23 and minutes 0 to 59."};
}

std::optional<FieldRefusal> checkNumber(const NumberField& field, const NumberSource& number)
{
    std::optional<long> value = number(field);
    // A text that is no value is refused with the same message as a value out of bounds.
    if (!value || *value < field.lowest || *value > field.highest) return numberRefusal(field, field.lowest);
    return std::nullopt;
}

// A range's end must not lie below its start when the range moves pages.
std::optional<FieldRefusal> checkRange(const NumberField& start, const NumberField& end, const NumberSource& number,
                                       bool inOrder)
{
    // Both ends pass alone first, so the dereferences below always meet a value.
    if (auto refusal = checkNumber(start, number)) return refusal;
    if (auto refusal = checkNumber(end, number)) return refusal;
    const long first = *number(start);
    // A start of 0 means no pages and needs no order. Start 5 with end 3 is refused with lower
    // bound 5, while start 0 with end 3 passes.
    if (inOrder && first > 0 && *number(end) < first) return numberRefusal(end, first, start.name);
    return std::nullopt;
}

std::optional<FieldRefusal> check(const Settings& s, WireUse use, const NumberSource& number, const TimeSource& time)
{
    if (auto refusal = checkNumber(kRemoteNumber, number)) return refusal;
    if (auto refusal = checkRange(kPages[0], kPages[1], number, use.pageRangesInOrder)) return refusal;
    if (s.graphicFunctionsFlag != kGraphicFunctionsOff)
        if (auto refusal = checkRange(kPages[2], kPages[3], number, use.pageRangesInOrder)) return refusal;
    // Times are checked only when they travel, in table order, and the first bad one is returned.
    if (use.timeSettings)
        for (const TimeField& field : kTimes) {
            std::optional<Time> value = time(field);
            if (!value || value->first < 0 || value->first > 23 || value->second < 0 || value->second > 59)
                return timeRefusal(field);
        }
    if (use.brightnessLevels)
        for (const NumberField& field : kBrightnessLevels)
            if (auto refusal = checkNumber(field, number)) return refusal;
    return std::nullopt;
}

// Digits only, with blanks around them: what gathering reads as shown.
std::optional<long> wholeNumber(const std::string& text)
{
    const std::string digits = trimBlanks(text);
    // At most nine digits (999999999), so std::stol cannot overflow a long.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stol(digits);
}

// h:mm or hh:mm: gathering reads the hours from the first two characters and
// the minutes from the last two.
std::optional<Time> timeOfDay(const std::string& text)
{
    const size_t colon = text.find(':');
    // The colon must sit two characters from the end, after one or two characters. "8:30" and
    // "08:30" pass; "830", "8:3" and "123:45" do not.
    if (colon != text.size() - 3 || colon < 1 || colon > 2) return std::nullopt;
    auto hours = wholeNumber(text.substr(0, colon));
    auto minutes = wholeNumber(text.substr(colon + 1));
    // The hours may hold no blank, so " 8:30" is refused even though wholeNumber would accept "
    // 8".
    if (!hours || !minutes || text.substr(0, colon).find(' ') != std::string::npos) return std::nullopt;
    return Time{*hours, *minutes};
}

}  // namespace

WireUse transferWireUse(const Settings& s, Direction direction)
{
    WireUse use;
    use.pageRangesInOrder = true;
    // Times travel only on transmit, and only with updateTime set to kUpdateTime.
    use.timeSettings = direction == Direction::Transmit && s.updateTime == kUpdateTime;
    return use;
}

WireUse commandWireUse(char letter)
{
    WireUse use;
    // Only "D" requires ordered ranges. For every letter the remote number and the page numbers
    // are still checked.
    use.pageRangesInOrder = letter == 'D';
    use.brightnessLevels = letter == 'B';
    return use;
}

std::optional<FieldRefusal> checkSessionSettings(const Settings& s, WireUse use)
{
    return check(
        s, use, [&s](const NumberField& field) { return std::optional<long>(s.*field.value); },
        [&s](const TimeField& field) { return std::optional<Time>(Time{s.*field.hours, s.*field.minutes}); });
}

std::optional<FieldRefusal> checkSessionFields(const MainWindowFields& fields, const Settings& s, WireUse use)
{
    return check(
        s, use, [&fields](const NumberField& field) { return wholeNumber(fields.*field.text); },
        [&fields](const TimeField& field) { return timeOfDay(fields.*field.text); });
}
