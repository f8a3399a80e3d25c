#pragma once
// "Find" (Ctrl+F) and "Replace" (Ctrl+H): a text looked for in the text areas
// of every page, the matches listed as "page N, row R" (Enter or a double
// click shows the page), F3 going on to the next one, and "Replace All" as one
// undo step. Escape closes it.

#include "lumo/core/editor_core.h"
#include "lumo/core/page_search.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TextPageHistory;

class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(EditorCore& core, TextPageHistory& history, QWidget* parent);

    // Shows the dialog, the replace field too when replacing, the focus in the find field.
    void openFor(bool replacing);

    void setFindText(const QString& text);
    void setReplacement(const QString& text);

    // Every match of the find field, listed; the first shown.
    void findAll();
    // The match after the one shown last (the first after the last), found
    // again when the pages changed.
    void findNext();
    // Every match replaced, one undo step; refused while a page is edited.
    void replaceAll();

    const std::vector<PageMatch>& matches() const { return matches_; }

signals:
    // The page of a match is to be shown.
    void pageWanted(int page);

private:
    void showMatch(int index);

    EditorCore& core_;
    TextPageHistory& history_;
    QLineEdit* findField_;
    QLabel* replaceLabel_;
    QLineEdit* replaceField_;
    QPushButton* replaceAllButton_;
    QListWidget* results_;
    QLabel* status_;
    std::vector<PageMatch> matches_;
    int shown_ = -1;
};
