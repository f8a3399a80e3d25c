// The player's frames on a 192 x 32 sign (32 characters, 4 rows): for pages
// of each kind of effect, the time of one frame as dots and as the LED
// picture a window shows (6 pixels a LED), in wall time and in CPU time.
// Goal: under 2 ms a frame. Each run
// renders 250 frames (10 s at 25 frames a second) and gives the mean; the
// figures are the median, min and max of 21 runs.

#include "graphics/dot_text.h"
#include "graphics/led_picture.h"
#include "graphics/page_image.h"
#include "player/page_player.h"
#include "player/preview_timing.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 21;
constexpr int kFrames = 250;
constexpr int kChars = 32, kRows = 4;

std::string page(const std::string& text, const std::string& command)
{
    std::string record = text;
    record.resize(kChars * kRows, ' ');
    std::string field = command;
    field.resize(16, ' ');
    return record + field;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void print(const std::string& what, const char* kind, std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    std::printf("Playing: %s a frame (ms), min / median / max of %d runs of %d frames (goal 2)\t%s\t%.3f / %.3f / %.3f\n",
                kind, kRuns, kFrames, what.c_str(), times.front(), times[times.size() / 2], times.back());
}

// Milliseconds a frame, of wall time and of the thread's CPU time, as median,
// min and max of the runs (goal: 2 ms).
void measure(const std::string& what, const std::function<void(int64_t)>& frame)
{
    std::vector<double> wall, cpu;
    for (int run = 0; run < kRuns; ++run) {
        const auto started = std::chrono::steady_clock::now();
        const double cpuStarted = threadCpuMs();
        for (int k = 0; k < kFrames; ++k) frame(run * 10'000 + k * kFrameMs);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() /
                       kFrames);
        cpu.push_back((threadCpuMs() - cpuStarted) / kFrames);
    }
    print(what, "wall time", wall);
    print(what, "CPU time", cpu);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    SignContent sign;
    sign.setup.shape = TextPageShape{kChars, kRows, false};
    const GraphicGeometry geometry = graphicGeometry(sign.setup.shape);
    for (int n = 1; n <= 3; ++n) {
        QImage image(pixelWidth(geometry), geometry.pixelRows, QImage::Format_Mono);
        image.setColorTable(pageColourTable());
        image.fill(0);
        drawDotText(image, 20 * n, 8 * (n - 1), U"FRAME " + std::u32string(1, U'0' + n));
        sign.graphicPages += recordOfImage(image, geometry);
    }
    const std::string text = "OPEN EVERY DAY FROM NINE TO SIX, SUNDAYS TOO";
    const std::vector<std::pair<const char*, std::string>> pages = {
        {"scanning in big characters (B)", page(text + ";", "B10:")},
        {"scanning a row (S)", page(text + ";", "S30:")},
        {"flashing lines (F)", page(text, "F22:")},
        {"rotating the bottom line (L)", page(text, "L1:")},
        {"date and time (H1I)", page("", "H1I:")},
        {"the time over the text (T)", page(text, "T50:")},
        {"animation of three graphic pages (p0)", page("", "p00001000311")},
        {"big characters, negative line, temperature", page(text, "J1N41K0C70D:")},
    };
    for (const auto& [what, record] : pages) {
        sign.textPages = record;
        PagePlayer player(sign, PlayOrder{1, false, LocalDateTime{2024, 3, 5, 14, 7, 9, 2}});
        measure(std::string(what) + ", as dots", [&player](int64_t ms) { player.frameAt(ms); });
        measure(std::string(what) + ", as LEDs, 6 px a LED",
                [&player](int64_t ms) { ledPicture(player.frameAt(ms), 6); });
    }
    return 0;
}
