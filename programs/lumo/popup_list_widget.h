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

// Replaces the items of a list, selects the first one and makes the list as
// wide as its longest entry.
void fillList(QListWidget& list, const std::vector<std::string>& items);
