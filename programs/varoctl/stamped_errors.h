#pragma once
// --timestamps: every line on standard error begins with the local time to the
// microsecond, as the lines of the session log do ("2026-12-17 11:50:03.123456
// varoctl: tx text page 3 OK ..."), whoever writes it.

#include <cstdio>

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
