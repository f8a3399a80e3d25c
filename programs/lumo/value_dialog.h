#pragma once
// The value dialog (Form3): a title line, up to five labelled number fields,
// an optional reminder, a line that says why values were refused, "OK" and
// "Cancel". It only collects the fields: "OK"
// reports okPressed() and leaves the closing to its owner; "Cancel", Escape and
// closing the window report rejected().

#include "text_pages/command_encoding.h"
#include "text_pages/command_tables.h"

#include <QDialog>

class QLabel;
class QLineEdit;

class ValueDialog : public QDialog {
    Q_OBJECT
public:
    explicit ValueDialog(QWidget* parent);

    // Shows the request's title, labels and reminder, the used fields holding
    // "1", the others hidden, and the focus in the first field.
    void openFor(const ItemAction& request);

    // The texts of the five fields.
    ValueFields fields() const;

    // Refused values: a line under the fields names the field and what it
    // accepts, and the field gets the focus.
    void showRefusal(const ValueRefusal& refusal);

signals:
    void okPressed();

private:
    QLabel* titleLabel_;
    QLabel* valueLabels_[5];
    QLineEdit* valueFields_[5];
    QLabel* reminderLabel_;
    QLabel* refusalLabel_;
};
