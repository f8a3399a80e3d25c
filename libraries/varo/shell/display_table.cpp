#include "varo/shell/display_table.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "varo/core/failure_report.h"

const std::string kDisplayTableHeader =
    " DISPLAY                    Rows       Char   Refresh   TxtBLK    GraBlk    Sched";
const std::array<std::string, 3> kRefreshNames{"MULTIPLEX", "DIRECT_OLD", "DIRECT_NEW"};
const std::array<std::string, 2> kColourNames{"MONO", "COLOR"};

namespace {

constexpr size_t kNameWidth = 12;
constexpr size_t kColumnWidth = 7;

std::string rightAligned(const std::string& text, size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// g, paglun and gralun from the current geometry, shown in the text and
// graphic buffer fields.
void computePageLengths(VaroCore& core, DisplayParameterFields& form)
{
    Settings& s = core.settings;
    long long bytesPerPixelRow = roundHalfEven(s.CellWidth * s.Char / 8.0);
    assignNumber(core, s.paglun, static_cast<long long>(s.Rows) * s.Char + s.CommandFieldLength);
    assignNumber(core, s.gralun, s.PixelRows * bytesPerPixelRow);
    form.textPageLength = std::to_string(s.paglun);
    form.graphicPageLength = std::to_string(s.gralun);
}

// field := value when it fits 16 bits, silently unchanged otherwise; the
// value is returned for the range check that follows.
long long takeNumber(int16_t& field, long long value)
{
    if (auto fitting = toInt16(value)) field = *fitting;
    return value;
}

// The display system chosen in displayRefreshList, nothing when no item is selected.
std::optional<int16_t> chosenRefresh(const DisplayParameterFields& form)
{
    if (form.displayRefreshIndex < 0 || form.displayRefreshIndex >= static_cast<int>(kRefreshNames.size()))
        return std::nullopt;
    return static_cast<int16_t>(form.displayRefreshIndex);
}

// The colour chosen in displayTypeList (0 monochrome, 1 colour), nothing when no item is selected.
std::optional<int16_t> chosenColour(const DisplayParameterFields& form)
{
    if (form.displayTypeIndex < 0 || form.displayTypeIndex >= static_cast<int>(kColourNames.size()))
        return std::nullopt;
    return static_cast<int16_t>(form.displayTypeIndex);
}

// A colour model carries both colour planes in Rows and is named after half of them.
const char* colourWord(int16_t colourIndex)
{
    return colourIndex == 1 ? "Color" : "Mono";
}

long long rowsPart(const Settings& s)
{
    return s.ColourIndex == 1 ? roundHalfEven(s.Rows / 2.0) : s.Rows;
}

// "Mono 4R16C", "Color 2R20CD": "D" marks a directly driven display.
std::string modelName(const std::string& colour, const std::string& rows, int16_t chars, int16_t multiplex)
{
    return colour + rows + "R" + std::to_string(chars) + "C" + (multiplex == 1 || multiplex == 2 ? "D" : "");
}

bool refuse(VaroCore& core, const char* message)
{
    core.host.messageBox(message);
    return false;
}

// ADD's checks, in order; false after the first message.
bool takeNewEntryValues(VaroCore& core, DisplayParameterFields& form, std::string& name)
{
    Settings& s = core.settings;
    long long chars = takeNumber(s.Char, leadingNumber(form.charactersPerRow));
    if (chars < 1 || chars > kCharScrollMax) return refuse(core, displaymessage::kBadCharacters);
    long long rows = takeNumber(s.Rows, leadingNumber(form.rowCount));
    takeNumber(s.PixelRows, static_cast<long long>(s.CellHeight) * s.Rows);
    if (rows < 1 || rows > kRowScrollMax) return refuse(core, displaymessage::kBadRows);
    auto refresh = chosenRefresh(form);
    if (!refresh) return refuse(core, displaymessage::kBadRefresh);
    s.Multiplex = *refresh;
    auto colour = chosenColour(form);
    if (!colour) return refuse(core, displaymessage::kBadColour);
    s.ColourIndex = *colour;
    name = modelName(colourWord(s.ColourIndex), rightAligned(std::to_string(rowsPart(s)), 2), s.Char, s.Multiplex);
    form.modelNameCaption = " " + name;
    // A block count the 16-bit field cannot hold is as bad as one below 1.
    long long graphicBlocks = takeNumber(s.GraBlk, leadingNumber(form.graphicBlocks));
    if (graphicBlocks < 1 || !toInt16(graphicBlocks)) return refuse(core, displaymessage::kBadGraphicBlocks);
    long long textBlocks = takeNumber(s.TxtBLK, leadingNumber(form.textBlocks));
    if (textBlocks <= 0 || !toInt16(textBlocks)) return refuse(core, displaymessage::kBadTextBlocks);
    return assignNumber(core, s.Sched, leadingNumber(form.scheduling));
}

}  // namespace

std::string displayEntryKey(long n)
{
    std::string digits = std::to_string(n);
    return "Disp" + (n >= 0 && n < 10 ? "0" + digits : digits);
}

std::string readDisplayEntry(const IniFile& config, long n)
{
    return config.value("VaroSettings", displayEntryKey(n));
}

std::vector<std::string> readDisplayTable(const IniFile& config)
{
    std::vector<std::string> entries;
    for (long n = 1;; ++n) {
        std::string entry = readDisplayEntry(config, n);
        if (entry.size() <= kNameWidth) return entries;
        entries.push_back(entry);
    }
}

std::string displayEntryColumnText(const std::string& entry, int firstColumn)
{
    if (static_cast<size_t>(firstColumn - 1) >= entry.size()) return "";
    std::string text;
    for (char c : entry.substr(firstColumn - 1, kColumnWidth))
        if (c != ' ') text += c;
    return text;
}

long long displayEntryColumn(const std::string& entry, int firstColumn)
{
    return leadingNumber(displayEntryColumnText(entry, firstColumn));
}

std::string formatDisplayEntry(const std::string& name, long rows, long chars, long multiplex, long txtBlk,
                               long graBlk, long sched)
{
    std::string entry = name.substr(0, kNameWidth);
    entry.resize(kNameWidth, ' ');
    for (long number : {rows, chars, multiplex, txtBlk, graBlk, sched})
        entry += rightAligned(std::to_string(number), kColumnWidth);
    return entry;
}

bool setGeometryScroll(VaroCore& core, DisplayParameterFields& form, GeometryScroll bar, long long value)
{
    const bool characters = bar == GeometryScroll::Characters;
    if (value < 0 || value > (characters ? kCharScrollMax : kRowScrollMax)) {
        reportFailure(core, failure::kInvalidValue);
        return false;
    }
    int& position = characters ? form.characterScroll : form.rowScroll;
    if (value == position) return true;
    position = static_cast<int>(value);
    Settings& s = core.settings;
    if (characters) {
        s.Char = static_cast<int16_t>(value);
        s.Rows = static_cast<int16_t>(s.PixelRows / s.CellHeight);
    } else {
        s.Rows = static_cast<int16_t>(value);
        s.PixelRows = static_cast<int16_t>(s.CellHeight * s.Rows);
    }
    computePageLengths(core, form);
    (characters ? form.charactersPerRow : form.rowCount) = std::to_string(value);
    return true;
}

void fillDisplayParameterWindow(VaroCore& core, const IniFile& config, DisplayParameterFields& form)
{
    Settings& s = core.settings;
    form.columnHeader = kDisplayTableHeader;
    form.displayEntries = readDisplayTable(config);
    form.textBlocks = std::to_string(s.TxtBLK);
    form.graphicBlocks = std::to_string(s.GraBlk);
    if (s.Multiplex >= 0 && s.Multiplex < static_cast<int>(kRefreshNames.size()))
        form.displayRefreshIndex = s.Multiplex;
    else
        reportFailure(core, failure::kInvalidValue);
    form.displayTypeIndex = s.ColourIndex;
    form.charactersPerRow = std::to_string(s.Char);
    setGeometryScroll(core, form, GeometryScroll::Characters, s.Char);
    form.rowCount = std::to_string(s.Rows);
    setGeometryScroll(core, form, GeometryScroll::Rows, s.Rows);
    form.scheduling = std::to_string(s.Sched);
}

void addDisplayEntry(VaroCore& core, DisplayParameterFields& form)
{
    const Settings& s = core.settings;
    IniFile config = IniFile::read(s.ConfigPath);
    long n = static_cast<long>(readDisplayTable(config).size()) + 1;
    std::string name;
    if (!takeNewEntryValues(core, form, name)) return;
    std::string entry = formatDisplayEntry(name, s.Rows, s.Char, s.Multiplex, s.TxtBLK, s.GraBlk, s.Sched);
    form.displayEntries.push_back(entry);
    config.set("VaroSettings", displayEntryKey(n), entry);
    config.save(s.ConfigPath);
}

void openDisplayParameterWindow(const Settings& s, DisplayParameterFields& form)
{
    const bool listed = s.DispNum >= 1 && s.DispNum <= static_cast<long>(form.displayEntries.size());
    form.displayEntryIndex = listed ? s.DispNum - 1 : -1;
}

void acceptDisplayParameters(VaroCore& core, DisplayParameterFields& form, MainWindowFields& mainFields)
{
    Settings& s = core.settings;
    assignNumber(core, s.Char, leadingNumber(form.charactersPerRow));
    if (form.rowCount.empty()) {
        s.Rows = 0;
        s.PixelRows = 0;
    } else if (assignNumber(core, s.Rows, leadingNumber(form.rowCount))) {
        assignNumber(core, s.PixelRows, static_cast<long long>(s.CellHeight) * s.Rows);
    }

    // The display system changes through the double click or the main window,
    // never through a displayRefreshList choice confirmed with OK.
    form.displayRefreshIndex =
        s.Multiplex >= 0 && s.Multiplex < static_cast<int>(kRefreshNames.size()) ? s.Multiplex : -1;
    if (auto refresh = chosenRefresh(form))
        s.Multiplex = *refresh;
    else
        core.host.messageBox(displaymessage::kBadRefresh);

    std::string colour, rows = "0";
    if (auto chosen = chosenColour(form)) {
        s.ColourIndex = *chosen;
        colour = colourWord(s.ColourIndex);
        rows = std::to_string(rowsPart(s));
    } else {
        core.host.messageBox(displaymessage::kBadColour);
    }
    std::string name = modelName(colour, rows, s.Char, s.Multiplex);
    form.modelNameCaption = " " + name;
    mainFields.displayModelCaption = name;
    assignName(core, mainFields.displaySystemCaption, names::SystemNames, s.Multiplex + 1L);

    s.DispNum = static_cast<int16_t>(form.displayEntryIndex + 1);
    long long x = static_cast<long long>(s.CellWidth) * s.Char;
    long long beyondMultiple = x % 8;
    if (beyondMultiple != 0) x += beyondMultiple > 0 ? 8 - beyondMultiple : -beyondMultiple;
    assignNumber(core, s.X, x);
    s.Y = s.PixelRows;
    assignNumber(core, s.GraBlk, leadingNumber(form.graphicBlocks));
    assignNumber(core, s.TxtBLK, leadingNumber(form.textBlocks));
    assignNumber(core, s.Sched, leadingNumber(form.scheduling));
}

void chooseDisplayEntry(VaroCore& core, DisplayParameterFields& form, int row)
{
    if (row < 0 || row >= static_cast<int>(form.displayEntries.size())) return;
    const std::string entry = form.displayEntries[static_cast<size_t>(row)];
    form.modelNameCaption = " " + entry.substr(0, kNameWidth);
    form.charactersPerRow = displayEntryColumnText(entry, entrycolumn::Char);
    form.rowCount = displayEntryColumnText(entry, entrycolumn::Rows);
    setGeometryScroll(core, form, GeometryScroll::Characters, leadingNumber(form.charactersPerRow));
    setGeometryScroll(core, form, GeometryScroll::Rows, leadingNumber(form.rowCount));
    form.textBlocks = displayEntryColumnText(entry, entrycolumn::TxtBLK);
    form.graphicBlocks = displayEntryColumnText(entry, entrycolumn::GraBlk);
    form.scheduling = displayEntryColumnText(entry, entrycolumn::Sched);

    long long refresh = displayEntryColumn(entry, entrycolumn::Multiplex);
    if (refresh >= 0 && refresh < static_cast<long long>(kRefreshNames.size())) {
        form.displayRefreshIndex = static_cast<int>(refresh);
        core.settings.Multiplex = static_cast<int16_t>(refresh);
    } else {
        core.host.messageBox(displaymessage::kUnreadableRow);
    }

    std::string lower = lowerAscii(entry);
    if (lower.find("mono") != std::string::npos)
        form.displayTypeIndex = 0;
    else if (lower.find("color") != std::string::npos)
        form.displayTypeIndex = 1;
    else
        core.host.messageBox(displaymessage::kUnreadableRow);
}
