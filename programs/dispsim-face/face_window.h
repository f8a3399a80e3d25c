#pragma once
// The face of the simulated display: its pages played as the sign shows them,
// following the files dispsim writes whenever a session has stored pages.

#include "player/sign_playback.h"

#include <QWidget>

class QLabel;

class FaceWindow : public QWidget {
    Q_OBJECT
public:
    FaceWindow(Host& host, std::function<SignSetup()> setup, int pixelsPerLed);

    SignPlayback& playback() { return playback_; }

private:
    void showPicture();
    void showStatus();
    // The pages now held, on the window and on standard error.
    void tellPages();

    SignPlayback playback_;
    QLabel* sign_;
    QLabel* status_;
    QString pages_;  // what the sign holds, as told
};
