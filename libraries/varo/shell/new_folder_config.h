#pragma once
// The settings a new sign's folder gets: the demo folder's Config.ini with a
// display of its catalogue as the current display.

#include "platform/ini_file.h"
#include "text_pages/display_catalogue.h"

#include <string>
#include <vector>

// The demo's Config.ini (demoConfig, read before) with model as the display:
// its entry of the display table as DispNum, its size in pixels ([DisplaySize]
// X, the characters x 6 rounded up to a multiple of 8 as lumo sets it, and Y,
// the entry's rows x 8: both planes of a colour model, as varo counts them)
// and its colour ([DisplaySettings] Colour). Every other setting is the demo's.
IniFile newFolderConfig(const IniFile& demoConfig, const DisplayModel& model);

// What a folder without Config.ini starts with (the start window's "Go on in
// this folder"): the demo's settings, with COM1 the first of the machine's
// serial adapters (adapters: their /dev/serial/by-id names, in order) or, with
// none, the simulated display the demo names. note tells which, for the panel.
IniFile configOfFolderWithout(const IniFile& demoConfig, const std::vector<std::string>& adapters, std::string& note);

// The names in /dev/serial/by-id, in order: the machine's serial adapters.
std::vector<std::string> serialAdapters();
