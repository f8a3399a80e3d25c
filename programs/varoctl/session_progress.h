#pragma once
// The blocks of an operation as they travel: counted by section against what
// the session is to carry, and told on standard error, a line per block when
// standard error is a file or a pipe, one line updated in place on a terminal,
// or a JSON object a line with --progress=json.

#include "varo/app/session_plan.h"
#include "varo/core/failed_blocks.h"

#include <chrono>
#include <string>
#include <vector>

struct SectionTally {
    FailedBlock::Item item;
    int first = 0, last = 0;  // pages or records of the plan; 0 and 0 for a section it did not hold
    int planned = 0;          // blocks the section is to carry
    int done = 0;             // blocks that travelled and were answered
};

class SessionTally {
public:
    void begin(const std::vector<PlannedSection>& plan);
    void add(const FailedBlock& block);

    const std::vector<SectionTally>& sections() const { return sections_; }
    int planned() const;
    int done() const;

private:
    std::vector<SectionTally> sections_;
};

// "text pages", "graphic pages", "time settings", "schedule", "brightness levels".
const char* sectionName(FailedBlock::Item item);

class ProgressLine {
public:
    // Nothing is told when quiet; terminal: standard error is a terminal.
    ProgressLine(bool quiet, bool terminal) : quiet_(quiet), terminal_(terminal) {}
    // --progress=json: a JSON object a line for each block, the folder's name in each.
    void tellAsJson(const std::string& folder)
    {
        json_ = true;
        folder_ = folder;
    }

    void begin(const std::string& operation);
    // A block has travelled; errors counts the failures of the session so far.
    void block(const FailedBlock& block, bool accepted, const SessionTally& tally, int errors);
    // The seconds left before a modem dials again: the updated line, or a
    // line every ten seconds.
    void redialIn(int seconds);
    // Takes the updated line away again.
    void end();

    // The line of a block: "varoctl: tx text page 3 OK (4 of 52 blocks, 0 errors)".
    static std::string blockLine(const std::string& operation, const FailedBlock& block, bool accepted, int done,
                                 int planned, int errors);
    // The JSON line of a block: {"block":1,"blocks":52,"done":4,"errors":0,"folder":"/srv/shop",
    // "operation":"tx","page":3,"result":"OK","section":"text pages"}; no page or
    // block for what is not counted in them ("record" for the schedule's).
    static std::string jsonLine(const std::string& folder, const std::string& operation, const FailedBlock& block,
                                bool accepted, int done, int planned, int errors);
    // The updated line: "tx graphic pages: page 2 block 1, 56%, 1 error, 0:12 left".
    static std::string terminalLine(const std::string& operation, const FailedBlock& block, int done, int planned,
                                    int errors, double secondsLeft);

private:
    bool quiet_, terminal_;
    bool json_ = false;
    std::string folder_;
    bool shown_ = false;  // an updated line stands on the terminal
    std::string operation_;
    std::chrono::steady_clock::time_point start_;
};
