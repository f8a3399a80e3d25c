/*
 * Copies the main window's entry fields into the settings record as 16-bit numbers and hour/minute
 * pairs. When graphic functions are off, it also zeroes the graphic page range and disables the
 * "Graphic File" button.
 */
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
    // Hours come from the first two characters and minutes from the last two, so "08:30" gives 8
    // and 30. Text of two characters or fewer feeds both parts, so "7" sets hours and minutes from
    // the same text.
    gatherNumber(core, hours, text.substr(0, 2));
    gatherNumber(core, minutes, text.size() > 2 ? text.substr(text.size() - 2) : text);
}

}  // namespace

void applyGraphicFunctionsFlag(VaroCore& core, MainWindowFields& fields)
{
    Settings& s = core.settings;
    // Zeroes the range in both the settings and the fields, so the window shows what will be sent.
    if (s.graphicFunctionsFlag == kGraphicFunctionsOff) {
        fields.Command5Enabled = false;
        s.startGraphicPage = 0;
        s.endGraphicPage = 0;
        fields.Text6 = "0";
        fields.Text7 = "0";
    } else {
        fields.Command5Enabled = true;
    }
}

void gatherWindowFields(VaroCore& core, MainWindowFields& fields)
{
    Settings& s = core.settings;
    gatherNumber(core, s.minBrightnessLevel, fields.Text24);
    gatherNumber(core, s.maxBrightnessLevel, fields.Text25);
    gatherNumber(core, s.displayNumber, fields.Text1);
    gatherNumber(core, s.startTextPage, fields.Text4);
    gatherNumber(core, s.endTextPage, fields.Text5);
    gatherNumber(core, s.startGraphicPage, fields.Text6);
    gatherNumber(core, s.endGraphicPage, fields.Text7);
    gatherTime(core, s.hourOn, s.minuteOn, fields.Text8);
    gatherTime(core, s.hourOff, s.minuteOff, fields.Text9);
    gatherTime(core, s.brightHourOn, s.brightMinuteOn, fields.Text10);
    gatherTime(core, s.brightHourOff, s.brightMinuteOff, fields.Text11);
    // The telephone number is taken only on a modem line; otherwise the stored one stays.
    if (s.communicationSystem == kModemLine) s.telephoneNumber = fields.Text2;
    // Runs after Text6 and Text7 were gathered, so the zeros override any graphic range typed in.
    if (s.graphicFunctionsFlag == kGraphicFunctionsOff) applyGraphicFunctionsFlag(core, fields);
}
