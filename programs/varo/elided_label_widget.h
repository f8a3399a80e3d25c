#pragma once
// A caption of a path or a device that may be longer than its place: what
// does not fit is cut in the middle ("/dev/serial/by-id/usb-F…-port0"), so that
// both ends stay, and the whole text is the tooltip, before the label's hint
// if it has one. text() is the whole text.

#include <QLabel>

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& objectName, QWidget* parent = nullptr);

    // The text as painted at the label's width.
    QString shownText() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // The tooltip when the whole text is shown.
    void setHint(const QString& hint) { hint_ = hint; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString hint_;
};
