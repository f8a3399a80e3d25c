#pragma once
// graphic-pages play: the sign's pages played as the display shows them,
// written frame by frame as PNG pictures of its LEDs.

#include "platform/host.h"
#include "player/sign_content.h"

#include <QString>

struct PlayRequest {
    int firstPage = 1;
    int seconds = 10;
    int framesPerSecond = 25;
    int pixelsPerLed = 4;
    bool followSchedule = false;
    LocalDateTime clock;  // the sign's clock at the first frame
    QString folder;       // where frame-0000.png ... go; made when missing
};

// Writes seconds x framesPerSecond frames, frame k at k / framesPerSecond
// seconds. Notes on the pages played and files that could not be read go to
// standard error. Returns the exit status.
int playFrames(const SignSetup& setup, const PlayRequest& request);
