/*
 * Decodes the bytes of a serial line into named frames and writes both to a log. WireDecoder keeps
 * a queue of frames it expects next. Each byte from the tapped line fills the front frame when it
 * comes from that frame's side. A finished frame's follow-up queues the next frames, so the
 * dialogue unfolds one step at a time: wake-up run, address, mode answers, speed switch, header,
 * then blocks and replies. Bytes outside any expected frame are gathered as modem commands and
 * answers. WireLog stamps each raw event, hands it to the decoder and writes the frame names it
 * returns.
 */
#include "varo/app/wire_log.h"

#include "platform/serial/serial_library.h"
#include "varo/core/name_tables.h"
#include "varo/core/wire_bytes.h"
#include "varo/legacy/legacy_time_settings.h"
#include "varo/link/time_settings.h"

#include <sys/time.h>

#include <algorithm>
#include <cctype>
#include <ctime>

namespace {

using Side = WireDecoder::Side;
using Bytes = std::vector<uint8_t>;

// Each page number takes two bytes, so the numbers sit at offsets 2, 4, 6 and 8, and byte 10 holds
// the direction or the command frame end.
constexpr int kHeaderLength = 11;  // flag, command, four page numbers, direction or frame end
// A wake-up run at least this long marks the legacy family for the rest of the session.
constexpr int kLegacyRunLength = wire::kLegacyWakeUpCount;
constexpr uint8_t kCommandFrameEnd = wire::kCommandFrameEnd;

std::string hexByte(uint8_t byte)
{
    static const char digits[] = "0123456789ABCDEF";
    // High nibble first: 0x1B gives "1B".
    return {digits[byte >> 4], digits[byte & 15]};
}

std::string hexBytes(const Bytes& bytes)
{
    std::string text;
    // Bytes are joined by single spaces with none leading: {0x06, 0x0F} gives "06 0F".
    for (uint8_t byte : bytes) text += (text.empty() ? "" : " ") + hexByte(byte);
    return text;
}

bool printable(uint8_t byte)
{
    // Printable ASCII is space through tilde; 127 is excluded.
    return byte >= 32 && byte < 127;
}

// Text of a modem line or answer, its line ends left out; nothing when it
// holds bytes that are no text.
bool lineText(const std::string& bytes, std::string& text)
{
    text.clear();
    for (char c : bytes) {
        uint8_t byte = static_cast<uint8_t>(c);
        // Line ends are skipped wherever they stand, not only at the end. Any other byte outside
        // printable ASCII rejects the whole line.
        if (byte == '\r' || byte == '\n') continue;
        if (!printable(byte)) return false;
        text += c;
    }
    return true;
}

int pageNumber(const Bytes& header, int index)
{
    // Big-endian: header bytes 01 2C at index 2 give page 300.
    return header[static_cast<size_t>(index)] * 256 + header[static_cast<size_t>(index) + 1];
}

std::string ranges(const Bytes& h)
{
    return "text pages " + std::to_string(pageNumber(h, 2)) + " to " + std::to_string(pageNumber(h, 4)) +
           ", graphic pages " + std::to_string(pageNumber(h, 6)) + " to " + std::to_string(pageNumber(h, 8));
}

std::string modeAnswer(const Bytes& bytes, bool complete)
{
    if (bytes.empty()) return "no mode answer";
    // An unfinished answer reports how many of its three bytes came.
    if (!complete) return "mode answer " + hexBytes(bytes) + ": " + std::to_string(bytes.size()) + " of 3 bytes";
    bool ready =
        bytes[0] == wire::kModeAnswer[0] && bytes[1] == wire::kModeAnswer[1] && bytes[2] == wire::kModeAnswer[2];
    return "mode answer " + hexBytes(bytes) + (ready ? ": ready" : ": not ready");
}

bool ready(const Bytes& bytes)
{
    // This is the same test as modeAnswer, but it requires exactly three bytes, so a short answer
    // gives false without reading past its end.
    return bytes.size() == 3 && bytes[0] == wire::kModeAnswer[0] && bytes[1] == wire::kModeAnswer[1] &&
           bytes[2] == wire::kModeAnswer[2];
}

std::string reply(const Bytes& bytes, bool complete)
{
    // Replies are queued as one-byte frames, and a frame counts as complete only at its full
    // length, so bytes[0] exists here.
    if (!complete) return "no reply";
    if (bytes[0] == wire::kAccepted) return "reply 06: accepted";
    if (bytes[0] == wire::kRefused) return "reply 0F: refused";
    return "reply " + hexByte(bytes[0]) + ": neither accepted (06) nor refused (0F)";
}

std::string languageName(int code)
{
    // Looks up code + 1 in the name table and passes the raw code alongside.
    return nameOrNumber(names::LanguageNames, code + 1L, code);
}

// A block of length data bytes and its checksum.
std::string block(const std::string& what, int length, const Bytes& bytes, bool complete)
{
    if (!complete) {
        // An unfinished block never received its checksum, which is the last of its length + 1
        // bytes.
        if (bytes.empty()) return what + ": nothing came";
        size_t data = std::min(bytes.size(), static_cast<size_t>(length));
        return what + ": " + std::to_string(data) + " of " + std::to_string(length) + " bytes, no checksum";
    }
    // The checksum is the low byte of the sum of the data: 80 and 90 sum to 0x110, so the checksum
    // should be 10.
    unsigned sum = 0;
    for (int i = 0; i < length; ++i) sum += bytes[static_cast<size_t>(i)];
    uint8_t checksum = bytes[static_cast<size_t>(length)];
    std::string text = what + ": " + std::to_string(length) + " bytes, checksum " + hexByte(checksum);
    return text + (checksum == sum % 256 ? " (right)" : ", but they sum to " + hexByte(static_cast<uint8_t>(sum)));
}

const char* commandText(uint8_t letter)
{
    switch (letter) {
    case 'P': return "clear all text pages";
    case 'D': return "clear the block of pages";
    case 'C': return "enable scheduling";
    // K and R both name disabling: the command session accepts K from the first family and R from
    // the legacy one.
    case 'K':
    case 'R': return "disable scheduling";
    case 'B': return "set the brightness";
    default: return "not a command";
    }
}

}  // namespace

WireDecoder::WireDecoder(std::function<SimulatedGeometry()> geometry) : geometry_(std::move(geometry)) {}

void WireDecoder::expect(Side side, int length, std::function<std::string(const Bytes&, bool)> name,
                         std::function<void(const Bytes&)> then)
{
    // Frames are queued in the order they will travel, each starting with no bytes.
    frames_.push_back({side, static_cast<size_t>(length), std::move(name), std::move(then), {}});
}

void WireDecoder::closeFrontFrame(bool complete)
{
    // The frame is moved out and popped before its callbacks run, so a follow-up can queue new
    // frames without disturbing the one being closed.
    Frame frame = std::move(frames_.front());
    frames_.pop_front();
    out_.push_back(frame.name(frame.bytes, complete));
    // Only a whole frame runs its follow-up, so a cut-off frame ends that branch of the dialogue
    // and later bytes fall back to idle text.
    if (complete && frame.then) frame.then(frame.bytes);
}

void WireDecoder::closeStray()
{
    if (stray_.empty()) return;
    out_.push_back("from the display out of turn: " + hexBytes(stray_));
    stray_.clear();
}

void WireDecoder::closeIdle()
{
    std::string text;
    // Program bytes that are all text become a modem command, and anything else becomes raw line
    // bytes. Display text made only of line ends writes nothing.
    if (!programText_.empty())
        out_.push_back(lineText(programText_, text)
                           ? "modem command: " + text
                           : "to the line: " + hexBytes(Bytes(programText_.begin(), programText_.end())));
    if (!displayText_.empty()) {
        bool isText = lineText(displayText_, text);
        if (!isText)
            out_.push_back("from the line: " + hexBytes(Bytes(displayText_.begin(), displayText_.end())));
        else if (!text.empty())
            out_.push_back("modem answer: " + text);
    }
    programText_.clear();
    displayText_.clear();
}

void WireDecoder::takeIdle(Side side, uint8_t byte)
{
    if (side == Side::Program) {
        // A wake-up byte counts toward the run only when no modem command is in progress.
        // Otherwise it stays part of that command's text.
        if (byte == wire::kWakeUp && programText_.empty()) {
            closeIdle();
            ++wakeUpRun_;
            return;
        }
        // A change of speaker closes what the other side was saying, so each command and each
        // answer gets its own line.
        if (!displayText_.empty()) closeIdle();
        programText_ += static_cast<char>(byte);
        // A command ends at carriage return, and an answer ends at line feed.
        if (byte == '\r') closeIdle();
        return;
    }
    if (!programText_.empty()) closeIdle();
    displayText_ += static_cast<char>(byte);
    if (byte == '\n') closeIdle();
}

std::vector<std::string> WireDecoder::take(const LineEvent& event)
{
    out_.clear();
    switch (event.kind) {
    case LineEvent::Kind::Speed: break;
    case LineEvent::Kind::ReceivedDropped:
    // finish clears out_ and closes everything still open, so the drop returns only the frames it
    // cut off.
    case LineEvent::Kind::UnsentDropped: return finish();  // a session starts, or the line changes its mode
    case LineEvent::Kind::Sent:
    case LineEvent::Kind::Received: {
        const Side side = event.kind == LineEvent::Kind::Sent ? Side::Program : Side::Display;
        const uint8_t byte = event.byte;
        // A display byte arriving while the program owes a frame is put aside as stray, and the
        // program's frame stays open.
        if (side == Side::Display && !frames_.empty() && frames_.front().side == Side::Program) {
            stray_.push_back(byte);
            break;
        }
        // Any other byte first reports the stray bytes gathered so far.
        closeStray();
        while (!frames_.empty() && frames_.front().side != side) closeFrontFrame(false);
        // The first program byte after a run that is not a wake-up byte ends the run and queues
        // the opening, so this byte becomes the first address byte.
        if (frames_.empty() && side == Side::Program && wakeUpRun_ > 0 && byte != wire::kWakeUp) afterWakeUp();
        if (frames_.empty()) {
            takeIdle(side, byte);
            break;
        }
        Frame& frame = frames_.front();
        frame.bytes.push_back(byte);
        // A frame closes the moment its last byte arrives, and its follow-up may queue the next
        // frames at once.
        if (frame.bytes.size() == frame.length) closeFrontFrame(true);
        break;
    }
    }
    return out_;
}

std::vector<std::string> WireDecoder::finish()
{
    out_.clear();
    closeStray();
    while (!frames_.empty()) closeFrontFrame(false);
    // A run still open at the end is reported even though no address followed it.
    if (wakeUpRun_ > 0) closeWakeUpRun();
    closeIdle();
    return out_;
}

void WireDecoder::closeWakeUpRun()
{
    // Modem text still open is written before the run, so lines keep their order.
    closeIdle();
    // The run length fixes legacy_, which then chooses the speed codes, the language byte and the
    // block lengths.
    legacy_ = wakeUpRun_ >= kLegacyRunLength;
    out_.push_back("wake-up run: " + std::to_string(wakeUpRun_) + " bytes S, " +
                   (legacy_ ? "legacy family" : "types 1 to 5"));
    wakeUpRun_ = 0;
}

void WireDecoder::afterWakeUp()
{
    closeWakeUpRun();
    header_.clear();
    // An address is a lead byte and two decimal digits: the digits 0 and 7 name display 07.
    expect(Side::Program, 3, [](const Bytes& b, bool complete) {
        if (!complete) return "address: " + hexBytes(b) + ", " + std::to_string(b.size()) + " of 3 bytes";
        if (b[0] != wire::kAddressLead || !std::isdigit(b[1]) || !std::isdigit(b[2]))
            return "address: " + hexBytes(b) + ", not 1 and two digits";
        return std::string("address: display ") + static_cast<char>(b[1]) + static_cast<char>(b[2]);
    });
    expect(Side::Display, 3, modeAnswer, [this](const Bytes& answer) {
        // Only a ready answer leads on to the speed byte. Otherwise the queue empties and later
        // bytes are read as modem text until the next wake-up run.
        if (!ready(answer)) return;
        expect(
            Side::Program, 1,
            [this](const Bytes& b, bool) {
                if (b[0] == wire::kModemMark) return std::string("modem mark FF: the line keeps its speed");
                // The legacy family counts speed codes up from 1, and the other family counts down
                // from 6. Both index sio::kBaudRates: legacy 03 and other 04 both give index 2.
                int code = legacy_ ? b[0] - 1 : 6 - b[0];
                // Codes outside the table read as no speed.
                std::string speed = code >= 0 && code < static_cast<int>(sio::kBaudRates.size())
                                        ? std::to_string(sio::kBaudRates[static_cast<size_t>(code)]) + " baud"
                                        : "no speed";
                return "speed byte " + hexByte(b[0]) + ": " + speed;
            },
            [this](const Bytes& b) { afterSpeedOrModemMark(b[0]); });
    });
}

void WireDecoder::afterSpeedOrModemMark(uint8_t byte)
{
    // With the modem mark the line keeps its speed, so the header follows at once. Otherwise a
    // speed switch mark and a second mode answer come first.
    if (byte == wire::kModemMark) {
        expectHeader();
        return;
    }
    expect(Side::Program, 1, [](const Bytes& b, bool) {
        return b[0] == wire::kSpeedSwitchMark ? std::string("speed switch mark 1B at the working speed")
                                              : "speed switch mark " + hexByte(b[0]) + ": not 1B";
    });
    expect(Side::Display, 3, modeAnswer, [this](const Bytes& answer) {
        // The header is awaited only after a ready second answer.
        if (ready(answer)) expectHeader();
    });
}

void WireDecoder::expectHeader()
{
    expect(
        Side::Program, kHeaderLength,
        [this](const Bytes& h, bool complete) {
            if (!complete)
                return "session header: " + hexBytes(h) + ", " + std::to_string(h.size()) + " of " +
                       std::to_string(kHeaderLength) + " bytes";
            // Byte 10 tells a command frame from a session header, and a command frame names only
            // its ranges.
            if (h[10] == kCommandFrameEnd) return "command frame: " + ranges(h);
            std::string flag = h[0] == wire::kTimeSettingsFollow ? "time settings follow"
                               : h[0] == wire::kNoTimeSettings   ? "no time settings"
                                                                 : "update flag " + hexByte(h[0]);
            std::string command = h[1] == wire::kPageSession      ? "page session E"
                                  : h[1] == wire::kLegacyTransfer ? "legacy transfer C"
                                                                  : "command " + hexByte(h[1]);
            std::string direction = h[10] == wire::kTransmitCommand  ? "the display is to receive (13)"
                                    : h[10] == wire::kReceiveCommand ? "the display is to send (12)"
                                                                     : "direction " + hexByte(h[10]);
            return "session header: " + command + ", " + flag + ", " + ranges(h) + ", " + direction;
        },
        [this](const Bytes& h) { afterHeader(h); });
}

void WireDecoder::afterHeader(const Bytes& header)
{
    // The header is kept for expectDataPhase, which reads its ranges and its time-settings flag.
    header_ = header;
    auto language = [this](const Bytes& b, bool complete) {
        if (!complete) return std::string("no language byte");
        int code = b[0];
        // Only the legacy family packs a clock into the language byte: the low four bits choose
        // the language and the high bits the clock, so 0x23 gives language 3 and clock 2.
        if (!legacy_) return "language byte " + hexByte(b[0]) + ": " + languageName(code);
        return "language byte " + hexByte(b[0]) + ": " + languageName(code % 16) + ", " +
               nameOrNumber(names::ClockNames, code / 16 + 1L, code / 16);
    };
    switch (header[10]) {
    case wire::kTransmitCommand:
        // When the display is to receive, the program sends the language byte right after the
        // header, then the data.
        expect(Side::Program, 1, language, [this](const Bytes&) { expectDataPhase(true); });
        break;
    case wire::kReceiveCommand:
        // When the display is to send, it first gives a mode answer. Only when that answer is
        // ready does it send the language byte, and then the data flows back.
        expect(Side::Display, 3, modeAnswer, [this, language](const Bytes& answer) {
            if (ready(answer)) expect(Side::Display, 1, language, [this](const Bytes&) { expectDataPhase(false); });
        });
        break;
    case kCommandFrameEnd:
        expect(
            Side::Program, 1,
            [](const Bytes& b, bool) {
                // An unprintable letter shows as '?', but commandText still names it from the raw
                // byte.
                return std::string("command letter ") + static_cast<char>(printable(b[0]) ? b[0] : '?') + ": " +
                       commandText(b[0]);
            },
            [this](const Bytes& b) { expectCommand(b[0]); });
        break;
    default: break;
    }
}

void WireDecoder::expectBlock(bool transmit, const std::string& what, int length)
{
    auto name = [what, length](const Bytes& b, bool complete) { return block(what, length, b, complete); };
    // Each block is its data plus a checksum byte from the sender, followed by a one-byte reply
    // from the receiver.
    expect(transmit ? Side::Program : Side::Display, length + 1, name);
    expect(transmit ? Side::Display : Side::Program, 1, reply);
}

void WireDecoder::expectSchedule(bool transmit, int length)
{
    // Sent from record 40 down, received from record 1 up.
    for (int i = 1; i <= kScheduleRecordCount; ++i) {
        int r = transmit ? kScheduleRecordCount + 1 - i : i;
        expectBlock(transmit, "schedule record " + std::to_string(r), length);
    }
}

void WireDecoder::expectDataPhase(bool transmit)
{
    // Geometry is asked for only once the language byte has passed, so it reflects the display
    // entry current at that moment.
    const SimulatedGeometry g = geometry_();
    const Bytes& h = header_;
    auto pages = [&](const char* what, int first, int last, int blocks, int pageLength) {
        // A range starting at 0, no blocks, or a page shorter than its block count adds nothing.
        // The page length is divided evenly and any remainder is dropped: 88 bytes in 3 blocks
        // gives blocks of 29.
        if (first <= 0 || blocks <= 0 || pageLength / blocks <= 0) return;
        for (int p = first; p <= last; ++p)
            for (int b = 1; b <= blocks; ++b)
                expectBlock(transmit,
                            what + std::to_string(p) + (blocks > 1 ? " block " + std::to_string(b) : std::string()),
                            pageLength / blocks);
    };
    // Only the legacy family splits text pages into blocks; the other family sends each text page
    // as one.
    pages("text page ", pageNumber(h, 2), pageNumber(h, 4), legacy_ ? g.textBlocks : 1, g.textPageLength);
    // Legacy graphic blocks come from the page length, and the other family's from the cell count.
    pages("graphic page ", pageNumber(h, 6), pageNumber(h, 8), g.graphicBlocks,
          legacy_ ? g.graphicLength : g.graphicCells);
    // Time settings and the schedule travel only when the header's flag says so.
    if (h[0] != wire::kTimeSettingsFollow) return;
    expectBlock(transmit, "time settings", legacy_ ? kLegacyTimeRecordLength : kTimeSettingsLength);
    // Outside the legacy family the schedule always follows the time settings. The legacy family
    // sends it only when the entry's schedule flag is 1.
    if (!legacy_)
        expectSchedule(transmit, kScheduleRecordLength);
    else if (g.scheduleFlag == 1)
        expectSchedule(transmit, kLegacyScheduleEntryLength);
}

void WireDecoder::expectCommand(uint8_t letter)
{
    // Only legacy commands carry data after the letter; the other family's commands end with it.
    if (!legacy_) return;
    if (letter == 'B') {
        // Brightness is two levels and their sum modulo 256, then a reply: levels 100 and 200
        // carry the sum 2C.
        expect(Side::Program, 3, [](const Bytes& b, bool complete) {
            if (!complete) return "brightness levels: " + std::to_string(b.size()) + " of 3 bytes";
            return "brightness levels " + std::to_string(b[0]) + " and " + std::to_string(b[1]) + ", sum " +
                   hexByte(b[2]) + ((b[0] + b[1]) % 256 == b[2] ? " (right)" : " (wrong)");
        });
        expect(Side::Display, 1, reply);
    }
    // Enabling scheduling in the legacy family sends the schedule entries in transmit order.
    if (letter == 'C') expectSchedule(true, kLegacyScheduleEntryLength);
}

WireLog::WireLog(FILE* file, std::function<SimulatedGeometry()> geometry, std::function<std::string()> stamp)
    : file_(file), decoder_(std::move(geometry)), stamp_(std::move(stamp))
{
}

WireLog::~WireLog()
{
    // Frames still open are written under one stamp, then the file is flushed. The destructor
    // leaves the file open.
    const std::string stamp = stamp_();
    for (const std::string& frame : decoder_.finish()) line(stamp, "= " + frame);
    std::fflush(file_);
}

void WireLog::line(const std::string& stamp, const std::string& text)
{
    std::fprintf(file_, "%s %s\n", stamp.c_str(), text.c_str());
}

void WireLog::note(const std::string& text)
{
    // Notes start with "#" and decoded frames with "=", while raw lines start with out, in or
    // line, so the kinds can be told apart.
    line(stamp_(), "# " + text);
    std::fflush(file_);
}

void WireLog::record(const LineEvent& event)
{
    // One stamp serves the raw line and every frame it completes.
    const std::string stamp = stamp_();
    switch (event.kind) {
    case LineEvent::Kind::Sent: line(stamp, "out " + hexByte(event.byte)); break;
    // Two spaces after "in" line it up with "out".
    case LineEvent::Kind::Received: line(stamp, "in  " + hexByte(event.byte)); break;
    case LineEvent::Kind::Speed: line(stamp, "line " + std::to_string(event.baud) + " baud"); break;
    case LineEvent::Kind::ReceivedDropped: line(stamp, "line received bytes discarded"); break;
    case LineEvent::Kind::UnsentDropped: line(stamp, "line unsent bytes discarded"); break;
    }
    const std::vector<std::string> frames = decoder_.take(event);
    for (const std::string& frame : frames) line(stamp, "= " + frame);
    // Flushed at the end of each frame, not after each byte: a program that
    // is killed loses at most the bytes of its last frame.
    if (!frames.empty() || (event.kind != LineEvent::Kind::Sent && event.kind != LineEvent::Kind::Received))
        std::fflush(file_);
}

std::string WireLog::localTimeStamp()
{
    timeval now{};
    // Seconds go through strftime in local time, and the microseconds are appended, zero-padded to
    // six digits.
    gettimeofday(&now, nullptr);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char text[40];
    size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // The date and time take 19 characters, so the 40-byte buffer has room for the fraction.
    std::snprintf(text + length, sizeof text - length, ".%06ld", static_cast<long>(now.tv_usec));
    return text;
}
