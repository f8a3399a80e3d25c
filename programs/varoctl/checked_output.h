#pragma once
// Output whose every write and close is checked: a stdio stream that writes
// through a descriptor and keeps the system's reason for the first failure,
// so that a full disk or a closed pipe is told, in words, when the stream is
// closed, however many writes and flushes came between.

#include <cstdio>
#include <string>

class CheckedOutput {
public:
    // Writes through descriptor, which close() closes.
    explicit CheckedOutput(int descriptor);
    ~CheckedOutput();
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    FILE* stream() const { return stream_; }
    // Flushes and closes: "" when everything written reached the descriptor,
    // else the reason for the first failure ("No space left on device").
    std::string close();

private:
    int descriptor_;
    int firstError_ = 0;  // errno of the first failed write or close
    FILE* stream_ = nullptr;

    friend struct CheckedOutputCalls;
};

// Standard output through a CheckedOutput for the life of the object (stdout
// is the checked stream meanwhile).
class CheckedStandardOutput {
public:
    CheckedStandardOutput();
    ~CheckedStandardOutput();
    CheckedStandardOutput(const CheckedStandardOutput&) = delete;
    CheckedStandardOutput& operator=(const CheckedStandardOutput&) = delete;

    // Closes standard output: status when all went out, else the worse of
    // status and 74 after "varoctl: standard output: REASON" on standard error.
    int closed(int status);

private:
    FILE* original_;
    CheckedOutput output_;
};
