#include "platform/quoted_item.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(QuotedItem, ReadsTheItemOfALine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\"  ab  \"", "  ab  "},              // blanks inside the quotes are kept
        {"  \"ab\"", "ab"},                    // blanks before the opening quote are skipped
        {"\"ab\" trailing, text", "ab"},      // text after the closing quote is ignored
        {"\"ab", "ab"},                        // no closing quote: up to the end of the line
        {"\"\"", ""},
        {"  not quoted  ", "not quoted"},      // an unquoted line: trimmed
        {"", ""},
        {"\"a\xe9\xff\"", "a\xe9\xff"},        // bytes above 127 unchanged
    };
    for (const auto& [line, item] : cases) EXPECT_EQ(readQuotedItem(line), item) << line;
}

TEST(QuotedItem, WritesTheItemInQuotesWithCrLf)
{
    EXPECT_EQ(quotedItemLine("  ab *"), "\"  ab *\"\r\n");
    EXPECT_EQ(quotedItemLine(""), "\"\"\r\n");
}

TEST(QuotedItem, AWrittenItemReadsBack)
{
    for (std::string item : {"  ab  ", "", "010108:00123118:00012300*", "\xa0\xc1"}) {
        std::string line = quotedItemLine(item);
        EXPECT_EQ(readQuotedItem(line.substr(0, line.size() - 2)), item);  // without its CR LF
    }
}

TEST(QuotedItem, ReadsAFileOfQuotedItems)
{
    TempDir dir;
    writeFileBytes(dir.file("f"), fixtureBytes("schedule_short.sch"));
    std::vector<std::string> items;
    EXPECT_EQ(readQuotedItemFile(dir.file("f"), 41, items), 0);
    EXPECT_EQ(items, (std::vector<std::string>{"row zero", "010108:00123118:00012300*", "not quoted",
                                               "0101\xe9", "  ab"}));
    EXPECT_EQ(readQuotedItemFile(dir.file("f"), 2, items), 0);
    EXPECT_EQ(items.size(), 2u);
}

TEST(QuotedItem, AFileThatCannotBeReadGivesNoItems)
{
    TempDir dir;
    std::vector<std::string> items = {"stale"};
    EXPECT_EQ(readQuotedItemFile(dir.file("missing"), 41, items), 53);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(readQuotedItemFile(dir.path(), 41, items), 75);
    EXPECT_TRUE(items.empty());
}

}  // namespace
