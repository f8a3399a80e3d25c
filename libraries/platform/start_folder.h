#pragma once
// Which folder varo and lumo work in: the folder they start in, or the folder
// their argument names. A folder without Config.ini is not yet a sign's folder,
// so the programs then offer a choice before the window opens; the last folder
// used is remembered for that choice.

#include <string>

// The folder a command-line argument names, made absolute against currentFolder:
// the argument itself when it is a folder, the folder holding it when it is a
// file (a desktop entry hands over a file). error says why there is none.
struct FolderArgument {
    std::string folder;
    std::string error;
};
FolderArgument folderOfArgument(const std::string& argument, const std::string& currentFolder);

// True when folder holds Config.ini, in any letter case.
bool holdsConfig(const std::string& folder);

// What a program offers when it starts in folder.
struct StartOffer {
    bool ask = false;        // folder holds no Config.ini: offer the choice before the window opens
    std::string lastFolder;  // the last folder used, when it is offered: still a folder, and another one
};
StartOffer offerStartFolder(const std::string& folder, const std::string& rememberedFolder);

// Makes folder the working folder; the reason when it cannot, empty on success.
std::string workInFolder(const std::string& folder);

// The folder to remember as the last one used once the program works in
// folder: any folder that holds Config.ini or that the user picked; none
// (empty) for a folder without Config.ini that the user only went on in.
std::string folderToRemember(const std::string& folder, bool pickedByUser);
