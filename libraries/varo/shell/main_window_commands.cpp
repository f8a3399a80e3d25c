/*
 * The main window's setting commands return at once while a session runs; otherwise they update a
 * field of core.settings and the matching caption. The comm-system switch also reapplies the line
 * mode, refreshes the port status and reloads the communication settings dialog.
 * cancelRunningSession only flags the session and wakes host waits.
 */
#include "varo/shell/main_window_commands.h"

#include "varo/core/failure_report.h"
#include "varo/core/name_tables.h"
#include "varo/core/setting_codes.h"
#include "varo/shell/communication_settings.h"

namespace {

template <size_t N>
void cycle(int16_t& setting, std::string& caption, const std::array<std::string, N>& table)
{
    // A missing, empty or "0" entry at the next index wraps the setting to 1, so cycling never
    // reaches index 0.
    long next = setting + 1L;
    auto name = tableEntry(table, next);
    if (!name || name->empty() || *name == "0") next = 1;
    setting = static_cast<int16_t>(next);
    caption = table[static_cast<size_t>(next)];
}

}  // namespace

void cycleCaption(VaroCore& core, MainWindowFields& fields, CyclingCaption caption)
{
    if (core.session.sessionRunning) return;
    Settings& s = core.settings;
    switch (caption) {
    case CyclingCaption::languageCaption: cycle(s.language, fields.languageCaption, names::LanguageNames); break;
    case CyclingCaption::timeSettingsCaption: cycle(s.updateTime, fields.timeSettingsCaption, names::YesNoNames); break;
    case CyclingCaption::timeFormatCaption: cycle(s.clockFormat, fields.timeFormatCaption, names::ClockNames); break;
    case CyclingCaption::diallingSystemCaption: cycle(s.diallingSystem, fields.diallingSystemCaption, names::DialNames); break;
    }
}

void stepDisplaySystem(VaroCore& core, MainWindowFields& fields)
{
    if (core.session.sessionRunning) return;
    Settings& s = core.settings;
    // Goes 0, 1, 2, then back to 0; assignName is handed multiplex + 1, so 0 shows the table's
    // entry 1.
    s.multiplex = static_cast<int16_t>(s.multiplex + 1 > 2 ? 0 : s.multiplex + 1);
    assignName(core, fields.displaySystemCaption, names::SystemNames, s.multiplex + 1L);
    fields.brightLevelsEnabled = s.multiplex == kDirectOld || s.multiplex == kDirectNew;
}

void switchCommSystem(VaroCore& core, VaroWindows& windows)
{
    if (core.session.sessionRunning) return;
    Settings& s = core.settings;
    MainWindowFields& fields = windows.main;
    s.communicationSystem = s.communicationSystem == kDirectLine ? kModemLine : kDirectLine;
    fields.commSystemCaption = names::CommSystemNames[static_cast<size_t>(s.communicationSystem)];
    // The modem line's speed is reset before applyCommSystem uses it.
    if (s.communicationSystem == kModemLine) s.currentBaudRate = s.initialBaudRate;
    applyCommSystem(core, fields);
    // A status text that cannot be built is reported as an out-of-table failure and leaves the
    // caption unchanged.
    if (auto status = portStatusText(s))
        fields.portStatusCaption = *status;
    else
        reportFailure(core, failure::kOutsideTable);
    loadDialog(s, windows.communicationSettings);
}

void showFunctionList(VaroCore& core, MainWindowFields& fields)
{
    // The entry fields reach the settings first, so the function list works with what was typed.
    gatherWindowFields(core, fields);
    fields.functionListVisible = true;
}

void cancelRunningSession(VaroCore& core)
{
    if (!core.session.sessionRunning) return;
    // Only a flag, which the session checks itself; wakeWaits cuts short a wait in progress.
    core.session.cancelRequested = true;
    core.host.wakeWaits();
}
