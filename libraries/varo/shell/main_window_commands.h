#pragma once
// The rules behind the main window's clickable captions and buttons that do
// not start a session: caption cycling, the display system step, the
// comm-system switch, "Utility", and stopping a running session.
//
// The settings a running session works with stay as they are while it runs:
// the captions that change them do nothing then.

#include "varo/core/varo_core.h"
#include "varo/shell/startup.h"

// The captions that step their setting through a name table when clicked.
enum class CyclingCaption {
    languageCaption,  // language, LanguageNames
    timeSettingsCaption,  // updateTime, YesNoNames
    timeFormatCaption,  // clockFormat, ClockNames
    diallingSystemCaption,  // diallingSystem, DialNames
};

// The setting goes up by one, back to 1 where its table has no name for the
// new value; the caption shows the name.
void cycleCaption(VaroCore& core, MainWindowFields& fields, CyclingCaption caption);

// displaySystemCaption: multiplex 0, 1, 2, 0, ...; the brightness levels are enabled for the
// directly driven systems 1 and 2.
void stepDisplaySystem(VaroCore& core, MainWindowFields& fields);

// The comm. system caption: Computer <-> MODEM, with the modem controls, the
// line mode, the port status text and the communication settings dialog's
// lists following. A modem line runs at the initial speed.
void switchCommSystem(VaroCore& core, VaroWindows& windows);

// "Utility": the entry fields into the settings record, then the function list shown.
void showFunctionList(VaroCore& core, MainWindowFields& fields);

// Escape or closing the window: the running session, if any, stops at its next
// byte, and a wait in progress ends at once. Nothing is left over for a later session.
void cancelRunningSession(VaroCore& core);
