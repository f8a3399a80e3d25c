/*
 * Tests how the communication dialog maps Settings to list indexes and back, and how start-up and
 * OK fill, reopen and save the port. Also covers how a port's device and its status caption are
 * built. Shell tests run through ShellRig, started from a Config.ini text.
 */
#include "tests/libraries/varo/shell/shell_rig.h"
#include "varo/shell/communication_settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The dialog's six list selections, in the order initial speed, working speed, data bits, stop
// bits, parity, port, so one value can compare and print a whole dialog.
struct Indexes {
    int init, current, dataBits, stopBits, parity, port;
};

Indexes indexesOf(const CommunicationSettingsFields& d)
{
    return {d.initialSpeedIndex, d.workingSpeedIndex, d.dataBitsIndex, d.stopBitsIndex, d.parityIndex, d.portIndex};
}

bool operator==(const Indexes& a, const Indexes& b)
{
    return a.init == b.init && a.current == b.current && a.dataBits == b.dataBits && a.stopBits == b.stopBits &&
           a.parity == b.parity && a.port == b.port;
}

// Printing lets gtest show both sides when an Indexes comparison fails.
std::ostream& operator<<(std::ostream& out, const Indexes& i)
{
    return out << i.init << ' ' << i.current << ' ' << i.dataBits << ' ' << i.stopBits << ' ' << i.parity << ' '
               << i.port;
}

TEST(CommunicationSettings, ListItemsAsTheDialogShowsThem)
{
    EXPECT_EQ(kSpeedItems, (std::array<std::string, 8>{"   300", "   600", "  1200", "  2400", "  4800", "  9600",
                                                       " 19200", " 38400"}));
    EXPECT_EQ(kDataBitItems, (std::array<std::string, 4>{" 5", " 6", " 7", " 8"}));
    EXPECT_EQ(kStopBitItems, (std::array<std::string, 2>{" 1", " 2"}));
    EXPECT_EQ(kParityItems, (std::array<std::string, 5>{" None", " Odd", " Even", " Mark", " Space"}));
    EXPECT_EQ(kPortItems, (std::array<std::string, 4>{" COM1", " COM2", " COM3", " COM4"}));
}

// Each case runs on a copy of kFilledCommunicationSettings. The last row shows that copy's own
// selections, 5, 5, 3, 0, 0, 1, which survive any value that names no item. Data bits map by
// offset from 5, so 7 gives index 2, and stop bits 1 and 2 both give index 1.
TEST(CommunicationSettings, LoadDialogSelectsTheRecordsValues)
{
    struct Case {
        const char* name;
        int16_t init, current, dataBits, stopBits, parity, port;
        Indexes expected;
    } cases[] = {
        {"every list", 4, 6, 7, 0, 2, 3, {4, 6, 2, 0, 2, 3}},
        {"two stop bits", 3, 5, 8, 2, 0, 0, {3, 5, 3, 1, 0, 0}},
        {"stop bit 1 reads as two", 3, 5, 8, 1, 0, 0, {3, 5, 3, 1, 0, 0}},
        // Values that name no item leave the lists as they were filled.
        {"values of a missing file", 3, 0, 0, 0, 0, 0, {3, 0, 3, 0, 0, 0}},
        {"out of every list", 9, -1, 4, 3, 5, 4, {5, 5, 3, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        s.initialBaudRate = c.init;
        s.currentBaudRate = c.current;
        s.dataBits = c.dataBits;
        s.stopBits = c.stopBits;
        s.parity = c.parity;
        s.port = c.port;
        CommunicationSettingsFields dialog = kFilledCommunicationSettings;
        loadDialog(s, dialog);
        EXPECT_EQ(indexesOf(dialog), c.expected);
    }
}

TEST(CommunicationSettings, StoreDialogCopiesTheSelections)
{
    // A -1 selection leaves its setting alone. Data bits index 0 stores 5, and stop bits index 1
    // stores 2.
    Settings s;
    s.stopBits = 1;
    storeDialog(s, {7, 6, 0, 1, 4, 2});
    EXPECT_EQ(s.initialBaudRate, 7);
    EXPECT_EQ(s.currentBaudRate, 6);
    EXPECT_EQ(s.dataBits, 5);
    EXPECT_EQ(s.stopBits, 2);  // " 2"
    EXPECT_EQ(s.parity, 4);
    EXPECT_EQ(s.port, 2);

    // Stop bits index 0 stores 0, not 1, and data bits index 3 stores 8.
    storeDialog(s, {-1, -1, 3, 0, -1, -1});
    EXPECT_EQ(s.initialBaudRate, 7);
    EXPECT_EQ(s.dataBits, 8);
    EXPECT_EQ(s.stopBits, 0);
    EXPECT_EQ(s.port, 2);
}

TEST(CommunicationSettings, StartUpFillsTheListsWithTheFilesValues)
{
    ShellRig rig;
    rig.start("[CommPort]\r\nPort=1\r\nInitBaudRate=4\r\nCurrBaudRate=6\r\nDataBit=7\r\nStopBit=1\r\nParity=2\r\n");
    EXPECT_EQ(indexesOf(rig.windows.communicationSettings), (Indexes{4, 6, 2, 1, 2, 1}));

    // Without a file the lists show 3, 0, 3, 0, 0, 0 and no message is raised.
    ShellRig noFile;
    noFile.start("");
    EXPECT_EQ(indexesOf(noFile.windows.communicationSettings), (Indexes{3, 0, 3, 0, 0, 0}));
    EXPECT_TRUE(noFile.host.messages.empty());
}

TEST(CommunicationSettings, OkReopensThePortShowsItsStatusAndSaves)
{
    ShellRig rig;
    rig.start("[Modem]\r\nCommSystem=1\r\n[CommPort]\r\nPort=0\r\nInitBaudRate=5\r\nCurrBaudRate=5\r\nDataBit=8\r\n"
              "StopBit=1\r\n[Ports]\r\nCOM1=mem1\r\nCOM3=mem3\r\n");
    // The [Ports] section changed while the program ran: COM3 reaches the new device.
    std::string config = rig.configBytes();
    // Config.ini is rewritten after start, so the accepted COM3 reaches usb3 only if OK reads
    // [Ports] afresh.
    writeFileBytes(rig.dir.file("Config.ini"), config.replace(config.find("COM3=mem3"), 9, "COM3=usb3"));
    rig.core.panel.clear();
    CommunicationSettingsFields& dialog = rig.windows.communicationSettings;
    EXPECT_EQ(dialog.stopBitsIndex, 1);
    dialog.portIndex = 2;  // COM3
    dialog.workingSpeedIndex = 6;  // 19200
    rig.windows.main.remoteNumber = "12";

    // The working folder is saved before OK and restored after it, so a folder change made during
    // OK does not outlast the test.
    char* previous = getcwd(nullptr, 0);
    acceptCommunicationSettings(rig.core, rig.windows);
    [[maybe_unused]] int rc = chdir(previous);
    free(previous);

    // mem1 was opened at start on COM1. OK closes it and opens usb3 at initial speed index 5,
    // which is 9600 baud. The caption shows working speed 19200, and StopBit is saved as 2 from
    // index 1.
    EXPECT_EQ(rig.openedDevices, (std::vector<std::string>{"mem1", "usb3"}));
    EXPECT_TRUE(rig.sio.isOpen(2));
    EXPECT_FALSE(rig.sio.isOpen(0));
    EXPECT_EQ(rig.line->baud, 9600);  // every opening starts at the initial speed
    EXPECT_EQ(rig.core.panel.trimmedRow(1), "     COM3 reset");
    EXPECT_EQ(rig.windows.main.portStatusCaption, "COM3:19200,N,8,2");
    EXPECT_EQ(rig.s.stopBits, 2);
    std::string saved = rig.configBytes();
    EXPECT_NE(saved.find("DisplayNum=12\r\n"), std::string::npos);
    EXPECT_NE(saved.find("[CommPort]\r\nPort=2\r\nInitBaudRate=5\r\nCurrBaudRate=6\r\nDataBit=8\r\nStopBit=2\r\n"),
              std::string::npos);
}

TEST(CommunicationSettings, OnAModemLineTheStatusShowsTheInitialSpeed)
{
    ShellRig rig;
    rig.start("[Modem]\r\nCommSystem=2\r\n[CommPort]\r\nInitBaudRate=4\r\nCurrBaudRate=4\r\nDataBit=8\r\n");
    rig.windows.communicationSettings.workingSpeedIndex = 7;
    char* previous = getcwd(nullptr, 0);
    acceptCommunicationSettings(rig.core, rig.windows);
    [[maybe_unused]] int rc = chdir(previous);
    free(previous);
    // On CommSystem 2 the caption takes InitBaudRate 4, which is 4800, even though the working
    // speed is now 7. The absent Port and StopBit give COM1 and 1.
    EXPECT_EQ(rig.s.currentBaudRate, 7);
    EXPECT_EQ(rig.windows.main.portStatusCaption, "COM1:4800,N,8,1");
}

TEST(CommunicationSettings, TheDeviceEachComNameReaches)
{
    ShellRig rig;
    rig.start("[Ports]\r\nCOM1=sim://\r\nCOM3=/dev/ttyUSB0\r\n");
    CommunicationSettingsFields dialog;
    const struct {
        int position;
        const char* device;
    } cases[] = {{0, "sim://"}, {1, "/dev/ttyS1"}, {2, "/dev/ttyUSB0"}, {-1, ""}};
    // COM2 has no [Ports] entry and falls back to /dev/ttyS1, and no selection gives an empty
    // device.
    for (const auto& c : cases) {
        dialog.portIndex = c.position;
        EXPECT_EQ(selectedPortDevice(rig.s, dialog), c.device);
    }
}

TEST(PortStatusText, BuiltFromTheNameTables)
{
    Settings s;
    s.port = 1;
    s.communicationSystem = 1;
    s.currentBaudRate = 5;
    s.initialBaudRate = 3;
    s.dataBits = 8;
    s.stopBits = 2;
    s.parity = 2;
    // System 1 shows working speed index 5 as 9600, while system 2 below shows initial index 3 as
    // 2400. Parity 7 names no item, so no text is built.
    EXPECT_EQ(portStatusText(s).value(), "COM2:9600,E,8,2");
    s.communicationSystem = 2;
    EXPECT_EQ(portStatusText(s).value(), "COM2:2400,E,8,2");
    s.parity = 7;
    EXPECT_FALSE(portStatusText(s).has_value());
}

}  // namespace
