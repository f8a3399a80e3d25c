#pragma once
// A caption that reacts to a click, as the main window's value captions do,
// and to Space or Enter when it has the keyboard focus (Tab reaches it like a
// button; a focus frame shows where it is).

#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    ClickableLabel(const QString& objectName, const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
