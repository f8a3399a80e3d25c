/*
 * Tests transferPagesFirstFamily, the session that sends text pages, graphic pages in blocks, time
 * settings and schedule records to a display, or reads them back into files. Every test runs
 * against SessionRig's simulated display, line and host. Each test sets Settings and the display's
 * faults, runs one session through the transmit or receive helpers, then checks the outcome, the
 * bytes on the line, the files, the panel rows and the session's records (errorCount,
 * failedBlocks, endedBecause). Callbacks placed on the rig's host clock act at a given moment of a
 * running session: they cancel it, start a second one or read a file mid-transfer.
 */
#include "tests/libraries/varo/link/session_rig.h"
#include "varo/core/setting_codes.h"
#include "varo/core/wire_bytes.h"
#include "varo/link/link_primitives.h"
#include "varo/link/page_transfer.h"
#include "varo/link/time_settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

// Geometry shared by every session here: 4 blocks of a 256-byte graphic page carry 64 bytes each,
// as the size check in the transmit test counts. Those 256 line bytes correspond to 192 bytes of
// the graphic file, the page stride used wherever that file is read or checked.
constexpr int16_t kTextPageLength = 48, kGraphicPageLength = 256, kGraphicBlocks = 4;

// The default display number 7 is the one a default SessionRig answers to; calling 8 with
// onlyOwnAddress set gets no answer.
SessionOutcome transmit(SessionRig& rig, int16_t display = 7)
{
    return transferPagesFirstFamily(rig.core, display, Direction::Transmit, kTextPageLength, kGraphicPageLength,
                                    kGraphicBlocks);
}

SessionOutcome receive(SessionRig& rig, int16_t display = 7)
{
    return transferPagesFirstFamily(rig.core, display, Direction::Receive, kTextPageLength, kGraphicPageLength,
                                    kGraphicBlocks);
}

// Unlike trimmedRow, this returns a fixed-width span, so blank stretches such as the missing
// summary at column 28 can be checked.
std::string panelText(SessionRig& rig, int column, int row, int length)
{
    return rig.core.panel.textAt(column, row, length);
}

TEST(PageSessionOpening, BytesOfTheOpeningAndHeader)
{
    // speed indexes sio::kBaudRates; comm 1 is a serial line whose baud is set from it, comm 2 a
    // modem line whose baud stays 0. In the third case endText 300 travels as the two bytes 1, 44
    // (1 * 256 + 44).
    struct Case {
        const char* name;
        int16_t display, speed, comm, update, startText, endText, startGraph, endGraph;
        Bytes expected;
    } cases[] = {
        {"display 7 at 9600", 7, 5, 1, 2, 0, 0, 0, 0,
         concat({repeat('S', 128), {'1', '0', '7', 1, 27, 0, 'E', 0, 0, 0, 0, 0, 0, 0, 0, 19, 1}})},
        {"display 99 at 19200", 99, 6, 1, 1, 0, 0, 0, 0,
         concat({repeat('S', 128), {'1', '9', '9', 0, 27, 1, 'E', 0, 0, 0, 0, 0, 0, 0, 0, 19, 1}})},
        {"300 baud, page range 300", 7, 0, 1, 2, 0, 300, 0, 0,
         concat({repeat('S', 128), {'1', '0', '7', 6, 27, 0, 'E', 0, 0, 1, 44, 0, 0, 0, 0, 19, 1}})},
        {"modem line", 7, 5, 2, 2, 0, 0, 0, 0,
         concat({repeat('S', 128), {'1', '0', '7', 255, 0, 'E', 0, 0, 0, 0, 0, 0, 0, 0, 19, 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rig is built for the case's display number, and onlyOwnAddress makes the display
        // answer only to that number, so a wrong number in the header would end the session early.
        SessionRig rig(c.display);
        Settings& s = rig.core.settings;
        s.currentBaudRate = c.speed;
        s.communicationSystem = c.comm;
        s.updateTime = c.update;
        s.startTextPage = c.startText;
        s.endTextPage = c.endText;
        s.startGraphicPage = c.startGraph;
        s.endGraphicPage = c.endGraph;
        rig.display.faults.onlyOwnAddress = true;
        SessionOutcome outcome = transmit(rig, c.display);
        Bytes sent = rig.sent();
        // With update 1, 26 time-setting bytes and 40 schedule records of 14 bytes follow. The
        // size is checked, then cut off so that only the opening is compared.
        if (c.update == 1) {  // the time settings and the schedule follow the header
            EXPECT_EQ(sent.size(), c.expected.size() + 26 + 40 * 14);
            sent.resize(c.expected.size());
        }
        EXPECT_EQ(sent, c.expected);
        EXPECT_EQ(outcome, SessionOutcome::Completed);
        EXPECT_EQ(rig.line->baud, c.comm == 1 ? sio::kBaudRates[c.speed] : 0);
        // Each session beeps once at its end, whatever the speed or line.
        EXPECT_EQ(rig.host.beeps, 1);
    }
}

TEST(PageSessionOpening, PanelOfASessionThatAnswersAtOnce)
{
    SessionRig rig;
    transmit(rig);
    // Once the display answers the opening, row 0 names the display and holds the summary with 0
    // errors, and row 2 reports RX mode.
    EXPECT_EQ(rig.core.panel.trimmedRow(0), "  Tx/Rx to display #  7     DISPLAY  7   0 Error(s)");
    EXPECT_EQ(rig.core.panel.trimmedRow(2), "  Display in RX mode");
}

TEST(PageSessionOpening, DisplaysThatDoNotCooperate)
{
    // pausesAtLeast is the least number of host pauses the session must take. A silent display is
    // waited for 101 steps, the count row 2 shows, before the session gives up.
    struct Case {
        const char* name;
        std::function<void(SessionRig&)> arrange;
        int16_t addressed;  // the remote number the session calls
        std::vector<std::pair<int, std::string>> rows;  // row, trimmed text
        int pausesAtLeast;
    } cases[] = {
        {"silent", [](SessionRig& r) { r.display.faults.silent = true; }, 7,
         {{2, "  Please WAIT.....     101"}, {3, "  Display not answering"}, {4, "  Press the mouse button to continue"}},
         101},
        {"wrong mode answer", [](SessionRig& r) { r.display.faults.wrongModeAnswer = true; }, 7,
         {{2, "  Display not answering"}, {4, "  Press the mouse button to continue"}}, 0},
        {"other remote number", [](SessionRig& r) {
             r.display.faults.onlyOwnAddress = true;
             // With receiveTimeoutMs at 0, waiting on the wrong number costs no clock time, but
             // the 101 pauses are still taken.
             r.core.settings.receiveTimeoutMs = 0;
         },
         8, {{3, "  Display not answering"}}, 101},
        {"modem not ready", [](SessionRig& r) {
             r.core.settings.communicationSystem = 2;
             r.line->dsr = false;
         },
         7, {{0, ""}, {2, ""}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        c.arrange(rig);
        EXPECT_EQ(transmit(rig, c.addressed), SessionOutcome::EndedEarly);
        for (const auto& [row, text] : c.rows) EXPECT_EQ(rig.core.panel.trimmedRow(row), text) << row;
        EXPECT_GE(rig.host.pauseCount, c.pausesAtLeast);
        // An opening that fails counts no error and writes no summary.
        EXPECT_EQ(panelText(rig, 28, 0, 7), std::string(7, ' '));  // no summary line
        EXPECT_EQ(rig.core.session.errorCount, 0);
    }
}

TEST(PageSessionOpening, ModemNotReadySendsNothing)
{
    SessionRig rig;
    rig.core.settings.communicationSystem = 2;
    rig.line->dsr = false;
    transmit(rig);
    // Not even the 128-byte run of 'S' goes out when the modem is not ready.
    EXPECT_TRUE(rig.sent().empty());
}

TEST(PageSessionOpening, RefusesBadSpeedsAndGraphicBlocksBeforeAnyByte)
{
    // Each case breaks one check that runs before the opening. Speed index 7 is 38400. Blocks of
    // 24 / 4 = 6 cells are not a multiple of 4. 516 cells exceed 512. The graphic cases set start
    // and end to page 1 so that a graphic page travels; the speed case sets no graphic page at
    // all.
    struct Case {
        const char* name;
        int16_t speed, startGraph, graphicPageLength, graphicBlocks;
        const char* message;
    } cases[] = {
        {"38400 baud", 7, 0, 256, 4, "This display cannot work at 38400 baud: choose 19200 or less"},
        {"no graphic blocks", 5, 1, 256, 0, "Graphic blocks (GraBlk) must be 1 or more"},
        {"blocks of 6 cells", 5, 1, 24, 4, "Graphic block length must be a multiple of 4"},
        {"page too large", 5, 1, 516, 1, "Graphic page of more than 512 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        rig.core.settings.currentBaudRate = c.speed;
        rig.core.settings.startGraphicPage = c.startGraph;
        rig.core.settings.endGraphicPage = c.startGraph;
        EXPECT_EQ(transferPagesFirstFamily(rig.core, 7, Direction::Transmit, kTextPageLength, c.graphicPageLength,
                                           c.graphicBlocks),
                  SessionOutcome::EndedEarly);
        EXPECT_TRUE(rig.sent().empty());
        EXPECT_EQ(rig.core.panel.trimmedRow(3), std::string("  ") + c.message);
    }
    // Blocks do not matter when no graphic page travels, nor 38400 on a modem line.
    SessionRig rig;
    // On a modem line the speed is not set on the port, so index 7 passes. With no graphic page, 0
    // blocks pass too.
    rig.core.settings.communicationSystem = 2;
    rig.core.settings.currentBaudRate = 7;
    EXPECT_EQ(transferPagesFirstFamily(rig.core, 7, Direction::Transmit, kTextPageLength, kGraphicPageLength, 0),
              SessionOutcome::Completed);
}

TEST(PageSessionTransmit, TextAndGraphicPagesFromTheFiles)
{
    SessionRig rig;
    Settings& s = rig.core.settings;
    // The text file holds only pages 1 and 2, and the graphic file only one 192-byte page. Pages 3
    // and 2 beyond the ends must go out as blank pages.
    s.startTextPage = 2;
    s.endTextPage = 3;
    s.startGraphicPage = 1;
    s.endGraphicPage = 2;
    std::string page2(kTextPageLength, 'B');
    // Bytes 200, 100 and 10 make the checksum wrap: the sum is kept modulo 256 in a uint8_t.
    page2[0] = static_cast<char>(200);
    page2[1] = 100;
    page2[2] = 10;
    writeFileBytes(s.textPath, std::string(kTextPageLength, 'A') + page2);  // page 3 lies beyond the end
    std::string graphic(192, ' ');
    graphic[0] = 4;
    graphic[1] = 32;
    graphic[2] = static_cast<char>(196);
    writeFileBytes(s.graphicPath, graphic);  // page 2 lies beyond the end

    EXPECT_EQ(transmit(rig), SessionOutcome::Completed);

    // The opening is the 128-byte preamble plus the 17 header bytes shown in the first opening
    // case: 3 + 2 + 10 + 2.
    const size_t header = 128 + 3 + 2 + 10 + 2;
    Bytes page2Bytes = bytesOf(page2);
    uint8_t sum2 = 0;
    for (uint8_t b : page2Bytes) sum2 = static_cast<uint8_t>(sum2 + b);
    // The file's first three bytes 4, 32, 196 reach the line as cells 1, 2, 3, 4, and each later
    // three spaces become 8, 2, 0, 32. So 48 file bytes fill a 64-byte block: 4 + 15 * 4.
    Bytes firstGraphicBlock = concat({{1, 2, 3, 4}, [] {
                                          Bytes cells;
                                          for (int i = 0; i < 15; ++i) cells.insert(cells.end(), {8, 2, 0, 32});
                                          return cells;
                                      }()});
    uint8_t blockSum = 0;
    for (uint8_t b : firstGraphicBlock) blockSum = static_cast<uint8_t>(blockSum + b);
    // A blank text page sums to 48 * 32 = 1536, and 1536 % 256 = 0.
    Bytes expected = concat({page2Bytes, {sum2}, repeat(' ', kTextPageLength),
                             {static_cast<uint8_t>(kTextPageLength * 32 % 256)}, firstGraphicBlock, {blockSum}});
    Bytes sent = rig.sent(header);
    // Two text pages of 48 bytes plus a checksum, then 2 graphic pages * 4 blocks of 64 bytes plus
    // a checksum.
    EXPECT_EQ(sent.size(), 2 * (kTextPageLength + 1) + 8 * (64 + 1));
    sent.resize(expected.size());
    EXPECT_EQ(sent, expected);

    EXPECT_EQ(rig.display.textPage(2), page2Bytes);
    EXPECT_EQ(rig.display.textPage(3), repeat(' ', kTextPageLength));
    Bytes cells = rig.display.graphicCells(1);
    EXPECT_EQ(Bytes(cells.begin(), cells.begin() + 8), (Bytes{1, 2, 3, 4, 8, 2, 0, 32}));
    // Rows 3 and 4 show the last page (and block) sent and the section's verdict.
    EXPECT_EQ(rig.core.panel.trimmedRow(3), "  TX page(s)                     3              OK");
    EXPECT_EQ(rig.core.panel.trimmedRow(4), "  TX Graphic(s)                  2 BLOCK    4   OK");
}

// A refused block is counted and the session goes on; a display that falls
// silent is given up after kSilentBlocksToGiveUp blocks without an answer, the
// rest not sent.
TEST(PageSessionTransmit, EveryRefusedOrUnansweredBlockIsCounted)
{
    // outcomeRow is panel row 8, and reason is that of the first entry of failedBlocks. Blocks are
    // numbered in sending order, so block 2 is text page 2. After block 1 stops being answered,
    // three silent blocks end the session, giving 3 errors.
    struct Case {
        const char* name;
        SimulatedFaults faults;
        SessionOutcome outcome;
        int errors;
        std::string outcomeRow;
        const char* reason;
    } cases[] = {
        {"refuse block 2", [] { SimulatedFaults f; f.refuseBlock = 2; return f; }(),
         SessionOutcome::CompletedWithErrors, 1, "  Failed: text page 2", "refused"},
        {"stop after block 1", [] { SimulatedFaults f; f.stopAfterBlock = 1; return f; }(), SessionOutcome::EndedEarly,
         3, "  Display not answering; failed: ...", "no answer"},  // the names do not fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        Settings& s = rig.core.settings;
        s.startTextPage = 1;
        s.endTextPage = 3;
        s.startGraphicPage = 1;
        s.endGraphicPage = 1;
        s.updateTime = 1;
        rig.display.faults = c.faults;
        EXPECT_EQ(transmit(rig), c.outcome);
        EXPECT_EQ(rig.core.session.errorCount, c.errors);
        EXPECT_EQ(rig.core.panel.trimmedRow(8), c.outcomeRow);
        ASSERT_FALSE(rig.core.session.failedBlocks.empty());
        EXPECT_STREQ(rig.core.session.failedBlocks.front().reason, c.reason);
        if (c.outcome == SessionOutcome::CompletedWithErrors) {
            // The summary at column 28 shows the error count through numberWithSign, so it lines
            // up with the other numbers on the row.
            std::string summary = "DISPLAY  7  " + numberWithSign(c.errors) + " Error(s) ";
            EXPECT_EQ(panelText(rig, 28, 0, static_cast<int>(summary.size())), summary);
        } else {
            EXPECT_EQ(rig.core.session.endedBecause, "Display not answering");
            // The session gives up after three time-outs instead of waiting for each of the
            // remaining blocks, which keeps the clock under 3.5 s.
            EXPECT_LT(rig.host.monotonicMicroseconds(), 3'500'000);  // three time-outs, not 46
        }
    }
}

// A row's verdict stays "ERROR" once a block of its section failed, also when
// the last block went well: the row never reads "OK" over a failure.
TEST(PageSessionTransmit, ARowWithAFailedBlockNeverSaysOk)
{
    // Page 2 of 3 fails and page 3 then succeeds, so the row's verdict must keep the earlier
    // failure. In receive the failure is a corrupt block; in transmit it is a refusal.
    struct Case {
        const char* name;
        bool transmit;
        SimulatedFaults faults;
        const char* row;
    } cases[] = {
        {"tx, page 2 of 3 refused", true, [] { SimulatedFaults f; f.refuseBlock = 2; return f; }(),
         "  TX page(s)                     3              ERROR"},
        {"rx, page 2 of 3 corrupt", false, [] { SimulatedFaults f; f.corruptSentBlock = 2; return f; }(),
         "  RX Page(s)                     3              ERROR"},
        {"tx, all pages accepted", true, SimulatedFaults{}, "  TX page(s)                     3              OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        rig.core.settings.startTextPage = 1;
        rig.core.settings.endTextPage = 3;
        rig.display.faults = c.faults;
        c.transmit ? transmit(rig) : receive(rig);
        EXPECT_EQ(rig.core.panel.trimmedRow(3), c.row);
    }
}

TEST(PageSessionTransmit, TimeSettingsAndScheduleFromTheClockAndTheScheduleFile)
{
    SessionRig rig;
    Settings& s = rig.core.settings;
    s.updateTime = 1;
    s.hourOn = 7;
    s.minuteOn = 30;
    s.clockFormat = 2;
    rig.host.startTime = LocalDateTime{2024, 3, 5, 14, 7, 9, 2};
    std::string lines = "\"header\"\r\n\"010307 00123108 00  1300*\"\r\n";
    for (int r = 2; r <= 39; ++r) lines += "\"\"\r\n";
    lines += "\"123123 59123123 59180  2*\"\r\n";
    writeFileBytes(s.schedulePath, lines);

    EXPECT_EQ(transmit(rig), SessionOutcome::Completed);
    const auto& t = rig.display.timeSettings;
    // Hour 7 and minute 30 travel as 0x07 and 0x30, whose hex digits read as the decimal values.
    EXPECT_EQ(Bytes(t.begin(), t.begin() + 8), (Bytes{0x07, 0x30, 0, 0, 0, 0, 0x20, 1}));
    // The start time goes seconds first, each field's hex digits read as its decimal value: 9 s as
    // 0x09, 14 h as 0x14, year 2024 as 0x24. The weekday 2 stays a plain 2.
    EXPECT_EQ(Bytes(t.begin() + 14, t.begin() + 21), (Bytes{0x09, 0x07, 0x14, 2, 0x05, 0x03, 0x24}));
    auto record = [&](int row) { return Bytes(rig.display.schedule[row - 1].begin(), rig.display.schedule[row - 1].end()); };
    // The marker '*' leads the record, then the eight time fields, then page start 1 and page end
    // 300 as big-endian pairs: 0, 1 and 1, 44.
    EXPECT_EQ(record(1), (Bytes{'*', 0x01, 0x03, 0x07, 0x00, 0x12, 0x31, 0x08, 0x00, 0, 1, 1, 44}));
    // A line holding only "" gives a record of 13 spaces.
    EXPECT_EQ(record(2), repeat(' ', 13));
    EXPECT_EQ(record(40), (Bytes{'*', 0x12, 0x31, 0x23, 0x59, 0x12, 0x31, 0x23, 0x59, 0, 180, 0, 2}));
    // Row 40 goes first, right after the time settings.
    Bytes sent = rig.sent();
    // Records go out in reverse, so the first of the last 40 * 14 bytes is record 40. Its page
    // start 180 sits at offsets 9 and 10.
    size_t firstRecord = sent.size() - 40 * 14;
    EXPECT_EQ(sent[firstRecord + 9], 0);
    EXPECT_EQ(sent[firstRecord + 10], 180);
    EXPECT_EQ(rig.core.panel.trimmedRow(5), "  TX setting time                               OK");
    EXPECT_EQ(rig.core.panel.trimmedRow(6), "  TX timer                       1              OK");
}

// Without a schedule file, all 40 records go out blank, each with checksum 13 * 32 = 416, and 416
// % 256 = 160. Row 7 reports the fallback.
TEST(PageSessionTransmit, MissingScheduleFileSendsEmptyRecordsAndSaysSo)
{
    SessionRig rig;
    rig.core.settings.updateTime = 1;
    EXPECT_EQ(transmit(rig), SessionOutcome::Completed);
    for (const auto& record : rig.display.schedule) EXPECT_EQ(Bytes(record.begin(), record.end()), repeat(' ', 13));
    EXPECT_EQ(rig.core.panel.trimmedRow(7), "  Schedule file not readable: empty entries sent");
    Bytes sent = rig.sent();
    Bytes tail(sent.end() - 14, sent.end());
    EXPECT_EQ(tail, concat({repeat(' ', 13), {160}}));
}

// A 300000-character line is cut without shifting the lines after it: record 1 still starts with
// the next line's marker '*'.
TEST(PageSessionTransmit, AHugeScheduleLineIsCutAndSaysSo)
{
    SessionRig rig;
    rig.core.settings.updateTime = 1;
    writeFileBytes(rig.core.settings.schedulePath,
                   "\"" + std::string(300000, ' ') + "\"\r\n\"010307 00123108 00  1300*\"\r\n");
    EXPECT_EQ(transmit(rig), SessionOutcome::Completed);
    EXPECT_EQ(rig.display.schedule[0][0], '*');
    EXPECT_EQ(rig.core.panel.trimmedRow(7), "  Schedule file: lines over 64 KiB cut");
}

TEST(PageSessionReceive, PagesWrittenIntoTheFilesByteForByte)
{
    SessionRig rig;
    Settings& s = rig.core.settings;
    s.startTextPage = 3;
    s.endTextPage = 3;
    s.startGraphicPage = 2;
    s.endGraphicPage = 2;
    // The text file is 60 bytes, shorter than page 3's offset of 96, so the page lands at 96 and
    // the file grows to 144. Bytes 0 to 59 stay as they were.
    writeFileBytes(s.textPath, std::string(60, 'x'));  // shorter than page 3
    writeFileBytes(s.graphicPath, std::string(500, 'g'));
    Bytes page3 = repeat('P', kTextPageLength);
    page3[0] = 200;
    page3[1] = 100;
    page3[2] = 10;
    rig.display.setTextPage(3, page3);
    // Graphic page 2 is stored at offset 192, three file bytes for every four cells: cells 1, 2,
    // 3, 4 come back as 4, 32, 196. The 500-byte file keeps its length and its bytes before 192
    // and from 384 on.
    Bytes cells(kGraphicPageLength, 0);
    cells[0] = 1;
    cells[1] = 2;
    cells[2] = 3;
    cells[3] = 4;
    rig.display.setGraphicCells(2, cells);

    EXPECT_EQ(receive(rig), SessionOutcome::Completed);
    std::string text = readFileBytes(s.textPath);
    EXPECT_EQ(text.size(), 144u);
    EXPECT_EQ(text.substr(0, 60), std::string(60, 'x'));
    EXPECT_EQ(text.substr(96), std::string(page3.begin(), page3.end()));
    std::string graphic = readFileBytes(s.graphicPath);
    EXPECT_EQ(graphic.size(), 500u);
    EXPECT_EQ(graphic.substr(0, 192), std::string(192, 'g'));
    EXPECT_EQ(graphic.substr(192, 4), std::string("\x04\x20\xc4\x00", 4));
    EXPECT_EQ(graphic.substr(384), std::string(116, 'g'));
    // The program answered each block with 6: one text page, four graphic blocks.
    EXPECT_EQ(rig.display.session().replies, (Bytes{6, 6, 6, 6, 6}));
    EXPECT_EQ(rig.core.panel.trimmedRow(3), "  RX Page(s)                     3              OK");
}

// A block whose checksum is wrong is refused, counted, and not written: the
// local page stays byte for byte.
TEST(PageSessionReceive, CorruptBlockIsRefusedCountedAndNotWritten)
{
    // The display corrupts block 1, so the program refuses it (reply 15) and accepts block 2
    // (reply 6). Only page 2 reaches the file.
    SessionRig rig;
    Settings& s = rig.core.settings;
    s.startTextPage = 1;
    s.endTextPage = 2;
    writeFileBytes(s.textPath, std::string(2 * kTextPageLength, 'a'));
    rig.display.setTextPage(1, repeat('1', kTextPageLength));
    rig.display.setTextPage(2, repeat('2', kTextPageLength));
    rig.display.faults.corruptSentBlock = 1;
    EXPECT_EQ(receive(rig), SessionOutcome::CompletedWithErrors);
    EXPECT_EQ(rig.display.session().replies, (Bytes{15, 6}));
    EXPECT_EQ(readFileBytes(s.textPath), std::string(kTextPageLength, 'a') + std::string(kTextPageLength, '2'));
    EXPECT_EQ(panelText(rig, 28, 0, 24), "DISPLAY  7   1 Error(s) ");
    EXPECT_EQ(failedBlockList(rig.core.session.failedBlocks), "text page 1");
    EXPECT_STREQ(rig.core.session.failedBlocks.front().reason, "checksum wrong");
}

// A display that falls silent destroys nothing: a page of which no byte came
// keeps what the file held, and is named as failed; after three silent blocks
// the session ends, the rest not received.
TEST(PageSessionReceive, APageOfWhichNoByteCameStaysAsItWas)
{
    // The display answers page 1 and then falls silent. Text pages 2 and 3 and graphic block 1 are
    // each waited out, giving 3 errors, and the session ends. The program's last byte is the
    // refusal of the last silent block.
    SessionRig rig;
    Settings& s = rig.core.settings;
    s.startTextPage = 1;
    s.endTextPage = 3;
    s.startGraphicPage = 1;
    s.endGraphicPage = 1;
    const std::string local =
        std::string(kTextPageLength, 'a') + std::string(kTextPageLength, 'b') + std::string(kTextPageLength, 'c');
    writeFileBytes(s.textPath, local);
    writeFileBytes(s.graphicPath, std::string(192, 'g'));
    rig.display.setTextPage(1, repeat('1', kTextPageLength));
    rig.display.faults.stopAfterBlock = 1;
    EXPECT_EQ(receive(rig), SessionOutcome::EndedEarly);
    EXPECT_EQ(rig.core.session.errorCount, 3);
    EXPECT_EQ(readFileBytes(s.textPath), std::string(kTextPageLength, '1') + local.substr(kTextPageLength));
    EXPECT_EQ(readFileBytes(s.graphicPath), std::string(192, 'g'));
    EXPECT_EQ(rig.sent().back(), wire::kRefused);
    EXPECT_EQ(rig.core.panel.trimmedRow(8), "  Display not answering; failed: ...");  // the names do not fit
    ASSERT_EQ(rig.core.session.failedBlocks.size(), 3u);
    EXPECT_EQ(failedBlockList(rig.core.session.failedBlocks), "text pages 2 to 3, graphic page 1 block 1");
    for (const FailedBlock& block : rig.core.session.failedBlocks) EXPECT_STREQ(block.reason, "no answer");
    // Only the first missing byte of a block waits out receiveTimeoutMs; the rest of it is not waited for.
    EXPECT_LT(rig.host.monotonicMicroseconds(), 3'200'000);  // three blocks of 101 steps, the opening's 0.1 s
}

// A page of which only a part came is not written: the local page stays, and the page fails.
TEST(PageSessionReceive, APageReceivedInPartKeepsTheLocalPageAndFails)
{
    SessionRig rig;
    Settings& s = rig.core.settings;
    s.startTextPage = 1;
    s.endTextPage = 1;
    writeFileBytes(s.textPath, std::string(kTextPageLength, 'a'));
    // The display uses a 20-byte page while the session expects 48, so a block arrives short and
    // is recorded as "part missing".
    rig.geometry.textPageLength = 20;  // the display sends 20 bytes and its checksum, then nothing
    rig.display.setTextPage(1, repeat('1', 20));
    EXPECT_EQ(receive(rig), SessionOutcome::CompletedWithErrors);
    EXPECT_EQ(readFileBytes(s.textPath), std::string(kTextPageLength, 'a'));
    EXPECT_EQ(failedBlockList(rig.core.session.failedBlocks), "text page 1");
    EXPECT_STREQ(rig.core.session.failedBlocks.front().reason, "part missing");
    EXPECT_EQ(rig.core.panel.trimmedRow(8), "  Failed: text page 1");
}

// Received pages go into a copy of the file that replaces it when the section
// ends, however it ends: meanwhile the file is the old one, so a crash leaves
// the old pages; a cancel still lands the pages received before it.
TEST(PageSessionReceive, TheFileIsReplacedWholeWhenTheSectionEnds)
{
    // Run once with a completed receive and once cancelled. In both runs the file read at 0.6 s,
    // while page 4 is being waited for, is still the original, and pages 1 to 3 land at the end.
    for (bool cancel : {false, true}) {
        SessionRig rig;
        Settings& s = rig.core.settings;
        s.startTextPage = 1;
        s.endTextPage = 5;
        std::string local;
        for (char c : std::string("abcde")) local += std::string(kTextPageLength, c);
        writeFileBytes(s.textPath, local);
        for (int p = 1; p <= 5; ++p) rig.display.setTextPage(p, repeat(static_cast<uint8_t>('0' + p), kTextPageLength));
        // stopAfterBlock 3 leaves pages 4 and 5 unanswered, so the completed run fails exactly
        // those two.
        rig.display.faults.stopAfterBlock = 3;  // page 4 waits out receiveTimeoutMs from about 0.1 s on
        std::string during;
        rig.host.schedule(600'000, [&] {
            during = readFileBytes(s.textPath);
            if (cancel) rig.core.session.cancelRequested = true;
        });
        EXPECT_EQ(receive(rig), cancel ? SessionOutcome::Cancelled : SessionOutcome::CompletedWithErrors);
        EXPECT_EQ(during, local) << cancel;
        EXPECT_EQ(readFileBytes(s.textPath), std::string(kTextPageLength, '1') + std::string(kTextPageLength, '2') +
                                                 std::string(kTextPageLength, '3') + local.substr(3 * kTextPageLength))
            << cancel;
        EXPECT_EQ(rig.core.panel.trimmedRow(8), cancel ? "  Cancelled" : "  Failed: text pages 4 to 5");
        // The directory holds only the text file, so the working copy was renamed over it or
        // removed.
        auto entries = std::filesystem::directory_iterator(rig.dir.path());
        EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);  // no copy left behind
    }
}

// The answer to a received block is on the line before the block is reported
// and its page written: the display sends on meanwhile.
TEST(PageSessionReceive, EachAnswerIsOnTheLineBeforeTheBlockIsReported)
{
    SessionRig rig;
    // With holdsWrites, bytes wait in held until the line is flushed. The blockDone callback
    // therefore sees -1 if a reply was still held when the block was reported.
    rig.line->holdsWrites = true;  // as the tty and network devices do
    Settings& s = rig.core.settings;
    s.startTextPage = 1;
    s.endTextPage = 2;
    s.startGraphicPage = 1;
    s.endGraphicPage = 1;
    std::vector<int> lastOnTheLine;  // when each block was told; -1 while bytes were held
    // blockDone is called once per block, so lastOnTheLine gets one entry for each of the 2 text
    // pages and 4 graphic blocks.
    rig.core.session.blockDone = [&](const FailedBlock&, bool) {
        lastOnTheLine.push_back(rig.line->held.empty() ? rig.line->sentByProgram.back() : -1);
    };
    EXPECT_EQ(receive(rig), SessionOutcome::Completed);
    EXPECT_EQ(lastOnTheLine, std::vector<int>(2 + kGraphicBlocks, wire::kAccepted));
}

TEST(PageSessionReceive, TimeSettingsShownAndScheduleDumped)
{
    SessionRig rig;
    rig.core.settings.updateTime = 1;
    // Language 1 is shown by name. Format 5 and day 9 have no names and are shown as bare numbers.
    rig.display.language = 1;
    auto& t = rig.display.timeSettings;
    t = {};
    t[0] = 0x07;
    t[1] = 0x30;
    t[6] = 0x20;
    t[7] = 5;  // no format name
    t[17] = 9;  // no day name
    // Date bytes 0x24, 0x12, 0x24 are shown as 24/12/2024; the last byte is the year within 2000.
    t[18] = 0x24;
    t[19] = 0x12;
    t[20] = 0x24;
    rig.display.schedule[0] = {'*', 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 0, 2};

    EXPECT_EQ(receive(rig), SessionOutcome::Completed);
    EXPECT_EQ(panelText(rig, 55, 0, 15), "ON Time  07:30:");
    EXPECT_EQ(panelText(rig, 64, 0, 8), "07:30:00");
    EXPECT_EQ(panelText(rig, 62, 5, 10), "24/12/2024");
    EXPECT_EQ(panelText(rig, 62, 6, 1), "9");
    EXPECT_EQ(panelText(rig, 55, 7, 12), "Lan. English");
    EXPECT_EQ(panelText(rig, 55, 8, 11), "T. Format 5");
    // The dump prova.sxt lists each received record as space-separated decimal bytes ending in
    // CRLF, 40 lines. The marker '*' appears as 42 and a blank record as thirteen 32s.
    std::string dump = readFileBytes(rig.dir.file("prova.sxt"));
    EXPECT_EQ(dump.substr(0, dump.find("\r\n")), "42 1 2 3 4 5 6 7 8 0 1 0 2");
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 40);
    EXPECT_NE(dump.find("\r\n32 32 32 32 32 32 32 32 32 32 32 32 32\r\n"), std::string::npos);
    EXPECT_TRUE(rig.core.session.fileFailures.empty());
}

// A dump that cannot be written is said on the panel, and kept with the
// system's reason among the session's file failures; nothing is left behind.
TEST(PageSessionReceive, AScheduleDumpThatCannotBeWrittenIsSaid)
{
    SessionRig rig;
    rig.core.settings.updateTime = 1;
    // A directory named prova.sxt makes the dump's write fail, without touching the session's
    // outcome.
    ASSERT_EQ(mkdir(rig.dir.file("prova.sxt").c_str(), 0755), 0);  // a folder of that name
    EXPECT_EQ(receive(rig), SessionOutcome::Completed);
    // The message must end before column 55, where the received language is written.
    const std::string row = panelText(rig, 2, 7, 54);  // up to the language received, at column 55
    EXPECT_EQ(row.rfind("Cannot write prova.sxt (file error ", 0), 0u) << row;
    EXPECT_EQ(row.substr(40), std::string(13, ' ') + "L") << row;
    // The reason is the system's error text for writing to a directory.
    EXPECT_EQ(rig.core.session.fileFailures, std::vector<std::string>{"cannot write prova.sxt: Is a directory"});
    EXPECT_EQ(rmdir(rig.dir.file("prova.sxt").c_str()), 0);  // empty: no temporary file left in it or beside it
}

TEST(PageSessionReceive, FourHundredTextAndGraphicPages)
{
    SessionRig rig;
    Settings& s = rig.core.settings;
    s.startTextPage = 1;
    s.endTextPage = 400;
    s.startGraphicPage = 1;
    s.endGraphicPage = 400;
    // Page 400 gets 'A' + 400 % 26 = 'A' + 10 = 'K'. The display's graphic pages are left unset
    // and arrive as blank cells, stored as spaces, 192 bytes each.
    for (int p = 1; p <= 400; ++p)
        rig.display.setTextPage(p, repeat(static_cast<uint8_t>('A' + p % 26), kTextPageLength));
    EXPECT_EQ(receive(rig), SessionOutcome::Completed);
    std::string text = readFileBytes(s.textPath);
    EXPECT_EQ(text.size(), 400u * kTextPageLength);
    EXPECT_EQ(text.substr(399 * kTextPageLength, 3), "KKK");
    EXPECT_EQ(readFileBytes(s.graphicPath), std::string(400 * 192, ' '));
}

// Each block is told once its reply has travelled, with what it carried and
// the errors counted so far, in both directions.
TEST(PageSessionControl, EveryBlockIsToldWhenItsReplyHasTravelled)
{
    // Blocks are told in order: 2 text pages, 4 graphic blocks, the time settings, then 40
    // schedule records. The error count read inside the callback already includes the block just
    // told.
    for (Direction direction : {Direction::Transmit, Direction::Receive}) {
        SCOPED_TRACE(direction == Direction::Transmit ? "transmit" : "receive");
        SessionRig rig;
        Settings& s = rig.core.settings;
        s.startTextPage = 2;
        s.endTextPage = 3;
        s.startGraphicPage = 1;
        s.endGraphicPage = 1;
        s.updateTime = 1;
        if (direction == Direction::Transmit)
            rig.display.faults.refuseBlock = 2;
        else
            rig.display.faults.corruptSentBlock = 2;
        std::vector<std::string> told;
        rig.core.session.blockDone = [&](const FailedBlock& block, bool accepted) {
            told.push_back(failedBlockList({block}) + (accepted ? " OK " : " ERROR ") +
                           std::to_string(rig.core.session.errorCount));
        };
        EXPECT_EQ(transferPagesFirstFamily(rig.core, 7, direction, kTextPageLength, kGraphicPageLength, kGraphicBlocks),
                  SessionOutcome::CompletedWithErrors);
        ASSERT_EQ(told.size(), 2u + 4 + 1 + 40);
        // Transmit sends record 40 first and receive takes record 1 first, so only the eighth
        // entry differs between directions.
        EXPECT_EQ(std::vector<std::string>(told.begin(), told.begin() + 8),
                  (std::vector<std::string>{"text page 2 OK 0", "text page 3 ERROR 1", "graphic page 1 block 1 OK 1",
                                            "graphic page 1 block 2 OK 1", "graphic page 1 block 3 OK 1",
                                            "graphic page 1 block 4 OK 1", "time settings OK 1",
                                            direction == Direction::Transmit ? "schedule record 40 OK 1"
                                                                             : "schedule record 1 OK 1"}));
    }
}

TEST(PageSessionControl, CancelEndsAfterTheCurrentByteWithoutSummary)
{
    SessionRig rig;
    Settings& s = rig.core.settings;
    // The 10 ms pause per step keeps 50 pages in flight long enough for the cancel at 0.1 s to
    // land mid-transfer.
    s.stepPauseMs = 10;
    s.startTextPage = 1;
    s.endTextPage = 50;
    rig.host.schedule(100'000, [&] { rig.core.session.cancelRequested = true; });
    EXPECT_EQ(transmit(rig), SessionOutcome::Cancelled);
    EXPECT_EQ(panelText(rig, 28, 0, 7), std::string(7, ' '));
    EXPECT_EQ(rig.core.panel.trimmedRow(8), "  Cancelled");
    // Both flags are cleared on the way out, so the next session starts normally.
    EXPECT_FALSE(rig.core.session.sessionRunning);
    EXPECT_FALSE(rig.core.session.cancelRequested);
    // The port stays usable: the next session runs.
    s.stepPauseMs = 0;
    EXPECT_EQ(transmit(rig), SessionOutcome::Completed);
}

TEST(PageSessionControl, NoSecondSessionInsideARunningOne)
{
    SessionRig rig;
    rig.core.settings.stepPauseMs = 10;
    SessionOutcome inner = SessionOutcome::Completed;
    size_t sentBefore = 0, sentAfter = 0;
    // The callback starts a second session while the first is running. That session ends early
    // without a byte, and the first still completes.
    rig.host.schedule(50'000, [&] {
        sentBefore = rig.line->sentByProgram.size();
        inner = transmit(rig);
        sentAfter = rig.line->sentByProgram.size();
    });
    EXPECT_EQ(transmit(rig), SessionOutcome::Completed);
    EXPECT_EQ(inner, SessionOutcome::EndedEarly);
    EXPECT_EQ(sentBefore, sentAfter);
}

// A device that goes away ends the session at once, as a lost line: one
// message naming the port and the device, nothing more sent, no block counted
// as failed for it.
TEST(PageSessionControl, VanishedDeviceEndsTheSessionAtOnce)
{
    SessionRig rig;
    Settings& s = rig.core.settings;
    s.startTextPage = 1;
    s.endTextPage = 100;
    rig.host.schedule(0, [] {});
    size_t header = 128 + 3 + 2 + 10 + 2;
    // Each byte still reaches the display. After the header and 10 bytes of text page 1 the line
    // reports failure, and the session must stop sending right there.
    rig.line->onByteFromProgram = [&](uint8_t byte) {
        rig.display.receive(byte);
        if (rig.line->sentByProgram.size() == header + 10) rig.line->failed = true;
    };
    EXPECT_EQ(transmit(rig), SessionOutcome::LineLost);
    // A lost line counts no block as failed, and row 3 shows page 1 without a verdict.
    EXPECT_EQ(rig.core.session.errorCount, 0);
    EXPECT_EQ(rig.line->sentByProgram.size(), header + 10);
    EXPECT_EQ(rig.core.session.endedBecause, "COM1 (mem): the line was lost: Input/output error");
    EXPECT_EQ(rig.core.panel.trimmedRow(8), "  COM1 (mem): the line was lost: Input/output error");
    EXPECT_EQ(rig.core.panel.trimmedRow(3), "  TX page(s)                     1");
    EXPECT_LT(rig.host.monotonicMicroseconds(), 1'000'000);
}

// A line lost in the middle of a receive keeps every local page not received whole.
TEST(PageSessionControl, ALineLostWhileReceivingKeepsTheLocalPages)
{
    SessionRig rig;
    Settings& s = rig.core.settings;
    s.startTextPage = 1;
    s.endTextPage = 3;
    const std::string local = std::string(3 * kTextPageLength, 'a');
    writeFileBytes(s.textPath, local);
    for (int p = 1; p <= 3; ++p) rig.display.setTextPage(p, repeat(static_cast<uint8_t>('0' + p), kTextPageLength));
    // The line fails as soon as the display has the reply to page 1. Page 1 is then written, and
    // pages 2 and 3 keep the local bytes.
    rig.line->onByteFromProgram = [&](uint8_t byte) {
        rig.display.receive(byte);
        // The answer to page 1 goes out, then the line goes.
        if (rig.display.session().replies.size() == 1) rig.line->failed = true;
    };
    EXPECT_EQ(receive(rig), SessionOutcome::LineLost);
    EXPECT_EQ(readFileBytes(s.textPath), std::string(kTextPageLength, '1') + local.substr(kTextPageLength));
    EXPECT_EQ(rig.core.session.errorCount, 0);
}

}  // namespace
