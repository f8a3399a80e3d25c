/*
 * Starts lumo: help and version are answered before Qt starts, translations are loaded, and
 * startDesktopProgram may end the start with status 0. The editor core is set up on the current
 * folder and its window shown; the window's place for that folder is restored before the event
 * loop and saved after it.
 */
#include "lumo/core/editor_core.h"
#include "editor_window.h"
#include "lumo_desktop.h"
#include "standard_dialog.h"
#include "platform/qt/command_line.h"
#include "platform/widgets/desktop_start.h"
#include "platform/widgets/program_translations.h"
#include "platform/widgets/widget_host.h"
#include "platform/widgets/window_placement.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    answerHelpAndVersion(argc, argv, kLumoDesktop);
    QApplication app(argc, argv);
    ProgramTranslations translations("lumo", QLocale::system());
    if (!startDesktopProgram(kLumoDesktop)) return 0;
    WidgetHost host;
    StandardDialogs dialogs;
    EditorCore core(host, dialogs);
    startEditor(core, QDir::currentPath().toStdString());
    EditorWindow window(core);
    const std::string folder = QDir::currentPath().toStdString();
    restoreWindowPlace(window, folder);
    window.show();
    const int status = app.exec();
    saveWindowPlace(window, folder);
    return status;
}
