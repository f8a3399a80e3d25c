/*
 * Turns a scene and a time within it into the dots shown at that moment. sceneFrame clamps the
 * offset into the scene, then, by kind, returns the stored picture, darkens the band in the
 * flash's dark half, picks a graphic page by step, draws the clock texts, or moves text or band
 * rows by whole dot columns. Graphic pages are decoded from the content's bytes on every call.
 */
#include "player/scene_frame.h"

#include "graphics/graphic_page_file.h"
#include "graphics/led_colour.h"
#include "player/dot_drawing.h"
#include "player/preview_timing.h"

#include <algorithm>

namespace {

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, '0');
}

QImage graphicPage(const SignContent& content, int page)
{
    const GraphicGeometry geometry = graphicGeometry(content.setup.shape);
    return graphicDots(pageRecord(content.graphicPages, geometry, page), geometry);
}

}  // namespace

std::u32string clockText(ClockText::What what, const QDateTime& now, bool twelveHourClock)
{
    const QDate date = now.date();
    const QTime time = now.time();
    QString text;
    switch (what) {
    case ClockText::What::time: {
        // Hours 0 to 23 become 1 to 12: (0 + 11) % 12 + 1 = 12, (13 + 11) % 12 + 1 = 1, and 12
        // stays 12.
        const int hour = twelveHourClock ? (time.hour() + 11) % 12 + 1 : time.hour();
        text = twoDigits(hour) + ":" + twoDigits(time.minute()) + ":" + twoDigits(time.second());
        break;
    }
    case ClockText::What::dayMonthYear:
        // Only the year's last two digits are kept, padded: 2024 gives "24", 2007 gives "07".
        text = twoDigits(date.day()) + "/" + twoDigits(date.month()) + "/" + twoDigits(date.year() % 100);
        break;
    case ClockText::What::monthDayYear:
        text = twoDigits(date.month()) + "/" + twoDigits(date.day()) + "/" + twoDigits(date.year() % 100);
        break;
    }
    return text.toStdU32String();
}

QImage sceneFrame(const Scene& scene, int64_t offsetMs, const SignContent& content, const QDateTime& now)
{
    // The offset is held within 0 to duration - 1, so a time at or past the end shows the scene's
    // last moment rather than wrapping; a zero duration allows only 0.
    const int64_t offset = std::clamp<int64_t>(offsetMs, 0, std::max<int64_t>(scene.durationMs - 1, 0));
    switch (scene.kind) {
    case SceneKind::still: return scene.picture;
    case SceneKind::flashing: {
        const int64_t period = kPreviewTimings.flashOn.ms + kPreviewTimings.flashOff.ms;
        // With 500 ms on and 500 ms off the period is 1000: offset 1200 leaves 200, lit; offset
        // 1700 leaves 700, band dark.
        if (offset % period < kPreviewTimings.flashOn.ms) return scene.picture;
        QImage frame = scene.picture;
        unlightRows(frame, scene.bandTop, scene.bandHeight);
        return frame;
    }
    case SceneKind::animation: {
        const int pictures = scene.lastGraphic - scene.firstGraphic + 1;
        // The picture index wraps: first 3, last 5, step 100 ms and offset 450 give 4 % 3 = 1, so
        // page 4. The step is held at 1 ms or more for the division.
        const int page = scene.firstGraphic + static_cast<int>(offset / std::max<int64_t>(scene.stepMs, 1) % pictures);
        const QImage picture = graphicPage(content, page);
        // A background page's lit dots are added to every picture of the animation.
        return scene.background > 0 ? litInEither(picture, graphicPage(content, scene.background)) : picture;
    }
    case SceneKind::clock: {
        QImage frame = scene.picture;
        for (const ClockText& text : scene.clockTexts)
            drawDots(frame, text.x, text.y, clockText(text.what, now, content.setup.twelveHourClock), text.big, LedRed);
        return frame;
    }
    case SceneKind::scanning: {
        QImage frame = scene.picture;
        const int64_t columns = frame.width() + scene.text.width();
        // The step counts columns moved. The text starts just past the right edge (x = width) and
        // has fully left the left edge after width + text width columns, then starts again: 96 +
        // 30 gives a cycle of 126 columns.
        const int64_t step = offset / scene.stepMs % columns;
        unlightRows(frame, scene.bandTop, scene.bandHeight);
        pasteDots(frame, scene.text, frame.width() - static_cast<int>(step),
                  scene.bandTop + (scene.bandHeight - scene.text.height()) / 2);
        return frame;
    }
    case SceneKind::rotation: {
        QImage frame = scene.picture;
        // The shift wraps at the frame's width, so a full turn comes back to the picture; a
        // rightward rotation passes it negated.
        const int shift = static_cast<int>(offset / scene.stepMs % std::max(frame.width(), 1));
        rotateRows(frame, scene.bandTop, scene.bandHeight, scene.towardsLeft ? shift : -shift);
        return frame;
    }
    }
    return scene.picture;
}
