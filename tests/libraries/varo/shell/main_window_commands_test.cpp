/*
 * Drives the main-window commands on a ShellRig started from INI text, then reads the changed
 * settings through rig.s and the shown captions and flags through rig.windows.main. Table-driven
 * cases pair a starting value with the value and caption one command should leave. With a session
 * running, the setting commands must change nothing, and the cancel command must set its flag only
 * then.
 */
#include "tests/libraries/varo/shell/shell_rig.h"
#include "varo/shell/main_window_commands.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptionCycling, StepsThroughTheNameTableAndBackToOne)
{
    // Each case names its setting and caption field by member pointer, so one loop covers all four
    // cycling captions.
    struct Case {
        CyclingCaption caption;
        int16_t Settings::*setting;
        std::string MainWindowFields::*shown;
        int16_t from, to;
        const char* name;
    } cases[] = {
        {CyclingCaption::languageCaption, &Settings::language, &MainWindowFields::languageCaption, 7, 1, "French"},
        {CyclingCaption::languageCaption, &Settings::language, &MainWindowFields::languageCaption, 9, 1, "French"},
        {CyclingCaption::languageCaption, &Settings::language, &MainWindowFields::languageCaption, -4, 1, "French"},
        {CyclingCaption::languageCaption, &Settings::language, &MainWindowFields::languageCaption, 1, 2, "English"},
        {CyclingCaption::timeSettingsCaption, &Settings::updateTime, &MainWindowFields::timeSettingsCaption, 1, 2, "NO"},
        {CyclingCaption::timeSettingsCaption, &Settings::updateTime, &MainWindowFields::timeSettingsCaption, 2, 1, "YES"},
        {CyclingCaption::timeFormatCaption, &Settings::clockFormat, &MainWindowFields::timeFormatCaption, 1, 2, "12 H"},
        {CyclingCaption::timeFormatCaption, &Settings::clockFormat, &MainWindowFields::timeFormatCaption, 2, 1, "24 H"},
        {CyclingCaption::diallingSystemCaption, &Settings::diallingSystem, &MainWindowFields::diallingSystemCaption, 0, 1, "Pulse"},
        {CyclingCaption::diallingSystemCaption, &Settings::diallingSystem, &MainWindowFields::diallingSystemCaption, 1, 2, "Tone"},
        {CyclingCaption::diallingSystemCaption, &Settings::diallingSystem, &MainWindowFields::diallingSystemCaption, 32767, 1, "Pulse"},
    };
    // Values outside a table's range, such as language 7, 9 or -4 and dialling system 0 or 32767,
    // restart at 1. Inside the range the value steps by one, so language 1 becomes 2, shown as
    // English, and time settings 2 wraps back to 1, shown as YES.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.from));
        ShellRig rig;
        rig.start("");
        rig.s.*c.setting = c.from;
        cycleCaption(rig.core, rig.windows.main, c.caption);
        EXPECT_EQ(rig.s.*c.setting, c.to);
        EXPECT_EQ(rig.windows.main.*c.shown, c.name);
    }
}

TEST(DisplaySystemStep, CyclesThroughTheThreeSystems)
{
    ShellRig rig;
    // Multiplex=0 starts the cycle at the multiplex system; each step then moves to 1, 2 and back
    // to 0, and bright levels are enabled only for 1 and 2.
    rig.start("[DisplaySettings]\r\nMultiplex=0\r\n");
    MainWindowFields& fields = rig.windows.main;
    EXPECT_EQ(fields.displaySystemCaption, "Multiplex Sistem");
    const struct {
        int16_t multiplex;
        const char* caption;
        bool brightLevels;
    } steps[] = {{1, "DD System", true}, {2, "DDN System", true}, {0, "Multiplex Sistem", false}};
    for (const auto& step : steps) {
        stepDisplaySystem(rig.core, fields);
        EXPECT_EQ(rig.s.multiplex, step.multiplex);
        EXPECT_EQ(fields.displaySystemCaption, step.caption);
        EXPECT_EQ(fields.brightLevelsEnabled, step.brightLevels);
    }
}

TEST(CommSystemSwitch, BothWays)
{
    ShellRig rig;
    rig.start("[Modem]\r\nCommSystem=2\r\nTelNum=0123\r\n[CommPort]\r\nPort=1\r\nInitBaudRate=4\r\nCurrBaudRate=6\r\n"
              "DataBit=8\r\n");
    MainWindowFields& fields = rig.windows.main;
    // Port=1 is shown as COM2, and the modem line runs at InitBaudRate 4, shown as 4800; after the
    // switch the computer line shows CurrBaudRate 6 as 19200.
    EXPECT_EQ(fields.portStatusCaption, "COM2:4800,N,8,1");
    EXPECT_TRUE(rig.line->dtr);

    switchCommSystem(rig.core, rig.windows);
    EXPECT_EQ(rig.s.communicationSystem, 1);
    EXPECT_EQ(fields.commSystemCaption, "Computer");
    EXPECT_FALSE(fields.modemControlsVisible);
    EXPECT_FALSE(fields.modemButtonsEnabled);
    EXPECT_TRUE(fields.portStatusEnabled);
    EXPECT_FALSE(rig.line->dtr);
    EXPECT_FALSE(rig.line->rts);
    EXPECT_FALSE(rig.line->hardwareFlow);
    EXPECT_EQ(fields.portStatusCaption, "COM2:19200,N,8,1");  // the working speed

    // Both the number field and the dialog's speed index are cleared first, so the switch back
    // must restore the number from the setting and move the index to the initial speed 4.
    fields.telephoneNumber = "";
    rig.windows.communicationSettings.workingSpeedIndex = 0;
    switchCommSystem(rig.core, rig.windows);
    EXPECT_EQ(rig.s.communicationSystem, 2);
    EXPECT_EQ(fields.commSystemCaption, "MODEM");
    EXPECT_TRUE(fields.modemControlsVisible);
    EXPECT_TRUE(fields.modemButtonsEnabled);
    EXPECT_EQ(fields.telephoneNumber, "0123");
    EXPECT_EQ(rig.s.currentBaudRate, 4);  // a modem line runs at the initial speed
    EXPECT_TRUE(rig.line->dtr);
    EXPECT_TRUE(rig.line->hardwareFlow);
    EXPECT_EQ(fields.portStatusCaption, "COM2:4800,N,8,1");
    EXPECT_EQ(rig.windows.communicationSettings.workingSpeedIndex, 4);  // the dialog follows
    EXPECT_TRUE(rig.host.messages.empty());
}

TEST(MainWindowCommands, SettingsStayWhileASessionRuns)
{
    ShellRig rig;
    rig.start("[Modem]\r\nCommSystem=1\r\n[DisplaySettings]\r\nLanguage=2\r\nMultiplex=0\r\n");
    // Each of the three commands is called once while the session runs; all three settings and the
    // language caption must keep the values loaded from the configuration.
    rig.core.session.sessionRunning = true;
    cycleCaption(rig.core, rig.windows.main, CyclingCaption::languageCaption);
    stepDisplaySystem(rig.core, rig.windows.main);
    switchCommSystem(rig.core, rig.windows);
    EXPECT_EQ(rig.s.language, 2);
    EXPECT_EQ(rig.s.multiplex, 0);
    EXPECT_EQ(rig.s.communicationSystem, 1);
    EXPECT_EQ(rig.windows.main.languageCaption, "English");
}

TEST(MainWindowCommands, CancellingReachesOnlyARunningSession)
{
    ShellRig rig;
    rig.start("");
    // Without a session the request is dropped rather than stored, so a later session does not
    // start already cancelled.
    cancelRunningSession(rig.core);
    EXPECT_FALSE(rig.core.session.cancelRequested);  // nothing left over for the next session
    rig.core.session.sessionRunning = true;
    cancelRunningSession(rig.core);
    EXPECT_TRUE(rig.core.session.cancelRequested);
}

TEST(MainWindowCommands, UtilityGathersTheFieldsAndShowsTheFunctionList)
{
    ShellRig rig;
    rig.start("");
    rig.windows.main.remoteNumber = "42";
    rig.windows.main.lastTextPage = "9";
    // The text fields are converted into numeric settings before the list is shown: "42" becomes
    // displayNumber 42 and "9" becomes endTextPage 9.
    showFunctionList(rig.core, rig.windows.main);
    EXPECT_EQ(rig.s.displayNumber, 42);
    EXPECT_EQ(rig.s.endTextPage, 9);
    EXPECT_TRUE(rig.windows.main.functionListVisible);
}

}  // namespace
