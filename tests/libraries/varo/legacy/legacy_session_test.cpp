/*
 * Drives the older page transfer over SessionRig's simulated display and checks what crosses the
 * line and what lands in the files and on the status panel. A session opens with 256 'S' bytes and
 * a header. It then moves text pages and graphic pages in blocks, each followed by a one-byte sum,
 * and, when asked, the time record and schedule. Received graphic pages come as pixel columns and
 * are stored as pixel rows. Failures show in the outcome, the error count and the panel rows.
 */
#include "tests/libraries/varo/link/session_rig.h"
#include "varo/legacy/graphic_conversion.h"
#include "varo/legacy/legacy_page_transfer.h"
#include "varo/legacy/legacy_time_settings.h"
#include "varo/link/link_primitives.h"

#include <gtest/gtest.h>

namespace {

// With these lengths only 48 of the 50 text bytes travel, in three blocks of 16, and a 192-byte
// graphic page goes in two blocks of 96.
constexpr int16_t kTextPageLength = 50, kGraphicPageLength = 192, kTextBlocks = 3, kGraphicBlocks = 2;

struct LegacyRig : SessionRig {
    LegacyRig()
    {
        geometry = SimulatedGeometry{kTextPageLength, 0, kGraphicBlocks, kTextBlocks, kGraphicPageLength, 1};
        Settings& s = core.settings;
        s.displayType = 6;
        s.scheduleFlag = 1;
        s.pixelRows = 16;
    }
    SessionOutcome run(Direction direction, int16_t remoteNumber = 7)
    {
        return transferPagesLegacy(core, remoteNumber, direction, kTextPageLength, kGraphicPageLength, kTextBlocks,
                                   kGraphicBlocks);
    }
};

TEST(LegacyTransfer, OpeningAndHeaderBytes)
{
    // Each expected opening is 256 'S' bytes, then '1' and the display number in two digits, then
    // the header. On a modem line the header is one byte shorter and carries 255 where the others
    // carry two bytes, and the line's baud stays 0.
    struct Case {
        const char* name;
        int16_t display, speed, comm, update;
        Bytes expected;
    } cases[] = {
        {"display 42 at 9600", 42, 5, 1, 2,
         concat({repeat('S', 256), {'1', '4', '2', 6, 27, 0, 'C', 0, 0, 1, 44, 0, 0, 0, 0, 19, 1}})},
        {"display 99 at 38400", 99, 7, 1, 1,
         concat({repeat('S', 256), {'1', '9', '9', 8, 27, 1, 'C', 0, 0, 1, 44, 0, 0, 0, 0, 19, 1}})},
        {"modem line", 7, 5, 2, 2,
         concat({repeat('S', 256), {'1', '0', '7', 255, 0, 'C', 0, 0, 1, 44, 0, 0, 0, 0, 19, 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegacyRig rig;
        Settings& s = rig.core.settings;
        s.currentBaudRate = c.speed;
        s.communicationSystem = c.comm;
        s.updateTime = c.update;
        s.endTextPage = 300;  // sent, but no text page moves while startTextPage is 0
        s.scheduleFlag = 0;
        EXPECT_EQ(rig.run(Direction::Transmit, c.display), SessionOutcome::Completed);
        Bytes sent = rig.sent();
        // With updateTime 1 the 36-byte time record follows the header, so only the part before it
        // is compared.
        if (c.update == 1) {
            EXPECT_EQ(sent.size(), c.expected.size() + 36);  // the time record, no schedule without scheduleFlag
            sent.resize(c.expected.size());
        }
        EXPECT_EQ(sent, c.expected);
        EXPECT_EQ(rig.line->baud, c.comm == 1 ? sio::kBaudRates[c.speed] : 0);
    }
}

TEST(LegacyTransfer, LanguageByteCarriesTheClockFormat)
{
    // The three cases fit language minus one, plus 16 when clockFormat is 2. For example, 7 gives
    // 6 + 16 = 22.
    struct Case {
        int16_t language, clock;
        uint8_t expected;
    } cases[] = {{2, 1, 1}, {7, 2, 22}, {1, 1, 0}};
    for (const Case& c : cases) {
        Settings s;
        s.language = c.language;
        s.clockFormat = c.clock;
        EXPECT_EQ(languageByteLegacy(s), c.expected);
    }
}

TEST(LegacyTransfer, TextPagesInBlocksAndGraphicPagesAsFileBytes)
{
    LegacyRig rig;
    Settings& s = rig.core.settings;
    s.startTextPage = 1;
    s.endTextPage = 1;
    s.startGraphicPage = 2;
    s.endGraphicPage = 2;
    std::string page(kTextPageLength, 'a');
    page[0] = static_cast<char>(200);
    page[1] = 100;
    page[2] = 10;
    page[48] = 'X';  // the last two bytes of a page never travel
    page[49] = 'Y';
    writeFileBytes(s.textPath, page);
    std::string graphic(2 * kGraphicPageLength, '\0');
    for (int i = 0; i < kGraphicPageLength; ++i) graphic[kGraphicPageLength + i] = static_cast<char>(i);
    writeFileBytes(s.graphicPath, graphic);

    EXPECT_EQ(rig.run(Direction::Transmit), SessionOutcome::Completed);
    // The first 273 bytes are the opening and header, so what is left starts with the first text
    // block.
    Bytes sent = rig.sent(256 + 3 + 2 + 10 + 2);
    Bytes firstBlock(page.begin(), page.begin() + 16);
    // The sum byte is the 16 block bytes added modulo 256: 200 + 100 + 10 + 13 × 97 = 1571, and
    // 1571 − 6 × 256 = 35.
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 17), concat({firstBlock, {static_cast<uint8_t>((310 + 13 * 97) % 256)}}));
    // Three text blocks of 16 plus a sum, then two graphic blocks of 96 plus a sum, give 51 + 194
    // = 245 bytes.
    EXPECT_EQ(sent.size(), 3u * 17 + 2 * 97);
    Bytes stored = rig.display.textPage(1);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 48), Bytes(page.begin(), page.begin() + 48));
    Bytes expectedGraphic(graphic.begin() + kGraphicPageLength, graphic.end());
    EXPECT_EQ(rig.display.legacyGraphicPage(2), expectedGraphic);
    EXPECT_EQ(rig.core.panel.trimmedRow(3), "  Transmission page(s)           1 BLOCK    3   OK");
    EXPECT_EQ(rig.core.panel.trimmedRow(4), "  TX Graphic(s)                  2 BLOCK    2   OK");
}

TEST(LegacyTransfer, ReceivedPagesWrittenAndDirectOldPagesConverted)
{
    LegacyRig rig;
    Settings& s = rig.core.settings;
    s.multiplex = 1;
    s.startTextPage = 2;
    s.endTextPage = 2;
    s.startGraphicPage = 1;
    s.endGraphicPage = 1;
    Bytes text(kTextPageLength, 't');
    rig.display.setTextPage(2, text);
    // In a column byte, bit 0 is the top pixel and bit 7 the bottom.
    Bytes columns(kGraphicPageLength, 0);
    columns[0] = 1;     // top pixel of the first pixel column
    columns[7] = 128;   // bottom pixel of the eighth
    rig.display.setLegacyGraphicPage(1, columns);

    EXPECT_EQ(rig.run(Direction::Receive), SessionOutcome::Completed);
    std::string file = readFileBytes(s.textPath);
    // Page 2 lands in the second 50-byte slot of the text file.
    EXPECT_EQ(file.substr(kTextPageLength), std::string(48, 't'));  // 48 of the 50 bytes travel
    std::string graphic = readFileBytes(s.graphicPath);
    ASSERT_EQ(graphic.size(), static_cast<size_t>(kGraphicPageLength));
    // Stored rows are 12 bytes each with the leftmost pixel in the high bit. So column 1's top
    // pixel becomes 128 in byte 0, and column 8's bottom pixel becomes 1 in byte 84, which is row
    // 7.
    EXPECT_EQ(static_cast<uint8_t>(graphic[0]), 128);       // row 0, leftmost pixel
    EXPECT_EQ(static_cast<uint8_t>(graphic[7 * 12]), 1);    // row 7, eighth pixel
    EXPECT_EQ(rig.core.panel.trimmedRow(3), "  RX Page(s)                    2 BLOCK    3    OK");
}

TEST(LegacyTransfer, TimeRecordAndScheduleBothWays)
{
    LegacyRig rig;
    Settings& s = rig.core.settings;
    s.updateTime = 1;
    s.hourOn = 7;
    s.minuteOn = 30;
    rig.host.startTime = LocalDateTime{2005, 12, 18, 14, 5, 9, 7};
    std::string lines = "\"header\"\r\n\"010108 00123118 0000010002*\"\r\n\"010108 00123118 00    0300 \"\r\n";
    writeFileBytes(s.schedulePath, lines);
    EXPECT_EQ(rig.run(Direction::Transmit), SessionOutcome::Completed);
    const auto& record = rig.display.legacyTimeRecord;
    // ON time 7:30 goes out as 0x07 and 0x30, one decimal digit per half byte. The clock time
    // 14:05:09 later in the record is plain binary.
    EXPECT_EQ(record[0], 0x07);
    EXPECT_EQ(record[1], 0x30);
    EXPECT_EQ(Bytes(record.begin() + 16, record.begin() + 25), (Bytes{0x20, 4, 14, 5, 9, 12, 18, 5, 6}));
    EXPECT_EQ(record[33], 16);
    EXPECT_EQ(record[34], 28);
    const auto& first = rig.display.legacySchedule[0];
    // The schedule file's header line gives no entry. The first entry's digit pairs become
    // numbers, and the second entry, with blank fields, goes out as 14 blanks.
    EXPECT_EQ(Bytes(first.begin(), first.end()), (Bytes{1, 1, 8, 0, 12, 31, 18, 0, 0, 1, 0, 2, 42, 42}));
    const auto& second = rig.display.legacySchedule[1];
    EXPECT_EQ(Bytes(second.begin(), second.end()), repeat(' ', 14));

    // Back from the display: the record shown, the entries kept in settingsBuffer.
    LegacyRig back;
    back.core.settings.updateTime = 1;
    back.display.legacyTimeRecord = rig.display.legacyTimeRecord;
    back.display.legacySchedule = rig.display.legacySchedule;
    // The receive fills the panel from the record the first run left on the display, and the
    // display's language value 16 shows as French in the 12-hour format.
    back.display.language = 16;
    EXPECT_EQ(back.run(Direction::Receive), SessionOutcome::Completed);
    EXPECT_EQ(back.core.panel.textAt(64, 0, 8), "07:30:00");
    EXPECT_EQ(back.core.panel.textAt(64, 4, 8), "14:05:09");
    EXPECT_EQ(back.core.panel.textAt(62, 5, 10), "18/12/2005");
    EXPECT_EQ(back.core.panel.textAt(62, 6, 6), "Sunday");
    EXPECT_EQ(back.core.panel.textAt(55, 7, 11), "Lan. French");
    EXPECT_EQ(back.core.panel.textAt(55, 8, 14), "T. Format 12 H");
    // Received schedule entries are kept byte for byte, so indexes 1 and 13 match the first entry
    // sent above.
    EXPECT_EQ(back.core.session.settingsBuffer[1], 1);
    EXPECT_EQ(back.core.session.settingsBuffer[13], 42);
}

TEST(LegacyTransfer, NoScheduleWithoutSchedOrUpdateTime)
{
    LegacyRig rig;
    // With updateTime 2 nothing follows the header even though scheduleFlag is set.
    rig.core.settings.updateTime = 2;
    rig.core.settings.scheduleFlag = 1;
    rig.run(Direction::Transmit);
    EXPECT_EQ(rig.sent().size(), 256u + 3 + 2 + 10 + 2);
    EXPECT_EQ(rig.sent()[256 + 5], 0);  // update flag
}

TEST(LegacyTransfer, FailuresOfTheOpeningAndBlocks)
{
    // Every case starts with text pages 1 to 2 and one change. A refused or corrupt block counts
    // one error and the session still completes. Silence, a wrong answer, a display that stops
    // answering, zero text blocks or a direction that is neither transmit nor receive end the
    // session early.
    struct Case {
        const char* name;
        std::function<void(LegacyRig&)> arrange;
        Direction direction;
        int16_t textBlocks;
        SessionOutcome outcome;
        int errors;
        std::vector<std::pair<int, std::string>> rows;
    } cases[] = {
        {"silent", [](LegacyRig& r) { r.display.faults.silent = true; }, Direction::Transmit, kTextBlocks,
         SessionOutcome::EndedEarly, 0,
         {{1, "  Please WAIT.....   101"}, {2, "  Display not answering"}, {3, "  Press the mouse button to continue"}}},
        {"wrong mode", [](LegacyRig& r) { r.display.faults.wrongModeAnswer = true; }, Direction::Transmit, kTextBlocks,
         SessionOutcome::EndedEarly, 0, {{2, "  Display not answering"}, {3, "  Press the mouse button to continue"}}},
        {"refused block", [](LegacyRig& r) { r.display.faults.refuseBlock = 2; }, Direction::Transmit, kTextBlocks,
         SessionOutcome::CompletedWithErrors, 1,
         {{0, "  Tx/Rx to display #  7     DISPLAY  7   1 Error(s)"}, {8, "  Failed: text page 1 block 2"}}},
        {"stops answering", [](LegacyRig& r) { r.display.faults.stopAfterBlock = 1; }, Direction::Transmit, kTextBlocks,
         SessionOutcome::EndedEarly, 3,
         {{0, "  Tx/Rx to display #  7"}, {8, "  Display not answering; failed: ..."}}},
        {"corrupt block received", [](LegacyRig& r) { r.display.faults.corruptSentBlock = 6; }, Direction::Receive,
         kTextBlocks, SessionOutcome::CompletedWithErrors, 1,
         {{3, "  RX Page(s)                    2 BLOCK    3    ERROR"}, {8, "  Failed: text page 2 block 3"}}},
        {"no text blocks", [](LegacyRig& r) { r.core.settings.startTextPage = 1; }, Direction::Transmit, 0,
         SessionOutcome::EndedEarly, 0,
         {{2, "  Text blocks (TxtBLK) must be 1 or more"}}},
        {"neither direction", [](LegacyRig&) {}, static_cast<Direction>(2), kTextBlocks, SessionOutcome::EndedEarly, 0,
         {{0, "  Tx/Rx to display #  7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegacyRig rig;
        Settings& s = rig.core.settings;
        s.startTextPage = 1;
        s.endTextPage = 2;
        c.arrange(rig);
        SessionOutcome outcome = transferPagesLegacy(rig.core, 7, c.direction, kTextPageLength, kGraphicPageLength,
                                                     c.textBlocks, kGraphicBlocks);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(rig.core.session.errorCount, c.errors);
        for (const auto& [row, text] : c.rows) EXPECT_EQ(rig.core.panel.trimmedRow(row), text) << row;
    }
}

TEST(LegacyGraphicConversion, RowsToColumnsAndBack)
{
    // The top row's leftmost pixel (0x80) becomes bit 0 of column 1, and the bottom row's
    // rightmost pixel becomes 0x80 in column 8. Converting back restores the rows.
    std::string rows{'\x80', 0, 0, 0, 0, 0, 0, '\x01'};
    std::string columns = rowsToColumns(1, 1, rows);
    EXPECT_EQ(columns, std::string("\x01\0\0\0\0\0\0\x80", 8));
    EXPECT_EQ(columnsToRows(1, 1, columns), rows);
    std::string page(2 * 8 * 3, '\0');
    for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<char>(i * 37 + 11);
    EXPECT_EQ(columnsToRows(2, 3, rowsToColumns(2, 3, page)), page);
}

}  // namespace
