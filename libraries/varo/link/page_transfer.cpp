/*
 * Runs one page session with a first-family display inside runSession. The settings are checked
 * first, then the link is opened and the header sent. The sections follow in a fixed order: text
 * pages, graphic pages and time settings, each only when its setting asks for it. A text page
 * travels as one block. A graphic page is stored packed in the file and is sent as 6-bit cells
 * split into graphicBlocks equal blocks; on receipt the blocks are joined and packed again. Each
 * section opens its own file object for the length of its loop, and the summary and outcome follow
 * the last section.
 */
#include "varo/core/setting_codes.h"
#include "varo/core/wire_bytes.h"
#include "varo/link/page_transfer.h"

#include "varo/link/graphic_page_file.h"
#include "varo/link/link_primitives.h"
#include "varo/link/page_sections.h"
#include "varo/link/session_opening.h"
#include "varo/link/time_settings.h"

#include <vector>

namespace {

// Rows below the panel origin where each section prints its progress and verdicts.
constexpr int kTextRow = 3;
constexpr int kGraphicRow = 4;

// Worked out once per session. Example: 192 cells in 2 blocks give blockLength 96 and packedLength
// 144 bytes.
struct Geometry {
    int16_t textPageLength;
    int blockLength;  // cells of a graphic block
    int16_t graphicBlocks;
    int32_t packedLength;  // bytes of a graphic page in the file
};

FailedBlock textPage(int p)
{
    return {FailedBlock::Item::TextPage, static_cast<int16_t>(p)};
}

// Block b of graphic page p; a page of one block is named as a whole.
FailedBlock graphicBlock(const Geometry& g, int p, int b)
{
    // A page of one block is named with block 0, so its failure names the whole page.
    return {FailedBlock::Item::GraphicPage, static_cast<int16_t>(p), static_cast<int16_t>(g.graphicBlocks > 1 ? b : 0)};
}

// A page is written only when every block of it came whole with its checksum
// right: a page that failed keeps what the file held.
void receiveTextPages(VaroCore& core, const Geometry& g)
{
    const Settings& s = core.settings;
    printRelative(core, "RX Page(s) ", 0, kTextRow);
    // The object lives until the loop ends, so its destructor commits the copy only after the last
    // page has been answered.
    ReceivedPages file(core, s.textPath, "text page file");
    for (int p = s.startTextPage; p <= s.endTextPage; ++p) {
        ReceivedBlock page = receiveBlock(core, g.textPageLength);
        printRelative(core, numberWithSign(p), 30, kTextRow);
        // The display is answered before any file work for the page.
        answerBlock(core, page, kTextRow, textPage(p));
        // Example: page 4 of 256-byte pages goes to byte 768.
        if (page.accepted) file.write(static_cast<int64_t>(p - 1) * g.textPageLength, page.bytes, textPage(p));
    }
}

void receiveGraphicPages(VaroCore& core, const Geometry& g)
{
    const Settings& s = core.settings;
    printRelative(core, "RX Graphic(s) ", 0, kGraphicRow);
    ReceivedPages file(core, s.graphicPath, "graphic page file");
    for (int p = s.startGraphicPage; p <= s.endGraphicPage; ++p) {
        std::vector<uint8_t> cells;
        // One bad block keeps the whole page out of the file. The later blocks are still received
        // and answered, so the dialogue stays in step with the display.
        bool whole = true;
        printRelative(core, numberWithSign(p) + " BLOCK ", 30, kGraphicRow);
        for (int b = 1; b <= g.graphicBlocks; ++b) {
            printRelative(core, numberWithSign(b), 41, kGraphicRow);
            ReceivedBlock block = receiveBlock(core, g.blockLength, wire::kCellMask);
            // Cells of a failed block are still appended, so every later block keeps its place in
            // the page.
            cells.insert(cells.end(), block.bytes.begin(), block.bytes.end());
            whole = whole && block.accepted;
            answerBlock(core, block, kGraphicRow, graphicBlock(g, p, b));
        }
        if (whole)
            file.write(static_cast<int64_t>(p - 1) * g.packedLength, packCells(cells), graphicBlock(g, p, 0));
    }
}

void sendTextPages(VaroCore& core, const Geometry& g)
{
    const Settings& s = core.settings;
    printRelative(core, "TX page(s)", 0, kTextRow);
    // Each section opens its own SectionFile, so an error from an earlier section does not carry
    // over.
    SectionFile file(s.textPath, "text page file");
    for (int p = s.startTextPage; p <= s.endTextPage; ++p) {
        std::string page = readPageForSending(core, file, static_cast<int64_t>(p - 1) * g.textPageLength,
                                              g.textPageLength, textPage(p));
        printRelative(core, numberWithSign(p), 30, kTextRow);
        sendBlock(core, page, kTextRow, textPage(p));
    }
}

void sendGraphicPages(VaroCore& core, const Geometry& g)
{
    const Settings& s = core.settings;
    printRelative(core, "TX Graphic(s) ", 0, kGraphicRow);
    SectionFile file(s.graphicPath, "graphic page file");
    for (int p = s.startGraphicPage; p <= s.endGraphicPage; ++p) {
        // Example: 144 bytes unpack into 192 cells, which is exactly graphicBlocks x blockLength
        // when the lengths passed pageSessionProblem.
        std::vector<uint8_t> cells = unpackCells(readPageForSending(
            core, file, static_cast<int64_t>(p - 1) * g.packedLength, g.packedLength, graphicBlock(g, p, 0)));
        printRelative(core, numberWithSign(p) + " BLOCK ", 30, kGraphicRow);
        for (int b = 1; b <= g.graphicBlocks; ++b) {
            printRelative(core, numberWithSign(b), 41, kGraphicRow);
            // Example: with 192 cells in 2 blocks, block 2 takes cells 96 to 191.
            std::string block(cells.begin() + (b - 1) * g.blockLength, cells.begin() + b * g.blockLength);
            sendBlock(core, block, kGraphicRow, graphicBlock(g, p, b));
        }
    }
}

}  // namespace

std::string pageSessionProblem(const VaroCore& core, int16_t graphicPageLength, int16_t graphicBlocks)
{
    // A speed problem is reported before any page length is looked at.
    std::string speed = workingSpeedProblem(core);
    if (!speed.empty()) return speed;
    // Without graphic pages the graphic lengths are not checked at all.
    if (core.settings.startGraphicPage <= 0) return "";
    if (graphicBlocks <= 0) return "Graphic blocks (GraBlk) must be 1 or more";
    if (graphicPageLength > kLargestGraphicPage) return "Graphic page of more than 512 cells";
    // Example: 192 cells in 2 blocks pass; 200 cells in 4 blocks give blocks of 50, which is not a
    // multiple of 4, so they are refused.
    if (graphicPageLength < 0 || graphicPageLength % 4 != 0 || (graphicPageLength / graphicBlocks) % 4 != 0)
        return "Graphic block length must be a multiple of 4";
    return "";
}

SessionOutcome transferPagesFirstFamily(VaroCore& core, int16_t remoteNumber, Direction direction,
                                        int16_t textPageLength, int16_t graphicPageLength, int16_t graphicBlocks)
{
    return runSession(core, [&] {
        std::string problem = pageSessionProblem(core, graphicPageLength, graphicBlocks);
        if (!problem.empty()) {
            // The panel origin is set here, before the problem is printed relative to it.
            core.session.panelRow = 0;
            core.session.panelColumn = 2;
            printRelative(core, problem, 0, 3);
            printRelative(core, kPressMouseButton, 0, 4);
            return SessionOutcome::EndedEarly;
        }
        // The header is sent only after the link has opened.
        if (!openDisplayLink(core, remoteNumber) || !sendPageSessionHeader(core, direction))
            return SessionOutcome::EndedEarly;

        const Settings& s = core.settings;
        // The guard avoids a division by zero when graphic pages are skipped with 0 blocks; 6/8
        // gives the packed size in bytes.
        Geometry g{textPageLength, graphicBlocks > 0 ? graphicPageLength / graphicBlocks : 0, graphicBlocks,
                   graphicPageLength * 6 / 8};
        if (direction == Direction::Receive) {
            // The first byte after the header is read in every receive session and is passed on to
            // receiveTimeSettings.
            int32_t language = receiveSessionByte(core);
            if (s.startTextPage > 0) receiveTextPages(core, g);
            if (s.startGraphicPage > 0) receiveGraphicPages(core, g);
            if (s.updateTime == kUpdateTime) receiveTimeSettings(core, language);
        } else {
            if (s.startTextPage > 0) sendTextPages(core, g);
            if (s.startGraphicPage > 0) sendGraphicPages(core, g);
            if (s.updateTime == kUpdateTime) sendTimeSettings(core);
        }
        // Reached only when no exception left the sections; otherwise runSession prints the
        // outcome instead.
        printSummary(core, remoteNumber);
        return completedOutcome(core);
    });
}
