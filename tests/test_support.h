#pragma once
// Helpers shared by the core tests: a scratch folder and whole-file access.

#include <string>

// A new empty folder, removed with its content when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path()/name
    std::string file(const std::string& name) const;

private:
    std::string path_;
};

void writeFileBytes(const std::string& path, const std::string& bytes);
std::string readFileBytes(const std::string& path);
// The bytes of a file in tests/fixtures (or in the folder TEST_FIXTURES_DIR names).
std::string fixtureBytes(const std::string& name);
