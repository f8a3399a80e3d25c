#pragma once
// Choosing the text page file, the graphic page file and the schedule file:
// each button hands its filter list to the open-file dialog and, when a file is
// chosen, the path becomes its setting and is shown in its caption.

#include "varo/core/varo_core.h"
#include "varo/core/window_fields.h"

#include <optional>
#include <string>
#include <vector>

// One description and pattern pair of a filter list.
struct FileFilter {
    std::string description;
    std::string pattern;
};

// "Text File(*.txf) |*.txf |All Files(*.*)|*.*": the pairs separated by "|",
// taken as written, blanks included. A description without a pattern is left out.
std::vector<FileFilter> parseFilterList(const std::string& filterList);

// The open-file dialog.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file's full path, the first filter selected; nothing when the
    // dialog was cancelled or failed. The dialog starts in the folder of
    // currentPath and adds defaultExtension to a name typed without one.
    virtual std::optional<std::string> chooseFile(const std::vector<FileFilter>& filters,
                                                  const std::string& defaultExtension,
                                                  const std::string& currentPath) = 0;
};

enum class DataFile {
    Text,      // "Text File": textPath, textFileCaption
    Graphic,   // "Graphic File": graphicPath, graphicFileCaption
    Schedule,  // "Scheduling file": schedulePath, scheduleFileCaption
};

// The file button: a cancelled or failing dialog changes nothing and shows
// nothing. While a session runs the dialog does not open.
void chooseDataFile(VaroCore& core, MainWindowFields& fields, FileChooser& chooser, DataFile file);
