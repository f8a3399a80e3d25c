#pragma once
// lumo as the desktop knows it.

#include "platform/qt/desktop_program.h"

inline constexpr DesktopProgram kLumoDesktop{
    "lumo", "Edits the text pages, effects and schedule of LED message displays."};
