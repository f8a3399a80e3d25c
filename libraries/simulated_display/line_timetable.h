#pragma once
// One direction of a serial line at a given speed, on a clock of nanoseconds.
// Bytes handed to an idle line start a run; byte k of a run (from 0) has gone
// over at the run's start + (k + 1) byte times of 10 bits, computed from the
// start each time, so that no rounding adds up. Bytes handed to a line still
// busy join its run. Whoever takes the bytes late gets every byte that is due
// at once: the timetable never moves because its reader woke late.

#include <cstdint>
#include <deque>
#include <vector>

struct TimedByte {
    uint8_t value;
    int64_t due;  // when its last bit has gone over the line, in ns
};

class LineTimetable {
public:
    explicit LineTimetable(int baud);  // 0: no line speed, every byte is due when handed over

    // Hands bytes to the line at time at (ns).
    void hand(int64_t at, const std::vector<uint8_t>& bytes);
    // Takes the bytes that have gone over by now, oldest first.
    std::vector<TimedByte> takeDue(int64_t now);
    bool empty() const { return waiting_.empty(); }
    // When the next byte has gone over; only when not empty.
    int64_t nextDue() const { return waiting_.front().due; }

private:
    int baud_;
    int64_t runStart_ = 0;
    int64_t runBytes_ = 0;
    int64_t lineFree_ = 0;  // when the last byte handed over has gone over
    std::deque<TimedByte> waiting_;
};
