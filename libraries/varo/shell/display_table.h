#pragma once
// The display parameter table: display entries of 54 characters in fixed
// columns, stored as Disp01, Disp02, ... in section VaroSettings, and the rules
// of the display parameter window: its scroll bars, ADD, OK and the double
// click on a row.

#include "platform/ini_file.h"
#include "varo/core/varo_core.h"
#include "varo/core/window_fields.h"

#include <array>
#include <string>
#include <vector>

constexpr int kCharScrollMax = 32;
constexpr int kRowScrollMax = 16;

extern const std::string kDisplayTableHeader;
extern const std::array<std::string, 3> kRefreshNames;  // "MULTIPLEX", "DIRECT_OLD", "DIRECT_NEW"
extern const std::array<std::string, 2> kColourNames;   // "MONO", "COLOR"

// The messages of the window, each in a box with an OK button and no title.
namespace displaymessage {
constexpr const char* kBadCharacters = "ERROR (Bad Characters Number)";
constexpr const char* kBadRows = "ERROR (Bad Rows Number)";
constexpr const char* kBadRefresh = "ERROR (Bad Refresh Parameter)";
constexpr const char* kBadColour = "ERROR (Bad Color Parameter)";
constexpr const char* kBadGraphicBlocks = "ERROR (Bad Graphic Block Number)";
constexpr const char* kBadTextBlocks = "ERROR (Bad Text Block Number)";
constexpr const char* kUnreadableRow = "ERRORE";
}  // namespace displaymessage

// "Disp" followed by n in at least two digits.
std::string displayEntryKey(long n);

// The entry n of the table in the settings file, "" when missing.
std::string readDisplayEntry(const IniFile& config, long n);

// The entries from Disp01 on, up to the first one missing or of 12 characters or fewer.
std::vector<std::string> readDisplayTable(const IniFile& config);

// Column positions of the entry's numbers.
namespace entrycolumn {
constexpr int textRows = 13, charactersPerRow = 20, multiplex = 27, textBlocks = 34, graphicBlocks = 41,
              scheduleFlag = 48;
}

// The 7 columns of entry starting at firstColumn (counted from 1), blanks removed.
std::string displayEntryColumnText(const std::string& entry, int firstColumn);
// The number in those columns, 0 when there is none.
long long displayEntryColumn(const std::string& entry, int firstColumn);

// The entry: name cut or padded to 12 characters, then the six numbers each
// right-aligned in 7 characters.
std::string formatDisplayEntry(const std::string& name, long rows, long chars, long multiplex, long textBlocks,
                               long graphicBlocks, long scheduleFlag);

// The window's two scroll bars.
enum class GeometryScroll { Characters, Rows };

// Moves the CHAR or the ROW scroll bar to value; when the value changes, the
// change rule sets the geometry and page lengths in the settings record and
// the entry field beside the bar shows the value. A value the scroll bar
// cannot take is reported and changes nothing.
bool setGeometryScroll(VaroCore& core, DisplayParameterFields& form, GeometryScroll bar, long long value);

// Fills the display parameter window from the settings record and the table at start-up.
void fillDisplayParameterWindow(VaroCore& core, const IniFile& config, DisplayParameterFields& form);

// Opening the window: the row of the current entry (displayType) is selected, so
// that OK without another choice keeps the display; no row when displayType names
// no row of the list.
void openDisplayParameterWindow(const Settings& settings, DisplayParameterFields& form);

// ADD: checks the window's values into the settings record, stopping with a
// message at the first bad one; then appends the new entry to the list and to
// the table in the settings file.
void addDisplayEntry(VaroCore& core, DisplayParameterFields& form);

// OK: the window's values and the selected row become the current display;
// the main window's model name and display system captions follow.
void acceptDisplayParameters(VaroCore& core, DisplayParameterFields& form, MainWindowFields& mainFields);

// Double click on a row: its values into the window, through the scroll bars'
// change rules; its display system into the settings record.
void chooseDisplayEntry(VaroCore& core, DisplayParameterFields& form, int row);
