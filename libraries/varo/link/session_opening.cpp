/*
 * Opens a session with a display over the serial link. openDisplayLink clears both queues, sends
 * the wake-up run and the address, and waits for an answer while counting steps on the panel. It
 * then judges the three-byte mode answer and, except on a modem line, sends the speed byte,
 * switches the port's speed and checks the mode again. LinkOpening selects the variations between
 * session families, and every failure prints its reason before returning false.
 * sendPageSessionHeader follows a successful opening with the page ranges and the direction
 * command.
 */
#include "varo/link/session_opening.h"

#include "varo/core/setting_codes.h"
#include "varo/core/wire_bytes.h"
#include "varo/link/link_primitives.h"
#include "varo/link/serial_error.h"
#include "varo/link/session_io.h"

namespace {

int16_t checkMode(VaroCore& core, const char* verdict)
{
    // A byte that did not come (a negative code) or came as 0 is stored as a blank before the
    // comparison.
    int answer[3];
    for (int& byte : answer) {
        byte = receiveSessionByte(core);
        if (byte < 1) byte = wire::kBlank;
    }
    if (answer[0] == wire::kModeAnswer[0] && answer[1] == wire::kModeAnswer[1] &&
        answer[2] == wire::kModeAnswer[2]) {
        // Both lines are 31 characters long (18 + 13 and 21 + 10 blanks), so either verdict fully
        // covers the other at (0, 2).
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

void printNotAnswering(VaroCore& core, const LinkOpening& how)
{
    printRelative(core, "Display not answering" + std::string(how.notAnsweringBlanks, ' '), 0, how.notAnsweringRow);
}

// false when the display's verdict ends the session, after printing why.
bool verdictPassed(VaroCore& core, const LinkOpening& how, int16_t verdict)
{
    if (verdict != 0) return true;
    if (how.notAnsweringOnModeFailure) printNotAnswering(core, how);
    printRelative(core, how.pressText, 0, how.pressRow);
    return false;
}

// Waits for the display's answer to the address in steps of 10 ms, counting
// them on the panel; false when it has not come within answerSteps. The count
// is that of the steps elapsed, so that a late wake-up does not stretch the wait.
bool answerArrived(VaroCore& core, const LinkOpening& how)
{
    const int port = core.settings.port;
    const int64_t start = core.host.monotonicMicroseconds();
    int steps = 0;
    int waiting = core.sio.SioRxQue(port);
    // In the legacy wait only a count of exactly 0 keeps waiting, so a failing look (negative)
    // ends the wait as an answer would. In the other wait a negative count keeps waiting like an
    // empty queue.
    auto stillWaiting = [&] { return how.stepAfterEachLook ? waiting == 0 : waiting <= 0; };
    while (stillWaiting() && steps <= how.answerSteps) {
        stopIfInterrupted(core);
        if (how.stepAfterEachLook) waiting = core.sio.SioRxQue(port);
        // The answer ends a step at once, also the legacy wait's step after the
        // look that found it: the reply starts at the pace of the line.
        steps = answerStep(core, start, steps, true, how.answerSteps + 1);
        printRelative(core, numberWithSign(steps), how.counterColumn, how.waitRow);
        if (!how.stepAfterEachLook) waiting = core.sio.SioRxQue(port);
    }
    // Only a step count past answerSteps means no answer; with the default 100 that is a count of
    // 101 or more.
    return steps <= how.answerSteps;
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
    for (int i = 0; i < count; ++i) sendByte(core, wire::kWakeUp);
}

void sendAddress(VaroCore& core, int16_t remoteNumber)
{
    sendByte(core, wire::kAddressLead);
    // Tens digit first: 7 goes as '0' '7', 42 as '4' '2'.
    sendByte(core, '0' + remoteNumber / 10);
    sendByte(core, '0' + remoteNumber % 10);
}

void sendPageNumber(VaroCore& core, int16_t page)
{
    // High byte first: page 300 goes as 1 and 44.
    sendByte(core, page / 256);
    sendByte(core, page % 256);
}

std::string workingSpeedProblem(const VaroCore& core)
{
    // Only a non-modem line is limited; on a modem line openDisplayLink sends the modem mark and
    // never switches the speed.
    if (core.settings.communicationSystem != kModemLine && core.settings.currentBaudRate > wire::kFastestSpeedCode)
        return "This display cannot work at 38400 baud: choose 19200 or less";
    return "";
}

bool openDisplayLink(VaroCore& core, int16_t remoteNumber, const LinkOpening& how)
{
    Settings& s = core.settings;
    const int port = s.port;
    // A modem line without DSR ends the opening before anything is cleared or printed.
    if (s.communicationSystem == kModemLine && core.sio.SioDSR(port) <= 0) return false;

    // Sets the panel origin to column 2, row 0, from which every later printRelative of the
    // session is offset.
    core.session.errorCount = 0;
    if (how.clearPanel) core.panel.clear();
    core.session.panelRow = 0;
    core.session.panelColumn = 2;
    printRelative(core, "Tx/Rx to display # " + numberWithSign(remoteNumber), 0, 0);

    // Both clears run before either result is checked, so the transmit queue is cleared even when
    // clearing the receive queue failed; the receive queue's error is the one shown.
    for (int rc : {core.sio.SioRxClear(port), core.sio.SioTxClear(port)}) {
        if (rc < 0 && how.stopOnQueueError) {
            showSerialError(core, rc);
            return false;
        }
    }
    core.host.beep();
    sendWakeUp(core, how.wakeUpCount);
    printRelative(core, "Please WAIT.....", 0, how.waitRow);
    sendAddress(core, remoteNumber);
    if (how.drainAfterAddress) waitForEmptyTransmitQueue(core);
    if (how.stepPauses) stepPause(core);

    // A timeout always prints "Display not answering", whereas after a failed mode check
    // notAnsweringOnModeFailure decides.
    if (!answerArrived(core, how)) {
        printNotAnswering(core, how);
        printRelative(core, how.pressText, 0, how.pressRow);
        return false;
    }
    if (!verdictPassed(core, how, checkDisplayRxMode(core))) return false;
    if (how.stepPauses) stepPause(core);

    // On a modem line the opening ends with the modem mark at the current speed, without a second
    // mode check.
    if (s.communicationSystem == kModemLine) {
        sendByte(core, wire::kModemMark);
        return true;
    }
    sendByte(core, how.legacySpeedByte ? wire::legacySpeedByte(s.currentBaudRate) : wire::speedByte(s.currentBaudRate));
    // The speed byte has to leave at the speed the display still listens at, so the queue drains
    // and a pause follows before setLinkBaud changes the port.
    waitForEmptyTransmitQueue(core);
    pause(core, 0.1);
    setLinkBaud(core);
    if (how.pauseAfterSpeedSwitch) pause(core, 0.1);
    sendByte(core, wire::kSpeedSwitchMark);
    if (how.stepPauses) stepPause(core);
    int16_t verdict = checkDisplayRxMode(core);
    if (how.pauseBeforeSecondVerdict) stepPause(core);
    return verdictPassed(core, how, verdict);
}

void sendPageRanges(VaroCore& core, uint8_t command)
{
    const Settings& s = core.settings;
    sendByte(core, s.updateTime == kKeepTime ? wire::kNoTimeSettings : wire::kTimeSettingsFollow);
    sendByte(core, command);
    sendPageNumber(core, s.startTextPage);
    sendPageNumber(core, s.endTextPage);
    sendPageNumber(core, s.startGraphicPage);
    sendPageNumber(core, s.endGraphicPage);
}

bool sendPageSessionHeader(VaroCore& core, Direction direction)
{
    stepPause(core);
    sendPageRanges(core, wire::kPageSession);
    if (direction == Direction::Receive) {
        sendByte(core, wire::kReceiveCommand);
        stepPause(core);
        // In a receive session the display has to report that it transmits, hence the TX mode
        // check.
        return modeCheckPassed(core, checkDisplayTxMode(core));
    }
    if (direction == Direction::Transmit) {
        sendByte(core, wire::kTransmitCommand);
        // Settings number the languages from 1, the byte counts from 0.
        sendByte(core, core.settings.language - 1);
        return true;
    }
    // Any other direction sends the page ranges but no command, and ends the session.
    return false;
}
