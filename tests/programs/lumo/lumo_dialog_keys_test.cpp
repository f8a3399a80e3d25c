// lumo's dialogs with the keyboard alone: Tab goes through their controls in
// reading order (left to right, top to bottom), Space and Enter press the
// button that has the focus, Enter in a field is OK, Escape is Cancel.

#include "display_select_dialog.h"
#include "find_dialog.h"
#include "import_picture_dialog.h"
#include "platform/widgets/widget_host.h"
#include "tests/programs/lumo/editor_rig.h"
#include "text_page_history.h"
#include "value_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

// QtTest runs each private slot below as its own test function, in the order declared; a failed
// QVERIFY2 ends only the slot it is in.
class LumoDialogKeysTest : public QObject {
    Q_OBJECT
private slots:
    void tabGoesThroughEachDialogInReadingOrder();
    void spaceAndEnterPressTheFocusedButtonAndEscapeCancels();
    void insertPageTakesTheKeysOfADialog();
};

namespace {

// A control as the test names it: its object name, else its text.
QString nameOf(const QWidget* widget)
{
    // A null widget is named rather than dereferenced, so a Tab round that loses the focus still
    // prints something readable.
    if (!widget) return "(none)";
    // Names that begin with "qt_" fall through to the button text or the class name.
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) return widget->objectName();
    // The '&' that marks a mnemonic is dropped, so "&OK" and "OK" compare equal.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text().remove('&');
    // Controls with neither a usable name nor button text are named by class, as "QLineEdit" is in
    // the input box case.
    return widget->metaObject()->className();
}

// The controls Tab reaches from the one that has the focus, once round.
QStringList tabRound(QWidget& dialog)
{
    // The round starts from whatever the dialog gave the focus on opening, so each expected list
    // begins with that control.
    QStringList names;
    QWidget* first = dialog.focusWidget();
    QWidget* current = first;
    do {
        names << nameOf(current);
        // The key goes to the focused control itself, where a user's press would land, rather than
        // to the dialog.
        QTest::keyClick(current, Qt::Key_Tab);
        current = dialog.focusWidget();
    } while (current && current != first && names.size() < 40);
    return names;
}

// Each case builds a fresh rig, so a dialog that one case closed or changed never carries over to
// the next.
struct DialogRig {
    DialogRig()
    {
        editor.start("[DisplaySize]\r\nX=96\r\nY=8\r\n[DisplaySettings]\r\nTextPag=40\r\n");
    }
    // The dialog of that name, opened and focused as the editor opens it.
    std::unique_ptr<QDialog> open(const QString& which)
    {
        // The returned pointer owns the dialog. Each dialog is made without a parent, so it opens
        // as a top-level window.
        std::unique_ptr<QDialog> dialog;
        if (which == "displaySelect") {
            auto* displaySelect = new DisplaySelectDialog(editor.core, nullptr);
            dialog.reset(displaySelect);
            displaySelect->openWindow();
            // The first two dialogs get their starting focus here. The value and find dialogs set
            // their own inside openFor.
            displaySelect->findChild<QWidget*>("charsField")->setFocus();
        } else if (which == "importPicture") {
            // The picture's contents play no part in these key tests; it only has to exist for the
            // dialog to open.
            QImage picture(40, 20, QImage::Format_RGB32);
            picture.fill(Qt::white);
            dialog = std::make_unique<ImportPictureDialog>(picture, GraphicGeometry{20, 16});
            dialog->show();
            dialog->findChild<QWidget*>("fitOption")->setFocus();
        } else if (which == "value") {
            auto* value = new ValueDialog(nullptr);
            dialog.reset(value);
            ItemAction request;
            request.title = "Speed";
            // Two labels give the two fields, valueField1 and valueField2, that the tab order
            // expects.
            request.labels = {"From", "To"};
            value->openFor(request);
        } else if (which == "find") {
            auto* find = new FindDialog(editor.core, history, nullptr);
            dialog.reset(find);
            find->openFor(true);
        }
        // qFatal ends the whole run, because key events sent to a window that never became active
        // would make every later check meaningless.
        if (!QTest::qWaitForWindowActive(dialog.get())) qFatal("the dialog does not show");
        return dialog;
    }
    EditorRig editor;
    // This member is built after editor because its initializer reads editor.core. Declaration
    // order decides construction order, so the two must stay in this order.
    TextPageHistory history{editor.core, nullptr};
};

}  // namespace

void LumoDialogKeysTest::tabGoesThroughEachDialogInReadingOrder()
{
    // Each expected list runs from the dialog's starting focus once round. The picture dialog's
    // buttons appear by their text because they carry no object name.
    const struct {
        const char* dialog;
        QStringList order;
    } cases[] = {
        // The scroll bars beside the numbers are for the mouse: the keys type the number.
        {"displaySelect",
         {"charsField", "rowsField", "maxPagesField", "maxGraphicsField", "displayTypeField", "textFileField",
          "graphicFileField", "schedFileField", "functionFileField", "helpFileField", "okButton", "cancelButton"}},
        {"importPicture",
         {"fitOption", "ditherBox", "thresholdSlider", "invertBox", "OK", "Cancel"}},
        {"value", {"valueField1", "valueField2", "okButton", "cancelButton"}},
        {"find",
         {"findField", "replaceField", "findAllButton", "findNextButton", "replaceAllButton", "closeButton",
          "findResults"}},
    };
    for (const auto& c : cases) {
        DialogRig rig;
        std::unique_ptr<QDialog> dialog = rig.open(c.dialog);
        const QStringList order = tabRound(*dialog);
        // On a mismatch, the message prints the order actually found.
        QVERIFY2(order == c.order, qPrintable(order.join(", ")));
    }
}

void LumoDialogKeysTest::spaceAndEnterPressTheFocusedButtonAndEscapeCancels()
{
    // Each key on the control named: the dialog is then closed with that result, or still open.
    enum Outcome { stillOpen, accepted, rejected };
    const struct {
        const char* dialog;
        const char* control;
        Qt::Key key;
        Outcome outcome;
    } cases[] = {
        {"displaySelect", "charsField", Qt::Key_Escape, rejected},
        {"displaySelect", "cancelButton", Qt::Key_Space, rejected},
        {"displaySelect", "cancelButton", Qt::Key_Return, rejected},
        {"displaySelect", "okButton", Qt::Key_Space, accepted},
        {"displaySelect", "okButton", Qt::Key_Enter, accepted},
        {"displaySelect", "charsField", Qt::Key_Return, accepted},
        {"importPicture", "fitOption", Qt::Key_Escape, rejected},
        {"importPicture", "fitOption", Qt::Key_Return, accepted},
        {"importPicture", "Cancel", Qt::Key_Return, rejected},
        {"importPicture", "Cancel", Qt::Key_Space, rejected},
        {"importPicture", "OK", Qt::Key_Space, accepted},
        {"value", "valueField1", Qt::Key_Escape, rejected},
        {"value", "cancelButton", Qt::Key_Return, rejected},
        {"value", "cancelButton", Qt::Key_Space, rejected},
        {"value", "okButton", Qt::Key_Space, stillOpen},  // its owner closes it once the values are taken
        {"find", "findField", Qt::Key_Escape, rejected},
        {"find", "closeButton", Qt::Key_Return, rejected},
        {"find", "closeButton", Qt::Key_Space, rejected},
        {"find", "findField", Qt::Key_Return, stillOpen},  // Find All, the dialog stays
    };
    for (const auto& c : cases) {
        DialogRig rig;
        std::unique_ptr<QDialog> dialog = rig.open(c.dialog);
        QWidget* target = nullptr;
        // Hidden children are skipped. If several visible controls carry the name, the last one
        // found wins.
        for (QWidget* child : dialog->findChildren<QWidget*>())
            if (child->isVisible() && nameOf(child) == c.control) target = child;
        QVERIFY2(target, c.control);
        // The focus is moved explicitly because open() leaves it on the dialog's first control.
        target->setFocus();
        QTest::keyClick(target, c.key);
        // The key is printed as its integer code.
        const QString where = QString("%1 %2 %3").arg(c.dialog, c.control).arg(c.key);
        // A closed dialog must be hidden and an open one visible. Only closed dialogs have their
        // result checked below.
        QVERIFY2(dialog->isVisible() == (c.outcome == stillOpen), qPrintable(where));
        if (c.outcome == accepted) QVERIFY2(dialog->result() == QDialog::Accepted, qPrintable(where));
        if (c.outcome == rejected) QVERIFY2(dialog->result() == QDialog::Rejected, qPrintable(where));
    }

    // Space switches the display type, as a click does.
    DialogRig rig;
    std::unique_ptr<QDialog> dialog = rig.open("displaySelect");
    // Although this is a line edit, Space must not type into it: the text has to change and then
    // return after a second press.
    auto* displayType = child<QLineEdit>(*dialog, "displayTypeField");
    const QString before = displayType->text();
    displayType->setFocus();
    QTest::keyClick(displayType, Qt::Key_Space);
    QVERIFY(displayType->text() != before);
    QTest::keyClick(displayType, Qt::Key_Space);
    QCOMPARE(displayType->text(), before);
    // Switching the type must not close the dialog.
    QVERIFY(dialog->isVisible());
}

void LumoDialogKeysTest::insertPageTakesTheKeysOfADialog()
{
    // The input box that asks for the page to insert before (and the other page operations).
    const struct {
        // Each case holds the key, whether it is sent to Cancel rather than the focused field, and
        // the string inputBox should return (none meaning cancelled).
        Qt::Key key;
        bool onCancel;
        std::optional<std::string> answer;
    } cases[] = {
        {Qt::Key_Return, false, std::string("12")},
        {Qt::Key_Escape, false, std::nullopt},
        {Qt::Key_Space, true, std::nullopt},
        {Qt::Key_Return, true, std::nullopt},
    };
    for (const auto& c : cases) {
        // A fresh host is built for each case, so no state from an earlier box carries over.
        WidgetHost host;
        QStringList order;
        // inputBox does not return until its modal box closes, so the keys are queued beforehand.
        // This zero-delay timer then runs inside the box's own event loop. Capturing by reference
        // is sound because inputBox returns only after the lambda has run.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) qFatal("no input box is shown");
            order = tabRound(*box);
            QWidget* target = box->focusWidget();
            // Without onCancel, the key goes to the field that has the focus. Return there gives
            // back the prefilled "12".
            if (c.onCancel)
                for (auto* button : box->findChildren<QAbstractButton*>())
                    if (button->text().remove('&') == "Cancel") target = button;
            target->setFocus();
            QTest::keyClick(target, c.key);
        });
        // The third argument is the text the box opens with, which is why Return alone answers
        // "12".
        QCOMPARE(host.inputBox("Insert before page #", "Insert Page", "12"), c.answer);
        // The round is recorded before the key closes the box and checked only afterwards, so a
        // wrong order still lets the box close.
        QCOMPARE(order, QStringList({"QLineEdit", "OK", "Cancel"}));
    }
}

// QTEST_MAIN supplies the QApplication and main(). The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(LumoDialogKeysTest)
#include "lumo_dialog_keys_test.moc"
