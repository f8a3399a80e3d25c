/*
 * Draws the StatusPanel's rows as a fixed grid of monospaced character cells and repaints whenever
 * the panel calls onChange. A left click emits clicked, which its owner uses to clear the panel.
 * The size policy is fixed, so the widget always takes the grid size plus a margin on each side,
 * and the font's cell size sets the space it needs.
 */
#include "varo/shell/status_panel_widget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kMargin = 4;
}

StatusPanelWidget::StatusPanelWidget(StatusPanel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel), font_("DejaVu Sans Mono", 10)
{
    setObjectName("Picture1");
    font_.setStyleHint(QFont::Monospace);
    font_.setFixedPitch(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The panel keeps this callback, so every change to the panel schedules a repaint of this
    // widget.
    panel_.onChange = [this] { update(); };
}

QSize StatusPanelWidget::cellSize() const
{
    QFontMetrics metrics(font_);
    // The width of 'M' sets the cell width; in a fixed-pitch font every glyph has the same
    // advance.
    return {metrics.horizontalAdvance('M'), metrics.height()};
}

QSize StatusPanelWidget::sizeHint() const
{
    QSize cell = cellSize();
    // For example, 7 x 14 pixel cells give 7 * 77 + 8 by 14 * 9 + 8 pixels.
    return {cell.width() * StatusPanel::kColumns + 2 * kMargin, cell.height() * StatusPanel::kRows + 2 * kMargin};
}

void StatusPanelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    QFontMetrics metrics(font_);
    QSize cell = cellSize();
    for (int row = 0; row < StatusPanel::kRows; ++row) {
        // Text is drawn from its baseline, so each row's top edge is moved down by the font's
        // ascent.
        int baseline = kMargin + row * cell.height() + metrics.ascent();
        const std::string& text = panel_.row(row);
        for (int column = 0; column < StatusPanel::kColumns; ++column) {
            // Blank cells are skipped because the white fill already covers them. Each row string
            // is indexed up to kColumns characters.
            if (text[column] == ' ') continue;
            painter.drawText(kMargin + column * cell.width(), baseline, QString(QChar::fromLatin1(text[column])));
        }
    }
}

void StatusPanelWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit clicked();
}
