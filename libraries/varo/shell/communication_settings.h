#pragma once
// The communication settings dialog: six lists whose selected positions are
// the serial settings' codes, loaded from and stored into the settings record;
// accepting them reopens the port and saves the settings.

#include "varo/core/varo_core.h"
#include "varo/shell/varo_windows.h"

#include <array>
#include <optional>
#include <string>

// The items of the lists, position 0 first.
extern const std::array<std::string, 8> kSpeedItems;    // initialSpeedList and workingSpeedList: speed codes 0 to 7
extern const std::array<std::string, 4> kDataBitItems;  // dataBitsList: 5 to 8 data bits
extern const std::array<std::string, 2> kStopBitItems;  // stopBitsList: stop bits 0 and 2
extern const std::array<std::string, 5> kParityItems;   // parityList: parity 0 to 4
extern const std::array<std::string, 4> kPortItems;     // portList: port 0 to 3

// The lists as filled, before the record's values are selected: " 9600",
// " 9600", " 8", " 1", " None", " COM2".
constexpr CommunicationSettingsFields kFilledCommunicationSettings{5, 5, 3, 0, 0, 1};

// Selects the record's values in the lists. A value that names no item leaves
// its list's selection as it is.
void loadDialog(const Settings& settings, CommunicationSettingsFields& dialog);

// Copies the selections into the record; a list without a selection leaves
// its setting unchanged.
void storeDialog(Settings& settings, const CommunicationSettingsFields& dialog);

// "COM2:9600,N,8,1": port, speed, parity, data bits, stop bits. Nothing when a
// code lies outside its name table.
std::optional<std::string> portStatusText(const Settings& settings);

// OK: closes the port, stores the selections, shows the port status text,
// reopens the port on the device its COM name reaches now, and saves the
// settings with the main window's entry fields.
void acceptCommunicationSettings(VaroCore& core, VaroWindows& windows);

// The device the COM name selected in the port list reaches: its [Ports]
// value in Config.ini or the platform's own name; "" without a selection.
std::string selectedPortDevice(const Settings& settings, const CommunicationSettingsFields& dialog);
