#pragma once
// The block dialog: a framed panel over the canvas asking for the first and
// the last page of a block, and for copies where the block goes, for "Copy
// Block", "Delete Block" and "Print". Its fields keep their values between uses;
// Enter in a field is OK, Escape is Cancel.

#include "lumo/core/editor_core.h"
#include "lumo/core/page_operations.h"

#include <QFrame>

class QLabel;
class QLineEdit;

class BlockDialog : public QFrame {
    Q_OBJECT
public:
    BlockDialog(EditorCore& core, QWidget* parent);

    // Shows the panel for the operation with its top-left corner at the point
    // of the parent.
    void openFor(BlockOperation operation, QPoint topLeft);

signals:
    // OK or Cancel hid the panel.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void accept();
    void cancel();

    EditorCore& core_;
    BlockOperation operation_ = BlockOperation::copy;
    QLabel* caption_;
    QLabel* prompt_;
    QLineEdit* startField_;
    QLineEdit* endField_;
    QLabel* destinationLabel_;
    QLineEdit* destinationField_;
};
