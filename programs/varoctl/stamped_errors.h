#pragma once
// Every line on standard error begins with the local time to the microsecond,
// as the lines of the session log do ("2026-12-17 11:50:03.123456 varoctl: tx
// text page 3 OK ..."), whoever writes it: with --timestamps, and by default
// when standard error is a file or a pipe (a script's log) rather than a
// terminal or the journal, which stamps lines itself, and the lines are not
// JSON for a program to read (--progress=json); VARO_TIMESTAMPS=0 turns the
// default off, VARO_TIMESTAMPS=1 on.

#include <cstdio>

// Whether the lines are stamped: asked is --timestamps, progressAsJson
// --progress=json.
bool stampStandardError(bool asked, bool progressAsJson);

class StampedStandardError {
public:
    // Stamps the lines of standard error from now until the object goes.
    StampedStandardError();
    ~StampedStandardError();
    StampedStandardError(const StampedStandardError&) = delete;
    StampedStandardError& operator=(const StampedStandardError&) = delete;

private:
    static ssize_t write(void* cookie, const char* bytes, size_t size);

    FILE* original_;
    FILE* stamped_ = nullptr;
    bool atLineStart_ = true;
};
