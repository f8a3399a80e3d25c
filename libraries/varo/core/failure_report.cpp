/*
 * Shows numbered failures in a message box, and assigns a number to a 16-bit field only when it
 * fits.
 */
#include "varo/core/failure_report.h"

#include "platform/number_text.h"

void reportFailure(VaroCore& core, int number)
{
    core.host.titledMessageBox("Error " + std::to_string(number) + " occurred", kProgramTitle);
}

bool assignNumber(VaroCore& core, int16_t& field, long long value)
{
    if (auto fitting = toInt16(value)) {
        field = *fitting;
        return true;
    }
    reportFailure(core, failure::kOverflow);
    return false;
}
