#include "lumo/core/editor_core.h"
#include "editor_window.h"
#include "lumo_desktop.h"
#include "standard_dialog.h"
#include "platform/qt/command_line.h"
#include "platform/widgets/desktop_start.h"
#include "platform/widgets/widget_host.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    answerHelpAndVersion(argc, argv, kLumoDesktop);
    QApplication app(argc, argv);
    if (!startDesktopProgram(kLumoDesktop)) return 0;
    WidgetHost host;
    StandardDialogs dialogs;
    EditorCore core(host, dialogs);
    startEditor(core, QDir::currentPath().toStdString());
    EditorWindow window(core);
    window.show();
    return app.exec();
}
