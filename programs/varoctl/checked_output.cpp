/*
 * Wraps a descriptor in a stdio stream made by fopencookie. Its write callback loops over ::write
 * until every byte has gone out, and it keeps the errno of the first failure. CheckedOutput::close
 * turns that errno into words after fclose has flushed the stream. CheckedStandardOutput puts such
 * a stream in place of stdout and restores the old one when it closes or is destroyed.
 */
#include "checked_output.h"

#include "command_options.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

struct CheckedOutputCalls {
    static ssize_t write(void* cookie, const char* bytes, size_t size)
    {
        auto& output = *static_cast<CheckedOutput*>(cookie);
        size_t done = 0;
        // A short write is not a failure: the loop resumes from done until all of size has gone
        // out.
        while (done < size) {
            const ssize_t written = ::write(output.descriptor_, bytes + done, size - done);
            // A write interrupted by a signal is retried, not reported.
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                // A write that returns 0 sets no errno, so EIO stands in as its reason; only the
                // first failure is kept.
                if (output.firstError_ == 0) output.firstError_ = written < 0 ? errno : EIO;
                // Returning -1 makes stdio mark the stream in error, and later fprintf calls fail
                // too.
                return -1;
            }
            done += static_cast<size_t>(written);
        }
        return static_cast<ssize_t>(size);
    }

    static int close(void* cookie)
    {
        auto& output = *static_cast<CheckedOutput*>(cookie);
        if (::close(output.descriptor_) == 0) return 0;
        if (output.firstError_ == 0) output.firstError_ = errno;
        return -1;
    }
};

CheckedOutput::CheckedOutput(int descriptor) : descriptor_(descriptor)
{
    // There are no read, seek or cookie-close callbacks besides these two, and stream_ stays null
    // if fopencookie fails.
    stream_ = fopencookie(this, "w", {nullptr, &CheckedOutputCalls::write, nullptr, &CheckedOutputCalls::close});
}

CheckedOutput::~CheckedOutput()
{
    close();
}

std::string CheckedOutput::close()
{
    // fclose flushes the buffer through the write callback first, so a failure during that flush
    // still reaches firstError_.
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    return firstError_ == 0 ? "" : std::strerror(firstError_);
}

CheckedStandardOutput::CheckedStandardOutput() : original_(stdout), output_(STDOUT_FILENO)
{
    if (!output_.stream()) return;
    // Buffered as standard output was: by lines on a terminal.
    std::setvbuf(output_.stream(), nullptr, isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, BUFSIZ);
    // stdout is flushed before the swap so that bytes already buffered come out ahead of the
    // checked stream's.
    std::fflush(stdout);
    stdout = output_.stream();
}

CheckedStandardOutput::~CheckedStandardOutput()
{
    stdout = original_;
}

int CheckedStandardOutput::closed(int status)
{
    const std::string failure = output_.close();
    stdout = original_;
    if (failure.empty()) return status;
    std::fprintf(stderr, "varoctl: standard output: %s\n", failure.c_str());
    // A failure raises the status to at least kExitWriteFailed: status 1 becomes 74, while a worse
    // status is kept as it is.
    return std::max(status, kExitWriteFailed);
}
