/*
 * Finds a demo folder, suggests an unused folder name and fills a new folder from the demo.
 * findDemoFolder tries demoFolderPlaces in their order and takes the first for which holdsConfig
 * is true. makeFolderFromDemo checks the demo, accepts an empty folder or creates a new one, then
 * copies through copyDemo. When the copy fails, it removes what it made and returns the reason; on
 * success it returns "".
 */
#include "platform/demo_folder.h"

#include "platform/file_problem.h"
#include "platform/start_folder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> demoFolderPlaces(const std::string& programFolder)
{
    const fs::path program(programFolder);
    std::vector<std::string> places;
    // lexically_normal folds the ".." parts without touching the disk: "/usr/bin" with
    // "../share/varo/demo" gives "/usr/share/varo/demo".
    for (const char* relative : {"../share/varo/demo", "../../examples/demo", "../demo"})
        places.push_back((program / relative).lexically_normal().string());
    return places;
}

std::string findDemoFolder(const std::string& programFolder)
{
    for (const std::string& place : demoFolderPlaces(programFolder))
        if (holdsConfig(place)) return place;
    return "";
}

std::string newFolderSuggestion(const std::string& place)
{
    std::string name = "sign";
    std::error_code error;
    // The error_code form of exists returns false on failure, which ends the loop with the current
    // name. With "sign" and "sign 2" taken, the result is "sign 3".
    for (int number = 2; fs::exists(fs::path(place) / name, error); ++number) name = "sign " + std::to_string(number);
    return (fs::path(place) / name).string();
}

namespace {

// Copies every file and folder below demo into target, each copy writable by
// its owner; the reason when it cannot, empty on success.
std::string copyDemo(const fs::path& demo, const fs::path& target)
{
    std::error_code error;
    // error carries from each step of the body to the loop test, so the first failure of the
    // iterator or of a copy stops the walk. The walk visits a folder before its contents, so each
    // folder exists before its files are copied into it.
    for (fs::recursive_directory_iterator entry(demo, error), end; !error && entry != end; entry.increment(error)) {
        // Puts each entry at the same relative place under target: demo/pages/a goes to
        // target/pages/a.
        const fs::path copy = target / entry->path().lexically_relative(demo);
        if (entry->is_directory(error))
            fs::create_directory(copy, error);
        else if (entry->is_regular_file(error))
            fs::copy_file(entry->path(), copy, error);
        else if (!error)
            return entry->path().string() + " is neither a file nor a folder";
        // Adds owner write permission so that copies of read-only demo files can be edited later.
        if (!error) fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add, error);
    }
    return error ? error.message() : "";
}

}  // namespace

std::string makeFolderFromDemo(const std::string& demoFolder, const std::string& newFolder)
{
    const std::string failure = "Cannot make the folder " + newFolder + ": ";
    if (!holdsConfig(demoFolder)) return failure + "the demo folder " + demoFolder + " holds no Config.ini";
    std::error_code error;
    const bool existed = fs::exists(newFolder, error);
    // An existing path is accepted only when it is an empty folder; a file or a folder with
    // contents is refused.
    if (existed && !(fs::is_directory(newFolder, error) && fs::is_empty(newFolder, error)))
        return failure + "it exists and is not an empty folder";
    if (!existed && !fs::create_directories(newFolder, error)) return failure + systemFileReason(newFolder, error.value());
    const std::string reason = copyDemo(demoFolder, newFolder);
    if (reason.empty()) return "";
    // Nothing but the copies is in the folder: take them away again.
    std::error_code ignored;
    // A folder that was already there is kept and only emptied again; a folder made here is
    // removed whole.
    if (existed)
        for (const fs::directory_entry& entry : fs::directory_iterator(newFolder, ignored))
            fs::remove_all(entry.path(), ignored);
    else
        fs::remove_all(newFolder, ignored);
    return failure + reason;
}
