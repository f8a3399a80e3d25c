/*
 * Checks the INI reader and writer for the configuration file. readIni reads the file for one
 * value, and writeIni rewrites it for one key. IniFile reads once, answers many lookups, takes
 * many sets and saves once, giving the same bytes as writing the keys one by one. Section and key
 * names match in either letter case, and a missing file reads as empty.
 */
#include "platform/ini_file.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// One lookup: the file's bytes, the section and key asked for, and the value readIni must return;
// name labels the generated test.
struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    const char* expected;
};

class ReadIni : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadIni, FindsValue)
{
    TempDir dir;
    writeFileBytes(dir.file("Config.ini"), GetParam().file);
    EXPECT_EQ(readIni(GetParam().section, GetParam().key, dir.file("Config.ini")), GetParam().expected);
}

const std::string longValue(300, 'v');
const std::string longFile = "[Path]\r\nTextPath=" + longValue + "\r\n";

// Blanks are trimmed only from unquoted values, and a pair of quotes is removed with the blanks
// inside kept, while a lone opening quote stays. The first matching section wins, lines starting
// with ';' are skipped, blanks inside brackets are ignored, and bytes above 127 pass through.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIni,
    testing::Values(
        ReadCase{"plain", "[Modem]\r\nTelNum=0123\r\n", "Modem", "TelNum", "0123"},
        ReadCase{"otherCaseSection", "[modem]\r\ntelnum=0123\r\n", "Modem", "TelNum", "0123"},
        ReadCase{"blanksAround", "[Modem]\r\nTelNum =  0123 \r\n", "Modem", "TelNum", "0123"},
        ReadCase{"quoted", "[Modem]\r\nTelNum=\" 0123 \"\r\n", "Modem", "TelNum", " 0123 "},
        ReadCase{"halfQuoted", "[Modem]\r\nTelNum=\"0123\r\n", "Modem", "TelNum", "\"0123"},
        ReadCase{"lfOnly", "[Modem]\nTelNum=0123\n", "Modem", "TelNum", "0123"},
        ReadCase{"keyInOtherSection", "[Path]\r\nTelNum=1\r\n[Modem]\r\nX=2\r\n", "Modem", "TelNum", ""},
        ReadCase{"firstSectionWins", "[Modem]\r\nTelNum=1\r\n[Modem]\r\nTelNum=2\r\n", "Modem", "TelNum", "1"},
        ReadCase{"blankSectionName", "[ Modem ]\r\nTelNum=1\r\n", "Modem", "TelNum", "1"},
        ReadCase{"commentIgnored", "[Modem]\r\n;TelNum=1\r\nTelNum=2\r\n", "Modem", "TelNum", "2"},
        ReadCase{"emptyValue", "[Modem]\r\nTelNum=\r\n", "Modem", "TelNum", ""},
        ReadCase{"eightBitBytes", "[Path]\r\nTextPath=/p/\xe1\xe2.txf\r\n", "Path", "TextPath", "/p/\xe1\xe2.txf"},
        ReadCase{"noNewlineAtEnd", "[Modem]\r\nTelNum=5", "Modem", "TelNum", "5"}),
    [](const testing::TestParamInfo<ReadCase>& c) { return c.param.name; });

TEST(ReadIniLimits, ValueCutTo254Characters)
{
    TempDir dir;
    writeFileBytes(dir.file("Config.ini"), longFile);
    // The 300-character value reads back as its first 254 characters.
    EXPECT_EQ(readIni("Path", "TextPath", dir.file("Config.ini")), longValue.substr(0, 254));
}

TEST(ReadIniLimits, MissingFileOrFolderReadsEmpty)
{
    TempDir dir;
    EXPECT_EQ(readIni("Modem", "TelNum", dir.file("Config.ini")), "");
    // A path that names a folder reads as empty, like a missing file.
    EXPECT_EQ(readIni("Modem", "TelNum", dir.path()), "");
}

// One change: the file before, the key and value given to writeIni, and the exact bytes expected
// after.
struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class WriteIni : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteIni, ChangesOnlyTheKey)
{
    TempDir dir;
    std::string path = dir.file("Config.ini");
    writeFileBytes(path, GetParam().before);
    // writeIni returns nonzero on success and 0 on failure.
    EXPECT_NE(writeIni(GetParam().section, GetParam().key, GetParam().value, path), 0);
    EXPECT_EQ(readFileBytes(path), GetParam().after);
}

// The replaced line takes the file's spelling of the key, loses its blanks and keeps its own line
// end, and every other line stays as it was. A new key goes after the section's last key, ahead of
// a blank line. A new section goes at the end with CRLF ends, after a line end is added to a last
// line that lacks one. A value is cut at its first line break, so it cannot start a section.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteIni,
    testing::Values(
        WriteCase{"replaceInPlaceKeepsForeignLines",
                  "; comment\r\n[Modem]\r\nTelNum = 1 \r\nFoo=bar\r\n[Other]\nx=1\n",
                  "modem", "telnum", "0123",
                  "; comment\r\n[Modem]\r\nTelNum=0123\r\nFoo=bar\r\n[Other]\nx=1\n"},
        WriteCase{"appendAtEndOfSectionBeforeBlankLine",
                  "[Modem]\r\nTelNum=1\r\n\r\n[Path]\r\nTextPath=a\r\n",
                  "Modem", "CommSystem", "2",
                  "[Modem]\r\nTelNum=1\r\nCommSystem=2\r\n\r\n[Path]\r\nTextPath=a\r\n"},
        WriteCase{"appendSectionAtEnd", "[Modem]\r\nTelNum=1\r\n", "Path", "TextPath", "/a b/c.txf",
                  "[Modem]\r\nTelNum=1\r\n[Path]\r\nTextPath=/a b/c.txf\r\n"},
        WriteCase{"lastLineWithoutLineEnd", "[Modem]\r\nTelNum=1", "Modem", "TonePulse", "2",
                  "[Modem]\r\nTelNum=1\r\nTonePulse=2\r\n"},
        WriteCase{"emptyFile", "", "VaroSettings", "DispNum", "0", "[VaroSettings]\r\nDispNum=0\r\n"},
        WriteCase{"valueCutAtLineBreak", "", "Modem", "TelNum", "12\r\n[Evil]\r\nx=1", "[Modem]\r\nTelNum=12\r\n"},
        WriteCase{"negativeNumber", "[DisplaySettings]\r\nColour=1\r\n", "DisplaySettings", "Colour", "-1",
                  "[DisplaySettings]\r\nColour=-1\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& c) { return c.param.name; });

TEST(WriteIniFile, CreatesMissingFileAndReadsBack)
{
    TempDir dir;
    std::string path = dir.file("Config.ini");
    // Writing creates the missing file, and the quotes are stripped again on reading.
    EXPECT_NE(writeIni("Modem", "TelNum", "\"quoted\"", path), 0);
    EXPECT_EQ(readIni("Modem", "TelNum", path), "quoted");
}

TEST(WriteIniFile, MissingFolderFailsQuietly)
{
    TempDir dir;
    errno = 0;
    // On failure errno tells why: a missing folder gives ENOENT, a folder in place of the file
    // gives EISDIR, and a read-only file gives EACCES.
    EXPECT_EQ(writeIni("Modem", "TelNum", "1", dir.file("no/such/Config.ini")), 0);
    EXPECT_EQ(errno, ENOENT);
}

TEST(WriteIniFile, AFileThatIsAFolderFailsWithItsReason)
{
    TempDir dir;
    mkdir(dir.file("Config.ini").c_str(), 0755);
    errno = 0;
    EXPECT_EQ(writeIni("Modem", "TelNum", "1", dir.file("Config.ini")), 0);
    EXPECT_EQ(errno, EISDIR);
}

TEST(WriteIniFile, ReadOnlyFileIsLeftAlone)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    TempDir dir;
    std::string path = dir.file("Config.ini");
    writeFileBytes(path, "[Modem]\r\nTelNum=1\r\n");
    chmod(path.c_str(), 0444);
    errno = 0;
    EXPECT_EQ(writeIni("Modem", "TelNum", "2", path), 0);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(readFileBytes(path), "[Modem]\r\nTelNum=1\r\n");
}

TEST(WriteIniFile, KeepsPermissionsAndLeavesNoTemporaryFile)
{
    TempDir dir;
    std::string path = dir.file("Config.ini");
    writeFileBytes(path, "[Modem]\r\n");
    chmod(path.c_str(), 0640);
    writeIni("Modem", "TelNum", "1", path);
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    int entries = 0;
    // A single entry means only the configuration file is left in the folder, with its mode 0640
    // kept.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

// Many keys looked up in one reading and written in one replacement give the
// same file as writing them one at a time.
TEST(IniFileOnce, ManyKeysInOneReadingAndOneWriting)
{
    TempDir dir;
    // Two Modem sections and a lowercase path section with LF ends: only the first Modem section
    // is read and changed, and the replaced TextPath line keeps its LF end.
    const std::string before = "; comment\r\n[Modem]\r\nTelNum=1\r\n\r\n[path]\nTextPath = a \n[Modem]\r\nTelNum=9\r\n";
    writeFileBytes(dir.file("one"), before);
    writeFileBytes(dir.file("each"), before);
    IniFile config = IniFile::read(dir.file("one"));
    EXPECT_EQ(config.value("modem", "telnum"), "1");
    EXPECT_EQ(config.value("Path", "TextPath"), "a");
    EXPECT_EQ(config.value("Path", "Missing"), "");
    // New keys go in the order they are set, TonePulse then CommSystem after TelNum, and the New
    // section, created by its first set, gets X then Y.
    const char* const keys[][3] = {{"Modem", "TonePulse", "2"}, {"Path", "TEXTPATH", "b"}, {"New", "X", "96"},
                                   {"Modem", "CommSystem", "2"}, {"New", "Y", "32"}, {"Modem", "TelNum", "0123"}};
    for (const auto& key : keys) {
        config.set(key[0], key[1], key[2]);
        writeIni(key[0], key[1], key[2], dir.file("each"));
    }
    EXPECT_EQ(config.value("Modem", "CommSystem"), "2");
    // save returns 0 on success, the opposite of writeIni.
    EXPECT_EQ(config.save(dir.file("one")), 0);
    EXPECT_EQ(readFileBytes(dir.file("one")), readFileBytes(dir.file("each")));
    EXPECT_EQ(readFileBytes(dir.file("one")),
              "; comment\r\n[Modem]\r\nTelNum=0123\r\nTonePulse=2\r\nCommSystem=2\r\n\r\n[path]\nTextPath=b\n"
              "[Modem]\r\nTelNum=9\r\n[New]\r\nX=96\r\nY=32\r\n");
}

// A huge line keeps its first 64 KiB; the keys around it still read, and the
// caller learns that the file was cut.
TEST(IniFileOnce, AHugeLineIsCutAndCounted)
{
    TempDir dir;
    const std::string path = dir.file("Config.ini");
    writeFileBytes(path, "[Junk]\r\nx=" + std::string(200000, 'a') + "\r\n[Modem]\r\nTelNum=5\r\n");
    IniFile config = IniFile::read(path);
    // cutLines counts the lines cut short while reading, here the one 200000-byte line.
    EXPECT_EQ(config.cutLines(), 1u);
    EXPECT_EQ(config.value("Modem", "TelNum"), "5");
    EXPECT_EQ(config.value("Junk", "x"), std::string(254, 'a'));
    config.set("Modem", "TelNum", "6");
    EXPECT_EQ(config.save(path), 0);
    // Saving writes back the part that was kept: "x=" plus 65534 characters is 65536 bytes, the 64
    // KiB kept, so reading the saved file cuts nothing.
    EXPECT_EQ(readFileBytes(path), "[Junk]\r\nx=" + std::string(65534, 'a') + "\r\n[Modem]\r\nTelNum=6\r\n");
    EXPECT_EQ(IniFile::read(path).cutLines(), 0u);
}

TEST(ConfigFileName, EitherLetterCaseNamesTheSameFile)
{
    TempDir dir;
    // With no match on disk the name is joined as given. When a match exists, its own spelling is
    // returned, and an exact match wins once both spellings exist.
    EXPECT_EQ(findFileIgnoringCase(dir.path(), "Config.ini"), dir.file("Config.ini"));
    writeFileBytes(dir.file("config.ini"), "");
    EXPECT_EQ(findFileIgnoringCase(dir.path(), "Config.ini"), dir.file("config.ini"));
    EXPECT_EQ(findFileIgnoringCase(dir.path(), "config.ini"), dir.file("config.ini"));
    writeFileBytes(dir.file("Config.ini"), "");
    EXPECT_EQ(findFileIgnoringCase(dir.path(), "Config.ini"), dir.file("Config.ini"));
}

TEST(ConfigFileName, JoinPathAddsOneSeparator)
{
    // A folder that already ends in a separator gets no second one.
    EXPECT_EQ(joinPath("/", "Config.ini"), "/Config.ini");
    EXPECT_EQ(joinPath("/data", "Config.ini"), "/data/Config.ini");
}

}  // namespace
