/*
 * Builds the value dialog as a fixed grid. The title spans row 0, five label and field pairs fill
 * rows 1 to 5, the reminder and refusal lines take rows 6 and 7, and OK and Cancel sit in row 8.
 * openFor fills and shows the dialog for a request, fields reads the five texts back, and
 * showRefusal points at one field by its number from 1. Texts cross between std::string and
 * QString as Latin-1 throughout.
 */
#include "value_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString latin1(const std::string& text)
{
    // The length is passed so that every byte, NULs included, becomes one Latin-1 character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ValueDialog::ValueDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form3");
    setWindowTitle(tr("Effect values"));
    // Application modality blocks input to the other windows even though openFor uses show()
    // rather than exec().
    setWindowModality(Qt::ApplicationModal);
    auto* grid = new QGridLayout(this);
    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName("titleLabel");
    grid->addWidget(titleLabel_, 0, 0, 1, 2);
    for (int i = 0; i < 5; ++i) {
        valueLabels_[i] = new QLabel(this);
        valueLabels_[i]->setObjectName(QString("valueLabel%1").arg(i + 1));
        valueFields_[i] = new QLineEdit(this);
        valueFields_[i]->setObjectName(QString("valueField%1").arg(i + 1));
        grid->addWidget(valueLabels_[i], i + 1, 0);
        grid->addWidget(valueFields_[i], i + 1, 1);
    }
    reminderLabel_ = new QLabel(this);
    reminderLabel_->setObjectName("reminderLabel");
    grid->addWidget(reminderLabel_, 6, 0, 1, 2);
    refusalLabel_ = new QLabel(this);
    refusalLabel_->setObjectName("refusalLabel");
    refusalLabel_->setStyleSheet("color: #b00000");
    grid->addWidget(refusalLabel_, 7, 0, 1, 2);
    auto* okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);  // Enter in a field is OK; on Cancel, it cancels
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName("cancelButton");
    grid->addWidget(okButton, 8, 0);
    grid->addWidget(cancelButton, 8, 1);
    // OK only emits okPressed. The dialog stays open until its owner closes it, so refused values
    // can be shown in place.
    connect(okButton, &QPushButton::clicked, this, &ValueDialog::okPressed);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ValueDialog::openFor(const ItemAction& request)
{
    titleLabel_->setText(latin1(request.title));
    setWindowTitle(tr("Effect values: %1").arg(latin1(request.title).trimmed()));
    // Fields past the request's label count are hidden but still reset to "1", so fields() returns
    // "1" for them.
    for (size_t i = 0; i < 5; ++i) {
        const bool used = i < request.labels.size();
        valueLabels_[i]->setText(used ? latin1(request.labels[i]) : QString());
        valueLabels_[i]->setVisible(used);
        valueFields_[i]->setText("1");
        valueFields_[i]->setVisible(used);
    }
    reminderLabel_->setText(latin1(request.reminder));
    reminderLabel_->setVisible(!request.reminder.empty());
    refusalLabel_->hide();
    show();
    raise();
    activateWindow();
    valueFields_[0]->setFocus();
    valueFields_[0]->selectAll();
}

ValueFields ValueDialog::fields() const
{
    ValueFields texts;
    // All five texts are returned, hidden fields included, converted back to Latin-1 bytes.
    for (size_t i = 0; i < 5; ++i) texts[i] = valueFields_[i]->text().toLatin1().toStdString();
    return texts;
}

void ValueDialog::showRefusal(const ValueRefusal& refusal)
{
    // refusal.field counts from 1, and a value outside 1 to 5 shows nothing. For field 2 the line
    // reads "<label 2 trimmed> accepts <refusal.accepts>.", and field 2 takes the focus.
    const int index = refusal.field - 1;
    if (index < 0 || index >= 5) return;
    refusalLabel_->setText(tr("%1 accepts %2.").arg(valueLabels_[index]->text().trimmed(), latin1(refusal.accepts)));
    refusalLabel_->show();
    valueFields_[index]->setFocus();
    valueFields_[index]->selectAll();
}
