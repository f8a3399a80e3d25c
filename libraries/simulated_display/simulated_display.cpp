// The simulated display's side of the wire: opening, session header and the
// exchange of blocks, for both families.

#include "simulated_display/simulated_display.h"

#include <algorithm>
#include <numeric>

namespace {

// The display's own names for the bytes of the dialogues, written apart from
// varo's so that the simulated display checks the program's bytes instead of
// echoing them.
constexpr uint8_t kWakeUp = 83;           // "S"
constexpr int kWakeRunLength = 128;
constexpr int kLegacyWakeRunLength = 256;
constexpr uint8_t kAddressLead = 49;      // "1"
constexpr uint8_t kModeReady = 6;
constexpr uint8_t kModeWrong = 7;
constexpr uint8_t kModemMark = 255;
constexpr uint8_t kSwitchMark = 27;       // ESC
constexpr int kSlowestSpeedByte = 6;      // types 1 to 5: 300 baud
constexpr int kLegacySlowestSpeedByte = 1;  // legacy: 300 baud
constexpr int kLegacyFastestSpeedByte = 8;  // legacy: 38400 baud
constexpr uint8_t kPageSession = 69;      // "E": also the command frames of both families
constexpr uint8_t kLegacyPageSession = 67;  // "C"
constexpr size_t kHeaderLength = 10;      // update flag, session command, eight page-range bytes
constexpr uint8_t kDisplaySends = 18;
constexpr uint8_t kDisplayReceives = 19;
constexpr uint8_t kCommandFrameEnd = 3;
constexpr uint8_t kAccepted = 6;
constexpr uint8_t kRefused = 15;
constexpr uint8_t kCellBits = 63;

uint8_t checksum(const std::vector<uint8_t>& data)
{
    return static_cast<uint8_t>(std::accumulate(data.begin(), data.end(), 0) % 256);
}

int pageNumber(uint8_t high, uint8_t low) { return high * 256 + low; }

}  // namespace

void SimulatedDisplay::lineDropped()
{
    state_ = State::idle;
    wakeRun_ = 0;
}

void SimulatedDisplay::receive(uint8_t byte)
{
    if (faults.silent) return;
    // A run of wake-up bytes starts a new session whatever the display was doing;
    // its whole length, known when the address lead ends it, tells the family.
    int run = wakeRun_;
    wakeRun_ = byte == kWakeUp ? std::min(wakeRun_ + 1, kLegacyWakeRunLength) : 0;
    if (wakeRun_ >= kWakeRunLength) {
        state_ = State::awake;
        return;
    }
    switch (state_) {
    case State::idle:
        return;
    case State::awake:
        legacyRun_ = run >= kLegacyWakeRunLength;
        state_ = byte == kAddressLead ? State::addressTens : State::idle;
        return;
    case State::addressTens:
        addressTens_ = byte - '0';
        state_ = byte >= '0' && byte <= '9' ? State::addressUnits : State::idle;
        return;
    case State::addressUnits: {
        int address = addressTens_ * 10 + (byte - '0');
        bool mine = !faults.onlyOwnAddress || address == remoteNumber_;
        if (byte < '0' || byte > '9' || !mine) {
            state_ = State::idle;
            return;
        }
        session_ = SimulatedSession{};
        session_.legacy = legacyRun_;
        header_.clear();
        answerMode();
        state_ = State::speedByte;
        return;
    }
    case State::speedByte:
        takeSpeedByte(byte);
        return;
    case State::switchMark:
        if (byte != kSwitchMark) {
            state_ = State::idle;
            return;
        }
        if (onSpeedSwitch) onSpeedSwitch();
        answerMode();
        state_ = State::header;
        return;
    case State::header:
        takeHeaderByte(byte);
        return;
    case State::direction:
        takeDirection(byte);
        return;
    case State::languageByte:
        language = byte;
        beginDataPhase();
        return;
    case State::commandLetter:
        takeCommandLetter(byte);
        return;
    case State::receivingBlock:
        takeBlockByte(byte);
        return;
    case State::heldAnswer:
        if (byte == kWakeUp) return;
        // Not a wake-up run after all: the held block was refused (the
        // program has given up waiting), and this byte starts the next one.
        state_ = State::receivingBlock;
        if (blocksDone_ == plan_.size()) {
            session_.completed = true;
            state_ = State::idle;
            return;
        }
        takeBlockByte(byte);
        return;
    case State::waitingReply:
        if (byte != kAccepted && byte != kRefused) {
            state_ = State::idle;  // no reply: a program that has gone, or a new one waking the display
            return;
        }
        session_.replies.push_back(byte);
        sendNextBlock();
        return;
    }
}

void SimulatedDisplay::sendToProgram(uint8_t byte)
{
    if (send) send(byte);
}

void SimulatedDisplay::answerMode()
{
    sendToProgram(kWakeUp);
    sendToProgram(kAddressLead);
    sendToProgram(faults.wrongModeAnswer ? kModeWrong : kModeReady);
}

// Types 1 to 5 take the speed bytes 0 (19200 baud) to 6 (300 baud), the legacy
// family 1 (300 baud) to 8 (38400 baud); both take the modem mark 255 instead.
void SimulatedDisplay::takeSpeedByte(uint8_t byte)
{
    bool speed = session_.legacy ? byte >= kLegacySlowestSpeedByte && byte <= kLegacyFastestSpeedByte
                                 : byte <= kSlowestSpeedByte;
    if (byte == kModemMark) {
        session_.modemLine = true;
        state_ = State::header;
    } else if (speed) {
        session_.speedByte = byte;
        state_ = State::switchMark;
    } else {
        state_ = State::idle;
    }
}

void SimulatedDisplay::takeHeaderByte(uint8_t byte)
{
    // Types 1 to 5: the speed byte of 38400 baud (6 - 7) travels as 255 like the
    // modem mark; its switch mark 27, which no update flag can be, tells the two
    // apart.
    if (header_.empty() && session_.modemLine && !session_.legacy && byte == kSwitchMark) {
        session_.modemLine = false;
        session_.speedByte = kModemMark;
        if (onSpeedSwitch) onSpeedSwitch();
        answerMode();
        return;
    }
    bool knownCommand = byte == kPageSession || (session_.legacy && byte == kLegacyPageSession);
    bool valid = header_.empty() ? byte <= 1 : header_.size() == 1 ? knownCommand : true;
    if (!valid) {
        state_ = State::idle;
        return;
    }
    header_.push_back(byte);
    if (header_.size() < kHeaderLength) return;
    session_.updateFlag = header_[0];
    session_.sessionCommand = header_[1];
    session_.startText = pageNumber(header_[2], header_[3]);
    session_.endText = pageNumber(header_[4], header_[5]);
    session_.startGraphic = pageNumber(header_[6], header_[7]);
    session_.endGraphic = pageNumber(header_[8], header_[9]);
    state_ = State::direction;
}

// After the page range: 3 ends a command frame ("E" in both families); 18 or 19
// the header of a page session ("E" for types 1 to 5, "C" for the legacy family).
void SimulatedDisplay::takeDirection(uint8_t byte)
{
    session_.direction = byte;
    uint8_t pageSession = session_.legacy ? kLegacyPageSession : kPageSession;
    if (byte == kCommandFrameEnd && session_.sessionCommand == kPageSession) {
        state_ = State::commandLetter;
    } else if (session_.sessionCommand != pageSession) {
        state_ = State::idle;
    } else if (byte == kDisplayReceives) {
        state_ = State::languageByte;
    } else if (byte == kDisplaySends) {
        answerMode();
        sendToProgram(language);
        beginDataPhase();
    } else {
        state_ = State::idle;
    }
}

void SimulatedDisplay::beginDataPhase()
{
    geometry_ = geometryProvider_();
    beginBlocks(planBlocks());
}

void SimulatedDisplay::beginBlocks(std::vector<Block> plan)
{
    plan_ = std::move(plan);
    blocksDone_ = 0;
    block_.clear();
    if (session_.direction == kDisplaySends) {
        sendNextBlock();
        return;
    }
    session_.completed = plan_.empty();
    state_ = plan_.empty() ? State::idle : State::receivingBlock;
}

// The blocks of a session of types 1 to 5 in the order they travel: the text
// pages (one block each), the graphic pages block by block, then with the
// update flag the time settings and the 40 schedule records (record 40 first
// when the program sends them).
std::vector<SimulatedDisplay::Block> SimulatedDisplay::planBlocks() const
{
    if (session_.legacy) return planLegacyBlocks();
    std::vector<Block> plan;
    if (session_.startText > 0)
        for (int page = session_.startText; page <= session_.endText; ++page)
            plan.push_back({BlockKind::textPage, page, 0, std::max(geometry_.textPageLength, 0)});
    if (session_.startGraphic > 0 && geometry_.graphicBlocks > 0) {
        int length = std::max(geometry_.graphicCells / geometry_.graphicBlocks, 0);
        for (int page = session_.startGraphic; page <= session_.endGraphic; ++page)
            for (int part = 0; part < geometry_.graphicBlocks; ++part)
                plan.push_back({BlockKind::graphicCells, page, part * length, length});
    }
    if (session_.updateFlag == 1) {
        plan.push_back({BlockKind::timeSettings, 0, 0, kTimeSettingsLength});
        for (int i = 1; i <= kScheduleRecords; ++i) {
            int record = session_.direction == kDisplayReceives ? kScheduleRecords + 1 - i : i;
            plan.push_back({BlockKind::scheduleRecord, record, 0, kScheduleRecordLength});
        }
    }
    return plan;
}

// The program sends: the block's bytes, then its checksum. The display keeps
// only the low 6 bits of a graphic cell, answers 6 when its own sum matches and
// stores the block then; a refused block (answer 15) changes nothing stored.
void SimulatedDisplay::takeBlockByte(uint8_t byte)
{
    const Block& block = plan_[blocksDone_];
    if (block_.size() < static_cast<size_t>(block.length)) {
        block_.push_back(block.kind == BlockKind::graphicCells ? byte & kCellBits : byte);
        return;
    }
    ++blocksDone_;
    bool matches = checksum(block_) == byte;
    // The wake-up run counts the checksum byte too: more than the block's
    // length means nothing but wake-up bytes came.
    bool onlyWakeUp = wakeRun_ > block.length;
    if (byte == kWakeUp && (!matches || onlyWakeUp)) {
        block_.clear();
        state_ = State::heldAnswer;
        return;
    }
    int number = static_cast<int>(blocksDone_);
    bool accepted = matches && faults.refuseBlock != number;
    if (accepted) store(block, block_);
    block_.clear();
    uint8_t reply = accepted ? kAccepted : kRefused;
    session_.replies.push_back(reply);
    sendToProgram(reply);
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
    if (blocksDone_ == plan_.size()) {
        session_.completed = true;
        state_ = State::idle;
        return;
    }
    std::vector<uint8_t> data = blockContent(plan_[blocksDone_]);
    ++blocksDone_;
    int number = static_cast<int>(blocksDone_);
    uint8_t sum = checksum(data);
    if (faults.corruptSentBlock == number) ++sum;
    for (uint8_t byte : data) sendToProgram(byte);
    sendToProgram(sum);
    state_ = faults.stopAfterBlock == number ? State::idle : State::waitingReply;
}
