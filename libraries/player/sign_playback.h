#pragma once
// A sign playing on a host's clock, for a window to show: its LED picture at
// a chosen zoom, 25 frames a second while playing, nothing while paused. The
// sign's files are read again whenever they change, so the picture follows
// edits and transfers as they are saved.

#include "platform/host.h"
#include "player/page_player.h"
#include "player/sign_content.h"
#include "player/sign_watcher.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

class SignPlayback : public QObject {
    Q_OBJECT
public:
    // setup is asked for at every reading of the files: the sign's size and
    // files may change meanwhile. The sign's clock starts at the host's local
    // time; the playing starts paused at time 0.
    SignPlayback(Host& host, std::function<SignSetup()> setup, int firstPage, QObject* parent = nullptr);

    void play();
    void pause();
    // Paused, one frame (40 ms) on.
    void step();
    void seek(int64_t ms);
    bool playing() const { return playing_; }
    int64_t position() const { return positionMs_; }

    void setZoom(int pixelsPerLed);
    int zoom() const { return zoom_; }

    // The LED picture of the frame at the position.
    const QImage& picture() const { return picture_; }
    // The page on the sign at the position, and its notes.
    ShownPage shownPage() { return player_.pageAt(positionMs_); }
    const std::vector<std::string>& notes();
    const SignContent& content() const { return player_.content(); }

public slots:
    // The frame timer: the position moves on with the host's clock.
    void tick();
    // The files read again now.
    void reload();

signals:
    void pictureChanged();
    void positionChanged();
    void reloaded();

private:
    void show();

    Host& host_;
    std::function<SignSetup()> setup_;
    PagePlayer player_;
    SignWatcher watcher_;
    QTimer frameTimer_;
    bool playing_ = false;
    int64_t positionMs_ = 0;
    int64_t startPositionMs_ = 0;  // while playing: the position when the host's clock read startClockUs_
    int64_t startClockUs_ = 0;
    int zoom_ = 6;
    QImage dots_;
    QImage picture_;
};
