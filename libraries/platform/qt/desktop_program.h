#pragma once
// What a desktop program of the suite says about itself: its name (the
// command, the desktop entry and the icon) and a line of description for
// --help and the About box.

struct DesktopProgram {
    const char* name;
    const char* description;
};
