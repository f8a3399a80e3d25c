/*
 * Computes when each handed byte has crossed a simulated serial line and releases bytes once their
 * time has passed.
 */
#include "simulated_display/line_timetable.h"

namespace {

constexpr int64_t kBitsPerByte = 10;  // start bit, 8 data bits, stop bit
constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

LineTimetable::LineTimetable(int baud) : baud_(baud) {}

void LineTimetable::hand(int64_t at, const std::vector<uint8_t>& bytes)
{
    if (bytes.empty()) return;
    // At or after lineFree_ the line is idle and a new run starts.
    if (at >= lineFree_) {
        runStart_ = at;
        runBytes_ = 0;
    }
    for (uint8_t value : bytes) {
        ++runBytes_;
        // Computed from the run's start in one division: at 9600 baud, byte 3 is due 3·10·1e9/9600
        // = 3,125,000 ns after runStart.
        int64_t due = baud_ > 0 ? runStart_ + runBytes_ * kBitsPerByte * kNanosecondsPerSecond / baud_ : at;
        waiting_.push_back({value, due});
        lineFree_ = due;
    }
}

std::vector<TimedByte> LineTimetable::takeDue(int64_t now)
{
    std::vector<TimedByte> due;
    while (!waiting_.empty() && waiting_.front().due <= now) {
        due.push_back(waiting_.front());
        waiting_.pop_front();
    }
    return due;
}
