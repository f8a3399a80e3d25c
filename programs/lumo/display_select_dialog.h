#pragma once
// The Display Select window: geometry, colour type and paths of the editor.
// It blocks the main window while shown; "OK" takes valid fields into the
// settings and reports accepted(), "CANCEL" changes nothing.

#include "lumo/core/display_selection.h"
#include "lumo/core/editor_core.h"

#include <QDialog>

class ClickableField;
class QGridLayout;
class QLineEdit;
class QScrollBar;

class DisplaySelectDialog : public QDialog {
    Q_OBJECT
public:
    DisplaySelectDialog(EditorCore& core, QWidget* parent);

    // Fills the fields from the settings and shows the window in front.
    void openWindow();

private:
    QLineEdit* addNumberField(QGridLayout* grid, int row, const QString& caption, const char* name, int low,
                              int high, QScrollBar*& scrollBar);
    ClickableField* addPathField(QGridLayout* grid, int row, const QString& caption, const char* name);
    DisplaySelectFields fields() const;
    void ok();

    EditorCore& core_;
    QLineEdit* charsField_;
    QLineEdit* rowsField_;
    QLineEdit* maxPagesField_;
    QLineEdit* maxGraphicsField_;
    QScrollBar* charsScrollBar_ = nullptr;
    QScrollBar* rowsScrollBar_ = nullptr;
    QScrollBar* maxPagesScrollBar_ = nullptr;
    QScrollBar* maxGraphicsScrollBar_ = nullptr;
    ClickableField* displayTypeField_;
    ClickableField* textFileField_;
    ClickableField* graphicFileField_;
    ClickableField* scheduleFileField_;
    ClickableField* functionFileField_;
    ClickableField* helpFileField_;
};
