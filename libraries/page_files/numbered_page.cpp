/*
 * Checks alignment names and page numbers for the description readers; each check gives "" or a
 * message that names what is wrong.
 */
#include "page_files/numbered_page.h"

std::string alignmentsOf(const std::vector<std::string>& names, std::vector<RowAlignment>& alignments)
{
    alignments.clear();
    for (const std::string& name : names) {
        const std::optional<RowAlignment> alignment = alignmentNamed(name);
        // The first unknown name stops the check; alignments keeps the names before it.
        if (!alignment) return "alignment '" + name + "': there are left, centre and right";
        alignments.push_back(*alignment);
    }
    return "";
}

std::string checkPageNumber(long long page, int pageLimit)
{
    // With a limit of 400, pages 1 to 400 pass, and 0 or 401 are refused.
    if (page >= 1 && page <= pageLimit) return "";
    return "page " + std::to_string(page) + ": pages are numbered from 1 to " + std::to_string(pageLimit) +
           " (Config.ini's [DisplaySettings] TextPag)";
}
