/*
 * Exercises openSerialPort, the two line-mode setters and the serial error texts against a
 * SerialLibrary whose opener is scripted by PortRig. Each open returns the rig's code and text,
 * and on code 0 it returns a memory backend over one shared MemoryLine. The tests then read that
 * line's speed, control lines and flow flag, and row 1 of the core's status panel, where the reset
 * or failure text is printed. Changing openCode or openText between calls lets one rig drive a
 * sequence of opens.
 */
#include "platform/serial/memory_line.h"
#include "platform/virtual_host.h"
#include "varo/shell/serial_port.h"

#include <gtest/gtest.h>

namespace {

// Member order matters: core is built from sio and host, so both must come first. sio's opener
// reads openCode and openText only when it is called.
struct PortRig {
    // The line is shared so the test can keep reading it after a backend made from it goes to the
    // library. Every successful open in one rig reuses this same line.
    std::shared_ptr<MemoryLine> line = std::make_shared<MemoryLine>();
    int openCode = 0;
    std::string openText;
    // The device name is ignored, so the result depends only on openCode and openText as they are
    // at call time.
    SerialLibrary sio{[this](const std::string&) {
        OpenResult result;
        result.code = openCode;
        result.errorText = openText;
        // Only code 0 gets a backend. On any other code the tests expect isOpen to stay false.
        if (openCode == 0) result.backend = makeMemoryBackend(line);
        return result;
    }};
    VirtualHost host;
    VaroCore core{sio, host};
    PortRig()
    {
        // Gives each port index from 0 to sio::kPortCount-1 a device, so any settings.port a test
        // picks can be opened.
        for (int p = 0; p < sio::kPortCount; ++p) sio.setDevice(p, "mem");
    }
};

TEST(OpenSerialPort, OpensAtTheInitialSpeedWithLinesRaised)
{
    PortRig p;
    p.core.settings.port = 1;
    // Port 1 prints as COM2, and speed code 5 opens the line at 9600, as the checks below show.
    p.core.settings.initialBaudRate = 5;
    p.core.settings.communicationSystem = 2;
    openSerialPort(p.core);
    EXPECT_TRUE(p.sio.isOpen(1));
    EXPECT_EQ(p.line->baud, 9600);
    EXPECT_TRUE(p.line->dtr && p.line->rts && p.line->hardwareFlow);
    // Reads 11 characters from column 5 of row 1; the trailing space belongs to the expected text.
    EXPECT_EQ(p.core.panel.textAt(5, 1, 11), "COM2 reset ");

    // Opening again closes the port first.
    p.core.settings.communicationSystem = 1;
    openSerialPort(p.core);
    EXPECT_TRUE(p.sio.isOpen(1));
    EXPECT_FALSE(p.line->hardwareFlow);
    EXPECT_TRUE(p.line->dtr);  // the line mode is applied separately

    setDirectLineMode(p.core);
    EXPECT_FALSE(p.line->dtr || p.line->rts || p.line->hardwareFlow);
    // Bytes the peer sends while in direct mode must be gone after the switch to modem mode, so
    // that switch drops input waiting for the program.
    p.line->peerSend({1, 2, 3});
    setModemLineMode(p.core);
    EXPECT_TRUE(p.line->dtr && p.line->rts && p.line->hardwareFlow);
    EXPECT_TRUE(p.line->toProgram.empty());
}

TEST(OpenSerialPort, FailureTextTakesThePlaceOfTheResetLine)
{
    PortRig p;
    p.core.settings.port = 3;
    // Without openText only the table text for the code is shown, starting at column 5, where the
    // reset line would have gone.
    p.openCode = sio::kCannotOpen;
    openSerialPort(p.core);
    EXPECT_FALSE(p.sio.isOpen(3));
    EXPECT_EQ(p.core.panel.trimmedRow(1), "     Cannot open COM port");
}

TEST(OpenSerialPort, CannotOpenNamesTheDeviceAndTheReason)
{
    PortRig p;
    p.openCode = sio::kCannotOpen;
    p.openText = "/dev/ttyUSB9: No such file or directory";
    openSerialPort(p.core);
    EXPECT_EQ(p.core.panel.trimmedRow(1), "     Cannot open COM port /dev/ttyUSB9: No such file or directory");
}

TEST(OpenSerialPort, AShorterTextLeavesNothingOfALongerOne)
{
    PortRig p;
    // Columns 0 to 4 hold "Tx/Rx", and the messages written from column 5 leave them alone. The
    // second, shorter text and then "COM1 reset" each replace the whole rest of the row.
    p.core.panel.printAt("Tx/Rx", 0, 1);
    p.openCode = sio::kSystemError;
    p.openText = "socket://192.0.2.1:4001: No route to host";
    openSerialPort(p.core);
    p.openText = "Inappropriate ioctl";
    openSerialPort(p.core);
    EXPECT_EQ(p.core.panel.trimmedRow(1), "Tx/Rx" + std::string("Inappropriate ioctl"));
    p.openCode = 0;
    openSerialPort(p.core);
    EXPECT_EQ(p.core.panel.trimmedRow(1), "Tx/RxCOM1 reset");
}

TEST(OpenSerialPort, OperatingSystemTextForPermissionFailures)
{
    PortRig p;
    p.openCode = sio::kSystemError;
    p.openText = "Permission denied (join the dialout group): /dev/ttyUSB0";
    openSerialPort(p.core);
    // For kSystemError the row shows the opener's text alone, without a table text, and the same
    // text is kept in settings.serialErrorText.
    EXPECT_EQ(p.core.settings.serialErrorText, p.openText);
    EXPECT_EQ(p.core.panel.trimmedRow(1), "     " + p.openText);
}

TEST(serialErrorText, EveryCodeOfTheTable)
{
    PortRig p;
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {-1, "Invalid COM port name"},     {-2, "COM port already open"},  {-3, "Cannot open COM port"},
        {-4, "Unable to allocate memory"}, {-5, "Error in default parameters"},
        {-10, "Hardware not present"},     {-11, "Unsupported byte size"}, {-12, "Unsupported baud rate"},
        {-100, "No data"},                 {-101, "Parameter out of range"},
        {-7, "Error code -7"},             {-200, "Error code -200"},
    };
    // Codes outside the table, such as -7 or -200, fall back to "Error code " followed by the
    // number.
    for (const Case& c : cases) EXPECT_EQ(serialErrorText(p.core, c.code), c.text) << c.code;
}

TEST(serialErrorText, SystemTextIsCutTo120Characters)
{
    PortRig p;
    p.openCode = sio::kSystemError;
    p.openText = std::string(150, 'x');
    // This failing reset stores the 150-character system text. serialErrorText for -103 then
    // returns its first 120 characters.
    p.sio.SioReset(0, 4096, 1024);
    EXPECT_EQ(serialErrorText(p.core, -103), std::string(120, 'x'));
    showSerialError(p.core, -103);
    showSerialError(p.core, -7);
    // "Error code -7" covers columns 5 to 17. Unlike openSerialPort, showSerialError leaves the
    // older x's from column 18 onwards.
    EXPECT_EQ(p.core.panel.textAt(5, 1, 13), "Error code -7");
    EXPECT_EQ(p.core.panel.textAt(18, 1, 3), "xxx");  // a shorter text leaves the longer one's tail
}

}  // namespace

// The path is shortened in its middle with "..." so that the trimmed row is exactly
// StatusPanel::kColumns long. Text before the path and the reason after ": " stay whole, so the
// tail each case keeps depends on the room that is left.
TEST(OpenSerialPort, ALongDeviceIsCutInItsMiddleAndTheReasonStaysWhole)
{
    const std::string byId = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    struct Case {
        int code;
        std::string text;
        std::string row;  // the panel's row 1
    } cases[] = {
        {sio::kCannotOpen, byId + ": No such file or directory",
         "     Cannot open COM port /dev/serial...if00-port0: No such file or directory"},
        {sio::kSystemError, "COM port in use by minicom (process 1234): " + byId,
         "     COM port in use by minicom (process 1234): /dev/serial/b...BI-if00-port0"},
        {sio::kSystemError, "Permission denied (join the dialout group): " + byId,
         "     Permission denied (join the dialout group): /dev/serial/b...I-if00-port0"},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, so no row text from an earlier case remains.
        PortRig p;
        p.openCode = c.code;
        p.openText = c.text;
        openSerialPort(p.core);
        EXPECT_EQ(p.core.panel.trimmedRow(1), c.row) << c.text;
        EXPECT_EQ(p.core.panel.trimmedRow(1).size(), size_t(StatusPanel::kColumns)) << c.text;
        // The message box of a port held elsewhere shows the whole text.
        if (c.code == sio::kSystemError) {
            EXPECT_EQ(p.core.settings.serialErrorText, c.text);
        }
    }
}

TEST(FitPathToRow, TextWithoutAPathToCutStaysAsItIs)
{
    // Text is kept as it is when it fits or has no path to shorten. "short: reason" exceeds 10 but
    // is kept, and 80 x's exceed 72 but contain no path.
    EXPECT_EQ(fitPathToRow("short: reason", 10), "short: reason");
    EXPECT_EQ(fitPathToRow("/a: reason", 72), "/a: reason");
    EXPECT_EQ(fitPathToRow(std::string(80, 'x'), 72), std::string(80, 'x'));
}
