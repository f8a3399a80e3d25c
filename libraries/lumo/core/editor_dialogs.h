#pragma once
// The dialogs the editor needs beyond the host's message and input boxes: the
// open-file dialog, a message box with a title, a warning to confirm and the
// questions when another program wrote the page or the schedule being saved.

#include <string>

struct OpenFileRequest {
    std::string filter;            // pairs of "name|pattern", joined with "|"
    std::string defaultExtension;  // "*.sch": added to a name typed without one
    std::string fileName;          // what the file name field starts with
};

// What to do with a page another program wrote since the editor read it.
enum class ConflictAnswer {
    keepMine,    // write the page as edited here
    takeTheirs,  // drop the edit: the page as the file now holds it
    cancel,      // write nothing and go on editing
};

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // The chosen file name; "" when the dialog was cancelled.
    virtual std::string openFileName(const OpenFileRequest& request) = 0;

    // A message box with the title and an OK button.
    virtual void titledMessageBox(const std::string& text, const std::string& title) = 0;

    // A message box with the title, the exclamation icon and the buttons OK and
    // Cancel; true when OK was chosen.
    virtual bool okCancelWarning(const std::string& text, const std::string& title) = 0;

    // Page of the file at path was written by another program while it was
    // edited here: which of the two to keep. Dialogs that cannot ask write
    // nothing over it.
    virtual ConflictAnswer pageConflict(int /*page*/, const std::string& /*path*/) { return ConflictAnswer::cancel; }

    // The same for the schedule file at path, written by another program
    // while its rows were edited in the Timer panel.
    virtual ConflictAnswer scheduleConflict(const std::string& /*path*/) { return ConflictAnswer::cancel; }
};
