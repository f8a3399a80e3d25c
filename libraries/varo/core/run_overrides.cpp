/*
 * Checks the options of one run and applies them in two steps: applyLineOverrides before the port
 * opens, and applyFieldOverrides once the window fields exist. Page ranges stay text, so they
 * reach the settings record by gathering, just as typed fields do.
 */
#include "varo/core/run_overrides.h"

#include "platform/serial/serial_library.h"
#include "varo/core/name_tables.h"
#include "varo/core/setting_codes.h"

#include <algorithm>
#include <cctype>

namespace {

// Digits only, at most nine of them.
bool digitsOnly(const std::string& text)
{
    // No sign or blank is accepted, so "007" passes while "", "-3" and "+3" do not.
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::optional<PageRangeText> splitPageRange(const std::string& text)
{
    const size_t dash = text.find('-');
    // Without a dash both ends take the whole text. "3-" gives an empty end and is refused, and so
    // is "3-4-5", since "4-5" is not digits only.
    PageRangeText range{text.substr(0, dash), dash == std::string::npos ? text : text.substr(dash + 1)};
    if (!digitsOnly(range.start) || !digitsOnly(range.end)) return std::nullopt;
    return range;
}

std::optional<int16_t> speedCodeOfBaud(const std::string& text)
{
    // The code is the position in sio::kBaudRates, compared as plain decimal text, so "09600" is
    // not found.
    for (size_t code = 0; code < sio::kBaudRates.size(); ++code)
        if (text == std::to_string(sio::kBaudRates[code])) return static_cast<int16_t>(code);
    return std::nullopt;
}

void applyLineOverrides(VaroCore& core, const RunOverrides& overrides)
{
    if (overrides.device) core.sio.setDevice(core.settings.port, *overrides.device);
    if (overrides.speedCode) core.settings.currentBaudRate = *overrides.speedCode;
}

void applyFieldOverrides(VaroCore& core, MainWindowFields& fields, const RunOverrides& overrides)
{
    if (overrides.remote) fields.remoteNumber = *overrides.remote;
    if (overrides.textPages) {
        fields.firstTextPage = overrides.textPages->start;
        fields.lastTextPage = overrides.textPages->end;
    }
    if (overrides.graphicPages) {
        fields.firstGraphicPage = overrides.graphicPages->start;
        fields.lastGraphicPage = overrides.graphicPages->end;
    }
    if (overrides.noTime) {
        core.settings.updateTime = kKeepTime;
        // Keeps the caption in step with the record.
        fields.timeSettingsCaption = names::YesNoNames[kKeepTime];
    }
}
