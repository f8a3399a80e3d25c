#pragma once
// The editor's dialogs as windows: the open-file dialog of the toolkit and a
// titled message box, a warning with OK and Cancel.

#include "lumo/core/editor_dialogs.h"

class StandardDialogs : public EditorDialogs {
public:
    std::string openFileName(const OpenFileRequest& request) override;
    void titledMessageBox(const std::string& text, const std::string& title) override;
    bool okCancelWarning(const std::string& text, const std::string& title) override;
};
