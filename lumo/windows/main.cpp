/*
 * The desktop start-up of the editor: help and version are answered before Qt starts, then the
 * editor core opens in the current folder and its window runs the event loop.
 */
#include "lumo/core/editor_core.h"
#include "lumo/windows/editor_window.h"
#include "lumo/windows/lumo_desktop.h"
#include "lumo/windows/standard_dialog.h"
#include "platform/qt/command_line.h"
#include "platform/qt/desktop_start.h"
#include "platform/qt/widget_host.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    answerHelpAndVersion(argc, argv, kLumoDesktop);
    QApplication app(argc, argv);
    // A false answer ends the program with status 0 before any host, core or window exists.
    if (!startDesktopProgram(kLumoDesktop)) return 0;
    WidgetHost host;
    StandardDialogs dialogs;
    EditorCore core(host, dialogs);
    startEditor(core, QDir::currentPath().toStdString());
    EditorWindow window(core);
    window.show();
    return app.exec();
}
