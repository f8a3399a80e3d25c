#pragma once
// A session log: every byte a program writes to or reads from the line, with
// the time and the direction, and between them each frame of the dialogue
// decoded: the wake-up run, the address, the mode answers, the speed switch,
// the session header with its ranges and direction, every block with its
// checksum and its reply, the time settings, the schedule records, the
// command frames, and the modem's commands and answers.

#include "platform/serial/line_tap.h"
#include "simulated_display/simulated_display.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Reads the events of a line in the order the program saw them and names each
// frame once its last byte has passed (or once the other side has moved on
// without it). The display family is told by the wake-up run, the block
// lengths by the geometry, asked for when a session header has passed.
class WireDecoder {
public:
    explicit WireDecoder(std::function<SimulatedGeometry()> geometry);

    // The frames the event completes, named; often none.
    std::vector<std::string> take(const LineEvent& event);
    // The frames still open at the end of the log.
    std::vector<std::string> finish();

    enum class Side { Program, Display };

private:
    // A frame to come: who sends it, its length, its name once it has passed
    // (whole or not), and what follows it when it is whole.
    struct Frame {
        Side side;
        size_t length;
        std::function<std::string(const std::vector<uint8_t>&, bool complete)> name;
        std::function<void(const std::vector<uint8_t>&)> then;
        std::vector<uint8_t> bytes;
    };
    void expect(Side side, int length, std::function<std::string(const std::vector<uint8_t>&, bool)> name,
                std::function<void(const std::vector<uint8_t>&)> then = {});
    void closeFrontFrame(bool complete);
    void takeIdle(Side side, uint8_t byte);
    void closeIdle();
    void closeStray();
    void closeWakeUpRun();
    void afterWakeUp();
    void afterSpeedOrModemMark(uint8_t byte);
    void expectHeader();
    void afterHeader(const std::vector<uint8_t>& header);
    void expectDataPhase(bool transmit);
    void expectCommand(uint8_t letter);
    void expectBlock(bool transmit, const std::string& what, int length);
    void expectSchedule(bool transmit, int length);

    std::function<SimulatedGeometry()> geometry_;
    std::deque<Frame> frames_;
    std::vector<std::string> out_;
    bool legacy_ = false;
    int wakeUpRun_ = 0;
    std::string programText_, displayText_;  // modem commands and answers, bytes outside a session
    std::vector<uint8_t> stray_;             // display bytes where the program was to speak
    std::vector<uint8_t> header_;            // of the session: flag, command and page ranges
};

// Writes a session log to a file: the bytes, the speeds and the discarded
// queues as they pass, each line stamped with the time, and the decoded frames.
class WireLog {
public:
    // stamp gives the time of a line as text; by default the local date and
    // time to the microsecond, "2024-03-05 14:07:09.123456".
    WireLog(FILE* file, std::function<SimulatedGeometry()> geometry,
            std::function<std::string()> stamp = localTimeStamp);
    ~WireLog();
    WireLog(const WireLog&) = delete;
    WireLog& operator=(const WireLog&) = delete;

    void record(const LineEvent& event);
    // A line of the log's own: who writes it, when the run began.
    void note(const std::string& text);

    static std::string localTimeStamp();

private:
    void line(const std::string& stamp, const std::string& text);

    FILE* file_;
    WireDecoder decoder_;
    std::function<std::string()> stamp_;
};
