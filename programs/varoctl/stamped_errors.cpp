#include "stamped_errors.h"

#include "varo/app/wire_log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// All of text on descriptor 2; false when it could not be written.
bool writeAll(const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

// Whether standard error is the journal's stream: systemd names it in
// JOURNAL_STREAM as "DEVICE:INODE".
bool standardErrorIsTheJournal()
{
    const char* stream = std::getenv("JOURNAL_STREAM");
    struct stat status {};
    if (!stream || fstat(STDERR_FILENO, &status) != 0) return false;
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) == stream;
}

}  // namespace

bool stampStandardError(bool asked, bool progressAsJson)
{
    if (asked) return true;
    if (progressAsJson) return false;
    const char* chosen = std::getenv("VARO_TIMESTAMPS");
    if (chosen && *chosen) return std::strcmp(chosen, "0") != 0;
    return !isatty(STDERR_FILENO) && !standardErrorIsTheJournal();
}

StampedStandardError::StampedStandardError() : original_(stderr)
{
    stamped_ = fopencookie(this, "w", {nullptr, &StampedStandardError::write, nullptr, nullptr});
    if (!stamped_) return;
    // Written out when the program next waits (the host flushes the streams
    // then) or ends, not line by line: a block's report then costs the line
    // nothing between the display's answer and the next block.
    std::setvbuf(stamped_, nullptr, _IOFBF, BUFSIZ);
    stderr = stamped_;
}

StampedStandardError::~StampedStandardError()
{
    if (!stamped_) return;
    stderr = original_;
    std::fclose(stamped_);
}

ssize_t StampedStandardError::write(void* cookie, const char* bytes, size_t size)
{
    auto& self = *static_cast<StampedStandardError*>(cookie);
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        if (self.atLineStart_) text += WireLog::localTimeStamp() + " ";
        text += bytes[i];
        self.atLineStart_ = bytes[i] == '\n';
    }
    return writeAll(text) ? static_cast<ssize_t>(size) : -1;
}
