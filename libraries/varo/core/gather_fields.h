#pragma once
// The main window's entry fields back into the settings record.

#include "varo/core/varo_core.h"
#include "varo/core/window_fields.h"

// Copies the main window's entry fields into the settings record and applies
// the graphicFunctionsFlag rule.
void gatherWindowFields(VaroCore& core, MainWindowFields& fields);

// With graphicFunctionsFlag at kGraphicFunctionsOff: "Graphic File" disabled and the
// graphic page range 0 to 0, in the record and the fields. Otherwise the
// button enabled.
void applyGraphicFunctionsFlag(VaroCore& core, MainWindowFields& fields);
