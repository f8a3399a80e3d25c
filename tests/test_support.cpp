/*
 * Provides the tests' scratch folders and whole-file reads and writes. TempDir makes a uniquely
 * named folder under the system's temporary directory and deletes it, with its content, when the
 * object is destroyed. The byte helpers move a file's whole content in one call. fixtureBytes
 * reads from the folder that TEST_FIXTURES_DIR names when it is set, and otherwise from
 * TEST_FIXTURES.
 */
#include "tests/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir()
{
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern has to be a writable buffer
    // that ends in exactly those six characters.
    std::string pattern = (std::filesystem::temp_directory_path() / "varo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // Owner rights are given back to the top folder first, so remove_all can still enter it after
    // a test has taken them away. Errors only land in ignored, so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::file(const std::string& name) const
{
    return path_ + "/" + name;
}

void writeFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string fixtureBytes(const std::string& name)
{
    // tests/unprivileged.sh hands over a copy of the fixtures.
    const char* copied = std::getenv("TEST_FIXTURES_DIR");
    return readFileBytes(std::string(copied ? copied : TEST_FIXTURES) + "/" + name);
}
