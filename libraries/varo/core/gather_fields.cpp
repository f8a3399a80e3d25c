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
        fields.Command5Enabled = false;
        s.StartGraphPage = 0;
        s.EndGraphPage = 0;
        fields.Text6 = "0";
        fields.Text7 = "0";
    } else {
        fields.Command5Enabled = true;
    }
}

void gatherWindowFields(VaroCore& core, MainWindowFields& fields)
{
    Settings& s = core.settings;
    gatherNumber(core, s.MinBrightLevel, fields.Text24);
    gatherNumber(core, s.MaxBrightLevel, fields.Text25);
    gatherNumber(core, s.DisplayNum, fields.Text1);
    gatherNumber(core, s.StartTextPage, fields.Text4);
    gatherNumber(core, s.EndTextPage, fields.Text5);
    gatherNumber(core, s.StartGraphPage, fields.Text6);
    gatherNumber(core, s.EndGraphPage, fields.Text7);
    gatherTime(core, s.HourOn, s.MinOn, fields.Text8);
    gatherTime(core, s.HourOff, s.MinOff, fields.Text9);
    gatherTime(core, s.BrightHourOn, s.BrightMinOn, fields.Text10);
    gatherTime(core, s.BrightHourOff, s.BrightMinOff, fields.Text11);
    if (s.CommSystem == kModemLine) s.TelNum = fields.Text2;
    if (s.Disable24 == kGraphicFunctionsOff) applyDisable24(core, fields);
}
