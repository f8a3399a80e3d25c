#include "varo/link/page_sections.h"

#include "varo/link/link_primitives.h"
#include "varo/link/session_io.h"

namespace {

constexpr int kFileErrorRow = 7;

// A page that could not be read or written is a failure of the session, so
// that no page is lost without a word.
void reportFileError(VaroCore& core, const SectionFile& section)
{
    printRelative(core, std::string("Cannot use the ") + section.what + " (file error" + Str(section.error) + ")", 0,
                  kFileErrorRow);
    ++core.session.errorCount;
}

}  // namespace

std::string readPageForSending(VaroCore& core, SectionFile& section, int64_t offset, int length)
{
    std::string page;
    if (section.error == 0) section.error = section.file.readAt(offset, static_cast<size_t>(length), page);
    if (section.error != 0) reportFileError(core, section);
    page.resize(static_cast<size_t>(length), ' ');
    return page;
}

void writeReceivedPage(VaroCore& core, SectionFile& section, int64_t offset, const std::string& bytes)
{
    if (section.error == 0) section.error = section.file.writeAt(offset, bytes);
    if (section.error != 0) reportFileError(core, section);
}

void printSummary(VaroCore& core, int16_t insnum)
{
    printRelative(core, "DISPLAY " + Str(insnum) + "  " + Str(core.session.errorCount) + " Error(s) ", 26, 0);
}
