#pragma once
// The editor's dialogs as windows: the open-file dialog of the toolkit and a
// titled message box, a warning with OK and Cancel, the question of a page or
// a schedule another program wrote.

#include "lumo/core/editor_dialogs.h"

#include <QCoreApplication>

class StandardDialogs : public EditorDialogs {
    Q_DECLARE_TR_FUNCTIONS(StandardDialogs)
public:
    std::string openFileName(const OpenFileRequest& request) override;
    void titledMessageBox(const std::string& text, const std::string& title) override;
    bool okCancelWarning(const std::string& text, const std::string& title) override;
    ConflictAnswer pageConflict(int page, const std::string& path) override;
    ConflictAnswer scheduleConflict(const std::string& path) override;
};
