#pragma once
// Paints the StatusPanel grid in a fixed-pitch font: 77 x 9 cells at any window
// size, from the top left corner of a panel that may be wider.

#include "varo/core/status_panel.h"

#include <QFont>
#include <QWidget>

class StatusPanelWidget : public QWidget {
    Q_OBJECT
public:
    StatusPanelWidget(StatusPanel& panel, QWidget* parent = nullptr);
    ~StatusPanelWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Width and height of one character cell in pixels.
    QSize cellSize() const;
    // Where the cell of column and row (from 0) is painted.
    QRect cellRect(int column, int row) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    StatusPanel& panel_;
    QFont font_;
};
