#pragma once
// Controls that report clicks: labels that act when clicked, text fields that
// act when clicked or double-clicked (a read-only one also on Space).

#include <QLabel>
#include <QLineEdit>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class ClickableField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Space on a read-only field is a click: the keyboard's way to switch it.
    void keyPressEvent(QKeyEvent* event) override;
};
