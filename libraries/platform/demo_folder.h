#pragma once
// The demo folder that a new sign's folder is made from: a Config.ini that maps
// COM1 to the simulated display, sample pages and lumo's lists.

#include <string>
#include <vector>

// Where the demo folder may be, seen from the folder of the running program,
// in the order they are tried: installed (<prefix>/bin beside
// <prefix>/share/varo/demo), then in a build folder inside the checkout
// (build/varo beside examples/demo, and beside the build's own demo folder).
std::vector<std::string> demoFolderPlaces(const std::string& programFolder);

// The first of those places that holds a Config.ini; empty when none does.
std::string findDemoFolder(const std::string& programFolder);

// A name for a new folder in place that is not taken yet: "sign", "sign 2", ...
std::string newFolderSuggestion(const std::string& place);

// Copies the demo folder into newFolder, which must not exist yet or be empty;
// the copies may be written by their owner. The reason when it cannot, empty
// on success; a copy that fails half-way is removed again.
std::string makeFolderFromDemo(const std::string& demoFolder, const std::string& newFolder);
