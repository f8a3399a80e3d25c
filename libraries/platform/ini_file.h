#pragma once
// Reading and writing keys of an initialization file ([section] lines
// followed by key=value lines), the way both programs keep their settings.
//
// Sections and keys match without regard to letter case. A value read is the
// text after "=" without surrounding blanks and, when wholly enclosed in double
// quotes, without them; at most 254 characters of it are seen. Writing a key
// replaces its value in place, or adds the key at the end of its section, or
// adds the section at the end of the file; every other line is kept byte for
// byte. New lines end in CR LF; lines ending in LF alone are read as well.
// The file is replaced atomically, so a crash leaves the old or the new file.
// Of a line longer than 64 KiB only the first 64 KiB are read (and written back).

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

constexpr size_t kMaxProfileValueLength = 254;

// A settings file read once, for looking up and changing many keys: each
// operation reads the file once and, when it changes keys, writes it once.
class IniFile {
public:
    // The file at path; a missing or unreadable file reads as an empty one.
    static IniFile read(const std::string& path);

    // The key's value, or "" when the key or its section is missing.
    std::string value(const std::string& section, const std::string& key) const;

    // Sets the key. A value is cut at its first line break, so that it cannot
    // add lines of its own.
    void set(const std::string& section, const std::string& key, const std::string& value);

    // Replaces the file at path with these lines: 0, or the file error number
    // (the file is then unchanged).
    int save(const std::string& path) const;

    // How many lines were longer than 64 KiB and cut when the file was read.
    size_t cutLines() const { return cutLines_; }

private:
    struct Line {
        std::string text;    // without its line end
        std::string ending;  // "\r\n", "\n" or "" for a last line without one
    };
    // The lines of one [section] (the first is the [section] line), or the lines
    // before the first section.
    struct Section {
        std::vector<Line> lines;
        std::unordered_map<std::string, size_t> keys;  // lower-case key: its first line
        size_t end = 0;                                // one past the last line that is not blank
    };

    void addLine(Line line);
    const Section* findSection(const std::string& name) const;

    std::vector<Section> sections_{1};
    std::unordered_map<std::string, size_t> sectionIndex_;  // lower-case name: its first section
    size_t cutLines_ = 0;
    int readError_ = 0;  // a file that could not be read is never written over
};

// The key's value, or "" when the key, its section or the file is missing.
std::string readIni(const std::string& section, const std::string& key, const std::string& path);

// Writes the key; 0 when the file could not be written (nothing changed then;
// errno holds the reason), non-zero on success. A value is cut at its first line break, so that it
// cannot add lines of its own.
int writeIni(const std::string& section, const std::string& key, const std::string& value,
             const std::string& path);

// True when a file (not a folder) of that name exists; any failure counts as missing.
bool fileExists(const std::string& path);

// dir followed by name, with one "/" between them.
std::string joinPath(const std::string& dir, const std::string& name);

// The settings file in dir: the file called preferredName when it exists, else
// a file whose name differs from it only in letter case (Config.ini and
// config.ini are the same file for both programs), else dir/preferredName.
std::string findFileIgnoringCase(const std::string& dir, const std::string& preferredName);
