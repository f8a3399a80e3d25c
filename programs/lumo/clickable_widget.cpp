/*
 * Turns left-button presses on labels and line fields, left double-clicks on fields and Space on
 * read-only fields into clicked and doubleClicked signals, after the base class has handled each
 * event.
 */
#include "clickable_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

void ClickableField::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

void ClickableField::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is skipped, so holding Space gives one click; a writable field still takes Space
    // as text.
    if (isReadOnly() && event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ClickableField::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}
