#pragma once
// verify's comparison: the pages of a range as the folder's file holds them
// (and a transmit sends them) against the pages a receive wrote.

#include "varo/core/failed_blocks.h"

#include <string>
#include <vector>

struct PageRange {
    FailedBlock::Item item;  // TextPage or GraphicPage
    int first = 0, last = 0;
    int length = 0;  // bytes of a page in the files
};

// The pages of the range whose bytes differ, page p being length bytes from
// (p - 1) x length, blanks where a file holds none (as a transmit reads them),
// and the pages of the range in notWhole (those the receive did not get whole).
std::vector<FailedBlock> differingPages(const PageRange& range, const std::string& sentPath,
                                        const std::string& receivedPath, const std::vector<FailedBlock>& notWhole);
