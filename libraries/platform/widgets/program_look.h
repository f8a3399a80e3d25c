#pragma once
// How a desktop program presents itself to the desktop: name, version, the
// desktop entry it belongs to, and the icon of its windows.

#include "platform/qt/desktop_program.h"

#include <QIcon>

// The installed icon of the program's name from the icon theme; the icon built
// into the program when the theme has none (a program run from its build folder).
QIcon programIcon(const DesktopProgram& program);

// Name, version, desktop entry (name.desktop) and window icon of the running application.
void presentProgram(const DesktopProgram& program);
