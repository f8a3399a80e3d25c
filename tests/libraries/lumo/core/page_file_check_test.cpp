/*
 * Tests how the page file checks read a file of fixed-size records. checkPageFile reports trailing
 * bytes too few for a whole record through the host's messages. pageFileReport returns a text for
 * a path that cannot be read and nothing for one that is missing. writePageRecord asks before
 * writing a record over such trailing bytes. Each case writes its own file in a fresh TempDir and
 * uses a fresh VirtualHost, which records messages and questions and hands out the scripted yes/no
 * answers in order.
 */
#include "lumo/core/page_file_check.h"

#include "lumo/core/text_page_file.h"
#include "platform/virtual_host.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The 20 bytes are the 4 × 1 characters of text plus the 16-byte command field that the page
// operations tests also build.
const PageGeometry mono4x1{4, 1, false, 9};  // records of 20 bytes

// 100 bytes make exactly 5 records, so any byte appended to it starts where page 6 would be.
const std::string fivePages = std::string(100, 'p');

// One file content and the message checkPageFile should give for it.
struct ReportCase {
    const char* name;
    std::string bytes;
    // An empty report stands for no message at all; otherwise the file's path is put in front of
    // it.
    std::string report;  // after the path
};

TEST(PageFileCheck, AFileOfStrayBytesIsReportedWithWhatTheEditorDoes)
{
    // 103 bytes give 103 / 20 = 5 pages and 103 % 20 = 3 stray bytes; "x" gives 0 pages and 1
    // stray byte, with the singular wording. An empty file or a whole number of pages draws no
    // message.
    const ReportCase cases[] = {
        {"whole pages", fivePages, ""},
        {"no byte", "", ""},
        {"5 pages and 3 stray bytes", fivePages + "xyz",
         " holds 5 pages of 20 bytes and 3 stray bytes after them, too few for a page. The editor leaves them as "
         "they are and asks before writing over them."},
        {"1 stray byte", "x",
         " holds 0 pages of 20 bytes and 1 stray byte after them, too few for a page. The editor leaves it as it "
         "is and asks before writing over it."},
    };
    for (const ReportCase& c : cases) {
        TempDir dir;
        writeFileBytes(dir.file("p.txf"), c.bytes);
        VirtualHost host;
        checkPageFile(dir.file("p.txf"), mono4x1, host);
        // Comparing whole vectors also checks that no more than one message is given.
        const std::vector<std::string> expected =
            c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{dir.file("p.txf") + c.report};
        EXPECT_EQ(host.messages, expected) << c.name;
    }
}

TEST(PageFileCheck, ADirectoryOrAnUnreadableFileIsReportedWithItsPath)
{
    TempDir dir;
    // A directory gives the system's error text after the path.
    EXPECT_EQ(pageFileReport(dir.path(), mono4x1),
              "The text page file cannot be read: " + dir.path() + ": Is a directory. Its pages show blank.");
    // A missing file is not an error here: its pages read blank, so the report is empty.
    EXPECT_EQ(pageFileReport(dir.file("missing.txf"), mono4x1), "");
    EXPECT_EQ(pageFileReport("p.t", mono4x1), "");  // a path too short for a file: blank pages
    if (geteuid() == 0) return;  // permissions do not bind root
    writeFileBytes(dir.file("locked.txf"), fivePages);
    // Mode 0 takes away every permission, so opening the file fails with the permission error
    // quoted below.
    chmod(dir.file("locked.txf").c_str(), 0);
    EXPECT_EQ(pageFileReport(dir.file("locked.txf"), mono4x1),
              "The text page file cannot be read: " + dir.file("locked.txf") + ": Permission denied. Its pages show "
              "blank.");
}

// One call of writePageRecord on the 103-byte file, the answers the user gives, and what the call
// returns, leaves on disk and asks.
struct StrayWriteCase {
    const char* name;
    int16_t page;
    std::vector<bool> answers;
    int result;
    std::string after;
    size_t questions;
};

TEST(PageFileCheck, StrayBytesStayOnDiskUnlessTheUserAgreesToWriteOverThem)
{
    const std::string record(20, 'N');
    // Page 2 covers bytes 20 to 39, all inside whole pages, so it is written without a question
    // and "xyz" stays. Page 6 starts at byte 100, where the stray bytes lie. A refusal returns
    // writeDeclined and keeps them; an agreement writes the whole 20-byte record there, and the
    // file grows to 120 bytes.
    const StrayWriteCase cases[] = {
        {"another page", 2, {}, 0, std::string(20, 'p') + record + std::string(60, 'p') + "xyz", 0},
        {"their page, refused", 6, {false}, writeDeclined, fivePages + "xyz", 1},
        {"their page, agreed", 6, {true}, 0, fivePages + record, 1},
    };
    for (const StrayWriteCase& c : cases) {
        TempDir dir;
        writeFileBytes(dir.file("p.txf"), fivePages + "xyz");
        VirtualHost host;
        host.yesNoAnswers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(writePageRecord(dir.file("p.txf"), mono4x1, c.page, record, host), c.result) << c.name;
        EXPECT_EQ(readFileBytes(dir.file("p.txf")), c.after) << c.name;
        ASSERT_EQ(host.questions.size(), c.questions) << c.name;
        if (c.questions > 0) {
            // The question names the page whose record would cover the stray bytes and how many
            // bytes there are.
            EXPECT_EQ(host.questions[0], "Page 6 of " + dir.file("p.txf") +
                                             " holds only 3 stray bytes, which belong to no page. Write over them?")
                << c.name;
        }
        // A refusal shows only in the result, never as a message.
        EXPECT_TRUE(host.messages.empty()) << c.name;
    }
}

}  // namespace
