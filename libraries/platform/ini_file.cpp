/*
 * Holds a settings file as sections of lines kept byte for byte, with indexes beside them.
 * sectionIndex_ finds a section by its lower-case name, each section's keys find a key's line, and
 * end marks where a new key goes. read feeds every line through addLine, and set feeds new
 * sections through it too, so all indexes stay in step. save joins the lines again and writes them
 * atomically, unless reading failed. The free functions wrap read and value, or read, set and
 * save.
 */
#include "platform/ini_file.h"

#include "platform/atomic_file.h"
#include "platform/byte_file.h"
#include "platform/number_text.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The section name of a "[name]" line, or nothing for any other line.
bool sectionName(std::string_view text, std::string_view& name)
{
    std::string_view trimmed = blanksTrimmed(text);
    if (trimmed.empty() || trimmed.front() != '[') return false;
    size_t close = trimmed.find(']');
    // The name runs to the first "]", or to the line's end when there is none: "[ Main ]x" and
    // "[Main" both give "Main".
    name = blanksTrimmed(trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return true;
}

bool keyOfLine(std::string_view text, std::string_view& key, std::string_view& value)
{
    // The key ends at the first "=" and is trimmed. The value keeps its blanks until value() trims
    // it, and a line such as "=x" has no key.
    size_t equals = text.find('=');
    if (equals == std::string_view::npos) return false;
    key = blanksTrimmed(text.substr(0, equals));
    value = text.substr(equals + 1);
    return !key.empty();
}

}  // namespace

IniFile IniFile::read(const std::string& path)
{
    IniFile file;
    // A missing file leaves readError_ at 0, so save can still create it.
    if (!fileExists(path)) return file;
    LineReader reader;
    file.readError_ = reader.open(path);
    std::string text, ending;
    while (reader.next(text, ending)) file.addLine({text, ending});
    // Only the first error is kept: a failed open takes precedence over a later read error.
    if (file.readError_ == 0) file.readError_ = reader.error();
    file.cutLines_ = reader.cutLines();
    return file;
}

void IniFile::addLine(Line line)
{
    std::string_view name;
    if (sectionName(line.text, name)) {
        // emplace keeps an earlier entry, so of two sections with the same name only the first can
        // be found. The lines of the later one are still kept and saved.
        sectionIndex_.emplace(lowerAscii(name), sections_.size());
        sections_.emplace_back();
    }
    Section& section = sections_.back();
    std::string_view key, value;
    // Lines before the first header land in sections_[0]; keys there are kept but never indexed.
    if (sections_.size() > 1 && keyOfLine(line.text, key, value))
        section.keys.emplace(lowerAscii(key), section.lines.size());
    // end moves past each nonblank line and past a section's first line. For header, "a=1", "", ""
    // it is 2, so trailing blank lines stay after keys added later.
    if (!blanksTrimmed(line.text).empty() || section.lines.empty()) section.end = section.lines.size() + 1;
    section.lines.push_back(std::move(line));
}

const IniFile::Section* IniFile::findSection(const std::string& name) const
{
    auto found = sectionIndex_.find(lowerAscii(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

std::string IniFile::value(const std::string& sectionName, const std::string& key) const
{
    const Section* section = findSection(sectionName);
    if (!section) return "";
    auto line = section->keys.find(lowerAscii(key));
    if (line == section->keys.end()) return "";
    std::string_view lineKey, raw;
    keyOfLine(section->lines[line->second].text, lineKey, raw);
    std::string value = trimBlanks(raw);
    // Quotes are stripped only in pairs: a lone '"' is kept as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.size() > kMaxProfileValueLength) value.resize(kMaxProfileValueLength);
    return value;
}

void IniFile::set(const std::string& sectionName, const std::string& key, const std::string& value)
{
    // The value is cut at its first CR or LF: key "k" with value "x\ny" gives the line "k=x".
    const Line keyLine{key + "=" + value.substr(0, value.find_first_of("\r\n")), "\r\n"};
    auto found = sectionIndex_.find(lowerAscii(sectionName));
    if (found == sectionIndex_.end()) {
        // The last section that has lines gets a line end if it lacks one, so the new header
        // starts on a line of its own. An empty sections_[0] is skipped.
        for (auto section = sections_.rbegin(); section != sections_.rend(); ++section) {
            if (section->lines.empty()) continue;
            if (section->lines.back().ending.empty()) section->lines.back().ending = "\r\n";
            break;
        }
        addLine({"[" + sectionName + "]", "\r\n"});
        addLine(keyLine);
        return;
    }
    Section& section = sections_[found->second];
    auto existing = section.keys.find(lowerAscii(key));
    if (existing != section.keys.end()) {
        Line& line = section.lines[existing->second];
        std::string_view spelt, oldValue;
        keyOfLine(line.text, spelt, oldValue);
        // The key keeps its spelling in the file, but blanks around it and the old value are
        // dropped: "  Port = 1" set to 2 becomes "Port=2".
        line.text = std::string(spelt) + keyLine.text.substr(key.size());
        return;
    }
    // After the section's last line that is not blank; only blank lines follow it.
    const size_t at = section.end;
    if (section.lines[at - 1].ending.empty()) section.lines[at - 1].ending = "\r\n";
    // Every indexed key line lies before end, so the insert moves only blank lines and no stored
    // index goes stale.
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(at), keyLine);
    section.keys.emplace(lowerAscii(key), at);
    ++section.end;
}

int IniFile::save(const std::string& path) const
{
    // A file that could not be read is never written over, so its contents are not lost.
    if (readError_ != 0) return readError_;
    std::string content;
    for (const Section& section : sections_)
        for (const Line& line : section.lines) content += line.text + line.ending;
    return writeFileAtomically(path, content);
}

std::string readIni(const std::string& section, const std::string& key, const std::string& path)
{
    return IniFile::read(path).value(section, key);
}

int writeIni(const std::string& section, const std::string& key, const std::string& value, const std::string& path)
{
    IniFile file = IniFile::read(path);
    file.set(section, key, value);
    // Turns save's 0 for success into 1, and any error into 0.
    return file.save(path) == 0 ? 1 : 0;
}

bool fileExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string joinPath(const std::string& dir, const std::string& name)
{
    if (dir.empty()) return name;
    // Avoids a double slash: "a/" and "b" give "a/b", as do "a" and "b".
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string findFileIgnoringCase(const std::string& dir, const std::string& preferredName)
{
    std::string preferred = joinPath(dir, preferredName);
    if (fileExists(preferred)) return preferred;
    std::vector<std::string> matches;
    // An empty dir means the current folder, which matches joinPath returning the bare name then.
    if (DIR* folder = opendir(dir.empty() ? "." : dir.c_str())) {
        while (dirent* entry = readdir(folder)) {
            if (equalsIgnoreCase(entry->d_name, preferredName) && fileExists(joinPath(dir, entry->d_name)))
                matches.push_back(entry->d_name);
        }
        closedir(folder);
    }
    // With no match, the path of the preferred name is returned even though it does not exist, so
    // that a caller can create it there.
    if (matches.empty()) return preferred;
    // Sorting makes the choice independent of readdir order. In byte order capitals come first:
    // "CONFIG.INI" before "Config.ini" before "config.ini".
    std::sort(matches.begin(), matches.end());
    return joinPath(dir, matches.front());
}
