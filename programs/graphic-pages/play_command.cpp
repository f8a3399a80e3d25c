#include "play_command.h"

#include "page_commands.h"
#include "graphics/led_picture.h"
#include "player/page_player.h"

#include <QDir>

#include <cstdio>
#include <set>

int playFrames(const SignSetup& setup, const PlayRequest& request)
{
    const SignContent content = readSignContent(setup);
    for (const std::string& problem : content.problems) std::fprintf(stderr, "graphic-pages: %s\n", problem.c_str());
    if (!QDir().mkpath(request.folder)) {
        std::fprintf(stderr, "graphic-pages: the folder %s cannot be made\n", qPrintable(request.folder));
        return kExitFailed;
    }
    PagePlayer player(content, PlayOrder{request.firstPage, request.followSchedule, request.clock});
    const int frames = request.seconds * request.framesPerSecond;
    std::set<int> pagesSeen;
    QSize size;
    for (int frame = 0; frame < frames; ++frame) {
        const int64_t ms = static_cast<int64_t>(frame) * 1000 / request.framesPerSecond;
        const int page = player.pageAt(ms).page;
        if (page > 0 && pagesSeen.insert(page).second)
            for (const std::string& note : player.program(page).notes)
                std::fprintf(stderr, "graphic-pages: page %d: %s\n", page, note.c_str());
        const QImage picture = ledPicture(player.frameAt(ms), request.pixelsPerLed);
        size = picture.size();
        const QString name = request.folder + QString("/frame-%1.png").arg(frame, 4, 10, QChar('0'));
        if (!picture.save(name, "PNG")) {
            std::fprintf(stderr, "graphic-pages: %s cannot be written\n", qPrintable(name));
            return kExitFailed;
        }
    }
    if (pagesSeen.empty()) std::fprintf(stderr, "graphic-pages: no page to play: the sign stays dark\n");
    std::printf("%d frames of %d x %d pixels in %s\n", frames, size.width(), size.height(), qPrintable(request.folder));
    return kExitDone;
}
