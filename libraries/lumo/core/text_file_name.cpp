/*
 * Turns a typed name into the path of a text page file, or into the reason it is refused.
 * askTextFileName shows the input box again, with the refused text, until textFileName accepts a
 * name or the box is cancelled.
 */
#include "lumo/core/text_file_name.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"

#include <sys/stat.h>

namespace {

bool isFolder(const std::string& path)
{
    struct stat info {};
    // A path that cannot be read with stat counts as no folder.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

TextFileName textFileName(const std::string& typed, const std::string& folder)
{
    const std::string name = trimBlanks(typed);
    const TextFileName noFile{"", "\"" + name + "\" names no file: type a name such as pages.img"};
    if (name.empty()) return noFile;
    // A name starting with "/" is used as it stands; any other name is joined to folder.
    std::string path = name.front() == '/' ? name : joinPath(folder, name);
    if (isFolder(path)) return {"", path + " is a folder: type the name of a file, such as pages.img"};
    const std::string fileName = path.substr(path.rfind('/') + 1);
    const size_t dot = fileName.rfind('.');
    // The file name is empty when the path ends in "/"; a dot at its start means it is only an
    // extension, such as ".img".
    if (fileName.empty() || dot == 0) return noFile;
    // An existing file without an extension keeps its name; otherwise ".img" is added.
    if (dot == std::string::npos && !fileExists(path)) path += textFileExtension;
    // Checked again because the name with ".img" added may itself be a folder.
    if (isFolder(path)) return {"", path + " is a folder: type the name of a file, such as pages.img"};
    return {path, ""};
}

std::optional<std::string> askTextFileName(Host& host, const std::string& folder)
{
    std::string offered = textFileExtension;
    for (;;) {
        const std::optional<std::string> typed = host.inputBox(" ", "File name", offered);
        if (!typed || typed->empty()) return std::nullopt;
        const TextFileName name = textFileName(*typed, folder);
        if (name.refusal.empty()) return name.path;
        host.messageBox(name.refusal);
        // The refused text is offered as the next default so it can be corrected.
        offered = *typed;
    }
}
