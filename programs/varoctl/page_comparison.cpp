/*
 * Finds which pages of a range differ between the file a transmit sends and the file a receive
 * wrote. PageReader keeps each file open and hands out fixed-length pages padded with blanks.
 * differingPages walks the range page by page and marks a page when the receive did not get it
 * whole or its bytes differ.
 */
#include "page_comparison.h"

#include "platform/byte_file.h"

#include <algorithm>

namespace {

// Page bytes of a file kept open for reading; a missing file reads as blanks.
class PageReader {
public:
    explicit PageReader(const std::string& path) { open_ = file_.openForReading(path) == 0; }

    std::string page(int number, int length)
    {
        std::string bytes;
        // Page 3 of length 100 starts at byte 200. A short or failed read is padded to length with
        // spaces, so a missing file compares as all blanks.
        if (open_) file_.readAt(static_cast<int64_t>(number - 1) * length, static_cast<size_t>(length), bytes);
        bytes.resize(static_cast<size_t>(length), ' ');
        return bytes;
    }

private:
    ByteFile file_;
    bool open_ = false;
};

}  // namespace

std::vector<FailedBlock> differingPages(const PageRange& range, const std::string& sentPath,
                                        const std::string& receivedPath, const std::vector<FailedBlock>& notWhole)
{
    std::vector<FailedBlock> differing;
    // A range with a first page of 0 or no page length yields no pages.
    if (range.first <= 0 || range.length <= 0) return differing;
    PageReader sent(sentPath), received(receivedPath);
    for (int p = range.first; p <= range.last; ++p) {
        bool failed = std::any_of(notWhole.begin(), notWhole.end(), [&](const FailedBlock& block) {
            return block.item == range.item && block.number == p;
        });
        if (failed || sent.page(p, range.length) != received.page(p, range.length))
            differing.push_back({range.item, static_cast<int16_t>(p)});
    }
    return differing;
}
