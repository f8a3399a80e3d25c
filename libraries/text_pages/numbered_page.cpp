/*
 * Helpers for numbered page descriptions: they turn alignment names into values and check a page
 * number against the limit. They also compose each description into records keyed by page number,
 * giving the pages a flowing description fills consecutive numbers.
 */
#include "text_pages/numbered_page.h"

std::string alignmentsOf(const std::vector<std::string>& names, std::vector<RowAlignment>& alignments)
{
    // On failure, alignments holds those parsed before the bad name.
    alignments.clear();
    for (const std::string& name : names) {
        const std::optional<RowAlignment> alignment = alignmentNamed(name);
        if (!alignment) return "alignment '" + name + "': there are left, centre and right";
        alignments.push_back(*alignment);
    }
    return "";
}

std::string checkPageNumber(long long page, int pageLimit)
{
    if (page >= 1 && page <= pageLimit) return "";
    return "page " + std::to_string(page) + ": pages are numbered from 1 to " + std::to_string(pageLimit) +
           " (Config.ini's [DisplaySettings] TextPag)";
}

std::string composeNumberedPages(const std::vector<NumberedPage>& pages, const TextDisplay& display, int pageLimit,
                                 std::map<int, std::string>& records)
{
    for (const NumberedPage& described : pages) {
        const Composition composition = composePages(described.description, display);
        const std::string where = "page " + std::to_string(described.page) + ": ";
        if (!composition.problem.empty()) return where + composition.problem;
        // Page 5 composing into 3 records ends at page 7, and with a limit of 6 it is refused
        // before any of its records is stored.
        const int last = described.page + static_cast<int>(composition.records.size()) - 1;
        if (last > pageLimit)
            return where + "the rows flow on to page " + std::to_string(last) + ", past the last page " +
                   std::to_string(pageLimit);
        for (size_t i = 0; i < composition.records.size(); ++i) {
            const int page = described.page + static_cast<int>(i);
            // emplace does not replace an existing record, and records stored from earlier
            // descriptions stay in the map.
            if (!records.emplace(page, composition.records[i]).second)
                return "page " + std::to_string(page) + " is described twice";
        }
    }
    return "";
}
