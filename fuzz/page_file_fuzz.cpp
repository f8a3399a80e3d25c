// lumo's text page file as anything at all, of any length: its pages read as
// the canvas reads them, then a page operation chosen by the input. Every page
// reads as a whole record without control bytes, and "Erase Page", "Insert
// Page" and the block copy move exactly the records they should. (A record of
// which the file holds only the first byte reads as blank, yet moves with that
// byte: such files are read, not checked record by record.)

#include "fuzz/fuzz_support.h"
#include "lumo/core/editor_core.h"
#include "lumo/core/page_operations.h"
#include "lumo/core/text_page_file.h"
#include "platform/virtual_host.h"

#include <cstdlib>
#include <vector>

namespace {

class NoDialogs : public EditorDialogs {
public:
    std::string openFileName(const OpenFileRequest&) override { return ""; }
    void titledMessageBox(const std::string&, const std::string&) override {}
    bool okCancelWarning(const std::string&, const std::string&) override { return false; }
};

std::vector<std::string> allPages(EditorCore& core)
{
    const PageGeometry geometry = pageGeometry(core.settings);
    std::vector<std::string> pages(1);  // pages from 1
    for (int16_t page = 1; page <= geometry.maxPages; ++page) {
        std::string record = readPageRecord(core.settings.textPath, geometry, page, core.host);
        if (record.size() != static_cast<size_t>(recordLength(geometry))) std::abort();
        for (unsigned char c : record)
            if (c < 32) std::abort();
        pages.push_back(record);
    }
    return pages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5) return 0;
    VirtualHost host;
    NoDialogs dialogs;
    EditorCore core(host, dialogs);
    core.settings.chars = static_cast<int16_t>(1 + data[0] % 32);
    core.settings.rows = static_cast<int16_t>(1 + data[1] % 16);
    core.settings.colour = data[2] & 1;
    core.settings.maxPages = static_cast<int16_t>(1 + data[3] % 24);
    core.settings.textPath = inputAsFile(data + 5, size - 5, "pages.txf");
    const int16_t maxPages = core.settings.maxPages;
    const int16_t page = static_cast<int16_t>(1 + data[4] % maxPages);
    const std::string blank(static_cast<size_t>(recordLength(pageGeometry(core.settings))), ' ');

    std::vector<std::string> before = allPages(core);
    if ((size - 5) % before[1].size() == 1) return 0;
    host.inputAnswers.push_back(std::to_string(page));
    switch ((data[2] >> 1) % 3) {
    case 0: {
        erasePage(core);
        std::vector<std::string> after = allPages(core);
        for (int16_t k = 1; k <= maxPages; ++k) {
            const std::string& expected = k < page ? before[k] : k < maxPages ? before[k + 1] : blank;
            if (after[k] != expected) std::abort();
        }
        break;
    }
    case 1: {
        insertPage(core);
        std::vector<std::string> after = allPages(core);
        for (int16_t k = 1; k <= maxPages; ++k) {
            const std::string& expected = k < page ? before[k] : k == page ? blank : before[k - 1];
            if (after[k] != expected) std::abort();
        }
        break;
    }
    default: {
        const int16_t destination = static_cast<int16_t>(1 + (data[4] >> 4) % maxPages);
        copyBlock(core, page, page, destination);
        std::vector<std::string> after = allPages(core);
        for (int16_t k = 1; k <= maxPages; ++k) {
            const std::string& expected = k == destination ? before[page] : before[k];
            if (after[k] != expected) std::abort();
        }
        break;
    }
    }
    if (!host.messages.empty()) std::abort();
    return 0;
}
