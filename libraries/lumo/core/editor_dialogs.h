#pragma once
// The dialogs the editor needs beyond the host's message and input boxes: the
// open-file dialog, a message box with a title and a warning to confirm.

#include <string>

struct OpenFileRequest {
    std::string filter;            // pairs of "name|pattern", joined with "|"
    std::string defaultExtension;  // "*.sch": added to a name typed without one
    std::string fileName;          // what the file name field starts with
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
};
