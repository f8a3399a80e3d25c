/*
 * A dialog that does not block the editor: it searches the text page file for the find field's
 * text, lists each match by page and row, and asks for pages to be shown through pageWanted. It
 * can also replace every match at once. findAll fills matches_ and the result list, and findNext
 * and showMatch walk matches_ by index, with shown_ holding the last one shown. Typing in the find
 * field empties matches_, so the next findNext searches again. replaceAll hands the file's earlier
 * bytes to the history so that the whole replacement undoes as one step, then redraws the canvas
 * pages.
 */
#include "find_dialog.h"

#include "text_page_history.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The field's text as one byte for each character (Latin-1), the form passed to findInPages and
// replaceInPages.
std::string displayBytes(const QString& text)
{
    // The row texts that come back are turned into list items with fromLatin1, the same mapping in
    // reverse.
    return text.toLatin1().toStdString();
}

}  // namespace

FindDialog::FindDialog(EditorCore& core, TextPageHistory& history, QWidget* parent)
    : QDialog(parent), core_(core), history_(history)
{
    setObjectName("findDialog");
    auto* grid = new QGridLayout(this);
    auto* findLabel = new QLabel(tr("&Find:"), this);
    findField_ = new QLineEdit(this);
    findField_->setObjectName("findField");
    // The label's &F mnemonic moves the focus to the find field. The &w of the replace label does
    // the same for its field.
    findLabel->setBuddy(findField_);
    replaceLabel_ = new QLabel(tr("Replace &with:"), this);
    replaceField_ = new QLineEdit(this);
    replaceField_->setObjectName("replaceField");
    replaceLabel_->setBuddy(replaceField_);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findField_, 0, 1);
    grid->addWidget(replaceLabel_, 1, 0);
    grid->addWidget(replaceField_, 1, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* findAllButton = buttons->addButton(tr("Find &All"), QDialogButtonBox::ActionRole);
    findAllButton->setObjectName("findAllButton");
    // As the default button, Find All is pressed by Enter in either field.
    findAllButton->setDefault(true);
    QPushButton* findNextButton = buttons->addButton(tr("Find &Next"), QDialogButtonBox::ActionRole);
    findNextButton->setObjectName("findNextButton");
    replaceAllButton_ = buttons->addButton(tr("&Replace All"), QDialogButtonBox::ActionRole);
    replaceAllButton_->setObjectName("replaceAllButton");
    // The Close button rejects the dialog, just as Escape does.
    QPushButton* closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName("closeButton");
    grid->addWidget(buttons, 2, 0, 1, 2);

    results_ = new QListWidget(this);
    results_->setObjectName("findResults");
    grid->addWidget(results_, 3, 0, 1, 2);
    status_ = new QLabel(this);
    status_->setObjectName("findStatus");
    grid->addWidget(status_, 4, 0, 1, 2);

    connect(findAllButton, &QPushButton::clicked, this, &FindDialog::findAll);
    connect(findNextButton, &QPushButton::clicked, this, &FindDialog::findNext);
    connect(replaceAllButton_, &QPushButton::clicked, this, &FindDialog::replaceAll);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // An activated item (Enter or a double click) shows its match. The list row is the index into
    // matches_, since findAll adds one item per match in order.
    connect(results_, &QListWidget::itemActivated, this, [this] { showMatch(results_->currentRow()); });
    // The pages changed: the matches are looked for again.
    connect(findField_, &QLineEdit::textChanged, this, [this] { matches_.clear(); });
    resize(420, 320);
}

// One dialog serves both find and replace. Find hides the replace label, field and button.
// selectAll lets a new search be typed straight over the last one.
void FindDialog::openFor(bool replacing)
{
    setWindowTitle(replacing ? tr("Replace in the pages") : tr("Find in the pages"));
    replaceLabel_->setVisible(replacing);
    replaceField_->setVisible(replacing);
    replaceAllButton_->setVisible(replacing);
    show();
    raise();
    activateWindow();
    findField_->setFocus();
    findField_->selectAll();
}

void FindDialog::setFindText(const QString& text)
{
    findField_->setText(text);
}

void FindDialog::setReplacement(const QString& text)
{
    replaceField_->setText(text);
}

// Searches the file at settings.textPath using the page geometry of the current settings, so each
// search sees the file as it is now.
void FindDialog::findAll()
{
    const PageGeometry geometry = pageGeometry(core_.settings);
    matches_ = findInPages(core_.settings.textPath, geometry, displayBytes(findField_->text()), core_.host);
    results_->clear();
    for (const PageMatch& match : matches_) {
        auto* item = new QListWidgetItem(tr("page %1, row %2: %3")
                                             .arg(match.page)
                                             .arg(match.row)
                                             .arg(QString::fromLatin1(match.rowText.c_str()).trimmed()),
                                         results_);
        item->setToolTip(item->text());
    }
    // %n takes the count and picks the plural form, e.g. "1 found" or "3 found".
    status_->setText(tr("%n found", nullptr, static_cast<int>(matches_.size())));
    // shown_ is reset before the first match is shown. When nothing matched, it stays -1 and the
    // page is left as it was.
    shown_ = -1;
    if (!matches_.empty()) showMatch(0);
}

// Wraps around: with 3 matches and shown_ at 2, (2 + 1) % 3 gives 0, the first match again. When
// shown_ is -1, it gives 0.
void FindDialog::findNext()
{
    if (matches_.empty()) {
        findAll();
        return;
    }
    showMatch((shown_ + 1) % static_cast<int>(matches_.size()));
}

void FindDialog::replaceAll()
{
    // While the canvas is editing a page, only the status line changes. Neither the file nor the
    // history is touched.
    if (core_.canvas.state() == CanvasState::editing) {
        status_->setText(tr("End the editing of the page (Enter or Escape) before replacing."));
        return;
    }
    // The bytes are read before replaceInPages writes, so recordFileChange can take the file back
    // to them in one undo step named "Replace All".
    const std::optional<std::string> before = textFileBytes(core_.settings.textPath);
    const ReplaceCount count = replaceInPages(core_.settings.textPath, pageGeometry(core_.settings),
                                              displayBytes(findField_->text()),
                                              displayBytes(replaceField_->text()), core_.host);
    history_.recordFileChange(before, tr("Replace All"));
    // The canvas pages are redrawn from the changed file, and the first page of the view is asked
    // for again.
    core_.canvas.redrawPages();
    emit pageWanted(core_.canvas.view.firstPage);
    // The replacements moved the rows, so the old matches are dropped. The next findNext searches
    // afresh.
    matches_.clear();
    results_->clear();
    QString text = tr("%n replaced", nullptr, count.replaced);
    // Rows too short for a longer replacement are left unchanged and counted apart, e.g. "2
    // replaced; 1 left: …".
    if (count.skipped > 0)
        text += tr("; %n left: the row has no room for the longer text", nullptr, count.skipped);
    status_->setText(text);
}

void FindDialog::showMatch(int index)
{
    // Out-of-range indexes are ignored, such as the -1 that currentRow gives when no row is
    // current.
    if (index < 0 || index >= static_cast<int>(matches_.size())) return;
    shown_ = index;
    results_->setCurrentRow(index);
    emit pageWanted(matches_[static_cast<size_t>(index)].page);
}
