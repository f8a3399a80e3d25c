// The Graphics window opening a graphic page file of 9999 pages of 192 x 32
// (goal: under 300 ms): the file read, the window built and shown, and its
// page list's first paint done, with thumbnails drawn only for the pages in
// sight. Medians of repeated runs, with min and max. Run offscreen
// (QT_QPA_PLATFORM=offscreen).

#include "graphics/graphic_page_file.h"
#include "graphics_window.h"

#include <QApplication>
#include <QListView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr int kPages = 9999;

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: graphics_window_open DIR (the page file goes to DIR/pages.rdr)\n");
        return 64;
    }
    const GraphicGeometry geometry{32, 32};  // 192 x 32
    const std::string path = std::string(argv[1]) + "/pages.rdr";
    std::string bytes(static_cast<size_t>(kPages) * pageBytes(geometry), '\0');
    std::mt19937 random(7);
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    if (!writeGraphicPageFile(path, bytes).empty()) {
        std::fprintf(stderr, "graphics_window_open: cannot write %s\n", path.c_str());
        return 1;
    }

    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto started = std::chrono::steady_clock::now();
        GraphicsWindow* window = GraphicsWindow::open(path, geometry, nullptr);
        if (!window) return 1;
        PaintCounter counter;
        QWidget* thumbnails = window->findChild<QListView*>("pageList")->viewport();
        thumbnails->installEventFilter(&counter);
        window->show();
        while (counter.paints == 0) QApplication::processEvents();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        thumbnails->removeEventFilter(&counter);
        window->close();
        QApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    std::printf("Graphics window opened and shown (ms), min / median / max of %d openings\t9999 pages of 192 x 32 (goal "
                "300)\t%.2f / %.2f / %.2f\n",
                kRuns, times.front(), times[times.size() / 2], times.back());
    return 0;
}
