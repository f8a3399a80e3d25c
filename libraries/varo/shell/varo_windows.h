#pragma once
// What varo's three windows show, as the program core reads and writes it.

#include "varo/core/window_fields.h"

struct VaroWindows {
    MainWindowFields main;
    DisplayParameterFields displayParameters;
    CommunicationSettingsFields communicationSettings;
};
