#pragma once
// Modules that a program loads for the one command that needs them, so that
// its other commands start without the libraries a module links. A module
// lies at a path relative to the folder of the running program, the same as
// built and as installed (add_program_module in programs/CMakeLists.txt).

#include <string>

// The function named entry in the module at relativePath from the running
// program's folder; nullptr when the module cannot be loaded or has no such
// function, with what is wrong in problem. A module loaded stays to the end of
// the process (the libraries it brings may not be unloaded).
void* programModuleEntry(const std::string& relativePath, const char* entry, std::string& problem);
