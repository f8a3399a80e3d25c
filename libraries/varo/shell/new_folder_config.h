#pragma once
// The settings a new sign's folder gets: the demo folder's Config.ini with a
// display of its catalogue as the current display.

#include "platform/ini_file.h"
#include "text_pages/display_catalogue.h"

// The demo's Config.ini (demoConfig, read before) with model as the display:
// its entry of the display table as DispNum, its size in pixels ([DisplaySize]
// X, the characters x 6 rounded up to a multiple of 8 as lumo sets it, and Y,
// the entry's rows x 8: both planes of a colour model, as varo counts them)
// and its colour ([DisplaySettings] Colour). Every other setting is the demo's.
IniFile newFolderConfig(const IniFile& demoConfig, const DisplayModel& model);
