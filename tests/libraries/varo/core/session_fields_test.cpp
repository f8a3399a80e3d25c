/*
 * Tests how session values are checked before a transfer or command. checkSessionFields reads the
 * main window's text fields and checkSessionSettings reads the stored record, both under the same
 * rules. Each returns the first refused control with a message saying what it accepts, or nothing.
 * A WireUse from transferWireUse or commandWireUse decides whether page-range order, time settings
 * and brightness levels are checked, while the remote number and plain page ranges are checked
 * even under an empty WireUse. Graphic pages are skipped while graphic functions are off.
 */
#include "varo/core/session_fields.h"

#include "varo/core/control_names.h"
#include "varo/core/setting_codes.h"

#include <gtest/gtest.h>

namespace {

// The fields of a sound transmission with the time settings: remote 7, text
// pages 1 to 3, graphic pages 0 to 0, times as start-up fills them.
MainWindowFields soundFields()
{
    // Every field here passes the strictest use, so a case that changes one field shows that
    // field's rule alone. The one-digit hour in 7:05 is allowed.
    MainWindowFields f;
    f.remoteNumber = "7";
    f.firstTextPage = "1";
    f.lastTextPage = "3";
    f.firstGraphicPage = "0";
    f.lastGraphicPage = "0";
    f.onTime = "07:30";
    f.offTime = "22:00";
    f.brightOnTime = "7:05";
    f.brightOffTime = "23:59";
    f.brightHighLevel = "3";
    f.brightLowLevel = "255";
    return f;
}

// A later case, flagged true, false, false, lets an ON time of 25:99 through. So the middle flag
// is the one that brings in the time checks.
const WireUse kTransmitWithTimes{true, true, false};

TEST(SessionFields, EachBadFieldIsNamedWithWhatItAccepts)
{
    // One message per field, whatever is wrong. An out-of-range value, letters, a sign, zero,
    // trailing letters and an empty field all give the same words.
    const std::string remote = "Remote ID# accepts a whole number from 1 to 99.";
    const std::string onTime = "ON Time accepts a time as hh:mm, hours 0 to 23 and minutes 0 to 59.";
    const struct Case {
        std::string MainWindowFields::*field;
        const char* text;
        WireUse use;
        const char* control;  // nullptr: accepted
        std::string message;
    } cases[] = {
        {&MainWindowFields::remoteNumber, "99999", kTransmitWithTimes, maincontrol::remoteNumber, remote},
        {&MainWindowFields::remoteNumber, "abc", kTransmitWithTimes, maincontrol::remoteNumber, remote},
        {&MainWindowFields::remoteNumber, "-3", kTransmitWithTimes, maincontrol::remoteNumber, remote},
        {&MainWindowFields::remoteNumber, "0", kTransmitWithTimes, maincontrol::remoteNumber, remote},
        // would travel as 12
        {&MainWindowFields::remoteNumber, "12x", kTransmitWithTimes, maincontrol::remoteNumber, remote},
        {&MainWindowFields::remoteNumber, "", kTransmitWithTimes, maincontrol::remoteNumber, remote},
        {&MainWindowFields::remoteNumber, " 99 ", kTransmitWithTimes, nullptr, ""},
        {&MainWindowFields::firstTextPage, "40000", kTransmitWithTimes, maincontrol::firstTextPage,
         "Start Text page # accepts a whole number from 0 to 32767."},
        {&MainWindowFields::lastTextPage, "0", kTransmitWithTimes, maincontrol::lastTextPage,
         "End Text page # accepts a whole number from 1 (Start Text page #) to 32767."},
        {&MainWindowFields::lastTextPage, "0", WireUse{}, nullptr, ""},  // no pages move: the order does not matter
        {&MainWindowFields::lastGraphicPage, "-1", WireUse{}, maincontrol::lastGraphicPage,
         "End Graphic page # accepts a whole number from 0 to 32767."},
        {&MainWindowFields::onTime, "25:99", kTransmitWithTimes, maincontrol::onTime, onTime},
        {&MainWindowFields::onTime, "ab:cd", kTransmitWithTimes, maincontrol::onTime, onTime},
        {&MainWindowFields::onTime, "7:5", kTransmitWithTimes, maincontrol::onTime, onTime},  // gathered as 7:00
        {&MainWindowFields::onTime, "24:00", kTransmitWithTimes, maincontrol::onTime, onTime},
        {&MainWindowFields::onTime, "12:60", kTransmitWithTimes, maincontrol::onTime, onTime},
        {&MainWindowFields::onTime, "0:00", kTransmitWithTimes, nullptr, ""},
        {&MainWindowFields::onTime, "25:99", WireUse{true, false, false}, nullptr, ""},  // the times stay at home
        {&MainWindowFields::brightOffTime, "1230", kTransmitWithTimes, maincontrol::brightOffTime,
         "Bright OFF time accepts a time as hh:mm, hours 0 to 23 and minutes 0 to 59."},
        {&MainWindowFields::brightHighLevel, "256", commandWireUse('B'), maincontrol::brightHighLevel,
         "Bright High accepts a whole number from 0 to 255."},
        {&MainWindowFields::brightLowLevel, "-3", commandWireUse('B'), maincontrol::brightLowLevel,
         "Bright Low accepts a whole number from 0 to 255."},
        {&MainWindowFields::brightLowLevel, "-3", commandWireUse('P'), nullptr, ""},
    };
    // Default settings leave graphic functions on, so the graphic page fields are checked too.
    Settings settings;
    for (const Case& c : cases) {
        MainWindowFields fields = soundFields();
        // The pointer to member lets one table change any string field of a fresh copy.
        fields.*c.field = c.text;
        auto refusal = checkSessionFields(fields, settings, c.use);
        SCOPED_TRACE(c.text);
        if (!c.control) {
            EXPECT_FALSE(refusal) << refusal->message;
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->control, c.control);
        EXPECT_EQ(refusal->message, c.message);
    }
}

TEST(SessionFields, TheFirstBadFieldInTheWindowsOrderIsNamed)
{
    // Three fields are made bad at once. Mending them one by one moves the refusal from End Text
    // page to OFF time to Bright Low, the order they stand in the window.
    MainWindowFields fields = soundFields();
    fields.brightLowLevel = "300";
    fields.offTime = "99:99";
    fields.lastTextPage = "x";
    auto refusal = checkSessionFields(fields, Settings{}, WireUse{true, true, true});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->control, maincontrol::lastTextPage);
    fields.lastTextPage = "3";
    EXPECT_EQ(checkSessionFields(fields, Settings{}, WireUse{true, true, true})->control, maincontrol::offTime);
    fields.offTime = "09:09";
    EXPECT_EQ(checkSessionFields(fields, Settings{}, WireUse{true, true, true})->control, maincontrol::brightLowLevel);
}

TEST(SessionFields, GraphicPagesAreNotLookedAtWhileTheGraphicFunctionsAreOff)
{
    MainWindowFields fields = soundFields();
    fields.firstGraphicPage = "abc";
    Settings settings;
    EXPECT_EQ(checkSessionFields(fields, settings, kTransmitWithTimes)->control, maincontrol::firstGraphicPage);
    settings.graphicFunctionsFlag = kGraphicFunctionsOff;
    EXPECT_FALSE(checkSessionFields(fields, settings, kTransmitWithTimes));
}

TEST(SessionFields, TheRecordIsCheckedWithTheSameRules)
{
    // A default record has display number 0, which the remote rule refuses even with no group
    // selected. Once that is 7, the reversed text pages 5 to 3 pass until a D command asks for
    // ordered ranges. The message then quotes the record's start page.
    Settings s;  // remote number 0
    s.startTextPage = 5;
    s.endTextPage = 3;
    EXPECT_EQ(checkSessionSettings(s, WireUse{})->control, maincontrol::remoteNumber);
    s.displayNumber = 7;
    EXPECT_FALSE(checkSessionSettings(s, WireUse{}));
    EXPECT_EQ(checkSessionSettings(s, commandWireUse('D'))->message,
              "End Text page # accepts a whole number from 5 (Start Text page #) to 32767.");
    s.endTextPage = 5;
    // An hour of 24 is refused only under a use that sends the time settings, and it is reported
    // on the OFF time control.
    s.hourOff = 24;
    EXPECT_FALSE(checkSessionSettings(s, commandWireUse('D')));
    EXPECT_EQ(checkSessionSettings(s, kTransmitWithTimes)->control, maincontrol::offTime);
}

TEST(SessionFields, WhatEachSessionSends)
{
    Settings s;
    // Time settings travel only on a transmit with updateTime at kUpdateTime, yet a receive still
    // wants ordered ranges. Among commands, D orders the ranges, P does not, and only B brings in
    // the brightness levels.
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
