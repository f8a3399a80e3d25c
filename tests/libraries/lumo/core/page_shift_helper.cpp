// Helper of tests/e2e/page_shift_kill.sh: lumo's "Erase Page" run again and
// again on a file of numbered pages until the script kills it, and the check
// that the file is what some number of whole erasures make of it.
//
//   page_shift_helper make FOLDER N    config.ini and N numbered pages (16 x 2)
//   page_shift_helper erase FOLDER     "Erase Page" 1, again and again
//   page_shift_helper check FOLDER N   exit 0 when page k holds number k + j for
//                                      one j (blank beyond N), else 1

#include "lumo/core/editor_core.h"
#include "lumo/core/page_operations.h"
#include "lumo/core/text_page_file.h"
#include "platform/virtual_host.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int kRecordLength = 16 * 2 + 16;

class NoDialogs : public EditorDialogs {
public:
    std::string openFileName(const OpenFileRequest&) override { return ""; }
    void titledMessageBox(const std::string&, const std::string&) override {}
    bool okCancelWarning(const std::string&, const std::string&) override { return false; }
};

std::string pageOf(int number)
{
    std::string record = std::to_string(number);
    record.resize(kRecordLength, ' ');
    return record;
}

int make(const std::string& folder, int pages)
{
    std::ofstream(folder + "/config.ini", std::ios::binary)
        << "[DisplaySettings]\r\nColour=0\r\nTextPag=" << pages << "\r\n[DisplaySize]\r\nX=96\r\nY=16\r\n"
        << "[Path]\r\nTextPath=" << folder << "/pages.txf\r\n";
    std::ofstream file(folder + "/pages.txf", std::ios::binary);
    for (int page = 1; page <= pages; ++page) file << pageOf(page);
    return 0;
}

int erase(const std::string& folder)
{
    VirtualHost host;
    NoDialogs dialogs;
    EditorCore core(host, dialogs);
    startEditor(core, folder);
    host.messages.clear();  // the lists this folder has none of
    for (;;) {
        host.inputAnswers.push_back(std::string("1"));
        erasePage(core);
        if (!host.messages.empty()) {
            std::fprintf(stderr, "%s\n", host.messages.front().c_str());
            return 1;
        }
    }
}

int check(const std::string& folder, int pages)
{
    std::ifstream in(folder + "/pages.txf", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != static_cast<size_t>(pages) * kRecordLength) {
        std::fprintf(stderr, "the file has %zu bytes\n", bytes.size());
        return 1;
    }
    const int shift = std::atoi(bytes.substr(0, kRecordLength).c_str()) - 1;
    for (int page = 1; page <= pages; ++page) {
        std::string expected = page + shift <= pages && shift >= 0 ? pageOf(page + shift) : std::string(kRecordLength, ' ');
        if (bytes.compare(static_cast<size_t>(page - 1) * kRecordLength, kRecordLength, expected) != 0) {
            std::fprintf(stderr, "page %d does not follow page 1 (%d erasures)\n", page, shift);
            return 1;
        }
    }
    std::printf("%d erasures\n", shift);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode == "make" && argc == 4) return make(argv[2], std::atoi(argv[3]));
    if (mode == "erase" && argc == 3) return erase(argv[2]);
    if (mode == "check" && argc == 4) return check(argv[2], std::atoi(argv[3]));
    std::fputs("usage: page_shift_helper make FOLDER N | erase FOLDER | check FOLDER N\n", stderr);
    return 64;
}
