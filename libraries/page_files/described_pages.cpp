/*
 * Composes every description for the sign's display and puts the records each composition yields
 * on that description's page and the pages after it. Only when every page is accepted does
 * writeDescribedPages write them into the text page file, along with the bytes it read from that
 * file. The first refusal ends the work and nothing is written.
 */
#include "page_files/described_pages.h"

#include "page_files/page_file.h"

std::string composeDescribedPages(const SignDisplay& sign, const std::vector<NumberedPage>& pages,
                                  std::map<int, std::string>& records)
{
    // Cleared first, so no record from an earlier call remains; after a refusal the map holds only
    // the pages accepted before it.
    records.clear();
    for (const NumberedPage& described : pages) {
        const Composition composition = composePages(described.description, sign.display);
        const std::string where = "page " + std::to_string(described.page) + ": ";
        if (!composition.problem.empty()) return where + composition.problem;
        // Three records for page 5 fill pages 5, 6 and 7: last is 5 + 3 - 1 = 7, checked against
        // the limit before any of them is stored.
        const int last = described.page + static_cast<int>(composition.records.size()) - 1;
        if (last > sign.pageLimit)
            return where + "the rows flow on to page " + std::to_string(last) + ", past the last page " +
                   std::to_string(sign.pageLimit);
        for (size_t i = 0; i < composition.records.size(); ++i) {
            const int page = described.page + static_cast<int>(i);
            // emplace refuses a page already taken, by another description or by the flow of an
            // earlier one, and the record stored first stays.
            if (!records.emplace(page, composition.records[i]).second)
                return "page " + std::to_string(page) + " is described twice";
        }
    }
    return "";
}

std::string writeDescribedPages(const std::string& file, const SignDisplay& sign,
                                const std::vector<NumberedPage>& pages)
{
    std::string bytes;
    bool missing = false;
    // The file is read before anything is composed, so a file that cannot be read stops the work
    // before composing starts.
    std::string problem = readPageFile(file, sign.display.geometry, true, bytes, missing);
    if (!problem.empty()) return problem;
    std::map<int, std::string> records;
    problem = composeDescribedPages(sign, pages, records);
    if (!problem.empty()) return problem;
    return writePages(file, sign.display.geometry, bytes, records);
}
