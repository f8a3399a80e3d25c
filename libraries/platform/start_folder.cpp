/*
 * Turns a start argument into a folder, decides whether to offer a folder choice, switches the
 * working folder and chooses what to remember. Whether Config.ini is present, matched in any
 * letter case, drives both the offer and the remembering.
 */
#include "platform/start_folder.h"

#include "platform/file_problem.h"
#include "platform/ini_file.h"
#include "platform/working_folder.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool isFolder(const std::string& path)
{
    std::error_code error;
    // The error_code overload does not throw, so an unreadable path counts as not a folder.
    return !path.empty() && fs::is_directory(path, error);
}

bool sameFolder(const std::string& a, const std::string& b)
{
    std::error_code error;
    // When the comparison fails it gives false, so a remembered folder that cannot be compared is
    // still offered.
    return fs::equivalent(a, b, error);
}

}  // namespace

FolderArgument folderOfArgument(const std::string& argument, const std::string& currentFolder)
{
    if (argument.empty()) return {"", "no folder given"};
    fs::path path(argument);
    if (path.is_relative()) path = fs::path(currentFolder) / path;
    // Removes "." and ".." without touching the disk; "/a/b/../c/" becomes "/a/c/", and a folder
    // then loses its trailing slash, while "/" stays "/".
    path = path.lexically_normal();
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        std::string folder = path.string();
        if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return {folder, ""};
    }
    // Anything that exists but is not a folder yields the folder that holds it.
    if (fs::exists(status)) return {path.parent_path().string(), ""};
    if (status.type() == fs::file_type::not_found) return {"", argument + ": no such folder"};
    // Other status failures, such as a permission error, report the system's text.
    return {"", argument + ": " + error.message()};
}

bool holdsConfig(const std::string& folder)
{
    return fileExists(findFileIgnoringCase(folder, "Config.ini"));
}

StartOffer offerStartFolder(const std::string& folder, const std::string& rememberedFolder)
{
    StartOffer offer;
    offer.ask = !holdsConfig(folder);
    if (offer.ask && isFolder(rememberedFolder) && !sameFolder(rememberedFolder, folder))
        offer.lastFolder = rememberedFolder;
    return offer;
}

std::string workInFolder(const std::string& folder)
{
    if (setWorkingFolder(folder)) return "";
    return "Cannot work in " + systemFileProblem(folder, errno);
}

std::string folderToRemember(const std::string& folder, bool pickedByUser)
{
    return pickedByUser || holdsConfig(folder) ? folder : "";
}
