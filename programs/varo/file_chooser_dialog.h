#pragma once
// The open-file dialog of the file buttons, on Qt's file dialog.

#include "varo/shell/file_choice.h"

class FileChooserDialog : public FileChooser {
public:
    std::optional<std::string> chooseFile(const std::vector<FileFilter>& filters, const std::string& defaultExtension,
                                          const std::string& currentPath) override;
};
