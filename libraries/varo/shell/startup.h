#pragma once
// Start-up and shut-down of varo: the settings record from Config.ini, the
// serial port, and the contents of the windows; back again at the end.

#include "platform/ini_file.h"
#include "varo/core/gather_fields.h"
#include "varo/core/run_overrides.h"
#include "varo/core/session_fields.h"
#include "varo/core/varo_core.h"
#include "varo/core/window_fields.h"
#include "varo/shell/varo_windows.h"

#include <string>

// Fills the settings record from Config.ini in startDir, opens the serial port
// and fills the windows. A failure shows "Error N occurred" and start-up goes on.
// overrides (varoctl's options) take the place of Config.ini's settings: the
// device and the working speed before the port opens, the entry fields once filled.
void startUp(VaroCore& core, VaroWindows& windows, const std::string& startDir,
             const RunOverrides& overrides = RunOverrides{});

// The same from the Config.ini of startDir read before.
void startUp(VaroCore& core, VaroWindows& windows, const std::string& startDir, const IniFile& config,
             const RunOverrides& overrides);

// The Config.ini of startDir (its name in any case), read once.
IniFile readConfigOf(const std::string& startDir);

// The controls and the line mode of the communication system: on a direct
// line (communicationSystem 1) the modem controls hidden, their buttons disabled and
// the lines dropped; on any other the modem controls shown with the telephone
// number, the buttons enabled and the lines raised for the modem.
void applyCommSystem(VaroCore& core, MainWindowFields& fields);

// What shut-down does with the settings: gathers the fields and saves them in
// Config.ini, or leaves Config.ini as it is (the user quits without saving).
enum class Saving { settings, nothing };

// Gathers the fields, saves Config.ini, makes the start folder the working
// folder again, drops the line into its idle state and closes the port; true.
// When Config.ini cannot be written, a question names the file and the reason
// and asks whether to close anyway; No (false) leaves everything as it was, so
// that the user can make the file writable and try again.
bool shutDown(VaroCore& core, MainWindowFields& fields, Saving saving = Saving::settings);

// EXIT's check before it saves: the first entry field that Config.ini would
// keep and a session would refuse (range, hh:mm, brightness, page ranges in
// order), whatever the session that sends it.
std::optional<FieldRefusal> checkFieldsToSave(const MainWindowFields& fields, const Settings& settings);

// The question of shutDown for the file and the reason.
std::string unsavedSettingsQuestion(const std::string& configPath, const std::string& reason);

// "07:05": each number in two digits.
std::string timeFieldText(int16_t hours, int16_t minutes);
