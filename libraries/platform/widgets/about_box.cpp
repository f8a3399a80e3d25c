/*
 * Opens one About box per window and puts an action for it on the window. showAboutBox finds a box
 * already open by its object name and raises it instead of opening a second one. addAboutAction
 * binds F1 and the window's context menu to showAboutBox.
 */
#include "platform/widgets/about_box.h"

#include "platform/widgets/program_look.h"
#include "suite_version.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

constexpr int kIconSize = 64;

}  // namespace

void showAboutBox(QWidget& window, const DesktopProgram& program)
{
    // The object name set below is how an open box is found again. A closed box is deleted
    // (WA_DeleteOnClose), so the next call makes a new one.
    if (auto* open = window.findChild<QMessageBox*>("aboutBox")) {
        open->raise();
        return;
    }
    auto* box = new QMessageBox(&window);
    box->setObjectName("aboutBox");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QCoreApplication::translate("AboutBox", "About %1").arg(program.name));
    box->setIconPixmap(programIcon(program).pixmap(kIconSize, kIconSize));
    box->setTextFormat(Qt::PlainText);
    box->setText(QString("%1 %2").arg(program.name, SUITE_VERSION));
    box->setInformativeText(program.description);
    box->setStandardButtons(QMessageBox::Ok);
    // open() shows the box window-modal and returns at once, so the caller's event loop goes on.
    box->open();
}

void addAboutAction(QWidget& window, const DesktopProgram& program)
{
    auto* about = new QAction(QCoreApplication::translate("AboutBox", "About %1").arg(program.name), &window);
    about->setObjectName("aboutAction");
    about->setShortcut(Qt::Key_F1);
    // program is copied into the lambda, and window is held by reference; the action is the
    // window's child, so it dies with the window.
    QObject::connect(about, &QAction::triggered, &window, [&window, program] { showAboutBox(window, program); });
    window.addAction(about);
    // ActionsContextMenu makes the window's actions, this one among them, its context menu.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
}
