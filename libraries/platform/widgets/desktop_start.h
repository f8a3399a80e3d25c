#pragma once
// The start of varo and lumo once the application exists: how they present
// themselves, and the working folder from their argument, the folder they
// start in, or the user's choice.

#include "platform/qt/desktop_program.h"

// False when the program is to end before its window opens.
bool startDesktopProgram(const DesktopProgram& program);
