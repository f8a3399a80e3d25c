/*
 * Provides one panel for block copy, erase and print. It is built once and hidden, and openFor
 * shows it for an operation, with caption and prompt from blockDialogText and the destination row
 * only when that text asks for one. accept reads the fields through blockFieldNumber, runs the
 * operation on the shared EditorCore, then calls cancel, which hides the panel and emits closed.
 * The fields are never cleared, so each use starts from the last values typed.
 */
#include "block_dialog.h"

#include "page_print_dialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Every field starts at "1". The label comes back through the reference so the caller can keep it;
// only the destination's is kept.
QLineEdit* addNumberField(QGridLayout& grid, int row, const QString& caption, const char* name, QLabel*& label)
{
    label = new QLabel(caption);
    auto* field = new QLineEdit("1");
    field->setObjectName(name);
    grid.addWidget(label, row, 0);
    grid.addWidget(field, row, 1);
    return field;
}

}  // namespace

BlockDialog::BlockDialog(EditorCore& core, QWidget* parent) : QFrame(parent), core_(core)
{
    setObjectName("Frame1");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    caption_ = new QLabel;
    caption_->setObjectName("blockCaption");
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    prompt_ = new QLabel;
    prompt_->setObjectName("blockPrompt");
    grid->addWidget(caption_, 0, 0, 1, 2);
    grid->addWidget(prompt_, 1, 0, 1, 2);
    QLabel* label = nullptr;
    startField_ = addNumberField(*grid, 2, tr("Start Page #"), "startPageField", label);
    endField_ = addNumberField(*grid, 3, tr("End Page #"), "endPageField", label);
    destinationField_ = addNumberField(*grid, 4, tr("Destination"), "destinationField", destinationLabel_);
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName("blockOkButton");
    auto* cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName("blockCancelButton");
    grid->addWidget(ok, 5, 0);
    grid->addWidget(cancelButton, 5, 1);
    connect(ok, &QPushButton::clicked, this, &BlockDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &BlockDialog::cancel);
    // Enter in a field is OK, as in a dialog.
    for (QLineEdit* field : {startField_, endField_, destinationField_})
        connect(field, &QLineEdit::returnPressed, this, &BlockDialog::accept);
    // Built hidden; only openFor shows it.
    hide();
}

void BlockDialog::openFor(BlockOperation operation, QPoint topLeft)
{
    operation_ = operation;
    const BlockDialogText text = blockDialogText(operation, core_.settings.maxPages);
    caption_->setText(QString::fromStdString(text.caption));
    prompt_->setText(QString::fromStdString(text.prompt));
    // The destination label and field are hidden together, so the grid row vanishes for erase and
    // print.
    destinationLabel_->setVisible(text.destination);
    destinationField_->setVisible(text.destination);
    // Resizing before moving fits the frame to the rows now visible, so a hidden destination row
    // makes the panel shorter.
    adjustSize();
    move(topLeft);
    raise();
    show();
    startField_->setFocus();
}

void BlockDialog::accept()
{
    // Start and end are read for every operation; the destination field is read only for copy.
    const int16_t start = blockFieldNumber(startField_->text().toStdString());
    const int16_t end = blockFieldNumber(endField_->text().toStdString());
    switch (operation_) {
    case BlockOperation::copy:
        copyBlock(core_, start, end, blockFieldNumber(destinationField_->text().toStdString()));
        break;
    case BlockOperation::erase: eraseBlock(core_, start, end); break;
    case BlockOperation::print: printPages(core_, start, end, window()); break;
    }
    // Every OK ends like Cancel, hiding the panel and emitting closed, whatever the operation did.
    cancel();
}

void BlockDialog::cancel()
{
    hide();
    // The destination row is shown again on close, so it is visible by default; openFor sets it
    // anew on each use anyway.
    destinationLabel_->show();
    destinationField_->show();
    emit closed();
}

void BlockDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels; every other key goes on to QFrame.
    if (event->key() == Qt::Key_Escape)
        cancel();
    else
        QFrame::keyPressEvent(event);
}
