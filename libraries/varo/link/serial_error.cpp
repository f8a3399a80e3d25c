/*
 * Turns a serial library result code into text and shows it; a system error's text is also kept in
 * the settings.
 */
#include "varo/link/serial_error.h"

#include "varo/link/link_primitives.h"

std::string serialErrorText(VaroCore& core, int code)
{
    if (code != sio::kSystemError) return sio::errorText(code);
    core.settings.serialErrorText = core.sio.SioWinError(kSerialErrorTextSize);
    return core.settings.serialErrorText;
}

void showSerialError(VaroCore& core, int code)
{
    printAt(core, serialErrorText(core, code), 5, 1);
}
