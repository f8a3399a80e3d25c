/*
 * Runs one page transfer with a display of the legacy family inside runSession. It checks the
 * block counts and geometry, opens the link with the legacy wake-up run and speed byte, and sends
 * the page ranges. Then sendSections or receiveSections moves the text pages, the graphic pages
 * and, when updateTime is YES, the time record and schedule, in that order. Each page travels as
 * equal blocks through the link primitives, and a received page reaches its file only when every
 * one of its blocks was accepted.
 */
#include "varo/legacy/legacy_page_transfer.h"

#include "platform/number_text.h"
#include "varo/core/setting_codes.h"
#include "varo/core/wire_bytes.h"
#include "varo/legacy/graphic_conversion.h"
#include "varo/legacy/legacy_time_settings.h"
#include "varo/link/link_primitives.h"
#include "varo/link/page_sections.h"
#include "varo/link/session_opening.h"

namespace {

constexpr const char* kPressMouse = "Press the mouse button to continue";
constexpr int kTextRow = 3;
constexpr int kGraphicRow = 4;
constexpr FailedBlock::Item kTextPage = FailedBlock::Item::TextPage;
constexpr FailedBlock::Item kGraphicPage = FailedBlock::Item::GraphicPage;

// A page as count blocks of length bytes, length being the page length divided by count: 100 bytes
// in 3 blocks makes 3 blocks of 33, so count x length bytes travel.
struct Blocks {
    int16_t count;
    int length;
};

// The pixel-column layout of a DIRECT_OLD page: bands of 8 pixel rows.
struct ColumnLayout {
    int16_t bands;
    int16_t bytesPerRow;
};

ColumnLayout columnLayout(const Settings& s, int16_t graphicPageLength)
{
    // With 16 pixel rows and a 256-byte graphic page this gives 2 bands of 16 bytes per row; no
    // pixel rows gives 0 bytes per row rather than a division by zero.
    int16_t bands = static_cast<int16_t>(s.pixelRows / 8);
    int16_t bytesPerRow = static_cast<int16_t>(s.pixelRows > 0 ? graphicPageLength / s.pixelRows : 0);
    return {bands, bytesPerRow};
}

bool endWith(VaroCore& core, bool passed)
{
    // On failure the prompt goes to panel row 3; the result is passed through unchanged.
    if (!passed) printRelative(core, kPressMouse, 0, 3);
    return passed;
}

// The opening of a legacy page transfer, and its header.
bool openLegacyTransfer(VaroCore& core, int16_t remoteNumber)
{
    // The options pick the legacy wake-up run of 256 bytes and the legacy speed byte and place the
    // waiting counter and messages on the panel; the page ranges follow only once the link opened.
    LinkOpening how;
    how.clearPanel = true;
    how.stopOnQueueError = true;
    how.wakeUpCount = wire::kLegacyWakeUpCount;
    how.drainAfterAddress = true;
    how.stepAfterEachLook = true;
    how.legacySpeedByte = true;
    how.pauseBeforeSecondVerdict = true;
    how.waitRow = 1;
    how.counterColumn = 18;
    how.notAnsweringRow = 2;
    how.notAnsweringBlanks = 21;
    how.pressRow = 3;
    how.pressText = kPressMouse;
    if (!openDisplayLink(core, remoteNumber, how)) return false;
    sendPageRanges(core, wire::kLegacyTransfer);
    return true;
}

// Block b of a page; a page of one block is named as a whole.
FailedBlock blockOf(FailedBlock::Item item, int page, const Blocks& blocks, int b)
{
    // With a single block, block 1 gets the number 0, the same name the page-level calls give the
    // whole page by passing b = 0.
    return {item, static_cast<int16_t>(page), static_cast<int16_t>(blocks.count > 1 ? b : 0)};
}

struct ReceivedPage {
    std::string bytes;
    bool whole = true;  // every block came with its checksum right; else the page is not written
};

// Receives the blocks of one page; the page number stands at (+30, row).
ReceivedPage receivePage(VaroCore& core, int row, FailedBlock::Item item, int page, const Blocks& blocks)
{
    ReceivedPage received;
    printRelative(core, trimBlanks(numberWithSign(page)) + " BLOCK ", 30, row);
    // A refused block turns whole false for good, yet the later blocks are still received and
    // answered, and all bytes are joined as they came.
    for (int b = 1; b <= blocks.count; ++b) {
        printRelative(core, trimBlanks(numberWithSign(b)), 41, row);
        ReceivedBlock block = receiveBlock(core, blocks.length);
        received.bytes += block.bytes;
        received.whole = received.whole && block.accepted;
        answerBlock(core, block, row, blockOf(item, page, blocks, b));
    }
    return received;
}

void sendPage(VaroCore& core, int row, FailedBlock::Item item, int page, const Blocks& blocks,
              const std::string& bytes)
{
    printRelative(core, numberWithSign(page) + " BLOCK ", 30, row);
    for (int b = 1; b <= blocks.count; ++b) {
        printRelative(core, numberWithSign(b), 41, row);
        // Block b starts at byte (b - 1) x length: with 64-byte blocks, block 3 carries bytes 128
        // to 191.
        sendBlock(core, bytes.substr(static_cast<size_t>((b - 1) * blocks.length), blocks.length), row,
                  blockOf(item, page, blocks, b));
    }
}

// false when the display is not ready to send.
bool receiveSections(VaroCore& core, int16_t textPageLength, int16_t graphicPageLength, const Blocks& text,
                     const Blocks& graphic)
{
    const Settings& s = core.settings;
    // The display is asked to send and must then report its send mode; if it does not, the prompt
    // shows and the session ends early.
    sendByte(core, wire::kReceiveCommand);
    stepPause(core);
    if (!endWith(core, checkDisplayTxMode(core) != 0)) return false;
    // The language byte comes before any page and is kept for showing the received time record.
    int32_t languageByte = receiveSessionByte(core);
    stepPause(core);

    // A page that failed is not written: the file keeps what it held.
    if (s.startTextPage > 0) {
        printRelative(core, "RX Page(s) ", 0, kTextRow);
        ReceivedPages file(core, s.textPath, "text page file");
        for (int p = s.startTextPage; p <= s.endTextPage; ++p) {
            ReceivedPage page = receivePage(core, kTextRow, kTextPage, p, text);
            // Page p goes to offset (p - 1) x page length, so page 3 of 256-byte pages lands at
            // byte 512.
            if (page.whole)
                file.write(static_cast<int64_t>(p - 1) * textPageLength, page.bytes, blockOf(kTextPage, p, text, 0));
        }
    }
    if (s.startGraphicPage > 0) {
        printRelative(core, "RX Graphic(s) ", 0, kGraphicRow);
        ReceivedPages file(core, s.graphicPath, "graphic page file");
        ColumnLayout layout = columnLayout(s, graphicPageLength);
        for (int p = s.startGraphicPage; p <= s.endGraphicPage; ++p) {
            ReceivedPage page = receivePage(core, kGraphicRow, kGraphicPage, p, graphic);
            if (!page.whole) continue;
            // DIRECT_OLD pages arrive as pixel columns and go back to the file's row layout before
            // writing.
            if (s.multiplex == kDirectOld) page.bytes = columnsToRows(layout.bands, layout.bytesPerRow, page.bytes);
            file.write(static_cast<int64_t>(p - 1) * graphicPageLength, page.bytes,
                       blockOf(kGraphicPage, p, graphic, 0));
        }
    }
    // The time record comes only with updateTime YES, and the schedule after it only on displays
    // that keep one; sendSections keeps the same order.
    if (s.updateTime == kUpdateTime) {
        receiveTimeRecordLegacy(core, languageByte);
        if (s.scheduleFlag == kKeepsSchedule) receiveTimesLegacy(core);
    }
    return true;
}

void sendSections(VaroCore& core, int16_t textPageLength, int16_t graphicPageLength, const Blocks& text,
                  const Blocks& graphic)
{
    const Settings& s = core.settings;
    sendByte(core, wire::kTransmitCommand);
    // Unlike receiving, no pause or mode check stands between the command and the language byte.
    sendByte(core, languageByteLegacy(s));

    if (s.startTextPage > 0) {
        printRelative(core, "Transmission page(s)", 0, kTextRow);
        SectionFile file(s.textPath, "text page file");
        for (int p = s.startTextPage; p <= s.endTextPage; ++p)
            sendPage(core, kTextRow, kTextPage, p, text,
                     readPageForSending(core, file, static_cast<int64_t>(p - 1) * textPageLength, textPageLength,
                                        blockOf(kTextPage, p, text, 0)));
    }
    if (s.startGraphicPage > 0) {
        printRelative(core, "TX Graphic(s) ", 0, kGraphicRow);
        SectionFile file(s.graphicPath, "graphic page file");
        ColumnLayout layout = columnLayout(s, graphicPageLength);
        for (int p = s.startGraphicPage; p <= s.endGraphicPage; ++p) {
            std::string page = readPageForSending(core, file, static_cast<int64_t>(p - 1) * graphicPageLength,
                                                  graphicPageLength, blockOf(kGraphicPage, p, graphic, 0));
            // Read from the same offset a received page is written to, the page is turned into
            // pixel columns before its blocks go out.
            if (s.multiplex == kDirectOld) page = rowsToColumns(layout.bands, layout.bytesPerRow, page);
            sendPage(core, kGraphicRow, kGraphicPage, p, graphic, page);
        }
    }
    if (s.updateTime == kUpdateTime) {
        sendTimeRecordLegacy(core);
        if (s.scheduleFlag == kKeepsSchedule) sendTimesLegacy(core);
    }
}

}  // namespace

std::string legacyTransferProblem(const VaroCore& core, int16_t graphicPageLength, int16_t textBlocks,
                                  int16_t graphicBlocks)
{
    const Settings& s = core.settings;
    // Each check covers only the pages asked for: with startGraphicPage 0 the graphic count and
    // geometry are not looked at.
    if (s.startTextPage > 0 && textBlocks <= 0) return "Text blocks (TxtBLK) must be 1 or more";
    if (s.startGraphicPage <= 0) return "";
    if (graphicBlocks <= 0) return "Graphic blocks (GraBlk) must be 1 or more";
    ColumnLayout layout = columnLayout(s, graphicPageLength);
    // The layout must cover the page exactly: 20 pixel rows and 200 bytes give 2 bands of 10
    // bytes, 160 bytes in all, and so fail.
    if (s.multiplex == kDirectOld && layout.bands * 8 * layout.bytesPerRow != graphicPageLength)
        return "Graphic page length does not fit the display's pixel columns";
    return "";
}

SessionOutcome transferPagesLegacy(VaroCore& core, int16_t remoteNumber, Direction direction, int16_t textPageLength,
                                   int16_t graphicPageLength, int16_t textBlocks, int16_t graphicBlocks)
{
    return runSession(core, [&] {
        std::string problem = legacyTransferProblem(core, graphicPageLength, textBlocks, graphicBlocks);
        // A problem ends the session before anything goes on the line, its reason on row 2 of a
        // cleared panel.
        if (!problem.empty()) {
            core.panel.clear();
            core.session.panelRow = 0;
            core.session.panelColumn = 2;
            printRelative(core, problem, 0, 2);
            printRelative(core, kPressMouse, 0, 3);
            return SessionOutcome::EndedEarly;
        }
        if (!openLegacyTransfer(core, remoteNumber)) return SessionOutcome::EndedEarly;
        Blocks text{textBlocks, textBlocks > 0 ? textPageLength / textBlocks : 0};
        Blocks graphic{graphicBlocks, graphicBlocks > 0 ? graphicPageLength / graphicBlocks : 0};
        // A Receive whose display is not ready ends early without the summary; a finished transfer
        // prints the summary and takes its outcome from completedOutcome.
        if (direction == Direction::Transmit)
            sendSections(core, textPageLength, graphicPageLength, text, graphic);
        else if (direction != Direction::Receive ||
                 !receiveSections(core, textPageLength, graphicPageLength, text, graphic))
            return SessionOutcome::EndedEarly;
        printSummary(core, remoteNumber);
        return completedOutcome(core);
    });
}
