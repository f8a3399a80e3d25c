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

constexpr int kTextRow = 3;
constexpr int kGraphicRow = 4;

struct Geometry {
    int16_t paglun;
    int blockLength;  // cells of a graphic block
    int16_t blocco;
    int32_t packedLength;  // bytes of a graphic page in the file
};

FailedBlock textPage(int p)
{
    return {FailedBlock::Item::TextPage, static_cast<int16_t>(p)};
}

// Block b of graphic page p; a page of one block is named as a whole.
FailedBlock graphicBlock(const Geometry& g, int p, int b)
{
    return {FailedBlock::Item::GraphicPage, static_cast<int16_t>(p), static_cast<int16_t>(g.blocco > 1 ? b : 0)};
}

// A page of which no byte arrived is not written: the file keeps what it held.
void receiveTextPages(VaroCore& core, const Geometry& g)
{
    const Settings& s = core.settings;
    printRelative(core, "RX Page(s) ", 0, kTextRow);
    ReceivedPages file(core, s.TextPath, "text page file");
    for (int p = s.StartTextPage; p <= s.EndTextPage; ++p) {
        ReceivedBlock page = receiveBlock(core, g.paglun);
        printRelative(core, Str(p), 30, kTextRow);
        answerBlock(core, page.accepted, kTextRow, textPage(p));
        if (page.arrived > 0) file.write(static_cast<int64_t>(p - 1) * g.paglun, page.bytes, textPage(p));
    }
}

void receiveGraphicPages(VaroCore& core, const Geometry& g)
{
    const Settings& s = core.settings;
    printRelative(core, "RX Graphic(s) ", 0, kGraphicRow);
    ReceivedPages file(core, s.GraphPath, "graphic page file");
    for (int p = s.StartGraphPage; p <= s.EndGraphPage; ++p) {
        std::vector<uint8_t> cells;
        int arrived = 0;
        printRelative(core, Str(p) + " BLOCK ", 30, kGraphicRow);
        for (int b = 1; b <= g.blocco; ++b) {
            printRelative(core, Str(b), 41, kGraphicRow);
            ReceivedBlock block = receiveBlock(core, g.blockLength, wire::kCellMask);
            cells.insert(cells.end(), block.bytes.begin(), block.bytes.end());
            arrived += block.arrived;
            answerBlock(core, block.accepted, kGraphicRow, graphicBlock(g, p, b));
        }
        if (arrived > 0)
            file.write(static_cast<int64_t>(p - 1) * g.packedLength, packCells(cells), graphicBlock(g, p, 0));
    }
}

void sendTextPages(VaroCore& core, const Geometry& g)
{
    const Settings& s = core.settings;
    printRelative(core, "TX page(s)", 0, kTextRow);
    SectionFile file(s.TextPath, "text page file");
    for (int p = s.StartTextPage; p <= s.EndTextPage; ++p) {
        std::string page =
            readPageForSending(core, file, static_cast<int64_t>(p - 1) * g.paglun, g.paglun, textPage(p));
        printRelative(core, Str(p), 30, kTextRow);
        sendBlock(core, page, kTextRow, textPage(p));
    }
}

void sendGraphicPages(VaroCore& core, const Geometry& g)
{
    const Settings& s = core.settings;
    printRelative(core, "TX Graphic(s) ", 0, kGraphicRow);
    SectionFile file(s.GraphPath, "graphic page file");
    for (int p = s.StartGraphPage; p <= s.EndGraphPage; ++p) {
        std::vector<uint8_t> cells = unpackCells(readPageForSending(
            core, file, static_cast<int64_t>(p - 1) * g.packedLength, g.packedLength, graphicBlock(g, p, 0)));
        printRelative(core, Str(p) + " BLOCK ", 30, kGraphicRow);
        for (int b = 1; b <= g.blocco; ++b) {
            printRelative(core, Str(b), 41, kGraphicRow);
            std::string block(cells.begin() + (b - 1) * g.blockLength, cells.begin() + b * g.blockLength);
            sendBlock(core, block, kGraphicRow, graphicBlock(g, p, b));
        }
    }
}

}  // namespace

std::string pageSessionProblem(const VaroCore& core, int16_t gralun, int16_t blocco)
{
    std::string speed = workingSpeedProblem(core);
    if (!speed.empty()) return speed;
    if (core.settings.StartGraphPage <= 0) return "";
    if (blocco <= 0) return "Graphic blocks (GraBlk) must be 1 or more";
    if (gralun > kLargestGraphicPage) return "Graphic page of more than 512 cells";
    if (gralun < 0 || gralun % 4 != 0 || (gralun / blocco) % 4 != 0)
        return "Graphic block length must be a multiple of 4";
    return "";
}

SessionOutcome varop_2r(VaroCore& core, int16_t insnum, int16_t rtfun, int16_t paglun, int16_t gralun,
                        int16_t blocco)
{
    return runSession(core, [&] {
        std::string problem = pageSessionProblem(core, gralun, blocco);
        if (!problem.empty()) {
            core.session.panelRow = 0;
            core.session.panelCol = 2;
            printRelative(core, problem, 0, 3);
            printRelative(core, kPressMouseButton, 0, 4);
            return SessionOutcome::EndedEarly;
        }
        if (!openDisplayLink(core, insnum) || !sendPageSessionHeader(core, rtfun)) return SessionOutcome::EndedEarly;

        const Settings& s = core.settings;
        Geometry g{paglun, blocco > 0 ? gralun / blocco : 0, blocco, gralun * 6 / 8};
        if (rtfun == kReceive) {
            int32_t language = receiveSessionByte(core);
            if (s.StartTextPage > 0) receiveTextPages(core, g);
            if (s.StartGraphPage > 0) receiveGraphicPages(core, g);
            if (s.UpdateTime == kUpdateTime) receiveTimeSettings(core, language);
        } else {
            if (s.StartTextPage > 0) sendTextPages(core, g);
            if (s.StartGraphPage > 0) sendGraphicPages(core, g);
            if (s.UpdateTime == kUpdateTime) sendTimeSettings(core);
        }
        printSummary(core, insnum);
        return completedOutcome(core);
    });
}
