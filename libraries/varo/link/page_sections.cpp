/*
 * Wraps the page files of one session section so that a file error becomes counted block failures
 * instead of stopping the transfer. SectionFile and ReceivedPages each keep their first error.
 * After it, no further file operation is tried, and every later page is reported and counted
 * through countFailure and noteFileFailure. ReceivedPages writes into a FileReplacement and
 * commits it in its destructor, so its lifetime must cover exactly the section's loop.
 * printSummary closes a session with the display number, the error count and the failed blocks.
 */
#include "varo/link/page_sections.h"

#include "varo/link/link_primitives.h"
#include "varo/link/session_io.h"

#include <cerrno>

namespace {

// The row below the panel origin where a file error is printed.
constexpr int kFileErrorRow = 7;

// A page that could not be read or written is a failure of the session, so
// that no page is lost without a word.
void printFileError(VaroCore& core, const char* what, int error)
{
    printRelative(core, std::string("Cannot use the ") + what + " (file error" + numberWithSign(error) + ")", 0,
                  kFileErrorRow);
}

void reportFileError(VaroCore& core, const char* what, int error, const FailedBlock& page)
{
    printFileError(core, what, error);
    countFailure(core, page);
}

// The system's reason (errno, cleared before the operation) for a file
// operation that gave error; 0 after one that did not.
int systemErrorOf(int error)
{
    // EIO stands in when the call failed without setting errno, so a failure is never recorded
    // with reason 0.
    if (error == 0) return 0;
    return errno != 0 ? errno : EIO;
}

}  // namespace

SectionFile::SectionFile(const std::string& filePath, const char* name) : path(filePath), what(name)
{
    // errno is cleared right before the call, so the value read afterwards belongs to this open
    // and not to an earlier call.
    errno = 0;
    error = file.open(path);
    systemError = systemErrorOf(error);
}

std::string readPageForSending(VaroCore& core, SectionFile& section, int64_t offset, int length,
                               const FailedBlock& page)
{
    std::string bytes;
    // After the first error the file is not read again; the page is sent as blanks but is still
    // reported and counted.
    if (section.error == 0) {
        errno = 0;
        section.error = section.file.readAt(offset, static_cast<size_t>(length), bytes);
        section.systemError = systemErrorOf(section.error);
    }
    if (section.error != 0) {
        reportFileError(core, section.what, section.error, page);
        noteFileFailure(core, "read", section.path, section.systemError);
    }
    // The result is padded to length, so the block sent always has the page's full size.
    bytes.resize(static_cast<size_t>(length), ' ');
    return bytes;
}

ReceivedPages::ReceivedPages(VaroCore& core, const std::string& path, const char* name)
    : core_(core), path_(path), what_(name)
{
    errno = 0;
    error_ = replacement_.begin(path, true);
    systemError_ = systemErrorOf(error_);
}

void ReceivedPages::write(int64_t offset, const std::string& bytes, const FailedBlock& page)
{
    if (error_ == 0) {
        errno = 0;
        error_ = replacement_.file().writeAt(offset, bytes);
        systemError_ = systemErrorOf(error_);
    }
    if (error_ != 0) {
        reportFileError(core_, what_, error_, page);
        noteFileFailure(core_, "write", path_, systemError_);
    } else {
        // Only pages that reached the copy are listed, so a failed commit counts exactly those.
        written_.push_back(page);
    }
}

ReceivedPages::~ReceivedPages()
{
    // With no page written, nothing is committed and the file stays as it was.
    if (written_.empty()) return;
    errno = 0;
    int error = replacement_.commit();
    if (error == 0) return;
    noteFileFailure(core_, "write", path_, systemErrorOf(error));
    printFileError(core_, what_, error);
    // Pages already answered as accepted are counted as failures here, because they never reached
    // the file.
    for (const FailedBlock& page : written_) countFailure(core_, page);
}

void printSummary(VaroCore& core, int16_t remoteNumber)
{
    // Example: display 3 with no errors prints "DISPLAY  3   0 Error(s) ".
    printRelative(
        core, "DISPLAY " + numberWithSign(remoteNumber) + "  " + numberWithSign(core.session.errorCount) + " Error(s) ",
        26, 0);
    printFailedBlocks(core);
}
