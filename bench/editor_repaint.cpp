// lumo's page canvas painted as the window paints it (QWidget::repaint, on the
// platform Qt is told to use: offscreen), in the editor window on a text page
// file of 9999 pages (16 x 4, monochrome), the pages as characters and as the
// LED preview (goal: under 5 ms each); min / median / max of repeated paints,
// as the line TABLE<TAB>ROW<TAB>VALUE of the bench scripts.

#include "lumo/core/editor_core.h"
#include "editor_window.h"
#include "page_canvas_widget.h"
#include "platform/virtual_host.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

constexpr int kRuns = 51;

// No box opens: the paints are measured, not the start-up's messages.
class NoDialogs : public EditorDialogs {
public:
    std::string openFileName(const OpenFileRequest&) override { return ""; }
    void titledMessageBox(const std::string&, const std::string&) override {}
    bool okCancelWarning(const std::string&, const std::string&) override { return false; }
};

void measure(const char* what, PageCanvasWidget& canvas)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto started = std::chrono::steady_clock::now();
        canvas.repaint();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("Editor canvas repaint (ms), min / median / max of %d paints\t%s, %d x %d px (goal 5)\t%.2f / %.2f / "
                "%.2f\n",
                kRuns, what, canvas.width(), canvas.height(), times.front(), times[times.size() / 2], times.back());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: editor_repaint DIR (an empty folder of this run's own)\n");
        return 64;
    }
    const std::filesystem::path folder = argv[1];
    const std::string textPath = (folder / "pages.txf").string();
    std::ofstream(folder / "config.ini", std::ios::binary)
        << "[DisplaySettings]\r\nColour=0\r\nTextPag=9999\r\nLanguage=2\r\n[DisplaySize]\r\nX=96\r\nY=32\r\n"
        << "[Path]\r\nTextPath=" << textPath << "\r\n";
    // Every character cell lit in some way: letters, digits and signs.
    std::string pages(9999 * 80, ' ');
    std::mt19937 random(7);
    for (char& c : pages) c = static_cast<char>(33 + random() % 94);
    std::ofstream(textPath, std::ios::binary) << pages;

    VirtualHost host;
    NoDialogs dialogs;
    EditorCore core(host, dialogs);
    startEditor(core, folder.string());
    EditorWindow window(core);
    window.show();
    QApplication::processEvents();
    PageCanvasWidget& canvas = *window.canvas();
    measure("characters", canvas);
    canvas.setLedPreview(true);
    measure("LED preview", canvas);
    window.close();
    return 0;
}
