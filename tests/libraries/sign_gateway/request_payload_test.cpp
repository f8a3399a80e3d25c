/*
 * Tests the three payload readers. Each fills a request struct and returns an empty string on
 * success, or a message naming the field and what it must hold. The number 400 passed in is the
 * highest page allowed; page 401 is refused in a message that names it. Text payloads are plain
 * rows on page 1, or one JSON object describing a page. Pages payloads are a non-empty JSON array.
 * Commands are a number from 1 to 5, a name, or a JSON object carrying the command and its values.
 */
#include "sign_gateway/request_payload.h"

#include <gtest/gtest.h>

namespace {

TEST(TextRequest, PlainTextIsRowsOnPageOne)
{
    PagesRequest request;
    // Both CR LF and LF split rows, and the trailing empty lines add none, giving exactly "Closed"
    // and "today".
    ASSERT_EQ(readTextRequest("Closed\r\ntoday\n\n", 400, request), "");
    ASSERT_EQ(request.pages.size(), 1u);
    EXPECT_EQ(request.pages[0].page, 1);
    EXPECT_EQ(request.pages[0].description.rows, (std::vector<std::string>{"Closed", "today"}));
    EXPECT_FALSE(request.priority);
    EXPECT_EQ(request.durationSeconds, 0);
    // The same request object is refilled; empty text still yields one page, now with no rows.
    ASSERT_EQ(readTextRequest("", 400, request), "");
    EXPECT_TRUE(request.pages[0].description.rows.empty());
}

TEST(TextRequest, AJsonObjectAsTextPagesTakesAPage)
{
    PagesRequest request;
    ASSERT_EQ(readTextRequest(R"({"rows": ["Fire", "drill"], "align": "centre", "page": 3, "priority": true,
                                 "duration": 60})",
                              400, request),
              "");
    ASSERT_EQ(request.pages.size(), 1u);
    EXPECT_EQ(request.pages[0].page, 3);
    EXPECT_EQ(request.pages[0].description.rows, (std::vector<std::string>{"Fire", "drill"}));
    // The single "align" value becomes a one-element list of alignments.
    EXPECT_EQ(request.pages[0].description.alignments, std::vector<RowAlignment>{RowAlignment::centre});
    EXPECT_TRUE(request.priority);
    EXPECT_EQ(request.durationSeconds, 60);
    ASSERT_EQ(readTextRequest(R"({"rows": ["x"]})", 400, request), "");
    // A later object without "page" resets the page to 1 rather than keeping the 3 from the
    // previous read.
    EXPECT_EQ(request.pages[0].page, 1);
}

TEST(TextRequest, NamesWhatIsWrong)
{
    struct Case {
        const char* payload;
        const char* problem;
    } cases[] = {
        {R"({"rows": ["x"])", "invalid JSON at character 14: unterminated object"},
        {R"({"rows": ["x"], "duration": -1})", "duration: a whole number from 1 to 604800"},
        {R"({"rows": ["x"], "duration": 1.5})", "duration: a whole number from 1 to 604800"},
        {R"({"rows": ["x"], "priority": "yes"})", "priority: true or false"},
        {R"({"rows": ["x"], "page": 401})", "page description 1, field 'page': page 401: pages are numbered from 1 to 400 (Config.ini's [DisplaySettings] TextPag)"},
    };
    for (const Case& c : cases) {
        PagesRequest request;
        EXPECT_EQ(readTextRequest(c.payload, 400, request), c.problem) << c.payload;
    }
}

TEST(PagesRequest, AnArrayOfPages)
{
    PagesRequest request;
    ASSERT_EQ(readPagesRequest(R"([{"page": 2, "rows": ["two"]}, {"page": 5, "rows": ["five"]}])", 400, request), "");
    ASSERT_EQ(request.pages.size(), 2u);
    EXPECT_EQ(request.pages[1].page, 5);
    // An object, even one that would be a valid single page, is refused, as is an empty array.
    EXPECT_EQ(readPagesRequest(R"({"page": 2})", 400, request), "pages/set takes a JSON array of pages");
    EXPECT_EQ(readPagesRequest("[]", 400, request), "pages/set takes a JSON array of pages");
    EXPECT_EQ(readPagesRequest("[", 400, request), "invalid JSON at character 1: unterminated array");
}

TEST(CommandRequest, AnEntryByNumberOrNameWithItsValues)
{
    struct Case {
        const char* payload;
        int entry;
    } cases[] = {
        {"1", 1}, {"clear-all\n", 1}, {"schedule-on", 3}, {"4", 4}, {R"({"command": "schedule-off"})", 4},
        {R"({"command": 2, "first": 3, "last": 7})", 2}, {R"({"command": "brightness", "high": 9, "low": 2})", 5},
    };
    for (const Case& c : cases) {
        CommandRequest request;
        EXPECT_EQ(readCommandRequest(c.payload, request), "") << c.payload;
        EXPECT_EQ(request.entry, c.entry) << c.payload;
    }
    CommandRequest request;
    ASSERT_EQ(readCommandRequest(R"({"command": "clear-block", "first": 3, "last": 7})", request), "");
    EXPECT_EQ(request.firstPage, 3);
    EXPECT_EQ(request.lastPage, 7);
    ASSERT_EQ(readCommandRequest(R"({"command": "brightness", "high": 9})", request), "");
    EXPECT_EQ(request.high, 9);
    // Without "low" the field reads as false.
    EXPECT_FALSE(request.low);
}

TEST(CommandRequest, NamesWhatIsWrong)
{
    const std::string kinds = "a command is 1 to 5 or clear-all, clear-block, schedule-on, schedule-off, brightness";
    struct Case {
        const char* payload;
        std::string problem;
    } cases[] = {
        {"", kinds},
        {"6", kinds},
        {"blink", kinds},
        {"brightness", "brightness takes its values: give a JSON object"},
        {"2", "clear-block takes its values: give a JSON object"},
        {R"({"command": "clear-block", "first": 7, "last": 3})", "clear-block takes first and last, the pages to clear"},
        {R"({"command": "brightness"})", "brightness takes high (and low), the levels"},
        {R"({"command": "brightness", "high": 300})", "high: a whole number from 0 to 255"},
        {R"({"command": )", "invalid JSON at character 12: unterminated object"},
    };
    for (const Case& c : cases) {
        CommandRequest request;
        EXPECT_EQ(readCommandRequest(c.payload, request), c.problem) << c.payload;
    }
}

}  // namespace
