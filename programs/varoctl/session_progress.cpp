/*
 * Tallies a session's blocks by section and reports each block's progress on standard error.
 * SessionTally::begin makes one entry per planned section, add counts each finished block into its
 * section, and planned and done sum the entries. ProgressLine::begin must run first to set the
 * operation and start time. block then prints one line per block as JSON, as plain text or as a
 * terminal line that overwrites itself; redialIn reports waits, and end clears a terminal line
 * left on screen.
 */
#include "session_progress.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string errorsText(int errors)
{
    // Singular only for exactly 1: "1 error", but "0 errors".
    return std::to_string(errors) + (errors == 1 ? " error" : " errors");
}

// "page 2 block 1", "record 40", "" for the items of one block.
std::string placeInSection(const FailedBlock& block)
{
    std::string place;
    // A number of 0 means no page or record, and a block of 0 means no block number.
    if (block.number != 0)
        place = (block.item == FailedBlock::Item::ScheduleRecord ? "record " : "page ") + std::to_string(block.number);
    if (block.block != 0) place += " block " + std::to_string(block.block);
    return place;
}

}  // namespace

const char* sectionName(FailedBlock::Item item)
{
    switch (item) {
    case FailedBlock::Item::TextPage: return "text pages";
    case FailedBlock::Item::GraphicPage: return "graphic pages";
    case FailedBlock::Item::TimeSettings: return "time settings";
    case FailedBlock::Item::ScheduleRecord: return "schedule";
    case FailedBlock::Item::BrightnessLevels: return "brightness levels";
    }
    // A value not among the cases gives an empty name.
    return "";
}

void SessionTally::begin(const std::vector<PlannedSection>& plan)
{
    sections_.clear();
    for (const PlannedSection& section : plan)
        sections_.push_back({section.item, section.first, section.last, section.blocks(), 0});
}

void SessionTally::add(const FailedBlock& block)
{
    // The first section with the block's item takes the count. A block of an unplanned item gets a
    // new section with 0 planned and first 0, so done can exceed planned.
    for (SectionTally& section : sections_)
        if (section.item == block.item) {
            ++section.done;
            return;
        }
    sections_.push_back({block.item, 0, 0, 0, 1});
}

int SessionTally::planned() const
{
    int blocks = 0;
    for (const SectionTally& section : sections_) blocks += section.planned;
    return blocks;
}

int SessionTally::done() const
{
    int blocks = 0;
    for (const SectionTally& section : sections_) blocks += section.done;
    return blocks;
}

std::string ProgressLine::blockLine(const std::string& operation, const FailedBlock& block, bool accepted, int done,
                                    int planned, int errors)
{
    return "varoctl: " + operation + " " + failedBlockList({block}) + (accepted ? " OK (" : " ERROR (") +
           std::to_string(done) + " of " + std::to_string(planned) + " blocks, " + errorsText(errors) + ")";
}

std::string ProgressLine::jsonLine(const std::string& folder, const std::string& operation, const FailedBlock& block,
                                   bool accepted, int done, int planned, int errors)
{
    QJsonObject object{{"folder", QString::fromStdString(folder)},
                       {"operation", QString::fromStdString(operation)},
                       {"section", sectionName(block.item)},
                       {"result", accepted ? "OK" : "ERROR"},
                       {"done", done},
                       {"blocks", planned},
                       {"errors", errors}};
    if (block.number != 0) object[block.item == FailedBlock::Item::ScheduleRecord ? "record" : "page"] = block.number;
    if (block.block != 0) object["block"] = block.block;
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

std::string ProgressLine::terminalLine(const std::string& operation, const FailedBlock& block, int done, int planned,
                                       int errors, double secondsLeft)
{
    std::string line = operation + " " + sectionName(block.item);
    const std::string place = placeInSection(block);
    if (!place.empty()) line += ": " + place;
    // The percentage uses integer division and is capped at 100: 7 of 9 gives 77%.
    if (planned > 0) line += ", " + std::to_string(std::min(100, done * 100 / planned)) + "%";
    line += ", " + errorsText(errors);
    if (secondsLeft >= 0) {
        long seconds = std::lround(secondsLeft);
        char left[32];
        // 125.6 s rounds to 126 and shows ", 2:06 left". A negative secondsLeft, before any block
        // is done, leaves this part out.
        std::snprintf(left, sizeof left, ", %ld:%02ld left", seconds / 60, seconds % 60);
        line += left;
    }
    return line;
}

void ProgressLine::begin(const std::string& operation)
{
    operation_ = operation;
    start_ = std::chrono::steady_clock::now();
}

void ProgressLine::block(const FailedBlock& block, bool accepted, const SessionTally& tally, int errors)
{
    if (quiet_) return;
    // planned is raised to at least done, so blocks beyond the plan never show more done than
    // planned.
    const int done = tally.done(), planned = std::max(tally.planned(), done);
    if (json_) {
        std::fprintf(stderr, "%s\n", jsonLine(folder_, operation_, block, accepted, done, planned, errors).c_str());
        // JSON lines are flushed at once so that a reader sees each one as it comes; plain lines
        // are not flushed.
        std::fflush(stderr);
        return;
    }
    if (!terminal_) {
        std::fprintf(stderr, "%s\n", blockLine(operation_, block, accepted, done, planned, errors).c_str());
        return;
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // The estimate scales the elapsed time by the blocks still to do: 30 s for 10 of 40 blocks
    // gives 90 s left. It is -1 before any block is done.
    const double left = done > 0 ? elapsed * (planned - done) / done : -1;
    // A carriage return and the erase-line escape overwrite the previous progress line in place;
    // shown_ tells end that there is a line to clear.
    std::fprintf(stderr, "\r\033[K%s", terminalLine(operation_, block, done, planned, errors, left).c_str());
    std::fflush(stderr);
    shown_ = true;
}

void ProgressLine::redialIn(int seconds)
{
    if (quiet_) return;
    const std::string line = "varoctl: " + operation_ + ": redial in " + std::to_string(seconds) + " s";
    if (!terminal_) {
        // Off a terminal, only counts that are multiples of 10 are printed.
        if (seconds % 10 == 0) std::fprintf(stderr, "%s\n", line.c_str());
        return;
    }
    std::fprintf(stderr, "\r\033[K%s", line.c_str());
    std::fflush(stderr);
    shown_ = true;
}

void ProgressLine::end()
{
    // Does nothing unless a terminal line was drawn, so JSON and non-terminal output get no escape
    // codes.
    if (!shown_) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}
