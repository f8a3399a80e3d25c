#pragma once
// Paints the StatusPanel grid in a fixed-pitch font: 77 x 9 cells at any window size.

#include "varo/link/status_panel.h"

#include <QFont>
#include <QWidget>

class StatusPanelWidget : public QWidget {
    Q_OBJECT
public:
    StatusPanelWidget(StatusPanel& panel, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Width and height of one character cell in pixels.
    QSize cellSize() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    StatusPanel& panel_;
    QFont font_;
};
