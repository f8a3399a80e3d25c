#pragma once
// The command line of varo and lumo: [options] [folder].

#include "platform/qt/desktop_program.h"

#include <string>

class QCommandLineParser;

// Gives the program its name and version, and answers --help and --version at
// once, before any window system is needed; the program exits then.
void answerHelpAndVersion(int& argc, char** argv, const DesktopProgram& program);

// The same for any program's parser, its help and version options added.
void answerHelpAndVersion(int& argc, char** argv, QCommandLineParser& parser);

// The folder to start in: the folder the argument names, or the current folder
// without one. Read from the running application's arguments, after the window
// system has taken its own; an unknown option or a bad folder is named on
// standard error and the program exits with 1.
std::string readStartFolder(const DesktopProgram& program);
