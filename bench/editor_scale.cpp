// Editor scale: lumo's core on a text page file of 9999 pages (16 x 4,
// monochrome). "Erase Page" 1, "Insert Page" 1 (the file replaced by a copy,
// written to the disk right after, unwaited for), copyBlock and the block erasure ("Delete Block") of 1000
// pages (written in place), goal under 5 ms each, "Make text file" (goal:
// under 50 ms) and redrawPages (goal: under 5 ms); each min / median / max of
// repeated runs, as the line TABLE<TAB>ROW<TAB>VALUE of the bench scripts. The
// files go into the folder given, which the script makes for each run.

#include "lumo/core/editor_core.h"
#include "lumo/core/page_operations.h"
#include "platform/virtual_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 15;

// Confirms the warning, as a user making a new file would.
class AnsweringDialogs : public EditorDialogs {
public:
    std::string openFileName(const OpenFileRequest&) override { return ""; }
    void titledMessageBox(const std::string&, const std::string&) override {}
    bool okCancelWarning(const std::string&, const std::string&) override { return true; }
};

void measure(const char* what, double goalMs, const std::function<void()>& prepare,
             const std::function<void()>& operation)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        auto started = std::chrono::steady_clock::now();
        operation();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("Editor scale, 9999 pages (ms), min / median / max of %d runs\t%s (goal %.0f)\t%.2f / %.2f / %.2f\n",
                kRuns, what, goalMs, times.front(), times[times.size() / 2], times.back());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: editor_scale DIR (an empty folder of this run's own)\n");
        return 64;
    }
    const std::filesystem::path folder = argv[1];
    std::string textPath = (folder / "pages.txf").string();
    std::ofstream(folder / "config.ini", std::ios::binary)
        << "[DisplaySettings]\r\nColour=0\r\nTextPag=9999\r\nLanguage=2\r\n[DisplaySize]\r\nX=96\r\nY=32\r\n"
        << "[Path]\r\nTextPath=" << textPath << "\r\n";
    std::string pages(9999 * 80, 'A');
    auto writePages = [&] { std::ofstream(textPath, std::ios::binary | std::ios::trunc) << pages; };
    writePages();

    VirtualHost host;
    AnsweringDialogs dialogs;
    EditorCore core(host, dialogs);
    startEditor(core, folder.string());
    core.canvas.resetLayout(4);
    auto answerPage = [&] { host.inputAnswers.push_back(std::string("1")); };

    measure("Erase Page 1", 5, answerPage, [&] { erasePage(core); });
    measure("Insert Page 1", 5, answerPage, [&] { insertPage(core); });
    measure("copyBlock of 1000 pages", 5, [] {}, [&] { copyBlock(core, 1, 1000, 5000); });
    measure("Delete Block of 1000 pages", 5, [] {}, [&] { eraseBlock(core, 2000, 2999); });
    std::string newFile = (folder / "new.txf").string();
    measure("Make text file", 50, [&] { host.inputAnswers.push_back(newFile); }, [&] { makeTextFile(core); });
    core.settings.textPath = textPath;
    writePages();
    measure("redrawPages", 5, [] {}, [&] { core.canvas.redrawPages(); });
    return 0;
}
