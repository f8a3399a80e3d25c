/*
 * Loads the display parameter window from the settings record and from the Disp entries of the
 * configuration file. It keeps the geometry consistent when the CHAR and ROW scroll bars move.
 * Each accepted scroll change rewrites the character and row counts, then recomputes the page
 * lengths through computePageLengths and updates the text fields.
 */
#include "varo/shell/display_table.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "varo/shell/failure_report.h"

const std::string kDisplayTableHeader =
    " DISPLAY                    Rows       Char   Refresh   TxtBLK    GraBlk    Sched";
const std::array<std::string, 3> kRefreshNames{"MULTIPLEX", "DIRECT_OLD", "DIRECT_NEW"};
const std::array<std::string, 2> kColourNames{"MONO", "COLOR"};

std::string displayEntryKey(long n)
{
    std::string digits = std::to_string(n);
    // Numbers 0 to 9 get a leading zero: 3 gives "Disp03", and 12 gives "Disp12".
    return "Disp" + (n >= 0 && n < 10 ? "0" + digits : digits);
}

std::string readDisplayEntry(const std::string& configPath, long n)
{
    return readIni("VaroSettings", displayEntryKey(n), configPath);
}

long long displayEntryColumn(const std::string& entry, int firstColumn)
{
    // A column past the end of the entry gives 0; otherwise up to seven characters are taken, so a
    // short entry yields fewer.
    if (static_cast<size_t>(firstColumn - 1) >= entry.size()) return 0;
    std::string digits;
    for (char c : entry.substr(firstColumn - 1, 7))
        if (c != ' ') digits += c;
    return leadingNumber(digits);
}

namespace {

// g, paglun and gralun from the current geometry, shown in Text3 and Text5.
void computePageLengths(VaroCore& core, DisplayParameterFields& form)
{
    Settings& s = core.settings;
    // Bytes per pixel row, rounded half to even: CellWidth 6 and Char 20 give 120/8 = 15.
    long long bytesPerPixelRow = roundHalfEven(s.CellWidth * s.Char / 8.0);
    assignNumber(core, s.paglun, static_cast<long long>(s.Rows) * s.Char + s.CommandFieldLength);
    assignNumber(core, s.gralun, s.PixelRows * bytesPerPixelRow);
    form.Text3 = std::to_string(s.paglun);
    form.Text5 = std::to_string(s.gralun);
}

}  // namespace

bool setCharScroll(VaroCore& core, DisplayParameterFields& form, int value)
{
    if (value < 0 || value > kCharScrollMax) {
        reportFailure(core, failure::kInvalidValue);
        return false;
    }
    // An unchanged value returns without recomputing anything.
    if (value == form.HScroll1) return true;
    form.HScroll1 = value;
    Settings& s = core.settings;
    s.Char = static_cast<int16_t>(value);
    // Rows follows from PixelRows by integer division: 20 pixel rows with CellHeight 8 give 2.
    s.Rows = static_cast<int16_t>(s.PixelRows / s.CellHeight);
    computePageLengths(core, form);
    form.Text1 = std::to_string(s.Char);
    return true;
}

bool setRowScroll(VaroCore& core, DisplayParameterFields& form, int value)
{
    if (value < 0 || value > kRowScrollMax) {
        reportFailure(core, failure::kInvalidValue);
        return false;
    }
    if (value == form.HScroll2) return true;
    form.HScroll2 = value;
    Settings& s = core.settings;
    s.Rows = static_cast<int16_t>(value);
    s.PixelRows = static_cast<int16_t>(s.CellHeight * s.Rows);
    computePageLengths(core, form);
    form.Text2 = std::to_string(s.Rows);
    return true;
}

void fillDisplayParameterWindow(VaroCore& core, DisplayParameterFields& form)
{
    Settings& s = core.settings;
    form.Text6 = kDisplayTableHeader;
    form.List1.clear();
    for (long n = 1;; ++n) {
        std::string entry = readDisplayEntry(s.ConfigPath, n);
        // The table ends at the first entry of 12 characters or fewer, which includes a missing
        // one.
        if (entry.size() <= 12) break;
        form.List1.push_back(entry);
    }
    form.Text4 = std::to_string(s.TxtBLK);
    form.Text8 = std::to_string(s.GraBlk);
    // An out-of-range Multiplex leaves Combo1Index as it was and reports an invalid value.
    if (s.Multiplex >= 0 && s.Multiplex < static_cast<int>(kRefreshNames.size()))
        form.Combo1Index = s.Multiplex;
    else
        reportFailure(core, failure::kInvalidValue);
    form.Combo2Index = s.ColourIndex;
    form.Text1 = std::to_string(s.Char);
    // Char goes first because it recomputes Rows from PixelRows; the row scroll bar then takes
    // that value.
    setCharScroll(core, form, s.Char);
    form.Text2 = std::to_string(s.Rows);
    setRowScroll(core, form, s.Rows);
    form.Text7 = std::to_string(s.Sched);
}
