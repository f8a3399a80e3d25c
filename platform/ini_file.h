#pragma once
// Reading and writing one key of an initialization file ([section] lines
// followed by key=value lines), the way both programs keep their settings.
//
// Sections and keys match without regard to letter case. A value read is the
// text after "=" without surrounding blanks and, when wholly enclosed in double
// quotes, without them; at most 254 characters of it are seen. Writing a key
// replaces its value in place, or adds the key at the end of its section, or
// adds the section at the end of the file; every other line is kept byte for
// byte. New lines end in CR LF; lines ending in LF alone are read as well.
// The file is replaced atomically, so a crash leaves the old or the new file.

#include <string>

constexpr size_t kMaxProfileValueLength = 254;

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
