/*
 * Drives a PagePlayer from a frame timer and keeps its LED picture for a window. While playing,
 * the position is worked out from the host's monotonic clock since the last play or seek, not by
 * counting ticks, so late ticks do not slow the playing. show is where every frame is made, and it
 * rebuilds the picture only when the dots differ. A SignWatcher calls reload when the sign's files
 * change.
 */
#include "player/sign_playback.h"

#include "graphics/led_picture.h"
#include "player/preview_timing.h"

SignPlayback::SignPlayback(Host& host, std::function<SignSetup()> setup, int firstPage, QObject* parent)
    : QObject(parent), host_(host), setup_(std::move(setup)),
      player_(readSignContent(setup_()), PlayOrder{firstPage, false, host.localNow()})
{
    frameTimer_.setInterval(static_cast<int>(kFrameMs));
    connect(&frameTimer_, &QTimer::timeout, this, &SignPlayback::tick);
    connect(&watcher_, &SignWatcher::changed, this, &SignPlayback::reload);
    const SignSetup& current = player_.content().setup;
    watcher_.watch({current.textPath, current.graphicPath, current.schedulePath});
    show();
}

void SignPlayback::play()
{
    if (playing_) return;
    playing_ = true;
    // The start point is reset so the position continues from where it stood while paused.
    startPositionMs_ = positionMs_;
    startClockUs_ = host_.monotonicMicroseconds();
    frameTimer_.start();
    emit positionChanged();
}

void SignPlayback::pause()
{
    if (!playing_) return;
    // A last tick brings the position up to the moment of pausing before the clock stops counting.
    tick();
    playing_ = false;
    frameTimer_.stop();
    emit positionChanged();
}

void SignPlayback::step()
{
    pause();
    // Pausing first keeps the position from moving on after the seek.
    seek(positionMs_ + kFrameMs);
}

void SignPlayback::seek(int64_t ms)
{
    positionMs_ = std::max<int64_t>(ms, 0);
    startPositionMs_ = positionMs_;
    startClockUs_ = host_.monotonicMicroseconds();
    show();
}

void SignPlayback::setZoom(int pixelsPerLed)
{
    if (pixelsPerLed == zoom_) return;
    zoom_ = pixelsPerLed;
    // Clearing the dots makes show rebuild the picture at the new zoom even when the dots are
    // unchanged.
    dots_ = QImage();
    show();
}

const std::vector<std::string>& SignPlayback::notes()
{
    static const std::vector<std::string> none;
    const ShownPage shown = player_.pageAt(positionMs_);
    // A page of 0 or below means no page is shown; the static empty list keeps the returned
    // reference valid.
    return shown.page > 0 ? player_.program(shown.page).notes : none;
}

void SignPlayback::tick()
{
    if (!playing_) return;
    // Microseconds since the start become milliseconds: 2.5 s after starting at 1000 gives 3500.
    positionMs_ = startPositionMs_ + (host_.monotonicMicroseconds() - startClockUs_) / 1000;
    show();
}

void SignPlayback::reload()
{
    player_.setContent(readSignContent(setup_()));
    const SignSetup& current = player_.content().setup;
    // The watches are renewed because the new setup may name other files.
    watcher_.watch({current.textPath, current.graphicPath, current.schedulePath});
    dots_ = QImage();
    show();
    emit reloaded();
}

void SignPlayback::show()
{
    const QImage dots = player_.frameAt(positionMs_);
    if (dots != dots_) {
        dots_ = dots;
        picture_ = ledPicture(dots_, zoom_);
        emit pictureChanged();
    }
    // The position is reported even when the picture stays, since the position itself moved.
    emit positionChanged();
}
