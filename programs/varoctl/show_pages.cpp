/*
 * Turns the show options into text page records keyed by page number, for the display the settings
 * describe and within the page limit of Config.ini. It then either prints them for a dry run or
 * merges them into a text page file. composeShownPages fills ShownPages, and printShownPages and
 * writeShownPages only read it. The preview reads the first record, so composing must have
 * succeeded first. The preview is drawn by running the separate text-pages program on a temporary
 * folder, not here.
 */
#include "show_pages.h"

#include "platform/number_text.h"
#include "text_pages/composing_options.h"
#include "text_pages/numbered_page.h"
#include "text_pages/page_file.h"
#include "text_pages/page_json.h"
#include "local_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kDefaultPageLimit = 400;

int pageLimitOf(const IniFile& config)
{
    // A TextPag that yields no 16-bit number, or one of zero or less, falls back to 400 pages.
    const int16_t limit = toInt16(leadingNumber(config.value("DisplaySettings", "TextPag"))).value_or(0);
    return limit > 0 ? limit : kDefaultPageLimit;
}

std::vector<NumberedPage> describedPages(const ShownPages& pages)
{
    std::vector<NumberedPage> described;
    // The map yields pages in ascending order, so the descriptions, and what is printed from them,
    // are sorted by page number.
    for (const auto& [page, record] : pages.records) {
        NumberedPage numbered{page, {}};
        describeRecord(record, pages.display, numbered.description);
        described.push_back(numbered);
    }
    return described;
}

// The first page drawn as LEDs by text-pages preview, the program beside this
// one, from a temporary folder holding the page and the display's size,
// colour and character set as lumo reads them: the drawing stays in one
// program, and varoctl loads no graphics library.
std::string previewFirstPage(const ShownPages& pages, const std::string& preview)
{
    QTemporaryDir folder;
    if (!folder.isValid()) return "no temporary folder: " + localText(folder.errorString());
    const PageGeometry& geometry = pages.display.geometry;
    IniFile config;
    // Six per character and eight per row: a display of 20 characters by 2 rows gives X 120 and Y
    // 16.
    config.set("DisplaySize", "X", std::to_string(geometry.chars * 6));
    config.set("DisplaySize", "Y", std::to_string(geometry.rows * 8));
    config.set("DisplaySettings", "Colour", geometry.colour ? "1" : "0");
    config.set("DisplaySettings", "Language", std::to_string(pages.display.language));
    // The page file is written only when the config saved (0). The first record goes into an empty
    // file as page 1, whatever its own number, which is why text-pages is asked for page 1.
    std::string problem = config.save(localText(folder.filePath("Config.ini"))) == 0
                              ? writePages(localText(folder.filePath("page.txf")), geometry, "",
                                           {{1, pages.records.begin()->second}})
                              : "the temporary folder cannot be written";
    if (!problem.empty()) return problem;
    QProcess textPages;
    textPages.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    textPages.start(QCoreApplication::applicationDirPath() + "/text-pages",
                    {"-C", folder.path(), "preview", "page.txf", "1", QFileInfo(qtText(preview)).absoluteFilePath()});
    // Waits without a time limit. A program that cannot start or that crashes is reported with
    // Qt's reason; its own messages already reach standard error through the forwarded channel.
    if (!textPages.waitForFinished(-1) || textPages.exitStatus() != QProcess::NormalExit)
        return "text-pages, which draws it, did not run: " + localText(textPages.errorString());
    return textPages.exitCode() == 0 ? "" : "text-pages could not draw it";
}

}  // namespace

std::string composeShownPages(const ShowOptions& show, const Settings& s, const IniFile& config, ShownPages& pages,
                              bool& optionWrong)
{
    // optionWrong is false for a display fault, true while the page and the options are checked,
    // and false again once composing itself fails.
    optionWrong = false;
    const bool colour = s.colourName == "COLOR";
    if (colour && s.textRows % 2 != 0)
        return "the colour display of entry " + std::to_string(s.displayType) + " has an odd number of rows (" +
               std::to_string(s.textRows) + "), not two planes";
    pages.display.geometry.chars = s.charactersPerRow;
    // A colour display splits its rows into two planes, so 4 rows give 2 per page; an odd count is
    // refused above.
    pages.display.geometry.rows = static_cast<int16_t>(colour ? s.textRows / 2 : s.textRows);
    pages.display.geometry.colour = colour;
    pages.display.language = s.language;
    const int limit = pageLimitOf(config);
    optionWrong = true;
    if (show.page > limit)
        return "--page " + std::to_string(show.page) + ": pages are numbered from 1 to " + std::to_string(limit) +
               " (Config.ini's [DisplaySettings] TextPag)";
    PageDescription description;
    std::string problem = describeFromOptions(show.composing, description);
    if (!problem.empty()) return problem;
    optionWrong = false;
    problem = composeNumberedPages({NumberedPage{show.page, description}}, pages.display, limit, pages.records);
    if (!problem.empty()) return problem;
    // Composing may flow rows on to later pages, so the range comes from the lowest and highest
    // keys composed.
    pages.first = pages.records.begin()->first;
    pages.last = pages.records.rbegin()->first;
    return "";
}

std::string printShownPages(const ShownPages& pages, bool json, const std::string& preview)
{
    const std::vector<NumberedPage> described = describedPages(pages);
    if (json) {
        std::fputs(jsonOfPages(described).c_str(), stdout);
    } else {
        for (const NumberedPage& page : described) {
            std::printf("page %d:\n", page.page);
            for (const std::string& row : page.description.rows) std::printf("  %s\n", row.c_str());
            if (!page.description.commandField.empty())
                std::printf("  command field: %s\n", page.description.commandField.c_str());
        }
    }
    return preview.empty() ? "" : previewFirstPage(pages, preview);
}

std::string writeShownPages(const ShownPages& pages, const std::string& path)
{
    std::string bytes;
    bool missing = false;
    // The current file is read first so that writePages keeps every other page; a failed read
    // returns before anything is written.
    const std::string problem = readPageFile(path, pages.display.geometry, true, bytes, missing);
    if (!problem.empty()) return problem;
    return writePages(path, pages.display.geometry, bytes, pages.records);
}
