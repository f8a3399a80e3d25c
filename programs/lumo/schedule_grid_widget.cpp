/*
 * Shows a window of grid_, a ScheduleGrid whose rows and firstEntry the schedule_grid functions
 * read and change. fillGrid copies the rows from firstEntry on into the row labels, markers and
 * fields; leaving a field passes its text through ::leaveField and shows what comes back. The
 * scroll bar moves firstEntry, and each button runs one schedule function on grid_ and refills.
 * The panel stays hidden and disabled until openPanel sizes the fields for the display's rows and
 * reads the schedule file.
 */
#include "schedule_grid_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// Ties a schedule field to its header caption, marked for translation and translated when the
// header is made, and to the object-name stem of its fields.
struct Column {
    ScheduleField field;
    const char* caption;
    const char* name;
};

// Entry c fills grid column c + 2; columns 0 and 1 hold the row labels and the markers.
const Column columns[scheduleFieldCount] = {
    {ScheduleField::monthOn, QT_TRANSLATE_NOOP("ScheduleGridWidget", "Month On"), "monthOnField"},    {ScheduleField::dayOn, QT_TRANSLATE_NOOP("ScheduleGridWidget", " Day On"), "dayOnField"},
    {ScheduleField::timeOn, QT_TRANSLATE_NOOP("ScheduleGridWidget", "Time On"), "timeOnField"},       {ScheduleField::monthOff, QT_TRANSLATE_NOOP("ScheduleGridWidget", "Month Off"), "monthOffField"},
    {ScheduleField::dayOff, QT_TRANSLATE_NOOP("ScheduleGridWidget", "  Day Off"), "dayOffField"},     {ScheduleField::timeOff, QT_TRANSLATE_NOOP("ScheduleGridWidget", "Time Off"), "timeOffField"},
    {ScheduleField::pageStart, QT_TRANSLATE_NOOP("ScheduleGridWidget", "Page Start"), "pageStartField"}, {ScheduleField::pageEnd, QT_TRANSLATE_NOOP("ScheduleGridWidget", "Page End"), "pageEndField"},
};

QString latin1(const std::string& text)
{
    // Schedule text is single bytes; Latin-1 maps each byte to one character, and leaveField
    // converts back with toLatin1.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The width of the longest word of a label, which its wrapped text needs.
int longestWordWidth(const QLabel& label)
{
    int width = 0;
    // Empty parts are skipped, so the doubled spaces in a caption such as "  Day Off" add no
    // words.
    for (const QString& word : label.text().split(' ', Qt::SkipEmptyParts))
        width = std::max(width, label.fontMetrics().horizontalAdvance(word));
    return width;
}

QLineEdit* newField(const QString& name, const QFont& font)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setFont(font);
    return field;
}

}  // namespace

ScheduleGridWidget::ScheduleGridWidget(EditorCore& core, QWidget* parent) : QFrame(parent), core_(core)
{
    setObjectName("scheduleGrid");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    QFont fixed("DejaVu Sans Mono");
    fixed.setStyleHint(QFont::TypeWriter);
    // The width of one digit in the fixed font is the unit for the row labels, markers and fields.
    const int cellWidth = QFontMetrics(fixed).horizontalAdvance('0');

    auto* grid = new QGridLayout;
    for (int c = 0; c < scheduleFieldCount; ++c) {
        headers_[c] = new QLabel(tr(columns[c].caption));
        headers_[c]->setWordWrap(true);
        grid->addWidget(headers_[c], 0, c + 2);
    }
    for (int k = 0; k < scheduleGridRows; ++k) {
        rowLabels_[k] = new QLabel;
        rowLabels_[k]->setObjectName(QString("rowLabel%1").arg(k));
        rowLabels_[k]->setFont(fixed);
        rowLabels_[k]->setMinimumWidth(3 * cellWidth);
        grid->addWidget(rowLabels_[k], k + 1, 0);
        markers_[k] = newField(QString("markerField%1").arg(k), fixed);
        // The marker takes no typing or focus; fillGrid sets it from entryMarker, and leaveField
        // sets "*" once a field is filled.
        markers_[k]->setReadOnly(true);
        markers_[k]->setMaxLength(1);
        markers_[k]->setFixedWidth(3 * cellWidth);
        markers_[k]->setStyleSheet("QLineEdit { background-color: pink; color: blue; }");
        markers_[k]->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(markers_[k], k + 1, 1);
        for (int c = 0; c < scheduleFieldCount; ++c) {
            QLineEdit* field = newField(QString("%1%2").arg(columns[c].name).arg(k), fixed);
            fields_[k][c] = field;
            grid->addWidget(field, k + 1, c + 2);
            // Each lambda holds its own grid row and column, so leaveField knows which cell was
            // left.
            connect(field, &QLineEdit::editingFinished, this, [this, k, c] { leaveField(k, c); });
        }
    }
    scrollBar_ = new QScrollBar(Qt::Vertical);
    scrollBar_->setObjectName("scheduleScrollBar");
    scrollBar_->setRange(0, lastScheduleScrollValue);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(5);
    // Taking the focus ends the editing of a field before the rows scroll.
    scrollBar_->setFocusPolicy(Qt::WheelFocus);
    // The scroll bar spans every grid row in the column after the last field.
    grid->addWidget(scrollBar_, 1, scheduleFieldCount + 2, scheduleGridRows, 1);
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        // Scroll value 0 puts entry 1 in the top row: value 3 shows entries 4 onward, one per grid
        // row.
        grid_.firstEntry = static_cast<int16_t>(value + 1);
        fillGrid();
    });

    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> captions[] = {{QT_TR_NOOP("Load"), "loadButton"},
                                                            {QT_TR_NOOP("Save"), "saveButton"},
                                                            {QT_TR_NOOP("Clear all"), "clearAllButton"},
                                                            {QT_TR_NOOP("Del. Row"), "deleteRowButton"},
                                                            {QT_TR_NOOP("Exit"), "timerExitButton"}};
    // The actions are in the same order as the captions, and the loop over five pairs them by
    // index.
    void (ScheduleGridWidget::*actions[])() = {&ScheduleGridWidget::load, &ScheduleGridWidget::save,
                                               &ScheduleGridWidget::clearAll, &ScheduleGridWidget::deleteRow,
                                               &ScheduleGridWidget::exitPanel};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(tr(captions[i].first));
        button->setObjectName(captions[i].second);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, actions[i]);
    }
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(grid);
    panel->addLayout(buttons);
    // It stays hidden and disabled until openPanel.
    hide();
    setEnabled(false);
}

void ScheduleGridWidget::openPanel(QPoint topLeft)
{
    const int16_t rows = core_.settings.rows;
    const int cellWidth = QFontMetrics(fields_[0][0]->font()).horizontalAdvance('0');
    for (auto& row : fields_)
        for (int c = 0; c < scheduleFieldCount; ++c) {
            // Field lengths depend on the display's rows, so they are set on each opening: length
            // 4 with 8-pixel digits gives a field 50 pixels wide.
            const int length = static_cast<int>(fieldSpan(columns[c].field, rows).length);
            row[c]->setMaxLength(length);
            row[c]->setFixedWidth((length + 1) * cellWidth + 10);
            // A header is as wide as its field, or as its longest word when that is wider.
            headers_[c]->setFixedWidth(std::max(row[c]->width(), longestWordWidth(*headers_[c])));
        }
    setEnabled(true);
    // The size is fitted after the widths change, before the panel is moved and shown.
    adjustSize();
    move(topLeft);
    raise();
    show();
    readSchedule(grid_, core_);
    fillGrid();
}

void ScheduleGridWidget::fillGrid()
{
    const int16_t rows = core_.settings.rows;
    // The rows are brought to the display's row count before any is read; grid_.rows is indexed by
    // the entry number itself.
    fitRows(grid_.rows, rows);
    for (int k = 0; k < scheduleGridRows; ++k) {
        const int entry = grid_.firstEntry + k;
        const std::string& row = grid_.rows[static_cast<size_t>(entry)];
        rowLabels_[k]->setText(QString::number(entry));
        markers_[k]->setText(latin1(std::string(1, entryMarker(row, rows))));
        for (int c = 0; c < scheduleFieldCount; ++c)
            fields_[k][c]->setText(latin1(entryField(row, columns[c].field, rows)));
    }
}

void ScheduleGridWidget::leaveField(int gridRow, int column)
{
    QLineEdit* field = fields_[gridRow][column];
    const std::string typed = field->text().toLatin1().toStdString();
    // The free function ::leaveField gives back the value to show, which may differ from what was
    // typed.
    const std::string value = ::leaveField(grid_, gridRow, columns[column].field, typed, core_.settings.rows);
    field->setText(latin1(value));
    // A value that is not filled leaves the marker as it was until the next fillGrid.
    if (isFilled(value)) markers_[gridRow]->setText("*");
}

void ScheduleGridWidget::load()
{
    if (!loadSchedule(grid_, core_)) return;
    // Moving the bar refills through its signal only when the value changes, so fillGrid also runs
    // directly for a bar already at 0.
    scrollBar_->setValue(0);
    fillGrid();
    emit schedulePathChanged();
}

void ScheduleGridWidget::save()
{
    const bool saved = saveSchedule(grid_, core_);
    fillGrid();  // also the rows of the file, when the user took theirs
    if (saved) emit schedulePathChanged();
}

void ScheduleGridWidget::refreshFromDisk()
{
    if (!isVisible()) return;
    // A field that was typed into is still modified, and setText clears that flag again.
    for (const auto& row : fields_)
        for (const QLineEdit* field : row)
            if (field->isModified()) return;
    // The grid is refilled only when refreshSchedule reports true.
    if (refreshSchedule(grid_, core_)) fillGrid();
}

void ScheduleGridWidget::clearAll()
{
    clearSchedule(grid_, core_.settings.rows);
    fillGrid();
}

void ScheduleGridWidget::deleteRow()
{
    deleteScheduleRow(grid_, core_);
    fillGrid();
}

void ScheduleGridWidget::exitPanel()
{
    // grid_ is left as it stands; the next openPanel reads the schedule file again.
    hide();
    setEnabled(false);
    emit closed();
}
