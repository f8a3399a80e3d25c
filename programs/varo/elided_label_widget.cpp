#include "elided_label_widget.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kShortestWidthInCharacters = 12;
}

ElidedLabel::ElidedLabel(const QString& objectName, QWidget* parent) : QLabel(parent)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
}

QSize ElidedLabel::sizeHint() const
{
    // No wider than its shortest: a long text widens no window; the layout
    // gives it the room there is.
    return minimumSizeHint().expandedTo(minimumSize());
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width() - 2 * margin());
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    const int shortest = fontMetrics().averageCharWidth() * kShortestWidthInCharacters;
    return {std::min(whole.width(), shortest + frameWidth() * 2), whole.height()};
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QString shown = shownText();
    // The whole text as the tooltip whenever a part of it is cut at this width.
    if (shown == text())
        setToolTip(hint_);
    else
        setToolTip(hint_.isEmpty() ? text() : text() + "\n" + hint_);
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
                     static_cast<int>(alignment()), shown);
}
