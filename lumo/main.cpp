/*
 * Starts the editor: a Qt application, a widget host and the standard dialogs feed one EditorCore,
 * started in the current folder, whose window then runs the event loop.
 */
#include "lumo/editor_core.h"
#include "lumo/editor_window.h"
#include "lumo/standard_dialog.h"
#include "platform/qt/widget_host.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    WidgetHost host;
    StandardDialogs dialogs;
    EditorCore core(host, dialogs);
    startEditor(core, QDir::currentPath().toStdString());
    EditorWindow window(core);
    window.show();
    return app.exec();
}
