#include "varo/legacy/legacy_page_transfer.h"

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

struct Blocks {
    int16_t count;
    int length;
};

// The pixel-column layout of a DIRECT_OLD page: bands of 8 pixel rows.
struct ColumnLayout {
    int16_t bands;
    int16_t bytesPerRow;
};

ColumnLayout columnLayout(const Settings& s, int16_t gralun)
{
    int16_t bands = static_cast<int16_t>(s.PixelRows / 8);
    int16_t bytesPerRow = static_cast<int16_t>(s.PixelRows > 0 ? gralun / s.PixelRows : 0);
    return {bands, bytesPerRow};
}

bool endWith(VaroCore& core, bool passed)
{
    if (!passed) printRelative(core, kPressMouse, 0, 3);
    return passed;
}

// The opening of a legacy page transfer, and its header.
bool openLegacyTransfer(VaroCore& core, int16_t insnum)
{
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
    if (!openDisplayLink(core, insnum, how)) return false;
    sendPageRanges(core, wire::kLegacyTransfer);
    return true;
}

// Block b of a page; a page of one block is named as a whole.
FailedBlock blockOf(FailedBlock::Item item, int page, const Blocks& blocks, int b)
{
    return {item, static_cast<int16_t>(page), static_cast<int16_t>(blocks.count > 1 ? b : 0)};
}

struct ReceivedPage {
    std::string bytes;
    int arrived = 0;  // bytes that came; none: the page is not written
};

// Receives the blocks of one page; the page number stands at (+30, row).
ReceivedPage receivePage(VaroCore& core, int row, FailedBlock::Item item, int page, const Blocks& blocks)
{
    ReceivedPage received;
    printRelative(core, Trim(Str(page)) + " BLOCK ", 30, row);
    for (int b = 1; b <= blocks.count; ++b) {
        printRelative(core, Trim(Str(b)), 41, row);
        ReceivedBlock block = receiveBlock(core, blocks.length);
        received.bytes += block.bytes;
        received.arrived += block.arrived;
        answerBlock(core, block.accepted, row, blockOf(item, page, blocks, b));
    }
    return received;
}

void sendPage(VaroCore& core, int row, FailedBlock::Item item, int page, const Blocks& blocks,
              const std::string& bytes)
{
    printRelative(core, Str(page) + " BLOCK ", 30, row);
    for (int b = 1; b <= blocks.count; ++b) {
        printRelative(core, Str(b), 41, row);
        sendBlock(core, bytes.substr(static_cast<size_t>((b - 1) * blocks.length), blocks.length), row,
                  blockOf(item, page, blocks, b));
    }
}

// false when the display is not ready to send.
bool receiveSections(VaroCore& core, int16_t paglun, int16_t gralun, const Blocks& text, const Blocks& graphic)
{
    const Settings& s = core.settings;
    sendByte(core, wire::kReceiveCommand);
    stepPause(core);
    if (!endWith(core, checkDisplayTxMode(core) != 0)) return false;
    int32_t languageByte = receiveSessionByte(core);
    stepPause(core);

    // A page of which no byte arrived is not written: the file keeps what it held.
    if (s.StartTextPage > 0) {
        printRelative(core, "RX Page(s) ", 0, kTextRow);
        ReceivedPages file(core, s.TextPath, "text page file");
        for (int p = s.StartTextPage; p <= s.EndTextPage; ++p) {
            ReceivedPage page = receivePage(core, kTextRow, kTextPage, p, text);
            if (page.arrived > 0)
                file.write(static_cast<int64_t>(p - 1) * paglun, page.bytes, blockOf(kTextPage, p, text, 0));
        }
    }
    if (s.StartGraphPage > 0) {
        printRelative(core, "RX Graphic(s) ", 0, kGraphicRow);
        ReceivedPages file(core, s.GraphPath, "graphic page file");
        ColumnLayout layout = columnLayout(s, gralun);
        for (int p = s.StartGraphPage; p <= s.EndGraphPage; ++p) {
            ReceivedPage page = receivePage(core, kGraphicRow, kGraphicPage, p, graphic);
            if (page.arrived == 0) continue;
            if (s.Multiplex == kDirectOld) page.bytes = columnsToRows(layout.bands, layout.bytesPerRow, page.bytes);
            file.write(static_cast<int64_t>(p - 1) * gralun, page.bytes, blockOf(kGraphicPage, p, graphic, 0));
        }
    }
    if (s.UpdateTime == kUpdateTime) {
        receiveTimeRecordLegacy(core, languageByte);
        if (s.Sched == kKeepsSchedule) receiveTimesLegacy(core);
    }
    return true;
}

void sendSections(VaroCore& core, int16_t paglun, int16_t gralun, const Blocks& text, const Blocks& graphic)
{
    const Settings& s = core.settings;
    sendByte(core, wire::kTransmitCommand);
    sendByte(core, languageByteLegacy(s));

    if (s.StartTextPage > 0) {
        printRelative(core, "Transmission page(s)", 0, kTextRow);
        SectionFile file(s.TextPath, "text page file");
        for (int p = s.StartTextPage; p <= s.EndTextPage; ++p)
            sendPage(core, kTextRow, kTextPage, p, text,
                     readPageForSending(core, file, static_cast<int64_t>(p - 1) * paglun, paglun,
                                        blockOf(kTextPage, p, text, 0)));
    }
    if (s.StartGraphPage > 0) {
        printRelative(core, "TX Graphic(s) ", 0, kGraphicRow);
        SectionFile file(s.GraphPath, "graphic page file");
        ColumnLayout layout = columnLayout(s, gralun);
        for (int p = s.StartGraphPage; p <= s.EndGraphPage; ++p) {
            std::string page = readPageForSending(core, file, static_cast<int64_t>(p - 1) * gralun, gralun,
                                                  blockOf(kGraphicPage, p, graphic, 0));
            if (s.Multiplex == kDirectOld) page = rowsToColumns(layout.bands, layout.bytesPerRow, page);
            sendPage(core, kGraphicRow, kGraphicPage, p, graphic, page);
        }
    }
    if (s.UpdateTime == kUpdateTime) {
        sendTimeRecordLegacy(core);
        if (s.Sched == kKeepsSchedule) sendTimesLegacy(core);
    }
}

}  // namespace

std::string legacyTransferProblem(const VaroCore& core, int16_t gralun, int16_t txtBlk, int16_t graBlk)
{
    const Settings& s = core.settings;
    if (s.StartTextPage > 0 && txtBlk <= 0) return "Text blocks (TxtBLK) must be 1 or more";
    if (s.StartGraphPage <= 0) return "";
    if (graBlk <= 0) return "Graphic blocks (GraBlk) must be 1 or more";
    ColumnLayout layout = columnLayout(s, gralun);
    if (s.Multiplex == kDirectOld && layout.bands * 8 * layout.bytesPerRow != gralun)
        return "Graphic page length does not fit the display's pixel columns";
    return "";
}

SessionOutcome transferPagesLegacy(VaroCore& core, int16_t insnum, int16_t rtfun, int16_t paglun, int16_t gralun,
                                   int16_t txtBlk, int16_t graBlk)
{
    return runSession(core, [&] {
        std::string problem = legacyTransferProblem(core, gralun, txtBlk, graBlk);
        if (!problem.empty()) {
            core.panel.clear();
            core.session.panelRow = 0;
            core.session.panelCol = 2;
            printRelative(core, problem, 0, 2);
            printRelative(core, kPressMouse, 0, 3);
            return SessionOutcome::EndedEarly;
        }
        if (!openLegacyTransfer(core, insnum)) return SessionOutcome::EndedEarly;
        Blocks text{txtBlk, txtBlk > 0 ? paglun / txtBlk : 0};
        Blocks graphic{graBlk, graBlk > 0 ? gralun / graBlk : 0};
        if (rtfun == kTransmit)
            sendSections(core, paglun, gralun, text, graphic);
        else if (rtfun != kReceive || !receiveSections(core, paglun, gralun, text, graphic))
            return SessionOutcome::EndedEarly;
        printSummary(core, insnum);
        return completedOutcome(core);
    });
}
