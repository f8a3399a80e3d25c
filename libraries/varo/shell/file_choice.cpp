/*
 * Maps each DataFile to its filter list, default extension, setting and caption through a table of
 * member pointers. chooseDataFile opens the chooser with the parsed filters and, when a file is
 * chosen, writes the path into the setting and into the caption.
 */
#include "varo/shell/file_choice.h"

#include <array>

namespace {

struct DataFileChoice {
    const char* filterList;
    const char* defaultExtension;
    std::string Settings::*path;
    std::string MainWindowFields::*caption;
};

// In the order of DataFile.
const std::array<DataFileChoice, 3> kChoices{{
    {"Text File(*.txf) |*.txf |Old Text File(*.img) |*.img|All Files(*.*)|*.*", "txf", &Settings::textPath,
     &MainWindowFields::textFileCaption},
    {"Graphic File(*.rdr) |*.rdr |Old Graphic File(*.img) |*.img|All Files(*.*)|*.*", "rdr", &Settings::graphicPath,
     &MainWindowFields::graphicFileCaption},
    {"Sched. File(*.sch) |*.sch |Old Sched. File(*.img) |*.img|All Files(*.*)|*.*", "sch", &Settings::schedulePath,
     &MainWindowFields::scheduleFileCaption},
}};

}  // namespace

std::vector<FileFilter> parseFilterList(const std::string& filterList)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at every '|', blanks kept; the text after the last bar is the final part, so "a|b|c"
    // gives three parts.
    for (size_t bar = filterList.find('|'); bar != std::string::npos; bar = filterList.find('|', start)) {
        parts.push_back(filterList.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(filterList.substr(start));
    std::vector<FileFilter> filters;
    // Parts pair up as description and pattern; with an odd count the last description is dropped,
    // so three parts give one filter.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

void chooseDataFile(VaroCore& core, MainWindowFields& fields, FileChooser& chooser, DataFile file)
{
    // A running session reads or writes the file: it stays the same until the end.
    if (core.session.sessionRunning) return;
    // The index relies on kChoices following DataFile's order.
    const DataFileChoice& choice = kChoices[static_cast<size_t>(file)];
    std::string& path = core.settings.*choice.path;
    auto chosen = chooser.chooseFile(parseFilterList(choice.filterList), choice.defaultExtension, path);
    if (!chosen) return;
    path = *chosen;
    fields.*choice.caption = " " + path;
}
