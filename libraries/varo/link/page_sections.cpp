#include "varo/link/page_sections.h"

#include "varo/link/link_primitives.h"
#include "varo/link/session_io.h"

namespace {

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

}  // namespace

std::string readPageForSending(VaroCore& core, SectionFile& section, int64_t offset, int length,
                               const FailedBlock& page)
{
    std::string bytes;
    if (section.error == 0) section.error = section.file.readAt(offset, static_cast<size_t>(length), bytes);
    if (section.error != 0) reportFileError(core, section.what, section.error, page);
    bytes.resize(static_cast<size_t>(length), ' ');
    return bytes;
}

ReceivedPages::ReceivedPages(VaroCore& core, const std::string& path, const char* name) : core_(core), what_(name)
{
    error_ = replacement_.begin(path, true);
}

void ReceivedPages::write(int64_t offset, const std::string& bytes, const FailedBlock& page)
{
    if (error_ == 0) error_ = replacement_.file().writeAt(offset, bytes);
    if (error_ != 0)
        reportFileError(core_, what_, error_, page);
    else
        written_.push_back(page);
}

ReceivedPages::~ReceivedPages()
{
    if (written_.empty()) return;
    int error = replacement_.commit();
    if (error == 0) return;
    printFileError(core_, what_, error);
    for (const FailedBlock& page : written_) countFailure(core_, page);
}

void printSummary(VaroCore& core, int16_t remoteNumber)
{
    printRelative(
        core, "DISPLAY " + numberWithSign(remoteNumber) + "  " + numberWithSign(core.session.errorCount) + " Error(s) ",
        26, 0);
    printFailedBlocks(core);
}
