/*
 * Paints the StatusPanel's rows as a grid of character cells, each as wide as an 'M' and as tall
 * as a line of the font, starting kMargin pixels in from the top left. The constructor hooks the
 * panel's onChange so that a changed row repaints only its own band, and the destructor unhooks
 * it. paintEvent leaves out rows outside the region asked for and blank cells, and a left click
 * emits clicked.
 */
#include "status_panel_widget.h"

#include "varo/core/control_names.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
// Pixels between the widget's edge and the grid on every side, so sizeHint adds it twice to each
// dimension.
constexpr int kMargin = 4;
}

StatusPanelWidget::StatusPanelWidget(StatusPanel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel), font_("DejaVu Sans Mono", 10)
{
    setObjectName(maincontrol::statusPanel);
    // The style hint and fixed pitch let Qt pick another monospace font when DejaVu Sans Mono is
    // missing, so that every cell stays the same width.
    font_.setStyleHint(QFont::Monospace);
    font_.setFixedPitch(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A session writes a row at a time (the answer counter every 10 ms): only
    // that row is painted again.
    panel_.onChange = [this](int row) {
        // A negative row stands for the whole panel; otherwise the band from the first to the last
        // cell of that row is repainted.
        if (row < 0)
            update();
        else
            update(cellRect(0, row).united(cellRect(StatusPanel::kColumns - 1, row)));
    };
}

// The panel outlives the window.
StatusPanelWidget::~StatusPanelWidget()
{
    // Cleared because the panel outlives this widget, and the lambda captures this.
    panel_.onChange = nullptr;
}

QSize StatusPanelWidget::cellSize() const
{
    QFontMetrics metrics(font_);
    // The width of 'M' serves as the width of every cell because the font is fixed-pitch.
    return {metrics.horizontalAdvance('M'), metrics.height()};
}

QRect StatusPanelWidget::cellRect(int column, int row) const
{
    QSize cell = cellSize();
    // With 8 x 16 cells, column 2 of row 1 is the rectangle at (4 + 16, 4 + 16), 8 wide and 16
    // high.
    return {kMargin + column * cell.width(), kMargin + row * cell.height(), cell.width(), cell.height()};
}

QSize StatusPanelWidget::sizeHint() const
{
    QSize cell = cellSize();
    // With 8 x 16 cells, the width is 8 * kColumns + 8 and the height is 16 * kRows + 8.
    return {cell.width() * StatusPanel::kColumns + 2 * kMargin, cell.height() * StatusPanel::kRows + 2 * kMargin};
}

void StatusPanelWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font_);
    painter.setPen(Qt::black);
    QFontMetrics metrics(font_);
    for (int row = 0; row < StatusPanel::kRows; ++row) {
        const std::string& text = panel_.row(row);
        // Rows whose band misses the region to repaint are skipped, which is what keeps the answer
        // counter's frequent updates cheap.
        if (!event->rect().intersects(cellRect(0, row).united(cellRect(StatusPanel::kColumns - 1, row)))) continue;
        for (int column = 0; column < StatusPanel::kColumns; ++column) {
            // Spaces are not drawn, since the background has already been filled white.
            if (text[column] == ' ') continue;
            QRect cell = cellRect(column, row);
            // drawText takes a baseline, so the top of the cell is moved down by the font's
            // ascent.
            painter.drawText(cell.left(), cell.top() + metrics.ascent(), QString(QChar::fromLatin1(text[column])));
        }
    }
}

void StatusPanelWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit clicked();
}
