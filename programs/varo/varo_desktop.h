#pragma once
// varo as the desktop knows it.

#include "platform/qt/desktop_program.h"

inline constexpr DesktopProgram kVaroDesktop{
    "varo", "Sends text pages, graphic pages, time settings and schedules to LED message displays."};
