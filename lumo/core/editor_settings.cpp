/*
 * Reads the editor's config.ini into EditorSettings over defaults built from the config folder.
 * setPixelSize derives characters and rows from the pixel size, falling back to 96×32 when either
 * is out of range. writeEditorConfig writes back the keys that are read, except Language, and only
 * into a config.ini that already exists.
 */
#include "lumo/core/editor_settings.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"

namespace {

constexpr int16_t defaultPixelWidth = 96;
constexpr int16_t defaultPixelHeight = 32;
constexpr int16_t defaultPageCount = 400;

// The number at the start of the key's value; 0 when missing or not a 16-bit number.
int16_t readNumber(const std::string& section, const std::string& key, const std::string& path)
{
    // A missing key reads as 0, and so does a number outside the 16-bit range.
    return toInt16(leadingNumber(readIni(section, key, path))).value_or(0);
}

std::string readPath(const std::string& key, const std::string& path, const std::string& defaultPath)
{
    std::string value = readIni("Path", key, path);
    // An empty value keeps the default path.
    return value.empty() ? defaultPath : value;
}

void setPixelSize(EditorSettings& settings, int16_t width, int16_t height)
{
    // Integer division: 100 pixels across gives 16 characters, and 40 down gives 5 rows.
    const int chars = width / 6;
    const int rows = height / 8;
    // Outside 1 to 32 characters or 1 to 16 rows, for example 200 pixels giving 33, both sizes
    // fall back to 96×32, which passes, so the call recurses only once. Missing X or Y read as 0
    // and fall back too.
    if (chars < 1 || chars > 32 || rows < 1 || rows > 16) {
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
    settings.graphPath = joinPath(configFolder, "grafiche.img");
    settings.schedPath = joinPath(configFolder, "time.sch");
    return settings;
}

EditorSettings readEditorConfig(const std::string& configFolder, Host& host)
{
    EditorSettings settings = defaultEditorSettings(configFolder);
    const std::string path = editorConfigPath(configFolder);
    // Without the file, setPixelSize is not called, so the sizes keep whatever EditorSettings
    // starts with.
    if (!fileExists(path)) {
        host.messageBox("Could not find a config.ini file");
        return settings;
    }
    settings.colour = readNumber("DisplaySettings", "Colour", path);
    settings.graphPath = readPath("GraphPath", path, settings.graphPath);
    settings.textPath = readPath("TextPath", path, settings.textPath);
    settings.schedPath = readPath("SchedPath", path, settings.schedPath);
    setPixelSize(settings, readNumber("DisplaySize", "X", path), readNumber("DisplaySize", "Y", path));
    settings.language = readNumber("DisplaySettings", "Language", path);
    const int16_t textPages = readNumber("DisplaySettings", "TextPag", path);
    const int16_t graphPages = readNumber("DisplaySettings", "GraphPag", path);
    // A page count of 0 or below becomes 400.
    settings.maxPages = textPages > 0 ? textPages : defaultPageCount;
    settings.maxGraphics = graphPages > 0 ? graphPages : defaultPageCount;
    settings.functionListPath = readIni("Path", "HelpPath", path);
    settings.helpPath = readIni("Path", "Help1Path", path);
    return settings;
}

void writeEditorConfig(const EditorSettings& settings)
{
    const std::string path = editorConfigPath(settings.configFolder);
    // A missing file is not created; nothing is written and nothing is reported.
    if (!fileExists(path)) return;
    writeIni("DisplaySettings", "Colour", std::to_string(settings.colour), path);
    writeIni("Path", "GraphPath", settings.graphPath, path);
    writeIni("Path", "TextPath", settings.textPath, path);
    writeIni("Path", "SchedPath", settings.schedPath, path);
    writeIni("DisplaySize", "X", std::to_string(settings.pixelWidth), path);
    writeIni("DisplaySize", "Y", std::to_string(settings.pixelHeight), path);
    writeIni("Path", "HelpPath", settings.functionListPath, path);
    writeIni("Path", "Help1Path", settings.helpPath, path);
    writeIni("DisplaySettings", "TextPag", std::to_string(settings.maxPages), path);
    writeIni("DisplaySettings", "GraphPag", std::to_string(settings.maxGraphics), path);
}

std::string displayCaption(const EditorSettings& settings)
{
    // 4 rows of 16 characters give "Display 4R-16C".
    return "Display " + std::to_string(settings.rows) + "R-" + std::to_string(settings.chars) + "C";
}

PageGeometry pageGeometry(const EditorSettings& settings)
{
    return PageGeometry{settings.chars, settings.rows, settings.colour != 0, settings.maxPages};
}

std::string infoBoxText(const EditorSettings& settings)
{
    const std::string path = editorConfigPath(settings.configFolder);
    std::string text;
    // Each of the four header lines ends in "\r\n", even when its key is missing.
    for (const char* key : {"Linea1", "Linea2", "Linea3", "Linea4"})
        text += readIni("Intestazione", key, path) + "\r\n";
    return text;
}
