/*
 * Reads the main window's entry texts back into the settings record. Numbers go through
 * leadingNumber and assignNumber, so a value too large for 16 bits is reported and leaves its
 * field unchanged. Times are split by position, not by the colon. The graphic functions flag then
 * overrides any graphic page range that was typed.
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
    // Hours come from the first two characters and minutes from the last two, so "08:30" reads
    // "08" and "30" and "8:30" reads "8:" and "30". A text of two characters or fewer is read
    // whole for both hours and minutes.
    gatherNumber(core, hours, text.substr(0, 2));
    gatherNumber(core, minutes, text.size() > 2 ? text.substr(text.size() - 2) : text);
}

}  // namespace

void applyGraphicFunctionsFlag(VaroCore& core, MainWindowFields& fields)
{
    Settings& s = core.settings;
    if (s.graphicFunctionsFlag == kGraphicFunctionsOff) {
        fields.graphicFileButtonEnabled = false;
        // Both the record and the fields are reset, so a later gather reads 0 again.
        s.startGraphicPage = 0;
        s.endGraphicPage = 0;
        fields.firstGraphicPage = "0";
        fields.lastGraphicPage = "0";
    } else {
        fields.graphicFileButtonEnabled = true;
    }
}

void gatherWindowFields(VaroCore& core, MainWindowFields& fields)
{
    Settings& s = core.settings;
    gatherNumber(core, s.minBrightnessLevel, fields.brightHighLevel);
    gatherNumber(core, s.maxBrightnessLevel, fields.brightLowLevel);
    gatherNumber(core, s.displayNumber, fields.remoteNumber);
    gatherNumber(core, s.startTextPage, fields.firstTextPage);
    gatherNumber(core, s.endTextPage, fields.lastTextPage);
    gatherNumber(core, s.startGraphicPage, fields.firstGraphicPage);
    gatherNumber(core, s.endGraphicPage, fields.lastGraphicPage);
    gatherTime(core, s.hourOn, s.minuteOn, fields.onTime);
    gatherTime(core, s.hourOff, s.minuteOff, fields.offTime);
    gatherTime(core, s.brightHourOn, s.brightMinuteOn, fields.brightOnTime);
    gatherTime(core, s.brightHourOff, s.brightMinuteOff, fields.brightOffTime);
    // The telephone number is taken only on a modem line. On other lines the record keeps its
    // number.
    if (s.communicationSystem == kModemLine) s.telephoneNumber = fields.telephoneNumber;
    // Runs after the graphic pages were gathered, so with graphic functions off the record always
    // ends at 0 to 0.
    if (s.graphicFunctionsFlag == kGraphicFunctionsOff) applyGraphicFunctionsFlag(core, fields);
}
