#pragma once
// What an operation of varoctl did, and the JSON object of --json that tells it.

#include "varo/core/failed_blocks.h"
#include "varo/link/session_io.h"
#include "session_progress.h"

#include <QJsonObject>

#include <string>
#include <vector>

// The sign an operation worked with.
struct FolderFacts {
    std::string folder;
    std::string port;    // "COM1"
    std::string device;  // what the port reaches
    int displayType = 0;  // the display entry
    std::string model;   // its name, "Mono 2R20C"
    int remote = 0;      // displayNumber
};

struct OperationResult {
    std::string operation;  // "tx", "command 2", "verify"
    SessionOutcome outcome = SessionOutcome::EndedEarly;
    int status = 0;
    int errors = 0;  // the session's error count, as its summary line shows it; verify adds the pages that differ
    std::vector<FailedBlock> failed;
    std::vector<SectionTally> sections;
    double seconds = 0;
    std::vector<std::string> panel;  // the status panel's rows after the operation
    std::string message;             // why it did not start, when varoctl knows
    std::vector<std::string> fileFailures;  // files not read or written, with the reason: exit status 74

    // verify: its transmit and receive, and the pages that differ.
    std::vector<OperationResult> parts;
    bool compared = false;
    std::vector<FailedBlock> differing;
};

// "completed", "completed with errors", "ended early", "cancelled", "line lost".
const char* outcomeName(SessionOutcome outcome);

QJsonObject resultJson(const FolderFacts& facts, const OperationResult& result);

// One operation: its object. A chain: {"operations": [...], "exit_status", "elapsed_seconds"} and the facts.
QJsonObject runJson(const FolderFacts& facts, const std::vector<OperationResult>& results, int status, double seconds);

// Prints the object as one line of JSON on standard output.
void printJson(const QJsonObject& object);
