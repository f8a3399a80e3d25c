/*
 * Maps a clicked function-list text to a command letter by its position in names::FunctionTexts,
 * refuses letters the display settings rule out, and otherwise runs the command session of the
 * display's family. chooseFunction is the entry point, and it closes the list whether or not a
 * command went out.
 */
#include "varo/commands/function_list.h"

#include "varo/commands/command_session.h"
#include "varo/core/name_tables.h"
#include "varo/core/setting_codes.h"

#include <array>

char commandLetter(const std::string& entryText, bool firstFamily)
{
    // Indexed in step with names::FunctionTexts. The loop starts at 1, so slot 0 is never
    // returned, and the two families differ only at index 4.
    static const std::array<char, 6> firstFamilyLetters{' ', 'P', 'D', 'C', 'K', 'B'};
    static const std::array<char, 6> legacyLetters{' ', 'P', 'D', 'C', 'R', 'B'};
    for (size_t i = 1; i < names::FunctionTexts.size(); ++i)
        if (entryText == names::FunctionTexts[i]) return firstFamily ? firstFamilyLetters[i] : legacyLetters[i];
    return ' ';
}

bool functionRefused(const Settings& s, char letter)
{
    // Checked in order: B and C never go to a first-family display, B is refused on a multiplexed
    // line, and C is refused when the display keeps its schedule.
    if ((letter == 'B' || letter == 'C') && isFirstFamily(s.displayType)) return true;
    if (letter == 'B' && s.multiplex == kMultiplexed) return true;
    return letter == 'C' && s.scheduleFlag == kKeepsSchedule;
}

SessionOutcome chooseFunction(VaroCore& core, MainWindowFields& fields, const std::string& entryText)
{
    // The return comes before the list is closed, so a click during a running session leaves the
    // list open.
    if (core.session.sessionRunning) return SessionOutcome::EndedEarly;
    Settings& s = core.settings;
    core.panel.clear();
    // On a direct line the port goes back to its initial speed before any command.
    if (s.communicationSystem == kDirectLine) core.sio.SioBaud(s.port, s.initialBaudRate);
    char letter = commandLetter(entryText, isFirstFamily(s.displayType));
    // EndedEarly also stands for a refused entry or a text that is no entry.
    SessionOutcome outcome = SessionOutcome::EndedEarly;
    if (functionRefused(s, letter)) {
        core.host.criticalMessageBox("Function not available", "INFORMATION");
    } else if (letter != ' ') {
        outcome = isFirstFamily(s.displayType) ? sendCommand(core, s.displayNumber, letter)
                                               : sendCommandLegacy(core, s.displayNumber, letter, fields);
    }
    fields.functionListVisible = false;
    return outcome;
}
