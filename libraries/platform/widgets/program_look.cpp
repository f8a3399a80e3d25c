/*
 * Gives a running program its name, version, desktop file name and icon.
 */
#include "platform/widgets/program_look.h"

#include "suite_version.h"

#include <QGuiApplication>

QIcon programIcon(const DesktopProgram& program)
{
    QIcon builtIn;
    // The built-in icon comes from the resources in two sizes, named after the program. The
    // theme's icon wins when the theme has one.
    for (const char* size : {"64x64", "256x256"})
        builtIn.addFile(QString(":/icons/%1/%2.png").arg(size, program.name));
    return QIcon::fromTheme(program.name, builtIn);
}

void presentProgram(const DesktopProgram& program)
{
    QCoreApplication::setApplicationName(program.name);
    QCoreApplication::setApplicationVersion(SUITE_VERSION);
    QGuiApplication::setDesktopFileName(program.name);
    QGuiApplication::setWindowIcon(programIcon(program));
}
