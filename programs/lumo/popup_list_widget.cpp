/*
 * PopupList shows itself in front on request and hides again on Escape or when focus leaves it.
 * fillList fills any list widget with entries cut to a fixed length and fixes its width, so long
 * entries cannot widen the list or its window.
 */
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
    // The base handler runs first; the list then hides whatever takes the focus.
    QListWidget::focusOutEvent(event);
    hide();
}

namespace {

QString cutText(const std::string& text, int most)
{
    // Bytes are read as Latin-1 and cut at most characters: a 250-byte entry with most 200 shows
    // 200 characters and "…", while an entry of exactly 200 shows whole.
    const QString shown = QString::fromLatin1(text.data(), std::min<qsizetype>(most, static_cast<qsizetype>(text.size())));
    return static_cast<qsizetype>(text.size()) > most ? shown + QChar(0x2026) : shown;
}

}  // namespace

void fillList(QListWidget& list, const std::vector<std::string>& items)
{
    list.clear();
    for (const std::string& item : items) {
        auto* entry = new QListWidgetItem(cutText(item, maxItemCharacters), &list);
        entry->setToolTip(cutText(item, maxTooltipCharacters));
    }
    list.setCurrentRow(0);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list.setTextElideMode(Qt::ElideNone);  // a long entry scrolls: its start stays readable
    // Room for the longest entry and for the scroll bar a long list shows.
    const int most = maxListCharacters * list.fontMetrics().horizontalAdvance('M');
    // The width is the widest entry capped at 48 'M' widths, plus both frame edges, a vertical
    // scroll bar's width and spacing on both sides.
    list.setFixedWidth(std::min(list.sizeHintForColumn(0), most) + 2 * list.frameWidth() +
                       list.verticalScrollBar()->sizeHint().width() + list.spacing() * 2);
}
