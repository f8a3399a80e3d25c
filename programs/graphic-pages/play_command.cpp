/*
 * Plays the sign's pages into PNG frames. playFrames reads the sign content once and builds a
 * PagePlayer. For each frame time, it asks the player which page shows and what the LEDs look
 * like, then saves the picture through writeFrame. writeFrame encodes the PNG in memory first, so
 * only the file write can fail, and a partial file is removed.
 */
#include "play_command.h"

#include "page_commands.h"
#include "graphics/led_picture.h"
#include "player/page_player.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <set>

namespace {

// Writes the picture as a PNG file, every write and the close checked; a file
// that could not be written whole is removed. "" or why it failed.
QString writeFrame(const QString& name, const QImage& picture)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    const QByteArray& bytes = png.data();
    QFile file(name);
    // Unbuffered: a write cut short is written on until the system says why it stops.
    bool whole = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    // A write of 0 or −1 bytes stops the loop with whole false; a short positive write continues
    // from where it stopped.
    for (qint64 written = 0; whole && written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        whole = step > 0;
        written += step;
    }
    // Close and error check come after the loop, so a failure reported only at close also removes
    // the file.
    if (whole) {
        file.close();
        if (file.error() == QFileDevice::NoError) return "";
    }
    const QString reason = file.errorString();
    file.close();
    QFile::remove(name);
    return name + " cannot be written: " + reason;
}

}  // namespace

int playFrames(const SignSetup& setup, const PlayRequest& request)
{
    const SignContent content = readSignContent(setup);
    for (const std::string& problem : content.problems) std::fprintf(stderr, "graphic-pages: %s\n", problem.c_str());
    if (!QDir().mkpath(request.folder)) {
        std::fprintf(stderr, "graphic-pages: the folder %s cannot be made\n", qPrintable(request.folder));
        return kExitFailed;
    }
    PagePlayer player(content, PlayOrder{request.firstPage, request.followSchedule, request.clock});
    // For example, 10 seconds at 25 frames a second gives 250 frames.
    const int frames = request.seconds * request.framesPerSecond;
    std::set<int> pagesSeen;
    QSize size;
    for (int frame = 0; frame < frames; ++frame) {
        // Integer milliseconds, rounded down. At 25 fps frame 3 is at 120 ms; at 3 fps frame 1 is
        // at 333 ms.
        const int64_t ms = static_cast<int64_t>(frame) * 1000 / request.framesPerSecond;
        const int page = player.pageAt(ms).page;
        // insert(...).second is true only the first time a page shows, so each page's notes are
        // printed once. A page of 0 or less means nothing showing.
        if (page > 0 && pagesSeen.insert(page).second)
            for (const std::string& note : player.program(page).notes)
                std::fprintf(stderr, "graphic-pages: page %d: %s\n", page, note.c_str());
        const QImage picture = ledPicture(player.frameAt(ms), request.pixelsPerLed);
        size = picture.size();
        // Four digits with zero padding: frame 7 is frame-0007.png, and frame 10000 onward simply
        // gets more digits.
        const QString name = request.folder + QString("/frame-%1.png").arg(frame, 4, 10, QChar('0'));
        const QString problem = writeFrame(name, picture);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "graphic-pages: %s\n", qPrintable(problem));
            return kExitFailed;
        }
    }
    if (pagesSeen.empty()) std::fprintf(stderr, "graphic-pages: no page to play: the sign stays dark\n");
    std::printf("%d frames of %d x %d pixels in %s\n", frames, size.width(), size.height(), qPrintable(request.folder));
    return kExitDone;
}
