// What the simulated display keeps: pages, settings and schedules, and the parts
// of them that blocks carry.

#include "simulated_display/simulated_display.h"

#include <algorithm>

namespace {

constexpr uint8_t kBlank = 32;
constexpr uint8_t kCellBits = 63;

// The cells of blank bytes (32, 32, 32): 8, 2, 0, 32.
constexpr std::array<uint8_t, 4> kBlankCells = {8, 2, 0, 32};

std::vector<uint8_t> blankCells(int count)
{
    std::vector<uint8_t> cells(static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = kBlankCells[i % 4];
    return cells;
}

// The display's own cell packing, kept apart from varo's graphic page file so
// that a packing fault on either side shows up as a difference, not as an
// agreement. Every 3 bytes p, q, s give the 4 cells p \ 4, 16 (p mod 4) + q \ 16,
// 4 (q mod 16) + s \ 64, s mod 64. A last incomplete triple is dropped.
std::vector<uint8_t> unpackCells(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> cells;
    for (size_t i = 0; i + 3 <= bytes.size(); i += 3) {
        int p = bytes[i], q = bytes[i + 1], s = bytes[i + 2];
        cells.push_back(static_cast<uint8_t>(p / 4));
        cells.push_back(static_cast<uint8_t>(16 * (p % 4) + q / 16));
        cells.push_back(static_cast<uint8_t>(4 * (q % 16) + s / 64));
        cells.push_back(static_cast<uint8_t>(s % 64));
    }
    return cells;
}

// Every 4 cells w, x, y, z give the 3 bytes 4 w + x \ 16, 16 (x mod 16) + y \ 4,
// 64 (y mod 4) + z. A last incomplete group is dropped.
std::vector<uint8_t> packCells(const std::vector<uint8_t>& cells)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 4 <= cells.size(); i += 4) {
        int w = cells[i] & kCellBits, x = cells[i + 1] & kCellBits;
        int y = cells[i + 2] & kCellBits, z = cells[i + 3] & kCellBits;
        bytes.push_back(static_cast<uint8_t>(4 * w + x / 16));
        bytes.push_back(static_cast<uint8_t>(16 * (x % 16) + y / 4));
        bytes.push_back(static_cast<uint8_t>(64 * (y % 4) + z));
    }
    return bytes;
}

// A stored page cut or filled with blanks to the given length.
std::vector<uint8_t> pageOf(const std::map<int, std::vector<uint8_t>>& pages, int page, int length)
{
    std::vector<uint8_t> bytes;
    auto stored = pages.find(page);
    if (stored != pages.end()) bytes = stored->second;
    bytes.resize(static_cast<size_t>(std::max(length, 0)), kBlank);
    return bytes;
}

template <size_t N>
void copyInto(std::array<uint8_t, N>& record, const std::vector<uint8_t>& item)
{
    std::copy_n(item.begin(), std::min(N, item.size()), record.begin());
}

}  // namespace

SimulatedDisplay::SimulatedDisplay(std::function<SimulatedGeometry()> geometry, int remoteNumber)
    : geometryProvider_(std::move(geometry)), remoteNumber_(remoteNumber)
{
    ScheduleRecord empty;
    empty.fill(kBlank);
    schedule.fill(empty);
    LegacyScheduleEntry inactive;
    inactive.fill(kBlank);
    legacySchedule.fill(inactive);
}

std::vector<uint8_t> SimulatedDisplay::textPage(int page) const
{
    return textPageOf(page, geometryProvider_().textPageLength);
}

std::vector<uint8_t> SimulatedDisplay::textPageOf(int page, int length) const
{
    return pageOf(textPages_, page, length);
}

void SimulatedDisplay::setTextPage(int page, std::vector<uint8_t> bytes)
{
    textPages_[page] = std::move(bytes);
}

std::vector<uint8_t> SimulatedDisplay::graphicCells(int page) const
{
    return graphicCellsOf(page, geometryProvider_().graphicCells);
}

std::vector<uint8_t> SimulatedDisplay::graphicCellsOf(int page, int count) const
{
    std::vector<uint8_t> cells = blankCells(count);
    auto stored = graphicPages_.find(page);
    if (stored != graphicPages_.end())
        std::copy_n(stored->second.begin(), std::min(cells.size(), stored->second.size()), cells.begin());
    return cells;
}

void SimulatedDisplay::setGraphicCells(int page, std::vector<uint8_t> cells)
{
    graphicPages_[page] = std::move(cells);
}

std::vector<uint8_t> SimulatedDisplay::graphicBytes(int page) const
{
    return packCells(graphicCells(page));
}

void SimulatedDisplay::setGraphicBytes(int page, const std::vector<uint8_t>& bytes)
{
    graphicPages_[page] = unpackCells(bytes);
}

std::vector<uint8_t> SimulatedDisplay::legacyGraphicPage(int page) const
{
    return legacyGraphicPageOf(page, geometryProvider_().graphicLength);
}

std::vector<uint8_t> SimulatedDisplay::legacyGraphicPageOf(int page, int length) const
{
    return pageOf(legacyGraphicPages_, page, length);
}

void SimulatedDisplay::setLegacyGraphicPage(int page, std::vector<uint8_t> bytes)
{
    legacyGraphicPages_[page] = std::move(bytes);
}

std::vector<uint8_t> SimulatedDisplay::itemOf(const Block& block) const
{
    auto index = static_cast<size_t>(block.number - 1);
    switch (block.kind) {
    case BlockKind::textPage:
        return textPageOf(block.number, geometry_.textPageLength);
    case BlockKind::graphicCells:
        return graphicCellsOf(block.number, geometry_.graphicCells);
    case BlockKind::timeSettings:
        return std::vector<uint8_t>(timeSettings.begin(), timeSettings.end());
    case BlockKind::scheduleRecord:
        return std::vector<uint8_t>(schedule[index].begin(), schedule[index].end());
    case BlockKind::legacyGraphicPage:
        return legacyGraphicPageOf(block.number, geometry_.graphicLength);
    case BlockKind::legacyTimeRecord:
        return std::vector<uint8_t>(legacyTimeRecord.begin(), legacyTimeRecord.end());
    case BlockKind::legacyScheduleEntry:
        return std::vector<uint8_t>(legacySchedule[index].begin(), legacySchedule[index].end());
    case BlockKind::brightness:
        return {minBrightLevel, maxBrightLevel};
    }
    return {};
}

void SimulatedDisplay::putItem(const Block& block, const std::vector<uint8_t>& item)
{
    auto index = static_cast<size_t>(block.number - 1);
    switch (block.kind) {
    case BlockKind::textPage:
        setTextPage(block.number, item);
        return;
    case BlockKind::graphicCells:
        setGraphicCells(block.number, item);
        return;
    case BlockKind::timeSettings:
        copyInto(timeSettings, item);
        return;
    case BlockKind::scheduleRecord:
        copyInto(schedule[index], item);
        return;
    case BlockKind::legacyGraphicPage:
        setLegacyGraphicPage(block.number, item);
        return;
    case BlockKind::legacyTimeRecord:
        copyInto(legacyTimeRecord, item);
        return;
    case BlockKind::legacyScheduleEntry:
        copyInto(legacySchedule[index], item);
        return;
    case BlockKind::brightness:
        minBrightLevel = item[0];
        maxBrightLevel = item[1];
        return;
    }
}

std::vector<uint8_t> SimulatedDisplay::blockContent(const Block& block) const
{
    std::vector<uint8_t> item = itemOf(block);
    auto first = item.begin() + block.offset;
    return std::vector<uint8_t>(first, first + block.length);
}

// The rest of the item keeps what it held: the bytes of a text page that no
// block carries, the other blocks of a graphic page.
void SimulatedDisplay::store(const Block& block, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> item = itemOf(block);
    std::copy(data.begin(), data.end(), item.begin() + block.offset);
    putItem(block, item);
}

namespace {

int lastKey(const std::map<int, std::vector<uint8_t>>& pages)
{
    return pages.empty() ? 0 : pages.rbegin()->first;
}

}  // namespace

int SimulatedDisplay::lastTextPage() const
{
    return lastKey(textPages_);
}

int SimulatedDisplay::lastGraphicPage() const
{
    return lastKey(graphicPages_);
}

int SimulatedDisplay::lastLegacyGraphicPage() const
{
    return lastKey(legacyGraphicPages_);
}
