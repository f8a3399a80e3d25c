#pragma once
// The editor's settings: display geometry, file paths and page counts, read
// from config.ini in the working folder (the file varo calls Config.ini) and
// written back at EXIT.

#include "lumo/core/text_page_file.h"
#include "platform/host.h"

#include <cstdint>
#include <string>

struct EditorSettings {
    std::string configFolder;          // the working folder at start-up
    int16_t colour = 0;                // 0 monochrome, otherwise colour
    int16_t pixelWidth = 96;           // display width in pixels
    int16_t pixelHeight = 32;          // display height in pixels
    int16_t chars = 16;                // pixelWidth / 6
    int16_t rows = 4;                  // pixelHeight / 8
    int16_t language = 2;              // 7 shows the pages in the Greek character set
    int16_t maxPages = 400;            // pages of the text page file
    int16_t maxGraphics = 400;         // kept and written back only
    std::string textPath;              // the text page file
    std::string graphicPath;             // kept and written back only
    std::string schedulePath;             // the schedule file
    std::string functionListPath = " ";  // items of the command list
    std::string helpPath = " ";          // items of the help list
};

// The configuration file of the folder: config.ini, or the same name in any
// letter case.
std::string editorConfigPath(const std::string& configFolder);

// The defaults for a folder: 96 x 32 pixels, 16 x 4 characters, monochrome,
// language 2, 400 pages, testo.img, grafiche.img and time.sch in the folder.
EditorSettings defaultEditorSettings(const std::string& configFolder);

// The settings from the folder's configuration file. Empty paths and page
// counts of 0 take their defaults; a pixel size whose characters or rows fall
// outside 1 to 32 and 1 to 16 (X or Y of 0 among them) gives 96 x 32. A missing
// file shows "Could not find a config.ini file" and gives the defaults.
EditorSettings readEditorConfig(const std::string& configFolder, Host& host);

// Writes the editor's keys when the configuration file exists, in the order
// Colour, GraphPath, TextPath, SchedPath, X, Y, HelpPath, Help1Path, TextPag,
// GraphPag; otherwise writes nothing. Write failures are ignored.
void writeEditorConfig(const EditorSettings& settings);

// "Display 2R-16C": rows and characters per row.
std::string displayCaption(const EditorSettings& settings);

// The geometry of the text page file.
PageGeometry pageGeometry(const EditorSettings& settings);

// The text of the information box: Linea1 to Linea4 of [Intestazione], each
// followed by CR LF (empty lines when the configuration file is missing).
std::string infoBoxText(const EditorSettings& settings);
