/*
 * Picks the schedule entry that holds a moment. Each row must have the exact length and the
 * closing "*", and its fields are read by character position, a blank field taking its widest
 * value. Days compare as month * 100 + day and times as minutes of the day, so both checks are
 * integer ranges that may wrap. The first matching entry gives the page range.
 */
#include "player/schedule_choice.h"

#include "platform/number_text.h"

namespace {

// Row 0 is never an entry; rows after 40 are ignored.
constexpr size_t kFirstEntry = 1, kLastEntry = 40;

size_t rowLength(int displayRows)
{
    return displayRows == 2 ? 25 : 27;
}

// The number in the row's characters from position (from 1), or fallback when they are blank.
int field(const std::string& row, size_t position, size_t length, int fallback)
{
    const std::string text = trimBlanks(row.substr(position - 1, length));
    return text.empty() ? fallback : static_cast<int>(leadingNumber(text));
}

// Minutes of the day of "hh:mm" at position, or fallback when blank.
int minutes(const std::string& row, size_t position, int fallback)
{
    if (trimBlanks(row.substr(position - 1, 5)).empty()) return fallback;
    // Hours at position, minutes three characters on, past the colon: "07:30" gives 7 * 60 + 30 =
    // 450.
    return field(row, position, 2, 0) * 60 + field(row, position + 3, 2, 0);
}

// value within [from, to], or around the end when to comes first.
bool within(int value, int from, int to, bool includeTo)
{
    auto upTo = [includeTo](int v, int end) { return includeTo ? v <= end : v < end; };
    if (from <= to) return value >= from && upTo(value, to);
    // A wrapping range holds both ends: from 1201 to 115 holds 1225 (at or after from) and 110 (up
    // to to).
    return value >= from || upTo(value, to);
}

bool active(const std::string& row, int displayRows)
{
    return row.size() == rowLength(displayRows) && row.back() == '*';
}

}  // namespace

bool hasActiveEntries(const std::vector<std::string>& rows, int displayRows)
{
    for (size_t entry = kFirstEntry; entry <= kLastEntry && entry < rows.size(); ++entry)
        if (active(rows[entry], displayRows)) return true;
    return false;
}

std::optional<ScheduledPages> scheduledPages(const std::vector<std::string>& rows, int displayRows,
                                             const LocalDateTime& moment)
{
    const size_t pageDigits = displayRows == 2 ? 3 : 4;
    // March 5 gives 305, and 14:20 gives 860, matching the encodings of the entry's fields.
    const int day = moment.month * 100 + moment.day;
    const int minute = moment.hour * 60 + moment.minute;
    for (size_t entry = kFirstEntry; entry <= kLastEntry && entry < rows.size(); ++entry) {
        const std::string& row = rows[entry];
        if (!active(row, displayRows)) continue;
        const int dayOn = field(row, 1, 2, 1) * 100 + field(row, 3, 2, 1);
        const int dayOff = field(row, 10, 2, 12) * 100 + field(row, 12, 2, 31);
        // A blank Off time is 1440, one past the day's last minute 1439, so with Off excluded the
        // whole day holds.
        const int timeOn = minutes(row, 5, 0), timeOff = minutes(row, 14, 24 * 60);
        // Equal On and Off times would otherwise hold no minute at all; they mean the whole day
        // instead.
        const bool wholeDay = timeOn == timeOff;
        if (!within(day, dayOn, dayOff, true) || !(wholeDay || within(minute, timeOn, timeOff, false))) continue;
        // The page fields start at 19: 3 digits each for a 2-row display (19 to 24, "*" at 25), 4
        // each otherwise (19 to 26, "*" at 27).
        return ScheduledPages{static_cast<int>(entry), field(row, 19, pageDigits, 1),
                              field(row, 19 + pageDigits, pageDigits, 0)};
    }
    return std::nullopt;
}
