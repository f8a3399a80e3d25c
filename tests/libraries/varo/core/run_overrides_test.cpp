/*
 * Checks the command-line overrides of a run. splitPageRange turns a page-range text into start
 * and end strings, and speedCodeOfBaud maps a line speed to its speed code. applyLineOverrides and
 * applyFieldOverrides then copy whatever a RunOverrides holds into the core's settings, the serial
 * device table and the main window fields. An empty RunOverrides changes nothing, and each given
 * override replaces only its own target.
 */
#include "varo/core/run_overrides.h"

#include "platform/virtual_host.h"
#include "varo/core/setting_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(RunOverrides, PageRangesAreOneOrTwoNumbersOfDigits)
{
    // Each case gives a text and the start and end it must split into. A lone number is both ends,
    // and a reversed range such as 7-3 is kept as written. Blanks, signs, a missing half, a third
    // part and a ten-digit number are refused.
    struct Case {
        const char* text;
        const char* start;  // nullptr: refused
        const char* end;
    } cases[] = {
        {"3-7", "3", "7"},          {"3", "3", "3"},           {"0-0", "0", "0"},
        {"7-3", "7", "3"},          {"99999-1", "99999", "1"}, {"12-", nullptr, nullptr},
        {"-5", nullptr, nullptr},   {"a-b", nullptr, nullptr}, {"3-7-9", nullptr, nullptr},
        {" 3-7", nullptr, nullptr}, {"", nullptr, nullptr},    {"1234567890-1", nullptr, nullptr},
        {"+3-7", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        std::optional<PageRangeText> range = splitPageRange(c.text);
        ASSERT_EQ(range.has_value(), c.start != nullptr) << c.text;
        if (!range) continue;
        EXPECT_EQ(range->start, c.start) << c.text;
        EXPECT_EQ(range->end, c.end) << c.text;
    }
}

TEST(RunOverrides, SpeedsAreTheLineSpeedsOfTheSpeedCodes)
{
    const char* speeds[] = {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400"};
    // Code n is the position of its speed in this list, so 300 is 0 and 38400 is 7. Only the exact
    // digits are taken, so a trailing blank or a leading zero is refused.
    for (int16_t code = 0; code < 8; ++code) EXPECT_EQ(speedCodeOfBaud(speeds[code]), code);
    for (const char* refused : {"0", "115200", "9600 ", "09600", "fast", "", "-300"})
        EXPECT_FALSE(speedCodeOfBaud(refused)) << refused;
}

TEST(RunOverrides, GoIntoTheRecordAndTheEntryFields)
{
    SerialLibrary sio([](const std::string&) { return OpenResult{}; });
    VirtualHost host;
    VaroCore core(sio, host);
    core.settings.port = 2;
    core.settings.currentBaudRate = 5;
    core.settings.updateTime = kUpdateTime;
    sio.setDevice(2, "/dev/ttyS2");
    MainWindowFields fields;
    fields.remoteNumber = "1";
    fields.firstGraphicPage = "4";
    fields.lastGraphicPage = "5";

    RunOverrides nothing;
    applyLineOverrides(core, nothing);
    applyFieldOverrides(core, fields, nothing);
    EXPECT_EQ(sio.device(2), "/dev/ttyS2");
    EXPECT_EQ(core.settings.currentBaudRate, 5);
    EXPECT_EQ(fields.remoteNumber, "1");
    EXPECT_EQ(core.settings.updateTime, kUpdateTime);

    RunOverrides r;
    r.device = "socket://signs:4001";
    r.speedCode = 6;
    r.remote = "42";
    r.textPages = PageRangeText{"2", "9"};
    // The device goes to port 2, the port the settings name, so port 0 stays empty. noTime sets
    // updateTime to kKeepTime and shows NO as the time caption.
    r.noTime = true;
    applyLineOverrides(core, r);
    applyFieldOverrides(core, fields, r);
    EXPECT_EQ(sio.device(2), "socket://signs:4001");
    EXPECT_EQ(sio.device(0), "");
    EXPECT_EQ(core.settings.currentBaudRate, 6);
    EXPECT_EQ(fields.remoteNumber, "42");
    EXPECT_EQ(fields.firstTextPage, "2");
    EXPECT_EQ(fields.lastTextPage, "9");
    EXPECT_EQ(fields.firstGraphicPage, "4");  // graphic pages not given: as they were
    EXPECT_EQ(fields.lastGraphicPage, "5");
    EXPECT_EQ(core.settings.updateTime, kKeepTime);
    EXPECT_EQ(fields.timeSettingsCaption, "NO");
}

}  // namespace
