#pragma once
// A list shown on request that hides itself again on Escape or when it loses
// the focus.

#include <QListWidget>

#include <string>
#include <vector>

class PopupList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    // Shows the list in front and gives it the focus.
    void popUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Replaces the items of a list and selects the first one. The list is as wide
// as its longest entry up to maxListCharacters characters; longer entries
// scroll sideways, an entry longer than maxItemCharacters is cut with "…", and
// each entry's tooltip holds it whole (up to maxTooltipCharacters). No file
// content makes the list, nor its window, wider.
constexpr int maxListCharacters = 48;
constexpr int maxItemCharacters = 200;
constexpr int maxTooltipCharacters = 2000;
void fillList(QListWidget& list, const std::vector<std::string>& items);
