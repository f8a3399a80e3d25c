/*
 * Plays the display side of a page session one byte at a time. receive walks a state machine
 * through a run of wake-up bytes, a two-digit address, a speed byte or modem mark, the session
 * header and the direction, answering through send as each step completes. beginDataPhase then
 * fixes the geometry and plans every block from the header. When the display receives,
 * takeBlockByte gathers each block and its checksum and answers 6 or 15; when it sends,
 * sendNextBlock emits a block and waits for any reply byte. Pages live in maps and read back
 * padded with blanks, and faults change the answers at counted blocks.
 */
#include "sim/simulated_display.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr uint8_t kWakeUp = 83;           // "S"
constexpr int kWakeRunLength = 128;
constexpr uint8_t kAddressLead = 49;      // "1"
constexpr uint8_t kModeReady = 6;
constexpr uint8_t kModeWrong = 7;
constexpr uint8_t kModemMark = 255;
constexpr uint8_t kSwitchMark = 27;       // ESC
// Speed bytes from 0 to 6 are taken; 255 is the modem mark, and any other byte ends the session.
constexpr int kSlowestSpeedByte = 6;      // 300 baud
constexpr uint8_t kPageSession = 69;      // "E"
constexpr size_t kHeaderLength = 10;      // update flag, 69, eight page-range bytes
constexpr uint8_t kDisplaySends = 18;
constexpr uint8_t kDisplayReceives = 19;
constexpr uint8_t kAccepted = 6;
constexpr uint8_t kRefused = 15;
constexpr uint8_t kBlank = 32;
constexpr uint8_t kCellBits = 63;

// The cells of blank bytes (32, 32, 32): 8, 2, 0, 32.
constexpr std::array<uint8_t, 4> kBlankCells = {8, 2, 0, 32};

uint8_t checksum(const std::vector<uint8_t>& data)
{
    // A plain byte sum modulo 256: 200 and 100 give 300, checksum 44.
    return static_cast<uint8_t>(std::accumulate(data.begin(), data.end(), 0) % 256);
}

std::vector<uint8_t> blankCells(int count)
{
    // A negative count gives no cells; 6 gives 8, 2, 0, 32, 8, 2.
    std::vector<uint8_t> cells(static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = kBlankCells[i % 4];
    return cells;
}

// Every 3 bytes p, q, s give the 4 cells p \ 4, 16 (p mod 4) + q \ 16,
// 4 (q mod 16) + s \ 64, s mod 64. A last incomplete triple is dropped.
std::vector<uint8_t> unpackCells(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> cells;
    for (size_t i = 0; i + 3 <= bytes.size(); i += 3) {
        // Example: bytes 32, 32, 32 give cells 32/4 = 8, 0 + 32/16 = 2, 0 + 32/64 = 0 and 32 mod
        // 64 = 32, which is kBlankCells.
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
        // Each cell is cut to 6 bits first, so a larger value cannot spill into its neighbour's
        // bits.
        int w = cells[i] & kCellBits, x = cells[i + 1] & kCellBits;
        int y = cells[i + 2] & kCellBits, z = cells[i + 3] & kCellBits;
        bytes.push_back(static_cast<uint8_t>(4 * w + x / 16));
        bytes.push_back(static_cast<uint8_t>(16 * (x % 16) + y / 4));
        bytes.push_back(static_cast<uint8_t>(64 * (y % 4) + z));
    }
    return bytes;
}

// High byte first: 1 and 4 give page 260.
int pageNumber(uint8_t high, uint8_t low) { return high * 256 + low; }

}  // namespace

SimulatedDisplay::SimulatedDisplay(std::function<SimulatedGeometry()> geometry, int remoteNumber)
    : geometryProvider_(std::move(geometry)), remoteNumber_(remoteNumber)
{
    ScheduleRecord empty;
    empty.fill(kBlank);
    schedule.fill(empty);
}

std::vector<uint8_t> SimulatedDisplay::textPage(int page) const
{
    // The geometry is asked for anew on each call, so this reads with the present geometry, not
    // the one a session captured.
    return textPageOf(page, geometryProvider_().textPageLength);
}

std::vector<uint8_t> SimulatedDisplay::textPageOf(int page, int length) const
{
    std::vector<uint8_t> bytes;
    auto stored = textPages_.find(page);
    if (stored != textPages_.end()) bytes = stored->second;
    // Pads with blanks or cuts to the length. Only the returned copy is cut; the stored page keeps
    // all its bytes.
    bytes.resize(static_cast<size_t>(std::max(length, 0)), kBlank);
    return bytes;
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
    // At most count cells are copied, so a shorter stored page keeps a blank tail.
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

void SimulatedDisplay::receive(uint8_t byte)
{
    // A silent display ignores the byte entirely, leaving its state and wake run as they were.
    if (faults.silent) return;
    // A run of wake-up bytes starts a new session whatever the display was doing.
    wakeRun_ = byte == kWakeUp ? wakeRun_ + 1 : 0;
    // The run is counted in every state, so 128 bytes of 83 in a row restart even a half-received
    // block. The 128th byte is consumed, and further 83s keep the display awake until the first
    // other byte, which the awake state then reads.
    if (wakeRun_ >= kWakeRunLength) {
        state_ = State::awake;
        return;
    }
    switch (state_) {
    case State::idle:
        return;
    case State::awake:
        state_ = byte == kAddressLead ? State::addressTens : State::idle;
        return;
    case State::addressTens:
        addressTens_ = byte - '0';
        state_ = byte >= '0' && byte <= '9' ? State::addressUnits : State::idle;
        return;
    case State::addressUnits: {
        // Example: after 1, the bytes 0 and 7 give address 7. Without onlyOwnAddress, any two
        // digits are answered.
        int address = addressTens_ * 10 + (byte - '0');
        bool mine = !faults.onlyOwnAddress || address == remoteNumber_;
        if (byte < '0' || byte > '9' || !mine) {
            state_ = State::idle;
            return;
        }
        // Each opening gets a fresh session record and header, then the first mode answer before
        // the speed byte.
        session_ = SimulatedSession{};
        header_.clear();
        answerMode();
        state_ = State::speedByte;
        return;
    }
    case State::speedByte:
        // The modem mark goes straight to the header without a second mode answer; a speed byte
        // needs the switch mark, which is answered again.
        if (byte == kModemMark) {
            session_.modemLine = true;
            state_ = State::header;
        } else if (byte <= kSlowestSpeedByte) {
            session_.speedByte = byte;
            state_ = State::switchMark;
        } else {
            state_ = State::idle;
        }
        return;
    case State::switchMark:
        if (byte != kSwitchMark) {
            state_ = State::idle;
            return;
        }
        answerMode();
        state_ = State::header;
        return;
    case State::header:
        takeHeaderByte(byte);
        return;
    case State::direction:
        session_.direction = byte;
        if (byte == kDisplayReceives) {
            state_ = State::languageByte;
        } else if (byte == kDisplaySends) {
            // When the display sends, it answers the mode, gives its language byte instead of
            // reading one, and starts its first block at once.
            answerMode();
            emit(language);
            beginDataPhase();
        } else {
            state_ = State::idle;
        }
        return;
    case State::languageByte:
        language = byte;
        beginDataPhase();
        return;
    case State::receivingBlock:
        takeBlockByte(byte);
        return;
    case State::waitingReply:
        // Any byte counts as the program's reply and triggers the next block.
        session_.replies.push_back(byte);
        sendNextBlock();
        return;
    }
}

void SimulatedDisplay::emit(uint8_t byte)
{
    if (send) send(byte);
}

void SimulatedDisplay::answerMode()
{
    emit(kWakeUp);
    emit(kAddressLead);
    emit(faults.wrongModeAnswer ? kModeWrong : kModeReady);
}

void SimulatedDisplay::takeHeaderByte(uint8_t byte)
{
    // The speed byte of 38400 baud (6 - 7) travels as 255 like the modem mark;
    // its switch mark 27, which no update flag can be, tells the two apart.
    if (header_.empty() && session_.modemLine && byte == kSwitchMark) {
        session_.modemLine = false;
        session_.speedByte = kModemMark;
        answerMode();
        return;
    }
    // The first header byte, the update flag, must be 0 or 1, and the second must be 69; the eight
    // page-range bytes are not checked.
    bool valid = header_.empty() ? byte <= 1 : header_.size() == 1 ? byte == kPageSession : true;
    if (!valid) {
        state_ = State::idle;
        return;
    }
    header_.push_back(byte);
    if (header_.size() < kHeaderLength) return;
    session_.updateFlag = header_[0];
    // The ranges are high-byte-first pairs: text bytes 0, 1, 0, 3 give pages 1 to 3.
    session_.startText = pageNumber(header_[2], header_[3]);
    session_.endText = pageNumber(header_[4], header_[5]);
    session_.startGraphic = pageNumber(header_[6], header_[7]);
    session_.endGraphic = pageNumber(header_[8], header_[9]);
    state_ = State::direction;
}

void SimulatedDisplay::beginDataPhase()
{
    // The geometry is fixed here for the whole data phase, so later answers from the provider do
    // not alter block lengths mid-session.
    geometry_ = geometryProvider_();
    plan_ = planBlocks();
    blocksDone_ = 0;
    block_.clear();
    if (session_.direction == kDisplaySends) {
        sendNextBlock();
        return;
    }
    // A receiving session with no blocks planned is complete at once and idle.
    session_.completed = plan_.empty();
    state_ = plan_.empty() ? State::idle : State::receivingBlock;
}

// The blocks of the session in the order they travel: the text pages, the
// graphic pages block by block, then with the update flag the time settings and
// the 40 schedule records (record 40 first when the program sends them).
std::vector<SimulatedDisplay::Block> SimulatedDisplay::planBlocks() const
{
    std::vector<Block> plan;
    if (session_.startText > 0)
        for (int page = session_.startText; page <= session_.endText; ++page)
            plan.push_back({BlockKind::textPage, page, 0});
    // No graphic blocks are planned when the geometry has none, which also keeps blockLength from
    // dividing by zero.
    if (session_.startGraphic > 0 && geometry_.graphicBlocks > 0)
        for (int page = session_.startGraphic; page <= session_.endGraphic; ++page)
            for (int part = 0; part < geometry_.graphicBlocks; ++part)
                plan.push_back({BlockKind::graphicBlock, page, part});
    if (session_.updateFlag == 1) {
        plan.push_back({BlockKind::timeSettings, 0, 0});
        for (int i = 1; i <= kScheduleRecords; ++i) {
            // When the display receives, the records run from 40 down to 1; when it sends, from 1
            // up to 40.
            int record = session_.direction == kDisplayReceives ? kScheduleRecords + 1 - i : i;
            plan.push_back({BlockKind::scheduleRecord, record, 0});
        }
    }
    return plan;
}

int SimulatedDisplay::blockLength(const Block& block) const
{
    switch (block.kind) {
    case BlockKind::textPage: return std::max(geometry_.textPageLength, 0);
    // Example: 384 cells in 4 blocks give 96 cells each. Cells past blocks times length never
    // travel.
    case BlockKind::graphicBlock: return std::max(geometry_.graphicCells / geometry_.graphicBlocks, 0);
    case BlockKind::timeSettings: return kTimeSettingsLength;
    case BlockKind::scheduleRecord: return kScheduleRecordLength;
    }
    return 0;
}

std::vector<uint8_t> SimulatedDisplay::blockContent(const Block& block) const
{
    switch (block.kind) {
    case BlockKind::textPage:
        return textPageOf(block.number, geometry_.textPageLength);
    case BlockKind::graphicBlock: {
        std::vector<uint8_t> cells = graphicCellsOf(block.number, geometry_.graphicCells);
        // Example: part 2 of 96-cell blocks starts at cell 192.
        auto first = cells.begin() + block.part * blockLength(block);
        return std::vector<uint8_t>(first, first + blockLength(block));
    }
    case BlockKind::timeSettings:
        return std::vector<uint8_t>(timeSettings.begin(), timeSettings.end());
    case BlockKind::scheduleRecord: {
        const ScheduleRecord& record = schedule[static_cast<size_t>(block.number - 1)];
        return std::vector<uint8_t>(record.begin(), record.end());
    }
    }
    return {};
}

void SimulatedDisplay::store(const Block& block, const std::vector<uint8_t>& data)
{
    switch (block.kind) {
    case BlockKind::textPage:
        setTextPage(block.number, data);
        return;
    case BlockKind::graphicBlock: {
        // The whole page is read, as blanks if it was never stored, and only this block's cells
        // are replaced, so the blocks of a page can arrive one by one.
        std::vector<uint8_t> cells = graphicCellsOf(block.number, geometry_.graphicCells);
        std::copy(data.begin(), data.end(), cells.begin() + block.part * blockLength(block));
        setGraphicCells(block.number, cells);
        return;
    }
    case BlockKind::timeSettings:
        std::copy(data.begin(), data.end(), timeSettings.begin());
        return;
    case BlockKind::scheduleRecord:
        std::copy(data.begin(), data.end(), schedule[static_cast<size_t>(block.number - 1)].begin());
        return;
    }
}

// The program sends: the block's bytes, then its checksum. The display keeps
// only the low 6 bits of a graphic cell, answers 6 when its own sum matches and
// stores the block then; a refused block (answer 15) changes nothing stored.
void SimulatedDisplay::takeBlockByte(uint8_t byte)
{
    const Block& block = plan_[blocksDone_];
    size_t length = static_cast<size_t>(blockLength(block));
    // Bytes up to the block's length are data; the byte after them is taken as the checksum.
    if (block_.size() < length) {
        block_.push_back(block.kind == BlockKind::graphicBlock ? byte & kCellBits : byte);
        return;
    }
    ++blocksDone_;
    int number = static_cast<int>(blocksDone_);
    // blocksDone_ already counts this block, so refuseBlock 3 refuses the third block of the data
    // phase.
    bool accepted = checksum(block_) == byte && faults.refuseBlock != number;
    if (accepted) store(block, block_);
    block_.clear();
    uint8_t reply = accepted ? kAccepted : kRefused;
    session_.replies.push_back(reply);
    emit(reply);
    // stopAfterBlock wins over completion: the display falls idle without marking the session
    // complete, even on the last block.
    if (faults.stopAfterBlock == number) {
        state_ = State::idle;
    } else if (blocksDone_ == plan_.size()) {
        session_.completed = true;
        state_ = State::idle;
    }
}

// The display sends: the next block and its checksum, then it waits for the
// program's reply (any byte); the reply changes nothing, no block is sent twice.
void SimulatedDisplay::sendNextBlock()
{
    // Reached once the reply to the last block arrives, or at once for an empty plan, and then
    // marks the session complete.
    if (blocksDone_ == plan_.size()) {
        session_.completed = true;
        state_ = State::idle;
        return;
    }
    std::vector<uint8_t> data = blockContent(plan_[blocksDone_]);
    ++blocksDone_;
    int number = static_cast<int>(blocksDone_);
    uint8_t sum = checksum(data);
    // The corrupted sum wraps in 8 bits, so 255 becomes 0.
    if (faults.corruptSentBlock == number) ++sum;
    for (uint8_t byte : data) emit(byte);
    emit(sum);
    // After stopAfterBlock's block, the display goes idle and ignores the reply, so the session
    // never completes.
    state_ = faults.stopAfterBlock == number ? State::idle : State::waitingReply;
}
