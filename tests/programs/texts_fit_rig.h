#pragma once
// Whether a window shows every caption whole: the texts of its labels,
// buttons and group boxes against the room their widgets have. A label that
// cuts a path in its middle on purpose (its whole text the tooltip) passes.
// cutAtBothSizes tries a window at its own size and on a 1366 x 768 screen.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QWidget>
#include <QTest>

#include <algorithm>

// A caption as it is painted: without the mnemonic's ampersand, as plain text.
inline QString paintedText(const QString& text, bool richText)
{
    QString plain = richText ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return plain.replace(QRegularExpression("&(.)"), "\\1");
}

// The width the longest line of text needs in widget's font.
inline int textWidth(const QWidget& widget, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, widget.fontMetrics().horizontalAdvance(line));
    return widest;
}

// "name: text (needs N px, has M)" for a caption that is cut, "" for one that is whole.
inline QString cutCaption(QWidget& widget)
{
    int needed = 0, room = widget.width();
    QString text;
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->text().isEmpty()) return {};
        const bool richText = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        text = paintedText(label->text(), richText);
        if (label->metaObject()->className() == QByteArray("ElidedLabel")) {
            label->grab();  // painted: the tooltip follows what fits
            if (label->toolTip().startsWith(label->text())) return {};
        }
        const int margins = 2 * label->margin() + std::max(label->indent(), 0);
        room = label->contentsRect().width() - margins;
        if (label->wordWrap()) {
            needed = label->heightForWidth(label->width());
            room = label->height();
            if (needed <= room) return {};
        } else {
            needed = textWidth(widget, text);
        }
    } else if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
        text = paintedText(box->title(), false);
        if (text.isEmpty()) return {};
        needed = textWidth(widget, text) + (box->isCheckable() ? widget.style()->pixelMetric(QStyle::PM_IndicatorWidth) : 0);
    } else if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget)) {
        text = paintedText(static_cast<QAbstractButton&>(widget).text(), false);
        if (text.isEmpty()) return {};
        needed = widget.sizeHint().width();
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        text = paintedText(button->text(), false);
        if (text.isEmpty()) return {};
        const int margin = widget.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        needed = textWidth(widget, text) + margin + icon;
    } else {
        return {};
    }
    if (needed <= room) return {};
    const QString name = widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
    return QString("%1: \"%2\" (needs %3 px, has %4)").arg(name, text).arg(needed).arg(room);
}

// The cut captions of window's visible widgets, and those reaching out of it.
inline QStringList cutCaptions(QWidget& window)
{
    QStringList cut;
    const QRect inside = window.rect();
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->objectName().startsWith("qt_")) continue;
        const QString problem = cutCaption(*widget);
        if (!problem.isEmpty()) cut << problem;
        else if (!inside.contains(QRect(widget->mapTo(&window, QPoint()), widget->size())) &&
                 !qobject_cast<QWidget*>(widget->parent())->objectName().startsWith("qt_") &&
                 (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)))
            cut << QString("%1: out of the window").arg(widget->objectName());
    }
    return cut;
}

// The room a window has on a 1366 x 768 screen, below the title bar and beside a panel.
inline const QSize kSmallScreen(1366, 700);

// The captions cut in window at its own size and, when it is larger, on the small screen.
inline QStringList cutAtBothSizes(QWidget& window, const char* name)
{
    QStringList cut;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("%s does not show", name);
    for (const QSize& size : {window.size(), window.size().boundedTo(kSmallScreen), kSmallScreen}) {
        window.resize(size.expandedTo(window.minimumSizeHint()));
        QCoreApplication::processEvents();
        for (const QString& problem : cutCaptions(window))
            cut << QString("%1 at %2x%3: %4").arg(name).arg(window.width()).arg(window.height()).arg(problem);
        if (window.width() > kSmallScreen.width())
            cut << QString("%1 is %2 wide").arg(name).arg(window.width());
    }
    window.hide();
    cut.removeDuplicates();
    return cut;
}
