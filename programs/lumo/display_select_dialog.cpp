/*
 * Builds the Display Select form as a grid with four number rows, six path rows and an OK/CANCEL
 * row. Each number row is a line field driven by a horizontal scroll bar, and each path row is a
 * clickable field. openWindow reloads every field from the core's settings each time it opens. OK
 * gathers all ten texts into DisplaySelectFields and accepts the dialog only when
 * acceptDisplaySelect approves them. The display type field changes by click or Space, and the
 * five file fields open a chooser on double click.
 */
#include "display_select_dialog.h"

#include "lumo/core/choose_file.h"
#include "clickable_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace {

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string stdText(const QLineEdit* field)
{
    return field->text().toStdString();
}

// The text is set as well as the bar, because setValue emits valueChanged only when the value
// differs; a bar already at this value would leave the old text in place.
void setNumber(QLineEdit* field, QScrollBar* scrollBar, int value)
{
    field->setText(QString::number(value));
    scrollBar->setValue(value);
}

// A double click on the field asks for a file; a chosen one replaces the text.
void chooseOnDoubleClick(ClickableField* field, std::function<std::string()> choose)
{
    // The field is the connection's context, so the handler is dropped with the field; an empty
    // result from the chooser leaves the text as it was.
    QObject::connect(field, &ClickableField::doubleClicked, field, [field, choose] {
        const std::string chosen = choose();
        if (!chosen.empty()) field->setText(qText(chosen));
    });
}

}  // namespace

DisplaySelectDialog::DisplaySelectDialog(EditorCore& core, QWidget* parent) : QDialog(parent), core_(core)
{
    setObjectName("displaySelect");
    setWindowTitle(tr("Display Select"));
    // While the dialog is shown, the program's other windows take no input.
    setWindowModality(Qt::ApplicationModal);
    auto* grid = new QGridLayout(this);
    // The bars limit the values to 1 to 32 characters, 1 to 16 rows, and 1 to 9999 pages and
    // graphics; the fields themselves can still be typed freely.
    charsField_ = addNumberField(grid, 0, tr("CHAR"), "charsField", 1, 32, charsScrollBar_);
    rowsField_ = addNumberField(grid, 1, tr("ROW"), "rowsField", 1, 16, rowsScrollBar_);
    maxPagesField_ = addNumberField(grid, 2, tr("MAX PAG. #"), "maxPagesField", 1, 9999, maxPagesScrollBar_);
    maxGraphicsField_ = addNumberField(grid, 3, tr("MAX GRAP.#"), "maxGraphicsField", 1, 9999, maxGraphicsScrollBar_);
    displayTypeField_ = addPathField(grid, 4, tr("DISPLAY TIPE"), "displayTypeField");
    // Read-only, so typing can't change the display type; a click or Space steps it through
    // switchedDisplayType, applied to the current text.
    displayTypeField_->setReadOnly(true);
    textFileField_ = addPathField(grid, 5, tr("TEXT FILE"), "textFileField");
    graphicFileField_ = addPathField(grid, 6, tr("GRAPHIC FILE"), "graphicFileField");
    scheduleFileField_ = addPathField(grid, 7, tr("SCHED. FILE"), "schedFileField");
    functionFileField_ = addPathField(grid, 8, tr("FUNCT. FILE"), "functionFileField");
    helpFileField_ = addPathField(grid, 9, tr("HELP FILE"), "helpFileField");

    connect(displayTypeField_, &ClickableField::clicked, this, [this] {
        displayTypeField_->setText(qText(switchedDisplayType(stdText(displayTypeField_))));
    });
    EditorDialogs& dialogs = core_.dialogs;
    // Each lambda holds the core's dialogs by reference, so the core must outlive this dialog;
    // core_ is held the same way.
    chooseOnDoubleClick(textFileField_, [&dialogs] { return chooseFile(FileKind::text, dialogs); });
    chooseOnDoubleClick(graphicFileField_, [&dialogs] { return chooseFile(FileKind::graphic, dialogs); });
    chooseOnDoubleClick(scheduleFileField_, [&dialogs] { return chooseFile(FileKind::schedule, dialogs); });
    // The function and help file rows both use the list-file chooser, not a FileKind.
    chooseOnDoubleClick(functionFileField_, [&dialogs] { return chooseListFile(dialogs); });
    chooseOnDoubleClick(helpFileField_, [&dialogs] { return chooseListFile(dialogs); });

    auto* buttons = new QHBoxLayout;
    auto* okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);  // Enter in a field is OK; on a button, it presses that button
    auto* cancelButton = new QPushButton(tr("CANCEL"), this);
    cancelButton->setObjectName("cancelButton");
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 10, 0, 1, 3);
    connect(okButton, &QPushButton::clicked, this, &DisplaySelectDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Filling on each open discards whatever a cancelled visit left in the fields.
void DisplaySelectDialog::openWindow()
{
    const EditorSettings& settings = core_.settings;
    // The four numbers come straight from the settings; the six texts come from
    // displaySelectFields, built from the same settings.
    const DisplaySelectFields initial = displaySelectFields(settings);
    setNumber(charsField_, charsScrollBar_, settings.chars);
    setNumber(rowsField_, rowsScrollBar_, settings.rows);
    setNumber(maxPagesField_, maxPagesScrollBar_, settings.maxPages);
    setNumber(maxGraphicsField_, maxGraphicsScrollBar_, settings.maxGraphics);
    displayTypeField_->setText(qText(initial.displayType));
    textFileField_->setText(qText(initial.textPath));
    graphicFileField_->setText(qText(initial.graphicPath));
    scheduleFileField_->setText(qText(initial.schedulePath));
    functionFileField_->setText(qText(initial.functionListPath));
    helpFileField_->setText(qText(initial.helpPath));
    show();
    raise();
    activateWindow();
}

QLineEdit* DisplaySelectDialog::addNumberField(QGridLayout* grid, int row, const QString& caption, const char* name,
                                               int low, int high, QScrollBar*& scrollBar)
{
    grid->addWidget(new QLabel(caption, this), row, 0);
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    grid->addWidget(field, row, 1);
    scrollBar = new QScrollBar(Qt::Horizontal, this);
    // The bar's object name is derived from the field's; for example, charsField gives
    // charsScrollBar.
    scrollBar->setObjectName(QString(name).replace("Field", "ScrollBar"));
    scrollBar->setRange(low, high);
    scrollBar->setMinimumWidth(120);
    grid->addWidget(scrollBar, row, 2);
    // Moving the bar writes its number into the field, but typing in the field does not move the
    // bar.
    connect(scrollBar, &QScrollBar::valueChanged, field,
            [field](int value) { field->setText(QString::number(value)); });
    return field;
}

ClickableField* DisplaySelectDialog::addPathField(QGridLayout* grid, int row, const QString& caption, const char* name)
{
    grid->addWidget(new QLabel(caption, this), row, 0);
    auto* field = new ClickableField(this);
    field->setObjectName(name);
    field->setMinimumWidth(320);
    // Path fields span columns 1 and 2, where a number row has its field and its bar.
    grid->addWidget(field, row, 1, 1, 2);
    return field;
}

DisplaySelectFields DisplaySelectDialog::fields() const
{
    // Aggregate initialization is positional, so this order must match the member order of
    // DisplaySelectFields.
    return DisplaySelectFields{stdText(charsField_),       stdText(rowsField_),        stdText(maxPagesField_),
                               stdText(maxGraphicsField_), stdText(displayTypeField_), stdText(textFileField_),
                               stdText(graphicFileField_), stdText(scheduleFileField_), stdText(functionFileField_),
                               stdText(helpFileField_)};
}

void DisplaySelectDialog::ok()
{
    // On refusal the dialog stays open with the typed values; accept emits accepted, which the
    // main window answers by applying the new settings.
    if (acceptDisplaySelect(fields(), core_.settings, core_.host)) accept();
}
