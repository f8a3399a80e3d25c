/*
 * Shows the pages of the editor core in slots and edits them by mouse and keyboard. Painting reads
 * the PageEditor in core_ through the layout_ that relayout computes. Clicks and keys change that
 * editor, and the widget then repaints. It emits stateChanged when the editing state or the edited
 * page changes and pagesScrolled when the first page shown moves. Otherwise it emits
 * workingCopyEdited with the working copy from before the change and a name for it. The clipboard
 * carries cells both as plain text and in a format of lumo's own that keeps each cell's colour.
 */
#include "page_canvas_widget.h"

#include "lumo/core/page_clipboard.h"
#include "lumo/core/slot_picture.h"
#include "led_preview.h"
#include "platform/display_charset.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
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
const QColor selectionColour(255, 255, 255, 90);
const QColor redLed(255, 40, 40);
const QColor greenLed(40, 235, 40);
const QColor yellowLed(255, 220, 0);

QColor ledColour(CellColour colour)
{
    switch (colour) {
    case CellColour::green: return greenLed;
    case CellColour::yellow: return yellowLed;
    // Every colour but green and yellow draws red; paintSlot skips blank cells before asking.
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
    // Only a single typed character counts; longer or empty text gives nothing.
    if (event.text().size() != 1) return std::nullopt;
    const int code = event.text().at(0).unicode();
    if (code <= 255) return code;
    if (std::optional<unsigned char> greek = typedGreekByte(static_cast<char32_t>(code), language)) return *greek;
    return std::nullopt;
}

// The clipboard's format inside lumo: each cell's character, then its colour.
const QString cellsMimeType = QStringLiteral("application/x-lumo-cells");

QByteArray cellsData(const ClipCells& cells)
{
    QByteArray data(cells.codes.data(), static_cast<qsizetype>(cells.codes.size()));
    // The codes "AB" in two colours make four bytes: A, B, then '0' plus each colour's value.
    for (CellColour colour : cells.colours) data.append(static_cast<char>('0' + static_cast<int>(colour)));
    return data;
}

ClipCells cellsOfData(const QByteArray& data)
{
    // The first half of the bytes are codes and the second half colours; an odd last byte is
    // dropped, and each colour digit is held to 0–3, so any bytes give a valid colour.
    const qsizetype count = data.size() / 2;
    ClipCells cells{data.left(count).toStdString(), {}};
    for (qsizetype i = count; i < 2 * count; ++i)
        cells.colours.push_back(static_cast<CellColour>(std::clamp(data[i] - '0', 0, 3)));
    return cells;
}

QRect frameRect(const PixelRect& frame)
{
    // A QRect built from two points counts both corners in, so right and bottom are inclusive.
    return QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom));
}

}  // namespace

PageCanvasWidget::PageCanvasWidget(EditorCore& core, QWidget* parent)
    : QWidget(parent), core_(core), font_("DejaVu Sans Mono", 12)
{
    font_.setStyleHint(QFont::TypeWriter);
    font_.setFixedPitch(true);
    font_.setBold(true);
    setFocusPolicy(Qt::StrongFocus);
    const QFontMetrics metrics(font_);
    // The size is fixed at 52 characters by 25 lines of the bold monospace font.
    setFixedSize(52 * metrics.horizontalAdvance('A'), 25 * metrics.height());
}

void PageCanvasWidget::relayout()
{
    const QFontMetrics metrics(font_);
    const EditorSettings& settings = core_.settings;
    layout_ = canvasLayout(metrics.horizontalAdvance('A'), metrics.height(), width(), height(), settings.chars,
                           settings.rows);
    // The page editor is told how many pages the new layout shows.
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
    // Slots are painted first, so the cursor and the selection lie over them.
    for (int slot = 0; slot < layout_.pagesShown; ++slot) paintSlot(painter, slot);
    const PageEditor& canvas = core_.canvas;
    if (canvas.state() == CanvasState::editing) {
        const PixelPoint cell = cellOrigin(layout_, canvas.edit.currentSlot, canvas.field(), canvas.edit.cursor);
        // In LED preview the text area's cursor sits among the dots; the command field is never
        // drawn as dots, so its cursor stays on the character cell.
        if (ledPreview_ && canvas.field() == CanvasField::textArea)
            painter.fillRect(ledCursor(layout_, canvas.edit.currentSlot, canvas.edit.cursor), cursorColour);
        else
            painter.fillRect(cell.x, cell.y, 2, layout_.cellHeight, cursorColour);
        paintSelection(painter);
    }
}

void PageCanvasWidget::paintSelection(QPainter& painter)
{
    const PageEditor& canvas = core_.canvas;
    // An anchor of 0 means no selection; positions count from 1.
    if (canvas.edit.anchor == 0) return;
    const CellSpan span = selectedSpan(canvas);
    for (int position = span.first; position <= span.last; ++position) {
        const PixelPoint cell = cellOrigin(layout_, canvas.edit.currentSlot, canvas.field(), position);
        painter.fillRect(cell.x, cell.y, layout_.cellWidth, layout_.cellHeight, selectionColour);
    }
}

void PageCanvasWidget::paintSlot(QPainter& painter, int slot)
{
    const PageEditor& canvas = core_.canvas;
    const PageGeometry geometry = pageGeometry(core_.settings);
    // Both field frames are filled and outlined before any character is drawn over them.
    for (CanvasField field : {CanvasField::textArea, CanvasField::commandField}) {
        const QRect frame = frameRect(fieldFrame(layout_, slot, field));
        painter.fillRect(frame, displayColour);
        painter.setPen(QPen(frameColour, 2));
        painter.drawRect(frame);
    }
    const std::string& text = canvas.shownText(slot);
    if (ledPreview_) {
        // With the preview on, the whole text area is one image of dots; otherwise each cell that
        // is not blank is drawn as a character in its LED colour.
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
    // The command field is drawn cell by cell, so the shown command must hold at least
    // commandFieldLength bytes.
    for (int position = 1; position <= commandFieldLength; ++position)
        drawCharacter(painter, cellOrigin(layout_, slot, CanvasField::commandField, position),
                      static_cast<unsigned char>(command[static_cast<size_t>(position - 1)]), redLed);
    const PixelPoint label = slotLabelOrigin(layout_, slot);
    painter.setPen(labelColour);
    // drawText takes the baseline, so the ascent is added to the top of the label.
    painter.drawText(label.x, label.y + QFontMetrics(font_).ascent(),
                     QString::fromStdString(slotLabel(canvas.view.firstPage + slot)));
}

void PageCanvasWidget::drawCharacter(QPainter& painter, PixelPoint cell, unsigned char code, const QColor& colour)
{
    // The byte is drawn as the character it stands for in the display's character set for the
    // language.
    const char32_t character = displayCharacter(code, core_.settings.language);
    painter.setPen(colour);
    painter.drawText(cell.x, cell.y + QFontMetrics(font_).ascent(), QString::fromUcs4(&character, 1));
}

void PageCanvasWidget::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    const QPoint at = event->position().toPoint();
    const std::optional<CanvasHit> hit = canvasHit(layout_, at.x(), at.y());
    // A click outside every field, or one that startEditing refuses, changes nothing but the
    // focus.
    if (hit && core_.canvas.startEditing(*hit)) {
        update();
        emit stateChanged();
    }
}

void PageCanvasWidget::keyPressEvent(QKeyEvent* event)
{
    PageEditor& canvas = core_.canvas;
    const CanvasState stateBefore = canvas.state();
    const int pageBefore = canvas.view.firstPage + canvas.edit.currentSlot;
    const int firstPageBefore = canvas.view.firstPage;
    // The state, the edited page, the first page and the working copy are taken before the key, so
    // the change can be told afterwards. A key the canvas does not take goes on to QWidget.
    const WorkingCopy before = workingCopy(canvas);
    if (!(stateBefore == CanvasState::idle ? idleKey(*event) : editingKey(*event))) {
        QWidget::keyPressEvent(event);
        return;
    }
    update();
    if (canvas.view.firstPage != firstPageBefore) emit pagesScrolled();
    // A new state or page is reported as such; otherwise the key is reported as an edit of the
    // working copy, named Typing when it typed text and Edit otherwise.
    if (canvas.state() != stateBefore || canvas.view.firstPage + canvas.edit.currentSlot != pageBefore)
        emit stateChanged();
    else
        emit workingCopyEdited(before, event->text().isEmpty() ? tr("Edit") : tr("Typing"));
}

bool PageCanvasWidget::idleKey(const QKeyEvent& event)
{
    PageEditor& canvas = core_.canvas;
    // With 100 pages and 4 shown, End scrolls to 96.
    const int lastFirstPage = core_.settings.maxPages - canvas.view.pagesShown;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        // The current slot is held to the slots shown, so editing starts in a slot on screen.
        return canvas.startEditing(CanvasHit{
            static_cast<int16_t>(std::clamp<int>(canvas.edit.currentSlot, 0, canvas.view.pagesShown - 1)),
            CanvasField::textArea});
    // scrollTo counts the first page from 0 and firstPage counts from 1, as Home's 0 shows. With
    // firstPage 5, Up scrolls to 3 and Down to 5, one page either way.
    case Qt::Key_Up: canvas.scrollTo(canvas.view.firstPage - 2); return true;
    case Qt::Key_Down: canvas.scrollTo(canvas.view.firstPage); return true;
    case Qt::Key_PageUp: canvas.scrollTo(canvas.view.firstPage - 1 - canvas.view.pagesShown); return true;
    case Qt::Key_PageDown: canvas.scrollTo(canvas.view.firstPage - 1 + canvas.view.pagesShown); return true;
    case Qt::Key_Home: canvas.scrollTo(0); return true;
    case Qt::Key_End: canvas.scrollTo(lastFirstPage); return true;
    default: return false;
    }
}

bool PageCanvasWidget::editingKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta: return false;  // a selection goes on while Shift is held
    default: break;
    }
    PageEditor& canvas = core_.canvas;
    EditState& edit = canvas.edit;
    const int rowLength = canvas.rowLength();
    // The column counts from 0 within the row: with 20 a row, cursor 25 is column 4.
    const int column = (edit.cursor - 1) % rowLength;
    const bool selecting = event.modifiers() & Qt::ShiftModifier;
    const std::optional<CursorKey> key = cursorKey(event.key());
    const bool moving = key && key != CursorKey::insert && key != CursorKey::del;
    // A moving key with Shift starts a selection at the cursor when none is held; any other key
    // ends it, Insert and Delete included.
    if (moving && selecting && edit.anchor == 0) edit.anchor = edit.cursor;
    if (!(moving && selecting)) edit.anchor = 0;
    // With 20 a row and a field of 80, positions 1–20 are the first row and 61–80 the last.
    const bool onFirstRow = edit.cursor <= rowLength;
    const bool onLastRow = edit.cursor > edit.fieldLength - rowLength;
    switch (event.key()) {
    case Qt::Key_PageUp: canvas.moveEditing(-1); return true;
    case Qt::Key_PageDown: canvas.moveEditing(1); return true;
    case Qt::Key_Up:
        // Up on the first row without Shift goes to the previous page; otherwise it falls through
        // to keyDown and moves within the field.
        if (!onFirstRow || selecting) break;
        canvas.moveEditing(-1);
        return true;
    case Qt::Key_Down:
        if (!onLastRow || selecting) break;
        canvas.moveEditing(1);
        return true;
    case Qt::Key_Home:
        // Ctrl+Home goes to position 1 and Home to the start of the row: cursor 25 with 20 a row
        // goes to 21, and End would go to 40.
        edit.cursor = static_cast<int16_t>(event.modifiers() & Qt::ControlModifier ? 1 : edit.cursor - column);
        edit.lastCellTyped = false;
        return true;
    case Qt::Key_End:
        edit.cursor = static_cast<int16_t>(event.modifiers() & Qt::ControlModifier ? edit.fieldLength
                                                                                    : edit.cursor - column + rowLength - 1);
        edit.lastCellTyped = false;
        return true;
    default: break;
    }
    // Cursor keys go to keyDown and characters to keyPress; anything else is left unhandled.
    if (key)
        canvas.keyDown(*key);
    else if (std::optional<int> code = characterCode(event, core_.settings.language))
        canvas.keyPress(*code);
    else
        return false;
    return true;
}

void PageCanvasWidget::copy()
{
    if (core_.canvas.state() != CanvasState::editing) return;
    const ClipCells cells = copyCells(core_.canvas);
    QString text;
    for (unsigned char code : cells.codes) {
        // Line breaks stay line breaks in the text; every other byte becomes its display
        // character.
        const char32_t character = code == '\n' ? U'\n' : displayCharacter(code, core_.settings.language);
        text += QString::fromUcs4(&character, 1);
    }
    auto* cellsAndText = new QMimeData;
    cellsAndText->setText(text);
    cellsAndText->setData(cellsMimeType, cellsData(cells));
    // The clipboard takes ownership of the MIME data.
    QGuiApplication::clipboard()->setMimeData(cellsAndText);
}

void PageCanvasWidget::cut()
{
    if (core_.canvas.state() != CanvasState::editing) return;
    // The working copy is taken before copying and blanking, so Cut is one undo step.
    const WorkingCopy before = workingCopy(core_.canvas);
    copy();
    blankSelection(core_.canvas);
    update();
    emit workingCopyEdited(before, tr("Cut"));
}

void PageCanvasWidget::paste()
{
    if (core_.canvas.state() != CanvasState::editing) return;
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (!clipboard) return;
    ClipCells cells;
    // lumo's own format is preferred and keeps colours. Plain text keeps line breaks, maps Greek
    // through the language first, then takes codes 32–255 as they are and drops the rest.
    if (clipboard->hasFormat(cellsMimeType))
        cells = cellsOfData(clipboard->data(cellsMimeType));
    else
        for (QChar character : clipboard->text()) {
            if (character == '\n') {
                cells.codes += '\n';
                continue;
            }
            const char32_t point = character.unicode();
            std::optional<unsigned char> code = typedGreekByte(point, core_.settings.language);
            if (!code && point >= 32 && point <= 255) code = static_cast<unsigned char>(point);
            if (code) cells.codes += static_cast<char>(*code);
        }
    const WorkingCopy before = workingCopy(core_.canvas);
    pasteCells(core_.canvas, cells, core_.host);
    update();
    emit workingCopyEdited(before, tr("Paste"));
}

bool PageCanvasWidget::focusNextPrevChild(bool next)
{
    // Tab is no key of the page: while editing, the focus stays on the canvas.
    return core_.canvas.state() == CanvasState::editing ? false : QWidget::focusNextPrevChild(next);
}
