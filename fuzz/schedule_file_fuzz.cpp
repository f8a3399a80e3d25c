// A schedule file as anything at all, read by the transfer program in both
// families and by the editor.

#include "fuzz/fuzz_support.h"
#include "lumo/core/schedule_file.h"
#include "platform/virtual_host.h"
#include "varo/legacy/legacy_time_settings.h"
#include "varo/link/schedule_rows.h"
#include "varo/link/time_settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = inputAsFile(data, size, "time.sch");
    std::array<std::string, scheduleLineCount> lines;
    readScheduleLines(path, lines);
    for (const std::string& line : lines) {
        if (scheduleRecord(line).size() != kScheduleRecordLength) std::abort();
        if (scheduleEntryLegacy(line).size() != kLegacyScheduleEntryLength) std::abort();
    }
    VirtualHost host;
    ScheduleRows rows;
    readScheduleFile(path, rows, host);
    return 0;
}
