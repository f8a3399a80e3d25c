/*
 * Asks, in a modal warning, what to do about a field that cannot be saved, and turns the button
 * the user clicked into an UnsoundFieldChoice.
 */
#include "unsound_field_question.h"

#include <QMessageBox>
#include <QPushButton>

UnsoundFieldChoice askAboutUnsoundField(QWidget* parent, const QString& title, const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, title,
                    QMessageBox::tr("The settings cannot be saved: %1").arg(reason), QMessageBox::NoButton, parent);
    box.setObjectName("unsoundFieldQuestion");
    box.setInformativeText(QMessageBox::tr("Config.ini keeps only values that TX would send."));
    QPushButton* quit = box.addButton(QMessageBox::tr("&Quit without saving"), QMessageBox::DestructiveRole);
    QPushButton* goBack = box.addButton(QMessageBox::tr("&Go back to the field"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::tr("Cancel"), QMessageBox::RejectRole);
    quit->setObjectName(unsoundfield::quitButton);
    goBack->setObjectName(unsoundfield::goBackButton);
    cancel->setObjectName(unsoundfield::cancelButton);
    // Enter goes back to the field, and Escape or closing the box counts as Cancel.
    box.setDefaultButton(goBack);
    box.setEscapeButton(cancel);
    box.exec();
    // Buttons are compared by pointer, so a change to their text or role does not change the
    // mapping.
    if (box.clickedButton() == quit) return UnsoundFieldChoice::quitWithoutSaving;
    if (box.clickedButton() == goBack) return UnsoundFieldChoice::goBack;
    // Anything that is neither Quit nor Go back ends as cancel.
    return UnsoundFieldChoice::cancel;
}
