/*
 * Runs a command session. It opens the link to a display with a longer wait for answers, then
 * sends a command frame carrying the page ranges, followed by a command letter. For the legacy
 * family it also sends the brightness levels or the schedule entries that some letters carry.
 * sendCommand and sendCommandLegacy both go through runCommand, which does this inside runSession
 * and prints its progress on the panel.
 */
#include "varo/commands/command_session.h"
#include "varo/core/wire_bytes.h"

#include "platform/number_text.h"
#include "varo/core/failure_report.h"
#include "varo/core/name_tables.h"
#include "varo/legacy/legacy_time_settings.h"
#include "varo/link/link_primitives.h"
#include "varo/link/session_opening.h"

#include <algorithm>
#include <string>

namespace {

// Command sessions give the display twice the time of a page session to answer.
LinkOpening commandOpening(bool legacy)
{
    LinkOpening how;
    // The legacy family takes the longer wake-up run and its own speed byte, which are what
    // WireDecoder uses to recognise it.
    how.wakeUpCount = legacy ? wire::kLegacyWakeUpCount : wire::kWakeUpCount;
    how.answerSteps = 200;
    how.stepPauses = false;
    how.legacySpeedByte = legacy;
    how.pauseAfterSpeedSwitch = true;
    how.notAnsweringOnModeFailure = legacy;
    return how;
}

// The entry text of a letter the family accepts, or "" for any other letter.
std::string entryTextOf(char letter, bool legacy)
{
    const std::string accepted = legacy ? "PDCRB" : "PDK";
    // A letter outside the family's set gives an empty text, which runCommand reports as Bad
    // Command after the link is already open.
    if (accepted.find(letter) == std::string::npos) return "";
    switch (letter) {
    case 'P': return names::FunctionTexts[1];
    case 'D': return names::FunctionTexts[2];
    case 'C': return names::FunctionTexts[3];
    case 'B': return names::FunctionTexts[5];
    // K and R both end here, at the disabling entry.
    default: return names::FunctionTexts[4];
    }
}

void sendCommandFrame(VaroCore& core)
{
    const Settings& s = core.settings;
    sendByte(core, wire::kCommandFrameStart);
    sendByte(core, wire::kCommandFrameCommand);
    sendPageNumber(core, s.startTextPage);
    sendPageNumber(core, s.endTextPage);
    sendPageNumber(core, s.startGraphicPage);
    sendPageNumber(core, s.endGraphicPage);
    // An end byte stands where a session header puts its direction, and WireDecoder tells the two
    // apart by it.
    sendByte(core, wire::kCommandFrameEnd);
}

// The level typed into a brightness field: a whole number, 0 at least.
long long brightnessLevel(const std::string& text)
{
    // Text that leadingNumber reads as negative counts as 0.
    return std::max(0LL, leadingNumber(text));
}

// Sends the two levels, smaller first, and their sum; true when the display accepts them.
bool sendBrightness(VaroCore& core, const MainWindowFields& fields)
{
    long long first = brightnessLevel(fields.brightHighLevel), second = brightnessLevel(fields.brightLowLevel);
    // The order of the fields does not matter: 200 and 100 are stored and sent as 100 then 200,
    // with sum 300 % 256 = 44.
    long long smaller = std::min(first, second), larger = std::max(first, second);
    assignNumber(core, core.settings.minBrightnessLevel, smaller);
    assignNumber(core, core.settings.maxBrightnessLevel, larger);
    sendByte(core, static_cast<int>(smaller % 256));
    sendByte(core, static_cast<int>(larger % 256));
    sendByte(core, static_cast<int>((smaller + larger) % 256));
    // A single reply byte decides, and anything but the accepted byte counts as a failed block.
    bool accepted = receiveSessionByte(core) == wire::kAccepted;
    printRelative(core, accepted ? kVerdictOk : kVerdictError, kVerdictColumn, 3);
    const FailedBlock levels{FailedBlock::Item::BrightnessLevels};
    if (!accepted) countFailure(core, levels);
    // blockDone is optional; when it is set, it hears about the levels whether they were accepted
    // or not.
    if (core.session.blockDone) core.session.blockDone(levels, accepted);
    return accepted;
}

SessionOutcome runCommand(VaroCore& core, int16_t remoteNumber, char ch, bool legacy, const MainWindowFields* fields)
{
    return runSession(core, [&] {
        // A link that does not open ends the session early, before anything is printed.
        if (!openDisplayLink(core, remoteNumber, commandOpening(legacy))) return SessionOutcome::EndedEarly;
        std::string entry = entryTextOf(ch, legacy);
        if (entry.empty()) {
            printRelative(core, "Bad Command", 0, 3);
            return SessionOutcome::EndedEarly;
        }
        printRelative(core, entry, 0, 3);
        sendCommandFrame(core);
        // The legacy family gets a pause between the frame and the letter.
        if (legacy) pause(core, 1);
        sendByte(core, ch);
        // fields is dereferenced only for legacy B, the one path on which sendCommandLegacy has
        // supplied it. A refusal ends the session with errors before completedOutcome is asked.
        if (legacy && ch == 'B' && !sendBrightness(core, *fields)) return SessionOutcome::CompletedWithErrors;
        // Legacy C follows the letter with the schedule entries, the same data WireDecoder expects
        // after it.
        if (legacy && ch == 'C') sendTimesLegacy(core);
        return completedOutcome(core);
    });
}

}  // namespace

SessionOutcome sendCommand(VaroCore& core, int16_t remoteNumber, char ch)
{
    return runCommand(core, remoteNumber, ch, false, nullptr);
}

SessionOutcome sendCommandLegacy(VaroCore& core, int16_t remoteNumber, char ch, const MainWindowFields& fields)
{
    return runCommand(core, remoteNumber, ch, true, &fields);
}
