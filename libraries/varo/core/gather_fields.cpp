#include "varo/core/gather_fields.h"

#include "platform/number_text.h"
#include "varo/core/failure_report.h"
#include "varo/core/setting_codes.h"

namespace {

// Reads one 16-bit number of an entry field; a number too large is reported
// and leaves the field as it was.
void gatherNumber(VaroCore& core, int16_t& field, const std::string& text)
{
    assignNumber(core, field, leadingNumber(text));
}

void gatherTime(VaroCore& core, int16_t& hours, int16_t& minutes, const std::string& text)
{
    gatherNumber(core, hours, text.substr(0, 2));
    gatherNumber(core, minutes, text.size() > 2 ? text.substr(text.size() - 2) : text);
}

}  // namespace

void applyDisable24(VaroCore& core, MainWindowFields& fields)
{
    Settings& s = core.settings;
    if (s.Disable24 == kGraphicFunctionsOff) {
        fields.graphicFileButtonEnabled = false;
        s.StartGraphPage = 0;
        s.EndGraphPage = 0;
        fields.firstGraphicPage = "0";
        fields.lastGraphicPage = "0";
    } else {
        fields.graphicFileButtonEnabled = true;
    }
}

void gatherWindowFields(VaroCore& core, MainWindowFields& fields)
{
    Settings& s = core.settings;
    gatherNumber(core, s.MinBrightLevel, fields.brightHighLevel);
    gatherNumber(core, s.MaxBrightLevel, fields.brightLowLevel);
    gatherNumber(core, s.DisplayNum, fields.remoteNumber);
    gatherNumber(core, s.StartTextPage, fields.firstTextPage);
    gatherNumber(core, s.EndTextPage, fields.lastTextPage);
    gatherNumber(core, s.StartGraphPage, fields.firstGraphicPage);
    gatherNumber(core, s.EndGraphPage, fields.lastGraphicPage);
    gatherTime(core, s.HourOn, s.MinOn, fields.onTime);
    gatherTime(core, s.HourOff, s.MinOff, fields.offTime);
    gatherTime(core, s.BrightHourOn, s.BrightMinOn, fields.brightOnTime);
    gatherTime(core, s.BrightHourOff, s.BrightMinOff, fields.brightOffTime);
    if (s.CommSystem == kModemLine) s.TelNum = fields.telephoneNumber;
    if (s.Disable24 == kGraphicFunctionsOff) applyDisable24(core, fields);
}
