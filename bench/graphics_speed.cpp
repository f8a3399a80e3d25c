// Graphics speed: a 4000 x 3000 photo made into a 192 x 32 graphic page
// (goal: under 100 ms), from memory and from a JPEG file, thresholded and
// dithered; one page drawn as LEDs (goal: under 5 ms), graphic and text.
// Medians of repeated runs, with min and max. The photo is made here and left
// as DIR/photo.jpg (quality 95, as Qt writes it: chroma halved) and as
// DIR/photo.ppm, from which the script makes a full-chroma JPEG, for the
// script to time graphic-pages on them.

#include "graphics/led_picture.h"
#include "graphics/page_image.h"
#include "graphics/picture_file.h"
#include "graphics/picture_to_page.h"
#include "graphics/text_page_dots.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int kRuns = 21;

void measure(const char* what, double goalMs, const std::function<void()>& operation)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto started = std::chrono::steady_clock::now();
        operation();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("Graphics (ms), min / median / max of %d runs\t%s (goal %g)\t%.2f / %.2f / %.2f\n", kRuns, what, goalMs,
                times.front(), times[times.size() / 2], times.back());
}

// A photo-like picture: a sky gradient, a sun, hills and sensor noise.
QImage makePhoto(int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double hill = height * (0.65 + 0.1 * std::sin(x * 6.0 / width));
            const int grain = noise(random);
            if (y > hill)
                line[x] = qRgb(std::clamp(40 + grain, 0, 255), std::clamp(110 + grain + y * 60 / height, 0, 255),
                               std::clamp(30 + grain, 0, 255));
            else
                line[x] = qRgb(std::clamp(90 + y * 120 / height + grain, 0, 255),
                               std::clamp(140 + y * 80 / height + grain, 0, 255), std::clamp(230 + grain, 0, 255));
        }
    }
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 200));
    painter.drawEllipse(QPointF(width * 0.7, height * 0.25), height * 0.12, height * 0.12);
    return photo;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: graphics_speed DIR (the photo goes to DIR/photo.jpg)\n");
        return 64;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString photoPath = folder + "/photo.jpg";
    const GraphicGeometry page{32, 32};  // 192 x 32
    const QImage photo = makePhoto(4000, 3000);
    for (const auto& [path, format] : {std::pair{photoPath, "JPEG"}, std::pair{folder + "/photo.ppm", "PPM"}}) {
        if (!photo.save(path, format, 95)) {
            std::fprintf(stderr, "graphics_speed: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    PictureOptions threshold, dither;
    dither.dither = true;
    std::string record;
    measure("photo 4000x3000 in memory -> 192x32", 100, [&] { record = recordOfPicture(photo, page, threshold); });
    measure("the same, dithered", 100, [&] { record = recordOfPicture(photo, page, dither); });
    measure("photo.jpg 4000x3000 read -> 192x32, dithered", 100, [&] {
        QString problem;
        record = recordOfPicture(readPicture(photoPath, page, problem), page, dither);
    });
    measure("graphic page 192x32 as LEDs, 8 px a LED", 5, [&] { ledPicture(imageOfRecord(record, page), 8); });
    const std::string text = std::string(128, 'A') + std::string(16, ' ');
    measure("text page 32x4, colour, as LEDs, 8 px a LED", 5,
            [&] { ledPicture(textPageDots(text, {32, 4, true}, 2), 8); });
    return 0;
}
