#include "page_canvas_widget.h"

#include "lumo/core/slot_picture.h"
#include "led_preview.h"
#include "platform/display_charset.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace {

const QColor canvasColour(72, 72, 72);
const QColor displayColour(16, 16, 16);
const QColor frameColour(Qt::black);
const QColor labelColour(200, 200, 200);
const QColor cursorColour(Qt::white);
const QColor redLed(255, 40, 40);
const QColor greenLed(40, 235, 40);
const QColor yellowLed(255, 220, 0);

QColor ledColour(CellColour colour)
{
    switch (colour) {
    case CellColour::green: return greenLed;
    case CellColour::yellow: return yellowLed;
    default: return redLed;
    }
}

std::optional<CursorKey> cursorKey(int key)
{
    switch (key) {
    case Qt::Key_Up: return CursorKey::up;
    case Qt::Key_Down: return CursorKey::down;
    case Qt::Key_Left: return CursorKey::left;
    case Qt::Key_Right: return CursorKey::right;
    case Qt::Key_Insert: return CursorKey::insert;
    case Qt::Key_Delete: return CursorKey::del;
    default: return std::nullopt;
    }
}

// The character code of a key: Backspace, Enter and Escape by their key, other
// keys by the Latin-1 character they type, or with language 7 by the Greek
// letter they type; nothing for the rest.
std::optional<int> characterCode(const QKeyEvent& event, int16_t language)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return backspaceCode;
    case Qt::Key_Return:
    case Qt::Key_Enter: return enterCode;
    case Qt::Key_Escape: return escapeCode;
    default: break;
    }
    if (event.text().size() != 1) return std::nullopt;
    const int code = event.text().at(0).unicode();
    if (code <= 255) return code;
    if (std::optional<unsigned char> greek = typedGreekByte(static_cast<char32_t>(code), language)) return *greek;
    return std::nullopt;
}

QRect frameRect(const PixelRect& frame)
{
    return QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom));
}

}  // namespace

PageCanvasWidget::PageCanvasWidget(EditorCore& core, QWidget* parent)
    : QWidget(parent), core_(core), font_("DejaVu Sans Mono", 12)
{
    font_.setStyleHint(QFont::TypeWriter);
    font_.setFixedPitch(true);
    font_.setBold(true);
    setFocusPolicy(Qt::ClickFocus);
    const QFontMetrics metrics(font_);
    setFixedSize(52 * metrics.horizontalAdvance('A'), 25 * metrics.height());
}

void PageCanvasWidget::relayout()
{
    const QFontMetrics metrics(font_);
    const EditorSettings& settings = core_.settings;
    layout_ = canvasLayout(metrics.horizontalAdvance('A'), metrics.height(), width(), height(), settings.chars,
                           settings.rows);
    core_.canvas.resetLayout(layout_.pagesShown);
    update();
    emit stateChanged();
}

void PageCanvasWidget::setLedPreview(bool on)
{
    ledPreview_ = on;
    update();
}

void PageCanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), canvasColour);
    painter.setFont(font_);
    for (int slot = 0; slot < layout_.pagesShown; ++slot) paintSlot(painter, slot);
    const PageEditor& canvas = core_.canvas;
    if (canvas.state() == CanvasState::editing) {
        const PixelPoint cell = cellOrigin(layout_, canvas.edit.currentSlot, canvas.field(), canvas.edit.cursor);
        if (ledPreview_ && canvas.field() == CanvasField::textArea)
            painter.fillRect(ledCursor(layout_, canvas.edit.currentSlot, canvas.edit.cursor), cursorColour);
        else
            painter.fillRect(cell.x, cell.y, 2, layout_.cellHeight, cursorColour);
    }
}

void PageCanvasWidget::paintSlot(QPainter& painter, int slot)
{
    const PageEditor& canvas = core_.canvas;
    const PageGeometry geometry = pageGeometry(core_.settings);
    for (CanvasField field : {CanvasField::textArea, CanvasField::commandField}) {
        const QRect frame = frameRect(fieldFrame(layout_, slot, field));
        painter.fillRect(frame, displayColour);
        painter.setPen(QPen(frameColour, 2));
        painter.drawRect(frame);
    }
    const std::string& text = canvas.shownText(slot);
    if (ledPreview_) {
        const QImage dots = pageDots(core_.settings, text, canvas.shownCommand(slot));
        drawLeds(painter, ledArea(layout_, slot, dots.size()), dots);
    } else {
        for (int index = 0; index < pageLength(geometry); ++index) {
            const PageCell cell = pageCell(text, geometry, index);
            if (cell.colour != CellColour::blank)
                drawCharacter(painter, cellOrigin(layout_, slot, CanvasField::textArea, index + 1), cell.code,
                              ledColour(cell.colour));
        }
    }
    const std::string& command = canvas.shownCommand(slot);
    for (int position = 1; position <= commandFieldLength; ++position)
        drawCharacter(painter, cellOrigin(layout_, slot, CanvasField::commandField, position),
                      static_cast<unsigned char>(command[static_cast<size_t>(position - 1)]), redLed);
    const PixelPoint label = slotLabelOrigin(layout_, slot);
    painter.setPen(labelColour);
    painter.drawText(label.x, label.y + QFontMetrics(font_).ascent(),
                     QString::fromStdString(slotLabel(canvas.view.firstPage + slot)));
}

void PageCanvasWidget::drawCharacter(QPainter& painter, PixelPoint cell, unsigned char code, const QColor& colour)
{
    const char32_t character = displayCharacter(code, core_.settings.language);
    painter.setPen(colour);
    painter.drawText(cell.x, cell.y + QFontMetrics(font_).ascent(), QString::fromUcs4(&character, 1));
}

void PageCanvasWidget::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    const QPoint at = event->position().toPoint();
    const std::optional<CanvasHit> hit = canvasHit(layout_, at.x(), at.y());
    if (hit && core_.canvas.startEditing(*hit)) {
        update();
        emit stateChanged();
    }
}

void PageCanvasWidget::keyPressEvent(QKeyEvent* event)
{
    const CanvasState before = core_.canvas.state();
    if (std::optional<CursorKey> key = cursorKey(event->key()))
        core_.canvas.keyDown(*key);
    else if (std::optional<int> code = characterCode(*event, core_.settings.language))
        core_.canvas.keyPress(*code);
    else {
        QWidget::keyPressEvent(event);
        return;
    }
    update();
    if (core_.canvas.state() != before) emit stateChanged();
}

bool PageCanvasWidget::focusNextPrevChild(bool next)
{
    // Tab is no key of the page: while editing, the focus stays on the canvas.
    return core_.canvas.state() == CanvasState::editing ? false : QWidget::focusNextPrevChild(next);
}
