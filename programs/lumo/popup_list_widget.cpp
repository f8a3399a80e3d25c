#include "popup_list_widget.h"

#include <QKeyEvent>
#include <QScrollBar>

void PopupList::popUp()
{
    show();
    raise();
    setFocus();
}

void PopupList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        QListWidget::keyPressEvent(event);
}

void PopupList::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    hide();
}

void fillList(QListWidget& list, const std::vector<std::string>& items)
{
    list.clear();
    for (const std::string& item : items)
        list.addItem(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
    list.setCurrentRow(0);
    // Room for the longest entry and for the scroll bar a long list shows.
    list.setFixedWidth(list.sizeHintForColumn(0) + 2 * list.frameWidth() +
                       list.verticalScrollBar()->sizeHint().width() + list.spacing() * 2);
}
