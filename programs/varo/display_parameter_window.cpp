#include "display_parameter_window.h"

#include "varo/shell/display_table.h"
#include "latin1_text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kEntryCharacters = 54;
constexpr int kRowsShown = 10;

QLabel* caption(const char* text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QScrollBar* scrollBar(const char* name, int maximum)
{
    auto* bar = new QScrollBar(Qt::Horizontal);
    bar->setObjectName(name);
    bar->setRange(0, maximum);
    bar->setPageStep(4);
    bar->setMinimumWidth(140);
    return bar;
}

QComboBox* dropDownList(const char* name, const QStringList& items)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->addItems(items);
    return list;
}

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
    setObjectName("Form2");
    setWindowTitle("DISPLAY PARAMETERS");
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* geometry = new QGroupBox;
    auto* geometryGrid = new QGridLayout(geometry);
    HScroll1_ = scrollBar("HScroll1", kCharScrollMax);
    HScroll2_ = scrollBar("HScroll2", kRowScrollMax);
    Combo1_ = dropDownList("Combo1", itemsOf(kRefreshNames));
    Combo2_ = dropDownList("Combo2", itemsOf(kColourNames));
    Label7_ = caption("");
    Label7_->setObjectName("Label7");
    Label7_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    geometryGrid->addWidget(caption("CHAR"), 0, 0);
    geometryGrid->addWidget(entryField("Text1", form_.Text1), 0, 1);
    geometryGrid->addWidget(HScroll1_, 0, 2);
    geometryGrid->addWidget(caption("ROW"), 1, 0);
    geometryGrid->addWidget(entryField("Text2", form_.Text2), 1, 1);
    geometryGrid->addWidget(HScroll2_, 1, 2);
    geometryGrid->addWidget(caption("DISPLAY REFRESH"), 2, 0);
    geometryGrid->addWidget(Combo1_, 2, 1, 1, 2);
    geometryGrid->addWidget(caption("DISPLAY TIPE"), 3, 0);
    geometryGrid->addWidget(Combo2_, 3, 1, 1, 2);
    geometryGrid->addWidget(Label7_, 4, 0, 1, 3);

    auto* buffers = new QGroupBox;
    auto* buffersGrid = new QGridLayout(buffers);
    QLineEdit* textBuffer = entryField("Text3", form_.Text3);
    QLineEdit* graphicBuffer = entryField("Text5", form_.Text5);
    textBuffer->setReadOnly(true);
    graphicBuffer->setReadOnly(true);
    buffersGrid->addWidget(caption("TEXT BUFFER"), 0, 0);
    buffersGrid->addWidget(textBuffer, 0, 1);
    buffersGrid->addWidget(caption("GRAPHIC BUFFER"), 1, 0);
    buffersGrid->addWidget(graphicBuffer, 1, 1);
    buffersGrid->addWidget(caption("TEXT BLOCK"), 2, 0);
    buffersGrid->addWidget(entryField("Text4", form_.Text4), 2, 1);
    buffersGrid->addWidget(caption("GRAPHIC BLOCK"), 3, 0);
    buffersGrid->addWidget(entryField("Text8", form_.Text8), 3, 1);
    buffersGrid->addWidget(caption("SCHEDULING"), 4, 0);
    buffersGrid->addWidget(entryField("Text7", form_.Text7), 4, 1);

    auto* add = new QPushButton("ADD");
    auto* ok = new QPushButton("OK");
    auto* cancel = new QPushButton("CANCEL");
    add->setObjectName("Command3");
    ok->setObjectName("Command1");
    cancel->setObjectName("Command2");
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
    QLineEdit* header = entryField("Text6", form_.Text6);
    header->setReadOnly(true);
    header->setFrame(false);
    header->setFocusPolicy(Qt::NoFocus);
    header->setFont(QFont("DejaVu Sans", 9));
    List1_ = new QListWidget;
    List1_->setObjectName("List1");
    List1_->setFont(fixedPitch);
    QFontMetrics metrics(fixedPitch);
    List1_->setMinimumSize(metrics.horizontalAdvance(QString(kEntryCharacters + 4, 'M')) +
                               List1_->verticalScrollBar()->sizeHint().width(),
                           metrics.height() * kRowsShown);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(header);
    layout->addWidget(List1_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(HScroll1_, &QScrollBar::valueChanged, this, [this](int value) { scrolled(HScroll1_, value); });
    connect(HScroll2_, &QScrollBar::valueChanged, this, [this](int value) { scrolled(HScroll2_, value); });
    connect(Combo1_, &QComboBox::currentIndexChanged, this, [this](int index) { form_.Combo1Index = index; });
    connect(Combo2_, &QComboBox::currentIndexChanged, this, [this](int index) { form_.Combo2Index = index; });
    connect(List1_, &QListWidget::currentRowChanged, this, [this](int row) { form_.List1Index = row; });
    connect(List1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        chooseDisplayEntry(core_, form_, List1_->row(item));
        showFields();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        addDisplayEntry(core_, form_);
        showFields();
    });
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
    connect(edit, &QLineEdit::textEdited, this, [&field](const QString& text) { field = fromQString(text); });
    entries_.emplace_back(edit, &field);
    return edit;
}

void DisplayParameterWindow::scrolled(QScrollBar* scrollBar, int value)
{
    if (scrollBar == HScroll1_)
        setCharScroll(core_, form_, value);
    else
        setRowScroll(core_, form_, value);
    showFields();
}

void DisplayParameterWindow::showFields()
{
    for (auto& [edit, field] : entries_)
        if (edit->text() != toQString(*field)) edit->setText(toQString(*field));
    Label7_->setText(toQString(form_.Label7));

    const QSignalBlocker blockChar(HScroll1_), blockRows(HScroll2_), blockRefresh(Combo1_), blockColour(Combo2_),
        blockTable(List1_);
    HScroll1_->setValue(form_.HScroll1);
    HScroll2_->setValue(form_.HScroll2);
    Combo1_->setCurrentIndex(form_.Combo1Index);
    Combo2_->setCurrentIndex(form_.Combo2Index);
    if (List1_->count() != static_cast<int>(form_.List1.size())) {
        List1_->clear();
        for (const std::string& entry : form_.List1) List1_->addItem(toQString(entry));
    }
    List1_->setCurrentRow(form_.List1Index);
}

void DisplayParameterWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}
