#pragma once
// The simulated display: the display side of the page sessions of both families
// (opening, session header, text pages, graphic blocks, time settings and
// schedule) and of the command sessions, fed one byte at a time. It answers at
// once, through send, when the last byte it needs arrives; it knows nothing
// about clocks.
//
// The family of a session is told by its wake-up run: 128 to 255 bytes "S" for
// types 1 to 5, 256 or more for the legacy family. The whole run is counted, up
// to the address lead "1" that ends it; with no gap on the line, 128 "S" then
// 128 more are one run of 256.
//
// A wake-up run starts a new session at any point, also in the middle of one a
// program left (killed, unplugged): the display says nothing that would land in
// the new session's answers. Waiting for a reply to a block it sent, it takes
// only 6 or 15; any other byte ends the session. A block it receives that fails
// its checksum on a wake-up byte, or that is wake-up bytes and nothing else, is
// not answered while more wake-up bytes follow; another byte ends that wait and
// starts the next block, the held one counting as refused.
//
// Storage: text pages and the language byte are one store for both families (a
// text page is the same bytes in both). Graphic pages, time settings and the
// schedule have their own shape in each family and are kept apart: cells,
// 25-byte settings and 13-byte records for types 1 to 5; raw bytes, the 35-byte
// time record and 14-byte entries for the legacy family.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// The display's geometry, asked for when the data phase of a session starts.
struct SimulatedGeometry {
    int textPageLength;  // bytes of one text page
    int graphicCells;    // graphicPageLength of types 1 to 5: cells of one graphic page
    int graphicBlocks;   // blocks of one graphic page
    // The legacy family only.
    int textBlocks = 1;     // blocks of one text page
    int graphicLength = 0;  // graphicPageLength: bytes of one graphic page
    int scheduleFlag = 1;   // 1 when the display keeps a schedule
};

// Misbehaviours for tests. Blocks are counted from 1 over the whole data phase of
// a session, whatever they carry (text blocks, graphic blocks, time settings,
// schedule records, brightness levels) and in whichever direction they travel;
// 0 means never. They apply to both families and to command sessions.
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
    bool legacy = false;       // opened by a wake-up run of 256 or more
    bool modemLine = false;    // the modem mark 255 came instead of a speed switch
    int speedByte = -1;        // the speed byte of a speed switch
    int updateFlag = 0;
    int sessionCommand = 0;    // 69 "E" (page sessions of types 1 to 5, command frames), 67 "C" (legacy page sessions)
    int startText = 0, endText = 0, startGraphic = 0, endGraphic = 0;
    int direction = 0;         // 19 the display receives, 18 the display sends, 3 a command frame
    std::vector<uint8_t> replies;  // the answer to each block, whoever gave it
    bool completed = false;    // every expected block (or the command letter) went by
};

// What a command letter asks of the display, in the display's own family.
enum class SimulatedAction {
    none,               // a letter the family does not know: nothing happens
    clearAllTextPages,  // "P"
    clearPageBlock,     // "D": the text pages of the frame's text range
    enableScheduling,   // "C", legacy: the 40 schedule entries follow
    disableScheduling,  // "K" types 1 to 5, "R" legacy
    setBrightness,      // "B", legacy: smaller level, larger level and their sum follow
};

// The last command session that reached its letter.
struct SimulatedCommand {
    uint8_t letter = 0;  // 0 until a command arrives
    SimulatedAction action = SimulatedAction::none;
    int startText = 0, endText = 0, startGraphic = 0, endGraphic = 0;  // the range of the frame
};

class SimulatedDisplay {
public:
    static constexpr int kTimeSettingsLength = 25;
    static constexpr int kScheduleRecords = 40;
    static constexpr int kScheduleRecordLength = 13;
    static constexpr int kLegacyTimeRecordLength = 35;
    static constexpr int kLegacyScheduleEntryLength = 14;
    using ScheduleRecord = std::array<uint8_t, kScheduleRecordLength>;
    using LegacyScheduleEntry = std::array<uint8_t, kLegacyScheduleEntryLength>;

    explicit SimulatedDisplay(std::function<SimulatedGeometry()> geometry, int remoteNumber = 1);

    void receive(uint8_t byte);        // one byte from the program
    void lineDropped();                // the line went away: back to idle, whatever was going on
    std::function<void(uint8_t)> send; // the display's bytes to the program
    std::function<void()> onSpeedSwitch;  // the speed switch mark 27 has just arrived
    SimulatedFaults faults;

    // Text pages (both families): textPageLength bytes; a page never stored
    // reads as blanks (32).
    std::vector<uint8_t> textPage(int page) const;
    void setTextPage(int page, std::vector<uint8_t> bytes);
    // Graphic pages of types 1 to 5 as graphicCells cells of 0 to 63, or packed
    // 3 bytes per 4 cells. A page never stored reads as the cells of blank bytes
    // (32): 8, 2, 0, 32 repeated.
    std::vector<uint8_t> graphicCells(int page) const;
    void setGraphicCells(int page, std::vector<uint8_t> cells);
    std::vector<uint8_t> graphicBytes(int page) const;
    void setGraphicBytes(int page, const std::vector<uint8_t>& bytes);
    // Graphic pages of the legacy family: graphicLength bytes as they travel; a
    // page never stored reads as blanks (32).
    std::vector<uint8_t> legacyGraphicPage(int page) const;
    void setLegacyGraphicPage(int page, std::vector<uint8_t> bytes);

    // The highest page number stored of each kind, 0 when none.
    int lastTextPage() const;
    int lastGraphicPage() const;
    int lastLegacyGraphicPage() const;

    // Types 1 to 5.
    std::array<uint8_t, kTimeSettingsLength> timeSettings{};    // all 0 until set
    std::array<ScheduleRecord, kScheduleRecords> schedule;      // record r at r - 1; empty records (all 32) until set
    // The legacy family.
    std::array<uint8_t, kLegacyTimeRecordLength> legacyTimeRecord{};      // all 0 until set
    std::array<LegacyScheduleEntry, kScheduleRecords> legacySchedule;     // entry e at e - 1; inactive (all 32) until set
    // Both families: 0 French to 6 Greek; in the legacy family 16 is added for
    // the 12-hour clock.
    uint8_t language = 0;

    // What the command sessions change.
    bool schedulingEnabled = true;
    uint8_t minBrightLevel = 0;
    uint8_t maxBrightLevel = 0;

    const SimulatedSession& session() const { return session_; }
    const SimulatedCommand& lastCommand() const { return lastCommand_; }

private:
    enum class State {
        idle, awake, addressTens, addressUnits, speedByte, switchMark,
        header, direction, languageByte, commandLetter, receivingBlock, waitingReply,
        heldAnswer  // a received block that may be the start of a wake-up run: not answered yet
    };
    // What a block carries: a part of one stored item (a page, a record, ...).
    enum class BlockKind {
        textPage, graphicCells, timeSettings, scheduleRecord,  // types 1 to 5, text pages also legacy
        legacyGraphicPage, legacyTimeRecord, legacyScheduleEntry,
        brightness
    };
    struct Block {
        BlockKind kind;
        int number;  // page, record or entry number
        int offset;  // first byte (or cell) of the item the block carries, from 0
        int length;  // bytes (or cells) the block carries
    };

    // simulated_display.cpp: the wire.
    void sendToProgram(uint8_t byte);
    void answerMode();
    void takeSpeedByte(uint8_t byte);
    void takeHeaderByte(uint8_t byte);
    void takeDirection(uint8_t byte);
    void beginDataPhase();
    void beginBlocks(std::vector<Block> plan);
    std::vector<Block> planBlocks() const;
    void takeBlockByte(uint8_t byte);
    void sendNextBlock();

    // legacy_display.cpp: the blocks of a legacy page session.
    std::vector<Block> planLegacyBlocks() const;

    // display_commands.cpp: the letter of a command frame.
    void takeCommandLetter(uint8_t letter);

    // display_storage.cpp: the items blocks read and write, as the session's
    // geometry sees them.
    std::vector<uint8_t> textPageOf(int page, int length) const;
    std::vector<uint8_t> graphicCellsOf(int page, int count) const;
    std::vector<uint8_t> legacyGraphicPageOf(int page, int length) const;
    std::vector<uint8_t> itemOf(const Block& block) const;
    void putItem(const Block& block, const std::vector<uint8_t>& item);
    std::vector<uint8_t> blockContent(const Block& block) const;
    void store(const Block& block, const std::vector<uint8_t>& data);

    std::function<SimulatedGeometry()> geometryProvider_;
    int remoteNumber_;
    std::map<int, std::vector<uint8_t>> textPages_;
    std::map<int, std::vector<uint8_t>> graphicPages_;        // as cells
    std::map<int, std::vector<uint8_t>> legacyGraphicPages_;  // as bytes

    State state_ = State::idle;
    int wakeRun_ = 0;
    bool legacyRun_ = false;  // the wake-up run before the address lead was a legacy one
    int addressTens_ = 0;
    std::vector<uint8_t> header_;
    SimulatedSession session_;
    SimulatedCommand lastCommand_;
    SimulatedGeometry geometry_{};
    std::vector<Block> plan_;
    size_t blocksDone_ = 0;
    std::vector<uint8_t> block_;
};
