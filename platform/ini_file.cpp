/*
 * Edits initialization files as lists of lines that keep their own line ends, so a rewrite
 * reproduces every untouched byte. readIni and writeIni both read the whole file, split it with
 * splitLines and find the section and key with locate; writeIni then changes or inserts lines and
 * saves the result through writeFileAtomically. fileExists, joinPath and findFileIgnoringCase find
 * the file itself.
 */
#include "platform/ini_file.h"

#include "platform/atomic_file.h"
#include "platform/number_text.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

struct Line {
    std::string text;    // without its line end
    std::string ending;  // "\r\n", "\n" or "" for a last line without one
};

// Example: "a=1\r\nb=2" gives {"a=1", "\r\n"} and {"b=2", ""}; empty content gives no lines.
std::vector<Line> splitLines(const std::string& content)
{
    std::vector<Line> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        Line line;
        if (end == std::string::npos) {
            line.text = content.substr(start);
            start = content.size();
        } else {
            line.text = content.substr(start, end - start);
            line.ending = "\n";
            start = end + 1;
        }
        // A CR before the LF, or a last CR with no LF after it, moves into ending, so text holds
        // none.
        if (!line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.ending = "\r" + line.ending;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool readWholeFile(const std::string& path, std::string& content)
{
    // Binary mode, so CR bytes reach splitLines unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
    return true;
}

// The section name of a "[name]" line, or nothing for any other line.
bool sectionName(const std::string& text, std::string& name)
{
    std::string trimmed = trimBlanks(text);
    if (trimmed.empty() || trimmed.front() != '[') return false;
    size_t close = trimmed.find(']');
    // A "[" line with no "]" takes the rest as the name; "[ Ports ]" gives "Ports".
    name = trimBlanks(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

bool keyOfLine(const std::string& text, std::string& key, std::string& value)
{
    // Splits at the first "=", so any later ones belong to the value; the value keeps its blanks
    // for readIni to trim, and "=x" has no key.
    size_t equals = text.find('=');
    if (equals == std::string::npos) return false;
    key = trimBlanks(text.substr(0, equals));
    value = text.substr(equals + 1);
    return !key.empty();
}

struct Position {
    int sectionLine = -1;      // index of the [section] line
    int lastSectionLine = -1;  // last non-blank line of the section
    int keyLine = -1;
    std::string keyText;       // the key as spelt in the file
    std::string rawValue;
};

Position locate(const std::vector<Line>& lines, const std::string& section, const std::string& key)
{
    Position pos;
    bool inSection = false;
    // Keys before the first section line are never matched, and only the first key of that name
    // inside the section counts. Example: "[A]", "k=1", "", "[B]" for A and k gives sectionLine 0,
    // keyLine 1, lastSectionLine 1.
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        std::string name;
        if (sectionName(lines[i].text, name)) {
            if (inSection) break;  // the first section of that name is the one used
            if (equalsIgnoreCase(name, section)) {
                inSection = true;
                pos.sectionLine = pos.lastSectionLine = i;
            }
            continue;
        }
        if (!inSection) continue;
        // Blank lines do not move lastSectionLine, so a key added later goes before the blank
        // lines that end the section.
        if (!trimBlanks(lines[i].text).empty()) pos.lastSectionLine = i;
        std::string lineKey, value;
        if (pos.keyLine < 0 && keyOfLine(lines[i].text, lineKey, value) && equalsIgnoreCase(lineKey, key)) {
            pos.keyLine = i;
            pos.keyText = lineKey;
            pos.rawValue = value;
        }
    }
    return pos;
}

}  // namespace

std::string readIni(const std::string& section, const std::string& key, const std::string& path)
{
    std::string content;
    if (!fileExists(path) || !readWholeFile(path, content)) return "";
    Position pos = locate(splitLines(content), section, key);
    if (pos.keyLine < 0) return "";
    // Example: a value of "ab" in double quotes with blanks around it becomes ab; a lone double
    // quote stays, since two characters are needed.
    std::string value = trimBlanks(pos.rawValue);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.size() > kMaxProfileValueLength) value.resize(kMaxProfileValueLength);
    return value;
}

int writeIni(const std::string& section, const std::string& key, const std::string& value,
                        const std::string& path)
{
    std::string content;
    // An existing file that may not be written or cannot be read is left alone and gives 0; a
    // missing file starts as empty content and is created.
    if (fileExists(path) && (access(path.c_str(), W_OK) != 0 || !readWholeFile(path, content))) return 0;
    // Example: "a\r\nb" is written as "a".
    std::string safeValue = value.substr(0, value.find_first_of("\r\n"));
    std::vector<Line> lines = splitLines(content);
    Position pos = locate(lines, section, key);

    if (pos.keyLine >= 0) {
        // The key keeps its spelling from the file, but not the spacing around "=": "Key = old"
        // becomes "Key=new".
        lines[pos.keyLine].text = pos.keyText + "=" + safeValue;
    } else {
        std::vector<Line> added;
        if (pos.sectionLine < 0) added.push_back({"[" + section + "]", "\r\n"});
        added.push_back({key + "=" + safeValue, "\r\n"});
        // A missing section goes with its key to the end of the file; otherwise the key follows
        // the section's last non-blank line.
        int insertAt = pos.sectionLine < 0 ? static_cast<int>(lines.size()) : pos.lastSectionLine + 1;
        // A last line without a line end gets CR LF so the added lines do not join it; insertAt is
        // 0 only for an empty file.
        if (insertAt > 0 && lines[insertAt - 1].ending.empty()) lines[insertAt - 1].ending = "\r\n";
        lines.insert(lines.begin() + insertAt, added.begin(), added.end());
    }

    std::string result;
    for (const Line& line : lines) result += line.text + line.ending;
    return writeFileAtomically(path, result) == 0 ? 1 : 0;
}

bool fileExists(const std::string& path)
{
    struct stat info {};
    // Only a regular file counts; an empty path is refused before stat.
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string joinPath(const std::string& dir, const std::string& name)
{
    if (dir.empty()) return name;
    // Example: "dir/" or "dir" with "a" gives "dir/a".
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string findFileIgnoringCase(const std::string& dir, const std::string& preferredName)
{
    std::string preferred = joinPath(dir, preferredName);
    if (fileExists(preferred)) return preferred;
    std::vector<std::string> matches;
    // An empty dir means the current folder; a folder that cannot be opened leaves matches empty,
    // giving the preferred path.
    if (DIR* folder = opendir(dir.empty() ? "." : dir.c_str())) {
        while (dirent* entry = readdir(folder)) {
            if (equalsIgnoreCase(entry->d_name, preferredName) && fileExists(joinPath(dir, entry->d_name)))
                matches.push_back(entry->d_name);
        }
        closedir(folder);
    }
    if (matches.empty()) return preferred;
    // Sorting fixes the choice among several case variants: "CONFIG.INI" sorts before "Config.ini"
    // in byte order.
    std::sort(matches.begin(), matches.end());
    return joinPath(dir, matches.front());
}
