/*
 * Reads, formats and edits the display table kept in Config.ini as the VaroSettings keys Disp01,
 * Disp02 and on, and drives the display parameter window from it. Each entry is a 12-character
 * model name followed by six numbers, each right-aligned in 7 characters: rows, characters,
 * refresh system, text blocks, graphic blocks and schedule flag. Choosing a row or moving a scroll
 * bar changes the geometry in the settings record and recomputes the page lengths. ADD validates
 * the form and appends a new entry; OK copies the form into the record and derives the pixel size.
 */
#include "varo/shell/display_table.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "varo/core/failure_report.h"

const std::string kDisplayTableHeader =
    " DISPLAY                    Rows       Char   Refresh   TxtBLK    GraBlk    Sched";
const std::array<std::string, 3> kRefreshNames{"MULTIPLEX", "DIRECT_OLD", "DIRECT_NEW"};
const std::array<std::string, 2> kColourNames{"MONO", "COLOR"};

namespace {

// An entry no longer than the name column holds no numbers, and readDisplayTable stops at it.
constexpr size_t kNameWidth = 12;
constexpr size_t kColumnWidth = 7;

std::string rightAligned(const std::string& text, size_t width)
{
    // Text already at least width long is returned whole, never cut.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// g, textPageLength and graphicPageLength from the current geometry, shown in the text and
// graphic buffer fields.
void computePageLengths(VaroCore& core, DisplayParameterFields& form)
{
    Settings& s = core.settings;
    // Bytes per pixel row round half to even: a cell width of 6 with 20 characters gives 15, and
    // with 6 characters gives 4.5, so 4.
    long long bytesPerPixelRow = roundHalfEven(s.cellWidth * s.charactersPerRow / 8.0);
    // Text page is rows times characters plus the command field: 4 rows of 16 with a command field
    // of 10 give 74.
    assignNumber(core, s.textPageLength, static_cast<long long>(s.textRows) * s.charactersPerRow + s.commandFieldLength);
    assignNumber(core, s.graphicPageLength, s.pixelRows * bytesPerPixelRow);
    form.textPageLength = std::to_string(s.textPageLength);
    form.graphicPageLength = std::to_string(s.graphicPageLength);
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

// A colour model carries both colour planes in textRows and is named after half of them.
const char* colourWord(int16_t colourIndex)
{
    // Index 1 is colour; every other index names a monochrome model.
    return colourIndex == 1 ? "Color" : "Mono";
}

long long rowsPart(const Settings& s)
{
    // Half of a colour model's rows, rounded half to even: 4 gives 2, 3 gives 2, 5 gives 2.
    return s.colourIndex == 1 ? roundHalfEven(s.textRows / 2.0) : s.textRows;
}

// "Mono 4R16C", "Color 2R20CD": "D" marks a directly driven display.
std::string modelName(const std::string& colour, const std::string& rows, int16_t chars, int16_t multiplex)
{
    // Refresh codes 1 and 2 are the two direct systems of kRefreshNames. Color, " 2", 20 and 2
    // give Color 2R20CD, the space coming from right-aligning the rows to width 2.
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
    long long chars = takeNumber(s.charactersPerRow, leadingNumber(form.charactersPerRow));
    // Each value is stored when it fits 16 bits before it is checked, so a refused value can
    // already be in the settings record.
    if (chars < 1 || chars > kCharScrollMax) return refuse(core, displaymessage::kBadCharacters);
    long long rows = takeNumber(s.textRows, leadingNumber(form.rowCount));
    // pixelRows follows textRows before the rows check, using whatever textRows holds after
    // takeNumber.
    takeNumber(s.pixelRows, static_cast<long long>(s.cellHeight) * s.textRows);
    if (rows < 1 || rows > kRowScrollMax) return refuse(core, displaymessage::kBadRows);
    auto refresh = chosenRefresh(form);
    if (!refresh) return refuse(core, displaymessage::kBadRefresh);
    s.multiplex = *refresh;
    auto colour = chosenColour(form);
    if (!colour) return refuse(core, displaymessage::kBadColour);
    s.colourIndex = *colour;
    name = modelName(colourWord(s.colourIndex), rightAligned(std::to_string(rowsPart(s)), 2), s.charactersPerRow, s.multiplex);
    form.modelNameCaption = " " + name;
    // A block count the 16-bit field cannot hold is as bad as one below 1.
    long long graphicBlocks = takeNumber(s.graphicBlocks, leadingNumber(form.graphicBlocks));
    if (graphicBlocks < 1 || !toInt16(graphicBlocks)) return refuse(core, displaymessage::kBadGraphicBlocks);
    long long textBlocks = takeNumber(s.textBlocks, leadingNumber(form.textBlocks));
    if (textBlocks <= 0 || !toInt16(textBlocks)) return refuse(core, displaymessage::kBadTextBlocks);
    // The result of assignNumber on the schedule flag is the result of all the checks.
    return assignNumber(core, s.scheduleFlag, leadingNumber(form.scheduling));
}

}  // namespace

std::string displayEntryKey(long n)
{
    std::string digits = std::to_string(n);
    // Numbers 0 to 9 get a leading zero: 7 gives Disp07, 12 gives Disp12.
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
        // The table ends at the first entry of 12 characters or fewer, an empty one included, so
        // entries after such a gap are not read.
        if (entry.size() <= kNameWidth) return entries;
        entries.push_back(entry);
    }
}

std::string displayEntryColumnText(const std::string& entry, int firstColumn)
{
    // firstColumn counts from 1; 0 or less wraps to a huge size_t and, like a column past the end,
    // gives an empty text.
    if (static_cast<size_t>(firstColumn - 1) >= entry.size()) return "";
    std::string text;
    // Every space in the 7-character slice is dropped, inner ones too.
    for (char c : entry.substr(firstColumn - 1, kColumnWidth))
        if (c != ' ') text += c;
    return text;
}

long long displayEntryColumn(const std::string& entry, int firstColumn)
{
    return leadingNumber(displayEntryColumnText(entry, firstColumn));
}

std::string formatDisplayEntry(const std::string& name, long rows, long chars, long multiplex, long textBlocks,
                               long graphicBlocks, long scheduleFlag)
{
    std::string entry = name.substr(0, kNameWidth);
    entry.resize(kNameWidth, ' ');
    // The six numbers start at positions 13, 20, 27 and so on; a number longer than 7 characters
    // is kept whole and pushes the later columns right.
    for (long number : {rows, chars, multiplex, textBlocks, graphicBlocks, scheduleFlag})
        entry += rightAligned(std::to_string(number), kColumnWidth);
    return entry;
}

bool setGeometryScroll(VaroCore& core, DisplayParameterFields& form, GeometryScroll bar, long long value)
{
    const bool characters = bar == GeometryScroll::Characters;
    // A value outside 0 to the bar's maximum is reported and changes nothing.
    if (value < 0 || value > (characters ? kCharScrollMax : kRowScrollMax)) {
        reportFailure(core, failure::kInvalidValue);
        return false;
    }
    int& position = characters ? form.characterScroll : form.rowScroll;
    // An unchanged position returns at once, without recomputing the page lengths.
    if (value == position) return true;
    position = static_cast<int>(value);
    Settings& s = core.settings;
    if (characters) {
        s.charactersPerRow = static_cast<int16_t>(value);
        // The characters bar keeps pixelRows and recomputes textRows by integer division: 36 pixel
        // rows with a cell height of 8 give 4.
        s.textRows = static_cast<int16_t>(s.pixelRows / s.cellHeight);
    } else {
        s.textRows = static_cast<int16_t>(value);
        s.pixelRows = static_cast<int16_t>(s.cellHeight * s.textRows);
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
    form.textBlocks = std::to_string(s.textBlocks);
    form.graphicBlocks = std::to_string(s.graphicBlocks);
    // A refresh code outside the list is reported and leaves the list selection as it was.
    if (s.multiplex >= 0 && s.multiplex < static_cast<int>(kRefreshNames.size()))
        form.displayRefreshIndex = s.multiplex;
    else
        reportFailure(core, failure::kInvalidValue);
    form.displayTypeIndex = s.colourIndex;
    form.charactersPerRow = std::to_string(s.charactersPerRow);
    // The text is set first so the field holds the value even when the scroll position already
    // equals it and setGeometryScroll returns early.
    setGeometryScroll(core, form, GeometryScroll::Characters, s.charactersPerRow);
    form.rowCount = std::to_string(s.textRows);
    setGeometryScroll(core, form, GeometryScroll::Rows, s.textRows);
    form.scheduling = std::to_string(s.scheduleFlag);
}

void addDisplayEntry(VaroCore& core, DisplayParameterFields& form)
{
    const Settings& s = core.settings;
    IniFile config = IniFile::read(s.configPath);
    // The new entry's number is fixed from the current table: with three entries it becomes
    // Disp04.
    long n = static_cast<long>(readDisplayTable(config).size()) + 1;
    std::string name;
    // A refused form writes nothing to the form's list or to Config.ini.
    if (!takeNewEntryValues(core, form, name)) return;
    std::string entry = formatDisplayEntry(name, s.textRows, s.charactersPerRow, s.multiplex, s.textBlocks, s.graphicBlocks, s.scheduleFlag);
    form.displayEntries.push_back(entry);
    config.set("VaroSettings", displayEntryKey(n), entry);
    config.save(s.configPath);
}

void openDisplayParameterWindow(const Settings& s, DisplayParameterFields& form)
{
    const bool listed = s.displayType >= 1 && s.displayType <= static_cast<long>(form.displayEntries.size());
    // displayType counts entries from 1; a type outside the table leaves the list with no
    // selection (-1).
    form.displayEntryIndex = listed ? s.displayType - 1 : -1;
}

void acceptDisplayParameters(VaroCore& core, DisplayParameterFields& form, MainWindowFields& mainFields)
{
    Settings& s = core.settings;
    assignNumber(core, s.charactersPerRow, leadingNumber(form.charactersPerRow));
    // An empty rows field sets the rows and pixel rows to 0; otherwise pixelRows is recomputed
    // only when the row count could be stored.
    if (form.rowCount.empty()) {
        s.textRows = 0;
        s.pixelRows = 0;
    } else if (assignNumber(core, s.textRows, leadingNumber(form.rowCount))) {
        assignNumber(core, s.pixelRows, static_cast<long long>(s.cellHeight) * s.textRows);
    }

    // The display system changes through the double click or the main window,
    // never through a displayRefreshList choice confirmed with OK.
    form.displayRefreshIndex =
        s.multiplex >= 0 && s.multiplex < static_cast<int>(kRefreshNames.size()) ? s.multiplex : -1;
    // chosenRefresh can therefore fail only when the stored system lies outside 0 to 2.
    if (auto refresh = chosenRefresh(form))
        s.multiplex = *refresh;
    else
        core.host.messageBox(displaymessage::kBadRefresh);

    // Without a colour choice the model name gets no colour word and the rows part 0, e.g. 0R16C.
    std::string colour, rows = "0";
    if (auto chosen = chosenColour(form)) {
        s.colourIndex = *chosen;
        colour = colourWord(s.colourIndex);
        rows = std::to_string(rowsPart(s));
    } else {
        core.host.messageBox(displaymessage::kBadColour);
    }
    std::string name = modelName(colour, rows, s.charactersPerRow, s.multiplex);
    form.modelNameCaption = " " + name;
    mainFields.displayModelCaption = name;
    // SystemNames is looked up one past the refresh code.
    assignName(core, mainFields.displaySystemCaption, names::SystemNames, s.multiplex + 1L);

    // No selected entry (-1) stores displayType 0.
    s.displayType = static_cast<int16_t>(form.displayEntryIndex + 1);
    long long x = static_cast<long long>(s.cellWidth) * s.charactersPerRow;
    long long beyondMultiple = x % 8;
    // x rounds up to a multiple of 8: cell width 6 with 15 characters gives 90, remainder 2, so
    // 96; -90 has remainder -2 and becomes -88.
    if (beyondMultiple != 0) x += beyondMultiple > 0 ? 8 - beyondMultiple : -beyondMultiple;
    assignNumber(core, s.pixelsAcross, x);
    s.pixelsDown = s.pixelRows;
    assignNumber(core, s.graphicBlocks, leadingNumber(form.graphicBlocks));
    assignNumber(core, s.textBlocks, leadingNumber(form.textBlocks));
    assignNumber(core, s.scheduleFlag, leadingNumber(form.scheduling));
}

void chooseDisplayEntry(VaroCore& core, DisplayParameterFields& form, int row)
{
    if (row < 0 || row >= static_cast<int>(form.displayEntries.size())) return;
    const std::string entry = form.displayEntries[static_cast<size_t>(row)];
    form.modelNameCaption = " " + entry.substr(0, kNameWidth);
    form.charactersPerRow = displayEntryColumnText(entry, entrycolumn::charactersPerRow);
    form.rowCount = displayEntryColumnText(entry, entrycolumn::textRows);
    // The scroll positions come from the column texts just read; a value outside a bar's range is
    // reported there and leaves the geometry.
    setGeometryScroll(core, form, GeometryScroll::Characters, leadingNumber(form.charactersPerRow));
    setGeometryScroll(core, form, GeometryScroll::Rows, leadingNumber(form.rowCount));
    form.textBlocks = displayEntryColumnText(entry, entrycolumn::textBlocks);
    form.graphicBlocks = displayEntryColumnText(entry, entrycolumn::graphicBlocks);
    form.scheduling = displayEntryColumnText(entry, entrycolumn::scheduleFlag);

    long long refresh = displayEntryColumn(entry, entrycolumn::multiplex);
    // A refresh code in 0 to 2 sets both the list and the settings record; any other code leaves
    // both and shows a message.
    if (refresh >= 0 && refresh < static_cast<long long>(kRefreshNames.size())) {
        form.displayRefreshIndex = static_cast<int>(refresh);
        core.settings.multiplex = static_cast<int16_t>(refresh);
    } else {
        core.host.messageBox(displaymessage::kUnreadableRow);
    }

    std::string lower = lowerAscii(entry);
    // Colour is found by searching the whole entry case-insensitively, mono before color, so an
    // entry containing both counts as monochrome.
    if (lower.find("mono") != std::string::npos)
        form.displayTypeIndex = 0;
    else if (lower.find("color") != std::string::npos)
        form.displayTypeIndex = 1;
    else
        core.host.messageBox(displaymessage::kUnreadableRow);
}
