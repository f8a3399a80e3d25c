/*
 * Loads the editor's settings from the folder's config.ini into an EditorSettings, writes them
 * back into the same file, and derives the display caption, page geometry and information-box text
 * from them. readEditorConfig starts from defaultEditorSettings and overrides each value the file
 * supplies. setPixelSize keeps the pixel size and the character grid consistent, replacing any
 * size outside the grid's limits with 96 x 32. writeEditorConfig and infoBoxText reopen the file
 * on each call, so they see its current contents.
 */
#include "lumo/core/editor_settings.h"

#include "platform/byte_file.h"
#include "platform/file_problem.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"

namespace {

// Used by setPixelSize as the fallback size; 96 / 6 gives 16 characters and 32 / 8 gives 4 rows,
// both inside the accepted ranges.
constexpr int16_t defaultPixelWidth = 96;
constexpr int16_t defaultPixelHeight = 32;
constexpr int16_t defaultPageCount = 400;

// The number at the start of the key's value; 0 when missing or not a 16-bit number.
int16_t readNumber(const IniFile& config, const std::string& section, const std::string& key)
{
    return toInt16(leadingNumber(config.value(section, key))).value_or(0);
}

std::string readPath(const IniFile& config, const std::string& key, const std::string& defaultPath)
{
    // Every path key lives in the [Path] section; an empty value, which includes a missing key,
    // keeps the default passed in.
    std::string value = config.value("Path", key);
    return value.empty() ? defaultPath : value;
}

void setPixelSize(EditorSettings& settings, int16_t width, int16_t height)
{
    // Each character cell is 6 pixels wide and 8 pixels high, with integer division: X 100 gives
    // 16 characters but pixelWidth stays 100.
    const int chars = width / 6;
    const int rows = height / 8;
    // X 200 gives 33 characters and X 0 gives 0, so both fall back to the defaults; negative sizes
    // give 0 or fewer and fall back too.
    if (chars < 1 || chars > 32 || rows < 1 || rows > 16) {
        // The recursion ends after one step because the defaults give 16 x 4, which passes the
        // check.
        setPixelSize(settings, defaultPixelWidth, defaultPixelHeight);
        return;
    }
    settings.pixelWidth = width;
    settings.pixelHeight = height;
    settings.chars = static_cast<int16_t>(chars);
    settings.rows = static_cast<int16_t>(rows);
}

}  // namespace

std::string editorConfigPath(const std::string& configFolder)
{
    return findFileIgnoringCase(configFolder, "config.ini");
}

EditorSettings defaultEditorSettings(const std::string& configFolder)
{
    EditorSettings settings;
    settings.configFolder = configFolder;
    settings.textPath = joinPath(configFolder, "testo.img");
    settings.graphicPath = joinPath(configFolder, "grafiche.img");
    settings.schedulePath = joinPath(configFolder, "time.sch");
    return settings;
}

EditorSettings readEditorConfig(const std::string& configFolder, Host& host)
{
    EditorSettings settings = defaultEditorSettings(configFolder);
    const std::string path = editorConfigPath(configFolder);
    // The defaults are built before this check so that a missing file still yields complete
    // settings.
    if (!fileExists(path)) {
        host.messageBox("Could not find a config.ini file: " + fileProblem(path, kFileNotFound));
        return settings;
    }
    const IniFile config = IniFile::read(path);
    // Lines the reader had to cut are reported, but the settings from the rest of the file are
    // still used.
    if (config.cutLines() > 0) host.messageBox(cutLinesMessage(path, config.cutLines()));
    // readNumber gives 0 for a missing key, so a file without Colour or Language replaces their
    // defaults with 0.
    settings.colour = readNumber(config, "DisplaySettings", "Colour");
    settings.graphicPath = readPath(config, "GraphPath", settings.graphicPath);
    settings.textPath = readPath(config, "TextPath", settings.textPath);
    settings.schedulePath = readPath(config, "SchedPath", settings.schedulePath);
    // X and Y are read together because the grid check needs both before either is stored.
    setPixelSize(settings, readNumber(config, "DisplaySize", "X"), readNumber(config, "DisplaySize", "Y"));
    settings.language = readNumber(config, "DisplaySettings", "Language");
    const int16_t textPages = readNumber(config, "DisplaySettings", "TextPag");
    const int16_t graphPages = readNumber(config, "DisplaySettings", "GraphPag");
    // A page count of 0 or less, including a missing key, falls back to 400.
    settings.maxPages = textPages > 0 ? textPages : defaultPageCount;
    settings.maxGraphics = graphPages > 0 ? graphPages : defaultPageCount;
    // Both list paths are taken exactly as read, so a missing key leaves them empty rather than
    // the default single blank.
    settings.functionListPath = config.value("Path", "HelpPath");
    settings.helpPath = config.value("Path", "Help1Path");
    return settings;
}

void writeEditorConfig(const EditorSettings& settings)
{
    const std::string path = editorConfigPath(settings.configFolder);
    // Nothing is created when the file is missing; only an existing file is updated.
    if (!fileExists(path)) return;
    // The keys are set into the file as it was read before it is saved. Language, chars and rows
    // are not written; chars and rows are derived from X and Y on the next read.
    IniFile config = IniFile::read(path);
    config.set("DisplaySettings", "Colour", std::to_string(settings.colour));
    config.set("Path", "GraphPath", settings.graphicPath);
    config.set("Path", "TextPath", settings.textPath);
    config.set("Path", "SchedPath", settings.schedulePath);
    config.set("DisplaySize", "X", std::to_string(settings.pixelWidth));
    config.set("DisplaySize", "Y", std::to_string(settings.pixelHeight));
    config.set("Path", "HelpPath", settings.functionListPath);
    config.set("Path", "Help1Path", settings.helpPath);
    config.set("DisplaySettings", "TextPag", std::to_string(settings.maxPages));
    config.set("DisplaySettings", "GraphPag", std::to_string(settings.maxGraphics));
    config.save(path);
}

std::string displayCaption(const EditorSettings& settings)
{
    // With 4 rows of 16 characters this gives "Display 4R-16C".
    return "Display " + std::to_string(settings.rows) + "R-" + std::to_string(settings.chars) + "C";
}

PageGeometry pageGeometry(const EditorSettings& settings)
{
    // Any nonzero colour setting counts as a colour display.
    return PageGeometry{settings.chars, settings.rows, settings.colour != 0, settings.maxPages};
}

std::string infoBoxText(const EditorSettings& settings)
{
    // The file is read again on every call, so the box shows the file's current header lines.
    const IniFile config = IniFile::read(editorConfigPath(settings.configFolder));
    std::string text;
    for (const char* key : {"Linea1", "Linea2", "Linea3", "Linea4"}) text += config.value("Intestazione", key) + "\r\n";
    return text;
}
