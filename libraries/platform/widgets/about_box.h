#pragma once
// The About box of a desktop program: its name, version and line of description.

#include "platform/qt/desktop_program.h"

class QWidget;

// Opens the About box over window without blocking it; one at a time.
void showAboutBox(QWidget& window, const DesktopProgram& program);

// "About <name>" on window: the key F1, and the context menu of the window
// where no control has one of its own.
void addAboutAction(QWidget& window, const DesktopProgram& program);
