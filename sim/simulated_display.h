#pragma once
// The simulated display of types 1 to 5: the display side of a page session
// (opening, session header, text pages, graphic blocks, time settings and the
// 40 schedule records), fed one byte at a time. It answers at once, through
// send, when the last byte it needs arrives; it knows nothing about clocks.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// The display's geometry, asked for when the data phase of a session starts.
struct SimulatedGeometry {
    int textPageLength;  // paglun: bytes of one text page
    int graphicCells;    // gralun: cells of one graphic page
    int graphicBlocks;   // blocco: blocks of one graphic page
};

// Misbehaviours for tests. Blocks are counted from 1 over the whole data phase of
// a session, whatever they carry (text pages, graphic blocks, time settings,
// schedule records) and in whichever direction they travel; 0 means never.
struct SimulatedFaults {
    bool silent = false;           // never answers, stores nothing
    bool wrongModeAnswer = false;  // answers "S", "1", 7 instead of "S", "1", 6
    int refuseBlock = 0;           // answers 15 to this received block, whatever its checksum
    int stopAfterBlock = 0;        // after answering (or sending) this block, falls silent until the next wake-up
    int corruptSentBlock = 0;      // sends this block with its checksum plus 1
    bool onlyOwnAddress = false;   // answers only its own remote number (otherwise any number)
};

// What the display saw of the last session opened.
struct SimulatedSession {
    bool modemLine = false;    // the modem mark 255 came instead of a speed switch
    int speedByte = -1;        // the speed byte of a speed switch
    int updateFlag = 0;
    int startText = 0, endText = 0, startGraphic = 0, endGraphic = 0;
    int direction = 0;         // 19 the display receives, 18 the display sends
    std::vector<uint8_t> replies;  // the answer to each block, whoever gave it
    bool completed = false;    // every expected block went by
};

class SimulatedDisplay {
public:
    static constexpr int kTimeSettingsLength = 25;
    static constexpr int kScheduleRecords = 40;
    static constexpr int kScheduleRecordLength = 13;
    using ScheduleRecord = std::array<uint8_t, kScheduleRecordLength>;

    explicit SimulatedDisplay(std::function<SimulatedGeometry()> geometry, int remoteNumber = 1);

    void receive(uint8_t byte);        // one byte from the program
    std::function<void(uint8_t)> send; // the display's bytes to the program
    SimulatedFaults faults;

    // Text pages: textPageLength bytes; a page never stored reads as blanks (32).
    std::vector<uint8_t> textPage(int page) const;
    void setTextPage(int page, std::vector<uint8_t> bytes);
    // Graphic pages as graphicCells cells of 0 to 63, or packed 3 bytes per 4
    // cells. A page never stored reads as the cells of blank bytes (32):
    // 8, 2, 0, 32 repeated.
    std::vector<uint8_t> graphicCells(int page) const;
    void setGraphicCells(int page, std::vector<uint8_t> cells);
    std::vector<uint8_t> graphicBytes(int page) const;
    void setGraphicBytes(int page, const std::vector<uint8_t>& bytes);

    std::array<uint8_t, kTimeSettingsLength> timeSettings{};    // all 0 until set
    std::array<ScheduleRecord, kScheduleRecords> schedule;      // record r at r - 1; empty records (all 32) until set
    uint8_t language = 0;                                       // 0 French to 6 Greek

    const SimulatedSession& session() const { return session_; }

private:
    enum class State {
        idle, awake, addressTens, addressUnits, speedByte, switchMark,
        header, direction, languageByte, receivingBlock, waitingReply
    };
    enum class BlockKind { textPage, graphicBlock, timeSettings, scheduleRecord };
    struct Block {
        BlockKind kind;
        int number;  // page number or schedule record number
        int part;    // graphic block index from 0
    };

    // A page as a session of the given geometry sees it.
    std::vector<uint8_t> textPageOf(int page, int length) const;
    std::vector<uint8_t> graphicCellsOf(int page, int count) const;
    void emit(uint8_t byte);
    void answerMode();
    void takeHeaderByte(uint8_t byte);
    void beginDataPhase();
    std::vector<Block> planBlocks() const;
    int blockLength(const Block& block) const;
    std::vector<uint8_t> blockContent(const Block& block) const;
    void store(const Block& block, const std::vector<uint8_t>& data);
    void takeBlockByte(uint8_t byte);
    void sendNextBlock();

    std::function<SimulatedGeometry()> geometryProvider_;
    int remoteNumber_;
    std::map<int, std::vector<uint8_t>> textPages_;
    std::map<int, std::vector<uint8_t>> graphicPages_;  // as cells

    State state_ = State::idle;
    int wakeRun_ = 0;
    int addressTens_ = 0;
    std::vector<uint8_t> header_;
    SimulatedSession session_;
    SimulatedGeometry geometry_{};
    std::vector<Block> plan_;
    size_t blocksDone_ = 0;
    std::vector<uint8_t> block_;
};
