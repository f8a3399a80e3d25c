#pragma once
// Which pages a schedule selects at a date and time. An entry (rows 1 to 40 of
// the schedule file, 25 characters for a display of 2 rows and 27 otherwise)
// counts when its last character is "*". Its dates select the days from
// Month/Day On to Month/Day Off, both included (across the new year when Off
// comes first); its times select the part of each such day from Time On to
// Time Off (across midnight when Off comes first). A blank field is the widest
// it can be: On month January, On day 1, On time 00:00, Off month December,
// Off day 31, Off time 24:00; Page Start blank is page 1, Page End blank the
// last page. The first entry that holds the moment selects.

#include "platform/host.h"

#include <optional>
#include <string>
#include <vector>

struct ScheduledPages {
    int entry = 0;      // the entry, 1 to 40
    int firstPage = 1;
    int lastPage = 0;   // 0: up to the last page
};

// True when the rows hold an entry that counts.
bool hasActiveEntries(const std::vector<std::string>& rows, int displayRows);

// The pages of the first entry holding the moment; nothing when none does.
std::optional<ScheduledPages> scheduledPages(const std::vector<std::string>& rows, int displayRows,
                                             const LocalDateTime& moment);
