/*
 * Checks each number and colour key of Config.ini against the range it may take, and collects the
 * offending values with a printable range and the main-window field that shows them. rangeOf gives
 * fixed bounds for the display size, the delays, the port and the current speed, and the 16-bit
 * field range for any other key. DispNum is checked against the display table itself instead.
 * Absent or blank keys are skipped, so their defaults apply.
 */
#include "varo/shell/config_ranges.h"

#include "platform/number_text.h"
#include "platform/serial/serial_library.h"
#include "varo/core/control_names.h"
#include "varo/core/settings.h"
#include "varo/shell/config_file.h"
#include "varo/shell/display_table.h"

#include <cstdint>
#include <limits>

namespace {

// The display size runs from one cell to the scroll maximum of cells, e.g. X from 6 to
// kCharScrollMax times 6.
constexpr long long kCellWidth = 6, kCellHeight = 8;  // pixels of a character cell

struct Range {
    long long least, most;
    // Both bounds are inclusive and printed as, for example, 1 to 30000.
    std::string text() const { return std::to_string(least) + " to " + std::to_string(most); }
};

// The range of a key whose values mean more than a 16-bit number.
Range rangeOf(const std::string& key)
{
    if (key == "X") return {kCellWidth, kCharScrollMax * kCellWidth};
    if (key == "Y") return {kCellHeight, kRowScrollMax * kCellHeight};
    if (key == "Idelay") return {1, 30000};  // milliseconds
    if (key == "Sdelay") return {0, 10000};
    if (key == "Port") return {0, sio::kPortCount - 1};
    if (key == "CurrBaudRate") return {0, static_cast<long long>(sio::kBaudRates.size()) - 1};
    // Every other key, the Colour key included, must fit int16_t: -32768 to 32767.
    return {std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()};
}

// The main window's entry field that shows a key's value, "" for none (and for a key of no number field).
std::string controlOf(int16_t Settings::*field)
{
    if (field == &Settings::displayNumber) return maincontrol::remoteNumber;
    if (field == &Settings::startTextPage) return maincontrol::firstTextPage;
    if (field == &Settings::endTextPage) return maincontrol::lastTextPage;
    if (field == &Settings::startGraphicPage) return maincontrol::firstGraphicPage;
    if (field == &Settings::endGraphicPage) return maincontrol::lastGraphicPage;
    // Hour and minute share one time field, so both map to the same control.
    if (field == &Settings::hourOn || field == &Settings::minuteOn) return maincontrol::onTime;
    if (field == &Settings::hourOff || field == &Settings::minuteOff) return maincontrol::offTime;
    if (field == &Settings::brightHourOn || field == &Settings::brightMinuteOn) return maincontrol::brightOnTime;
    if (field == &Settings::brightHourOff || field == &Settings::brightMinuteOff) return maincontrol::brightOffTime;
    if (field == &Settings::minBrightnessLevel) return maincontrol::brightHighLevel;
    if (field == &Settings::maxBrightnessLevel) return maincontrol::brightLowLevel;
    return "";
}

}  // namespace

std::string SettingOutOfRange::message() const
{
    return "Config.ini: [" + section + "] " + key + "=" + value + " is out of range: " + range + ".";
}

std::vector<SettingOutOfRange> settingsOutOfRange(const IniFile& config)
{
    std::vector<SettingOutOfRange> outside;
    for (const ConfigKey& key : configKeys()) {
        if (key.kind != ConfigKey::Kind::Number && key.kind != ConfigKey::Kind::Colour) continue;
        const std::string value = trimBlanks(config.value(key.section, key.key));
        if (value.empty()) continue;
        const long long number = leadingNumber(value);
        // DispNum must fit 16 bits, be at least 1 and name a Disp entry that is not empty; its
        // range text counts the table's entries, e.g. 1 to 3, and it names no control.
        if (key.number == &Settings::displayType) {
            // The number of an entry of the table: the entry must be there.
            const size_t entries = readDisplayTable(config).size();
            const bool inTable = toInt16(number) && number >= 1 && !readDisplayEntry(config, number).empty();
            const std::string range = entries > 0
                                          ? "1 to " + std::to_string(entries) + ", the entries of the display table"
                                          : "an entry of the display table, which holds none";
            if (!inTable) outside.push_back({key.section, key.key, value, range, ""});
            continue;
        }
        const Range range = rangeOf(key.key);
        // A Colour row has a null number pointer, so controlOf gives an empty control for it.
        if (number < range.least || number > range.most)
            outside.push_back({key.section, key.key, value, range.text(), controlOf(key.number)});
    }
    return outside;
}
