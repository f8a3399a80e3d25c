/*
 * A top-level window that edits the display model form held in windows.displayParameters. Each
 * line edit is bound to a std::string field by entryField: typing writes the field, and showFields
 * writes the fields back into the edits, scroll bars, lists and table. The scroll bars go through
 * setGeometryScroll, a table choice through chooseDisplayEntry, ADD through addDisplayEntry, and
 * OK through acceptDisplayParameters with the main window's fields; each of these is followed by
 * showFields. Every way of closing the window emits closed.
 */
#include "display_parameter_window.h"

#include "varo/core/control_names.h"
#include "varo/shell/display_table.h"
#include "control_descriptions.h"
#include "latin1_text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The table's width in fixed-pitch characters; four more M widths and the scroll bar's width are
// added in the constructor.
constexpr int kEntryCharacters = 54;
// The table shows at least this many rows.
constexpr int kRowsShown = 10;

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Arrow keys step the bar by one and Page keys step it by four; the range starts at 0.
QScrollBar* scrollBar(const char* name, int maximum)
{
    auto* bar = new QScrollBar(Qt::Horizontal);
    bar->setObjectName(name);
    bar->setRange(0, maximum);
    bar->setPageStep(4);
    bar->setMinimumWidth(140);
    bar->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it; the arrow keys step it
    return bar;
}

QComboBox* dropDownList(const char* name, const QStringList& items)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->addItems(items);
    return list;
}

// Turns a fixed array of item texts into combo box items, converting each with toQString.
template <size_t N>
QStringList itemsOf(const std::array<std::string, N>& items)
{
    QStringList list;
    for (const std::string& item : items) list << toQString(item);
    return list;
}

}  // namespace

DisplayParameterWindow::DisplayParameterWindow(VaroCore& core, VaroWindows& windows)
    : QWidget(nullptr, Qt::Window), core_(core), form_(windows.displayParameters), mainFields_(windows.main)
{
    setObjectName(displaycontrol::window);
    setWindowTitle(tr("DISPLAY PARAMETERS"));
    // This window is not counted when Qt decides whether closing the last window should end the
    // program.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* geometry = new QGroupBox;
    auto* geometryGrid = new QGridLayout(geometry);
    characterScroll_ = scrollBar(displaycontrol::characterScroll, kCharScrollMax);
    rowScroll_ = scrollBar(displaycontrol::rowScroll, kRowScrollMax);
    displayRefreshList_ = dropDownList(displaycontrol::displayRefreshList, itemsOf(kRefreshNames));
    displayTypeList_ = dropDownList(displaycontrol::displayTypeList, itemsOf(kColourNames));
    modelNameLabel_ = caption(QString());
    modelNameLabel_->setObjectName(displaycontrol::modelNameCaption);
    modelNameLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Registered in entries_, so showFields refreshes it from its field.
    QLineEdit* characters = entryField(displaycontrol::charactersPerRow, form_.charactersPerRow);
    QLineEdit* rows = entryField(displaycontrol::rowCount, form_.rowCount);
    geometryGrid->addWidget(caption(tr("CHAR")), 0, 0);
    geometryGrid->addWidget(characters, 0, 1);
    geometryGrid->addWidget(characterScroll_, 0, 2);
    geometryGrid->addWidget(caption(tr("ROW")), 1, 0);
    geometryGrid->addWidget(rows, 1, 1);
    geometryGrid->addWidget(rowScroll_, 1, 2);
    geometryGrid->addWidget(caption(tr("DISPLAY REFRESH")), 2, 0);
    geometryGrid->addWidget(displayRefreshList_, 2, 1, 1, 2);
    geometryGrid->addWidget(caption(tr("DISPLAY TIPE")), 3, 0);
    geometryGrid->addWidget(displayTypeList_, 3, 1, 1, 2);
    geometryGrid->addWidget(modelNameLabel_, 4, 0, 1, 3);

    auto* buffers = new QGroupBox;
    auto* buffersGrid = new QGridLayout(buffers);
    QLineEdit* textBuffer = entryField(displaycontrol::textPageLength, form_.textPageLength);
    QLineEdit* graphicBuffer = entryField(displaycontrol::graphicPageLength, form_.graphicPageLength);
    // Read-only fields still change through showFields, because setText does not emit textEdited.
    textBuffer->setReadOnly(true);
    graphicBuffer->setReadOnly(true);
    buffersGrid->addWidget(caption(tr("TEXT BUFFER")), 0, 0);
    buffersGrid->addWidget(textBuffer, 0, 1);
    buffersGrid->addWidget(caption(tr("GRAPHIC BUFFER")), 1, 0);
    buffersGrid->addWidget(graphicBuffer, 1, 1);
    QLineEdit* textBlocks = entryField(displaycontrol::textBlocks, form_.textBlocks);
    QLineEdit* graphicBlocks = entryField(displaycontrol::graphicBlocks, form_.graphicBlocks);
    QLineEdit* scheduling = entryField(displaycontrol::scheduling, form_.scheduling);
    buffersGrid->addWidget(caption(tr("TEXT BLOCK")), 2, 0);
    buffersGrid->addWidget(textBlocks, 2, 1);
    buffersGrid->addWidget(caption(tr("GRAPHIC BLOCK")), 3, 0);
    buffersGrid->addWidget(graphicBlocks, 3, 1);
    buffersGrid->addWidget(caption(tr("SCHEDULING")), 4, 0);
    buffersGrid->addWidget(scheduling, 4, 1);

    auto* add = new QPushButton(tr("ADD"));
    auto* ok = new QPushButton(tr("OK"));
    auto* cancel = new QPushButton(tr("CANCEL"));
    add->setObjectName(displaycontrol::addButton);
    ok->setObjectName(displaycontrol::okButton);
    cancel->setObjectName(displaycontrol::cancelButton);
    for (QPushButton* button : {add, ok, cancel}) button->setAutoDefault(true);  // Enter presses it, as Space does
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* groups = new QHBoxLayout;
    groups->addWidget(geometry);
    groups->addWidget(buffers);
    groups->addLayout(buttons);

    // The entries in a fixed-pitch font; the header's words stand over their
    // columns when it is drawn in the proportional font a size smaller.
    QFont fixedPitch("DejaVu Sans Mono", 10);
    fixedPitch.setStyleHint(QFont::Monospace);
    fixedPitch.setFixedPitch(true);
    // Read-only, frameless and unfocusable, so the header reads as a caption and Tab skips it.
    QLineEdit* header = entryField(displaycontrol::columnHeader, form_.columnHeader);
    header->setReadOnly(true);
    header->setFrame(false);
    header->setFocusPolicy(Qt::NoFocus);
    header->setFont(QFont("DejaVu Sans", 9));
    displayEntryList_ = new QListWidget;
    displayEntryList_->setObjectName(displaycontrol::displayEntries);
    displayEntryList_->setFont(fixedPitch);
    QFontMetrics metrics(fixedPitch);
    // With the constants above, the width is 58 M advances plus the vertical scroll bar, and the
    // height is ten line heights.
    displayEntryList_->setMinimumSize(metrics.horizontalAdvance(QString(kEntryCharacters + 4, 'M')) +
                                          displayEntryList_->verticalScrollBar()->sizeHint().width(),
                                      metrics.height() * kRowsShown);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(header);
    layout->addWidget(displayEntryList_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab goes through each group from the top, then the buttons, then the table.
    QWidget* tabOrder[] = {characters,   characterScroll_, rows,          rowScroll_, displayRefreshList_,
                           displayTypeList_, textBuffer,   graphicBuffer, textBlocks, graphicBlocks,
                           scheduling,   add,              ok,            cancel,     displayEntryList_};
    // Each setTabOrder call links one widget to the next, so the array's order becomes the Tab
    // order.
    for (size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The filter turns Enter on the table into a choice; see eventFilter.
    displayEntryList_->installEventFilter(this);
    describeDisplayParameterControls(*this);

    connect(characterScroll_, &QScrollBar::valueChanged, this,
            [this](int value) { scrolled(GeometryScroll::Characters, value); });
    connect(rowScroll_, &QScrollBar::valueChanged, this, [this](int value) { scrolled(GeometryScroll::Rows, value); });
    // A list change only writes the index into the form; nothing is recomputed and showFields does
    // not run.
    connect(displayRefreshList_, &QComboBox::currentIndexChanged, this,
            [this](int index) { form_.displayRefreshIndex = index; });
    connect(displayTypeList_, &QComboBox::currentIndexChanged, this,
            [this](int index) { form_.displayTypeIndex = index; });
    connect(displayEntryList_, &QListWidget::currentRowChanged, this,
            [this](int row) { form_.displayEntryIndex = row; });
    // A double click chooses the entry, and showFields then shows the fields that choice filled
    // in.
    connect(displayEntryList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        chooseDisplayEntry(core_, form_, displayEntryList_->row(item));
        showFields();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        addDisplayEntry(core_, form_);
        showFields();
    });
    // OK accepts the form into the main fields and closes, which emits closed. CANCEL only closes,
    // so typed values stay in the form.
    connect(ok, &QPushButton::clicked, this, [this] {
        acceptDisplayParameters(core_, form_, mainFields_);
        close();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    showFields();
}

QLineEdit* DisplayParameterWindow::entryField(const char* name, std::string& field)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // textEdited fires only for the user's own edits, not for setText, so showFields cannot loop
    // back through here. The field is captured by reference and must outlive the edit.
    connect(edit, &QLineEdit::textEdited, this, [&field](const QString& text) { field = fromQString(text); });
    // Pairs the edit with its field so showFields can copy the field back.
    entries_.emplace_back(edit, &field);
    return edit;
}

void DisplayParameterWindow::scrolled(GeometryScroll bar, int value)
{
    // setGeometryScroll works out the form's values from the bar's position, and showFields then
    // shows them.
    setGeometryScroll(core_, form_, bar, value);
    showFields();
}

void DisplayParameterWindow::showFields()
{
    // setText runs only when the text differs, so the edit being typed in keeps its cursor
    // position.
    for (auto& [edit, field] : entries_)
        if (edit->text() != toQString(*field)) edit->setText(toQString(*field));
    modelNameLabel_->setText(toQString(form_.modelNameCaption));

    // With signals blocked, setting the values below fires no handlers, so they neither call
    // setGeometryScroll again nor overwrite the form's indexes.
    const QSignalBlocker blockChar(characterScroll_), blockRows(rowScroll_), blockRefresh(displayRefreshList_),
        blockColour(displayTypeList_), blockTable(displayEntryList_);
    characterScroll_->setValue(form_.characterScroll);
    rowScroll_->setValue(form_.rowScroll);
    displayRefreshList_->setCurrentIndex(form_.displayRefreshIndex);
    displayTypeList_->setCurrentIndex(form_.displayTypeIndex);
    // The table is rebuilt only when the number of entries differs, as it does after ADD;
    // otherwise its items stay as they are.
    if (displayEntryList_->count() != static_cast<int>(form_.displayEntries.size())) {
        displayEntryList_->clear();
        for (const std::string& entry : form_.displayEntries) displayEntryList_->addItem(toQString(entry));
    }
    displayEntryList_->setCurrentRow(form_.displayEntryIndex);
}

void DisplayParameterWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window without accepting, as CANCEL does.
    if (event->key() == Qt::Key_Escape)
        close();  // as CANCEL
    else
        QWidget::keyPressEvent(event);
}

bool DisplayParameterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the table chooses its current entry, as a double click does.
    if (watched == displayEntryList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With no current row, Enter is passed on to the table unchanged.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && displayEntryList_->currentRow() >= 0) {
            chooseDisplayEntry(core_, form_, displayEntryList_->currentRow());
            showFields();
            // Returning true consumes the key, so it reaches neither the table nor an autoDefault
            // button.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DisplayParameterWindow::closeEvent(QCloseEvent* event)
{
    // Every close, whether from OK, CANCEL, Escape or the window manager, is accepted and reported
    // through closed.
    event->accept();
    emit closed();
}
