/*
 * Drives the opening dialogue with a display. It clears both queues, sends the wake-up run and the
 * address, and waits for any answer byte before judging the three-byte mode answer. It then either
 * sends the modem mark, or sends a speed byte, switches the local baud rate and checks the mode
 * again at the new speed. sendPageSessionHeader follows a successful opening and ends with either
 * a TX-mode check or the language byte. Progress and verdicts are printed relative to the panel
 * origin that openDisplayLink resets.
 */
#include "varo/link/session_opening.h"

#include "varo/link/link_primitives.h"
#include "varo/link/session_io.h"

namespace {

constexpr uint8_t kPageSessionCommand = 'E';
constexpr int16_t kFastestSpeedCode = 6;  // 19200 baud: speed byte 0

int16_t checkMode(VaroCore& core, const char* verdict)
{
    int answer[3];
    for (int& byte : answer) {
        byte = receiveSessionByte(core);
        // A missing byte (negative code) or a zero becomes a blank, so it can never match the
        // expected answer.
        if (byte < 1) byte = ' ';
    }
    if (answer[0] == 'S' && answer[1] == '1' && answer[2] == 6) {
        // Both verdicts are padded to 31 characters, so each overwrites whatever the other left on
        // row 2.
        printRelative(core, std::string(verdict) + std::string(13, ' '), 0, 2);
        return 1;
    }
    printRelative(core, "Display not answering" + std::string(10, ' '), 0, 2);
    return 0;
}

bool modeCheckPassed(VaroCore& core, int16_t verdict)
{
    if (verdict == 0) printRelative(core, kPressMouseButton, 0, 4);
    return verdict != 0;
}

}  // namespace

int16_t checkDisplayRxMode(VaroCore& core)
{
    return checkMode(core, "Display in RX mode");
}

int16_t checkDisplayTxMode(VaroCore& core)
{
    return checkMode(core, "Display in TX mode");
}

void sendWakeUp(VaroCore& core, int count)
{
    for (int i = 0; i < count; ++i) sendByte(core, kWakeUpByte);
}

void sendAddress(VaroCore& core, int16_t insnum)
{
    sendByte(core, kAddressLead);
    // Two ASCII digits for remote numbers 0 to 99: remote 7 sends '1', '0', '7'.
    sendByte(core, '0' + insnum / 10);
    sendByte(core, '0' + insnum % 10);
}

void sendPageNumber(VaroCore& core, int16_t page)
{
    // High byte first: page 300 sends 1, then 44.
    sendByte(core, page / 256);
    sendByte(core, page % 256);
}

std::string workingSpeedProblem(const VaroCore& core)
{
    if (core.settings.CommSystem != 2 && core.settings.CurrBaudRate > kFastestSpeedCode)
        return "This display cannot work at 38400 baud: choose 19200 or less";
    return "";
}

bool openDisplayLink(VaroCore& core, int16_t insnum, const LinkOpening& how)
{
    Settings& s = core.settings;
    const int port = s.Port;
    // On CommSystem 2 the session ends without printing anything unless the port reports DSR.
    if (s.CommSystem == 2 && core.sio.SioDSR(port) <= 0) return false;

    core.session.errorCount = 0;
    core.session.panelRow = 0;
    core.session.panelCol = 2;
    printRelative(core, "Tx/Rx to display # " + Str(insnum), 0, 0);

    // Stale bytes are dropped so that nothing left over is taken for the display's answer.
    core.sio.SioRxClear(port);
    core.sio.SioTxClear(port);
    core.host.beep();
    sendWakeUp(core, how.wakeUpCount);
    printRelative(core, "Please WAIT.....", 0, 2);
    sendAddress(core, insnum);
    if (how.stepPauses) stepPause(core);

    int steps = 0;
    for (;;) {
        if (core.session.cancelRequested) throw SessionCancelled{};
        int waiting = core.sio.SioRxQue(port);
        // The limit is tested before the queue, so with answerSteps 100 a byte that arrives during
        // the 101st step still counts as no answer.
        if (steps > how.answerSteps) break;
        if (waiting > 0) break;
        ++steps;
        answerStep(core);
        printRelative(core, Str(steps), 20, 2);
    }
    if (steps > how.answerSteps) {
        printRelative(core, "Display not answering" + std::string(14, ' '), 0, 3);
        printRelative(core, kPressMouseButton, 0, 4);
        return false;
    }

    auto modeChecked = [&] {
        if (checkDisplayRxMode(core) != 0) return true;
        if (how.notAnsweringOnModeFailure)
            printRelative(core, "Display not answering" + std::string(14, ' '), 0, 3);
        printRelative(core, kPressMouseButton, 0, 4);
        return false;
    };
    if (!modeChecked()) return false;
    if (how.stepPauses) stepPause(core);

    if (s.CommSystem == 2) {
        sendByte(core, kModemMark);
        return true;
    }
    // Sent at the old speed; with CurrBaudRate 4 the byte is 5 in legacy form and 2 otherwise.
    sendByte(core, how.legacySpeedByte ? s.CurrBaudRate + 1 : 6 - s.CurrBaudRate);
    // The speed byte must leave the port before the local rate changes, hence the drained queue
    // and the pause.
    waitForEmptyTransmitQueue(core);
    pause(core, 0.1);
    setLinkBaud(core);
    if (how.pauseAfterSpeedSwitch) pause(core, 0.1);
    sendByte(core, kSpeedSwitchMark);
    if (how.stepPauses) stepPause(core);
    return modeChecked();
}

bool sendPageSessionHeader(VaroCore& core, int16_t rtfun)
{
    const Settings& s = core.settings;
    stepPause(core);
    sendByte(core, s.UpdateTime == 2 ? 0 : 1);
    sendByte(core, kPageSessionCommand);
    sendPageNumber(core, s.StartTextPage);
    sendPageNumber(core, s.EndTextPage);
    sendPageNumber(core, s.StartGraphPage);
    sendPageNumber(core, s.EndGraphPage);
    if (rtfun == 2) {
        sendByte(core, kReceiveCommand);
        stepPause(core);
        return modeCheckPassed(core, checkDisplayTxMode(core));
    }
    if (rtfun == 1) {
        sendByte(core, kTransmitCommand);
        sendByte(core, s.Language - 1);
        return true;
    }
    return false;
}
