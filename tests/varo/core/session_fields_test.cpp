/*
 * Tests the checks that run before a session or command is sent. checkSessionFields reads the
 * window's text fields and checkSessionSettings reads the stored record. Each returns a refusal
 * that names the first bad control and a message stating what the field accepts, or nothing when
 * all is well. A WireUse value decides which groups are examined, and transferWireUse and
 * commandWireUse derive it from the direction or the command letter. Each case starts from the
 * valid soundFields and breaks a single field.
 */
#include "varo/core/session_fields.h"

#include "varo/core/setting_codes.h"

#include <gtest/gtest.h>

namespace {

// The fields of a sound transmission with the time settings: remote 7, text
// pages 1 to 3, graphic pages 0 to 0, times as start-up fills them.
MainWindowFields soundFields()
{
    MainWindowFields f;
    f.Text1 = "7";
    f.Text4 = "1";
    f.Text5 = "3";
    f.Text6 = "0";
    f.Text7 = "0";
    f.Text8 = "07:30";
    f.Text9 = "22:00";
    f.Text10 = "7:05";
    f.Text11 = "23:59";
    f.Text24 = "3";
    f.Text25 = "255";
    return f;
}

// Used for a transmission whose time settings travel. The cases below show that it refuses a
// reversed text page range as well as bad times.
const WireUse kTransmitWithTimes{true, true, false};

TEST(SessionFields, EachBadFieldIsNamedWithWhatItAccepts)
{
    const std::string remote = "Remote ID# accepts a whole number from 1 to 99.";
    const std::string onTime = "ON Time accepts a time as hh:mm, hours 0 to 23 and minutes 0 to 59.";
    const struct Case {
        std::string MainWindowFields::*field;
        const char* text;
        WireUse use;
        const char* control;  // nullptr: accepted
        std::string message;
    } cases[] = {
        {&MainWindowFields::Text1, "99999", kTransmitWithTimes, "Text1", remote},
        {&MainWindowFields::Text1, "abc", kTransmitWithTimes, "Text1", remote},
        {&MainWindowFields::Text1, "-3", kTransmitWithTimes, "Text1", remote},
        {&MainWindowFields::Text1, "0", kTransmitWithTimes, "Text1", remote},
        {&MainWindowFields::Text1, "12x", kTransmitWithTimes, "Text1", remote},  // would travel as 12
        {&MainWindowFields::Text1, "", kTransmitWithTimes, "Text1", remote},
        {&MainWindowFields::Text1, " 99 ", kTransmitWithTimes, nullptr, ""},
        {&MainWindowFields::Text4, "40000", kTransmitWithTimes, "Text4",
         "Start Text page # accepts a whole number from 0 to 32767."},
        {&MainWindowFields::Text5, "0", kTransmitWithTimes, "Text5",
         "End Text page # accepts a whole number from 1 (Start Text page #) to 32767."},
        {&MainWindowFields::Text5, "0", WireUse{}, nullptr, ""},  // no pages move: the order does not matter
        {&MainWindowFields::Text7, "-1", WireUse{}, "Text7", "End Graphic page # accepts a whole number from 0 to 32767."},
        {&MainWindowFields::Text8, "25:99", kTransmitWithTimes, "Text8", onTime},
        {&MainWindowFields::Text8, "ab:cd", kTransmitWithTimes, "Text8", onTime},
        {&MainWindowFields::Text8, "7:5", kTransmitWithTimes, "Text8", onTime},  // gathered as 7:00
        {&MainWindowFields::Text8, "24:00", kTransmitWithTimes, "Text8", onTime},
        {&MainWindowFields::Text8, "12:60", kTransmitWithTimes, "Text8", onTime},
        {&MainWindowFields::Text8, "0:00", kTransmitWithTimes, nullptr, ""},
        {&MainWindowFields::Text8, "25:99", WireUse{true, false, false}, nullptr, ""},  // the times stay at home
        {&MainWindowFields::Text11, "1230", kTransmitWithTimes, "Text11",
         "Bright OFF time accepts a time as hh:mm, hours 0 to 23 and minutes 0 to 59."},
        {&MainWindowFields::Text24, "256", commandWireUse('B'), "Text24",
         "Bright High accepts a whole number from 0 to 255."},
        {&MainWindowFields::Text25, "-3", commandWireUse('B'), "Text25",
         "Bright Low accepts a whole number from 0 to 255."},
        {&MainWindowFields::Text25, "-3", commandWireUse('P'), nullptr, ""},
    };
    Settings settings;
    for (const Case& c : cases) {
        MainWindowFields fields = soundFields();
        // Pointer to member: only this case's field differs from the valid base, so any refusal
        // has to name that field.
        fields.*c.field = c.text;
        auto refusal = checkSessionFields(fields, settings, c.use);
        // Labels any later failure with the text under test.
        SCOPED_TRACE(c.text);
        if (!c.control) {
            // EXPECT_FALSE evaluates the streamed message only when it fails, and it fails only
            // when refusal holds a value, so the dereference is reached only then.
            EXPECT_FALSE(refusal) << refusal->message;
            continue;
        }
        // ASSERT stops here when no refusal came back, before refusal is dereferenced below.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->control, c.control);
        EXPECT_EQ(refusal->message, c.message);
    }
}

// Text5, Text9 and Text25 are broken in reverse order. As each one is repaired, the next is named,
// so the check walks a fixed order of controls rather than the order the fields were changed.
TEST(SessionFields, TheFirstBadFieldInTheWindowsOrderIsNamed)
{
    MainWindowFields fields = soundFields();
    fields.Text25 = "300";
    fields.Text9 = "99:99";
    fields.Text5 = "x";
    auto refusal = checkSessionFields(fields, Settings{}, WireUse{true, true, true});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->control, "Text5");
    fields.Text5 = "3";
    EXPECT_EQ(checkSessionFields(fields, Settings{}, WireUse{true, true, true})->control, "Text9");
    fields.Text9 = "09:09";
    EXPECT_EQ(checkSessionFields(fields, Settings{}, WireUse{true, true, true})->control, "Text25");
}

TEST(SessionFields, GraphicPagesAreNotLookedAtWhileTheGraphicFunctionsAreOff)
{
    MainWindowFields fields = soundFields();
    fields.Text6 = "abc";
    Settings settings;
    // With default settings the bad graphic start page is refused. Once graphicFunctionsFlag is
    // kGraphicFunctionsOff, the same field is not examined at all.
    EXPECT_EQ(checkSessionFields(fields, settings, kTransmitWithTimes)->control, "Text6");
    settings.graphicFunctionsFlag = kGraphicFunctionsOff;
    EXPECT_FALSE(checkSessionFields(fields, settings, kTransmitWithTimes));
}

TEST(SessionFields, TheRecordIsCheckedWithTheSameRules)
{
    Settings s;  // remote number 0
    s.startTextPage = 5;
    s.endTextPage = 3;
    // Remote number 0 is refused even with WireUse{}, which moves nothing. The record is reported
    // under the window's control name Text1.
    EXPECT_EQ(checkSessionSettings(s, WireUse{})->control, "Text1");
    s.displayNumber = 7;
    // With WireUse{} a start page of 5 above an end page of 3 passes, because no pages move.
    EXPECT_FALSE(checkSessionSettings(s, WireUse{}));
    // The 'D' command needs its pages in order, and the message quotes the record's own start
    // page, 5, as the lower bound.
    EXPECT_EQ(checkSessionSettings(s, commandWireUse('D'))->message,
              "End Text page # accepts a whole number from 5 (Start Text page #) to 32767.");
    s.endTextPage = 5;
    // hourOff 24 is out of range. 'D' does not carry the time settings, so only the transmission
    // with times reaches that field and names Text9.
    s.hourOff = 24;
    EXPECT_FALSE(checkSessionSettings(s, commandWireUse('D')));
    EXPECT_EQ(checkSessionSettings(s, kTransmitWithTimes)->control, "Text9");
}

// Receive never carries the time settings, and Transmit carries them only while updateTime is
// kUpdateTime. Page order and brightness levels follow the command letter.
TEST(SessionFields, WhatEachSessionSends)
{
    Settings s;
    s.updateTime = kUpdateTime;
    EXPECT_TRUE(transferWireUse(s, Direction::Transmit).timeSettings);
    EXPECT_FALSE(transferWireUse(s, Direction::Receive).timeSettings);  // the display sends them
    EXPECT_TRUE(transferWireUse(s, Direction::Receive).pageRangesInOrder);
    s.updateTime = kKeepTime;
    EXPECT_FALSE(transferWireUse(s, Direction::Transmit).timeSettings);
    EXPECT_TRUE(commandWireUse('D').pageRangesInOrder);
    EXPECT_FALSE(commandWireUse('P').pageRangesInOrder);
    EXPECT_TRUE(commandWireUse('B').brightnessLevels);
    EXPECT_FALSE(commandWireUse('R').brightnessLevels);
}

}  // namespace
