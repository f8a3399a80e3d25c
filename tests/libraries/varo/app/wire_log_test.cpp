/*
 * Tests WireDecoder, which names the frames in a stream of line events fed byte by byte. Also
 * tests WireLog, which writes each event as a stamped line and interleaves the frames the decoder
 * names. decode replays a fixture file through a decoder and collects what it names, to compare
 * with the "= " lines the fixture expects. Geometry reaches the decoder through a callback, so
 * each case sets the page sizes it decodes against.
 */
#include "tests/test_support.h"
#include "varo/app/wire_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A fixture of tests/fixtures/wire_log: what passed the line ("> " written by
// the program, "< " read by it, as hex bytes, XX*N for N bytes XX and "TEXT"
// for the bytes of a text; "clear" the queues discarded, "baud N" a new
// speed, "end" the end of the log) and the frames expected ("= ").
struct Fixture {
    std::vector<std::string> frames;    // decoded
    std::vector<std::string> expected;  // the "= " lines
};

// A token in quotes gives its characters without the quotes, and a hex token gives one byte.
// "XX*N" gives N of that byte; for example "0A*3" gives three bytes 0x0A.
std::vector<uint8_t> bytesOf(std::istringstream& tokens)
{
    std::vector<uint8_t> bytes;
    std::string token;
    while (tokens >> token) {
        if (token.front() == '"') {
            bytes.insert(bytes.end(), token.begin() + 1, token.end() - 1);
            continue;
        }
        // Without a star, substr(0, npos) keeps the whole token as the hex digits and the count is
        // 1.
        const size_t star = token.find('*');
        const int count = star == std::string::npos ? 1 : std::stoi(token.substr(star + 1));
        bytes.insert(bytes.end(), static_cast<size_t>(count),
                     static_cast<uint8_t>(std::stoi(token.substr(0, star), nullptr, 16)));
    }
    return bytes;
}

Fixture decode(const std::string& name, const SimulatedGeometry& geometry)
{
    Fixture fixture;
    // The lambda captures the geometry by value, so the callback does not depend on the caller's
    // argument staying alive.
    WireDecoder decoder([geometry] { return geometry; });
    auto take = [&](const std::vector<std::string>& frames) {
        fixture.frames.insert(fixture.frames.end(), frames.begin(), frames.end());
    };
    std::istringstream lines(fixtureBytes("wire_log/" + name));
    std::string line;
    while (std::getline(lines, line)) {
        // Every line kind keeps its payload after a two-character prefix; a line of one character
        // or none gives no tokens.
        std::istringstream tokens(line.size() > 1 ? line.substr(2) : "");
        if (line.rfind("= ", 0) == 0) fixture.expected.push_back(line.substr(2));
        if (line.rfind("> ", 0) == 0 || line.rfind("< ", 0) == 0)
            for (uint8_t byte : bytesOf(tokens))
                take(decoder.take({line[0] == '>' ? LineEvent::Kind::Sent : LineEvent::Kind::Received, byte}));
        // "clear" discards both queues as two events, received first, then unsent.
        if (line == "clear") {
            take(decoder.take({LineEvent::Kind::ReceivedDropped}));
            take(decoder.take({LineEvent::Kind::UnsentDropped}));
        }
        if (line.rfind("baud ", 0) == 0) take(decoder.take({LineEvent::Kind::Speed, 0, std::stoi(line.substr(5))}));
        // finish names whatever is left of a frame the log ended inside.
        if (line == "end") take(decoder.finish());
    }
    return fixture;
}

TEST(WireDecoder, NamesEveryFrameOfTheFixtures)
{
    struct Case {
        const char* fixture;
        SimulatedGeometry
            geometry;  // text page length, graphic cells, graphic blocks, text blocks, graphic length, schedule
    } cases[] = {
        {"first_family_transmit.txt", {4, 8, 2, 1, 6, 1}},
        {"legacy_not_ready.txt", {4, 8, 2, 2, 6, 0}},
        {"legacy_receive.txt", {4, 8, 2, 2, 6, 0}},
        {"modem_command.txt", {4, 8, 2, 1, 6, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Fixture fixture = decode(c.fixture, c.geometry);
        // At least six expected frames are required, so a fixture that decoded to nothing could
        // not pass by matching an empty list.
        EXPECT_GT(fixture.expected.size(), 5u);
        EXPECT_EQ(fixture.frames, fixture.expected);
    }
}

TEST(WireDecoder, ScheduleRecordsTravelFromTheLastWhenSentAndFromTheFirstWhenReceived)
{
    for (bool transmit : {true, false}) {
        SCOPED_TRACE(transmit ? "transmit" : "receive");
        WireDecoder decoder([] { return SimulatedGeometry{4, 8, 2}; });
        std::vector<std::string> frames;
        auto feed = [&](bool fromProgram, std::vector<uint8_t> bytes) {
            for (uint8_t byte : bytes) {
                auto named = decoder.take({fromProgram ? LineEvent::Kind::Sent : LineEvent::Kind::Received, byte});
                frames.insert(frames.end(), named.begin(), named.end());
            }
        };
        // The opening, address and answers lead up to the time settings and the first schedule
        // record. Only the frame's last byte and which side sends the payloads change with the
        // direction.
        feed(true, std::vector<uint8_t>(128, 'S'));
        feed(true, {'1', '0', '1'});
        feed(false, {'S', '1', 6});
        feed(true, {0, 27});
        feed(false, {'S', '1', 6});
        feed(true, {1, 'E', 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(transmit ? 19 : 18)});
        if (transmit)
            feed(true, {1});
        else
            feed(false, {'S', '1', 6, 1});
        feed(transmit, std::vector<uint8_t>(26, 0));  // time settings and their checksum
        feed(!transmit, {6});
        feed(transmit, std::vector<uint8_t>(14, 0));  // the first schedule record
        feed(!transmit, {6});
        // Each payload's frame is followed by one frame for the acknowledging byte, hence the
        // frames four and two from the end. The same first record is numbered 40 when sent and 1
        // when received.
        ASSERT_GE(frames.size(), 4u);
        EXPECT_EQ(frames[frames.size() - 4], "time settings: 25 bytes, checksum 00 (right)");
        EXPECT_EQ(frames[frames.size() - 2],
                  std::string("schedule record ") + (transmit ? "40" : "1") + ": 13 bytes, checksum 00 (right)");
    }
}

TEST(WireLog, StampsEveryByteSpeedAndDiscardWithTheFramesBetween)
{
    // The file is read back only after the WireLog is destroyed at the end of the inner block. The
    // last frames, the unfinished address and the missing mode answer, appear only then.
    std::FILE* file = std::tmpfile();
    {
        WireLog log(
            file,
            [] {
                return SimulatedGeometry{4, 8, 2};
            },
            [] { return std::string("T"); });
        log.note("varoctl in /signs/shop");
        log.record({LineEvent::Kind::ReceivedDropped});
        // Each byte gets its own "out" line, but the wake run is named as a frame only once the
        // '1' ends it.
        for (int i = 0; i < 128; ++i) log.record({LineEvent::Kind::Sent, 'S'});
        log.record({LineEvent::Kind::Sent, '1'});
        log.record({LineEvent::Kind::Speed, 0, 19200});
        log.record({LineEvent::Kind::Received, 6});
    }
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    const std::string sRun = [] {
        std::string lines;
        for (int i = 0; i < 128; ++i) lines += "T out 53\n";
        return lines;
    }();
    EXPECT_EQ(text,
              "T # varoctl in /signs/shop\n"
              "T line received bytes discarded\n" +
                  sRun +
                  "T out 31\n"
                  "T = wake-up run: 128 bytes S, types 1 to 5\n"
                  "T line 19200 baud\n"
                  "T in  06\n"
                  "T = from the display out of turn: 06\n"
                  "T = address: 31, 1 of 3 bytes\n"
                  "T = no mode answer\n");
}

}  // namespace
