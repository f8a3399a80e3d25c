#pragma once
// The face of the simulated display: dispsim --window starts the program
// dispsim-face beside it, which plays the pages the display holds from the
// files dispsim writes after every session.

#include <string>

// Starts dispsim-face (found beside this program, in ../dispsim_face of a
// build folder, or on the PATH) for the display of configFolder's Config.ini,
// watching textDump and graphicDump. An empty dump path is first set to a
// file in a new temporary folder. The face ends when this process ends.
// False, with a message on standard error, when it cannot be started.
bool startFace(const std::string& configFolder, std::string& textDump, std::string& graphicDump);
