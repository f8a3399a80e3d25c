#pragma once
// One page as the sign plays it: its command field's codes, in order, made
// into scenes that follow each other, each with its duration.
//
// The page's picture starts as its text (in a page with scanning codes, the
// text they scan left out) and changes with the codes that change it: P puts
// a graphic page in its place, N swaps lit and unlit lines, J doubles the
// height of a text row, K0/K1 write the temperature into it. The codes that
// take time show it: D for its seconds, F flashing lines, L and R rotating the
// bottom lines, T with the time over it, B and S with text scanning across a
// band. H, I, H1U, H1I, p0 and p1 show the date, the time or graphic pages
// instead. A picture that no code has shown when the codes end shows for the
// page time of the preview's assumptions.

#include "player/effect_decoder.h"
#include "player/sign_content.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

enum class SceneKind {
    still,      // the picture
    flashing,   // the picture with a band lit and dark in turn
    animation,  // graphic pages in turn
    clock,      // the picture with dates and times drawn on it
    scanning,   // the picture with text moving across a band, entering at the right
    rotation,   // the picture with a band turning round, columns leaving one edge entering at the other
};

// A date or a time drawn on a scene.
struct ClockText {
    enum class What { time, dayMonthYear, monthDayYear };
    What what = What::time;
    int x = 0, y = 0;  // top-left dot
    bool big = false;  // twice as high
};

struct Scene {
    SceneKind kind = SceneKind::still;
    int64_t durationMs = 0;
    QImage picture;                    // the dots the scene shows (LedColour indices)
    int bandTop = 0, bandHeight = 0;   // flashing, scanning, rotation: the pixel rows concerned
    int64_t stepMs = 0;                // animation: one picture; scanning and rotation: one dot column
    bool towardsLeft = true;           // rotation
    QImage text;                       // scanning: the dots of the text
    int firstGraphic = 0, lastGraphic = 0, background = 0;  // animation; background 0 for none (graphic 0 shows dark)
    std::vector<ClockText> clockTexts;
};

struct PageProgram {
    int page = 0;
    std::vector<Scene> scenes;
    int64_t durationMs = 0;          // the scenes' durations added, at least the shortest page time
    std::vector<std::string> notes;  // what the preview could not show as written, for the user
};

// True when the page's text or command field is not blank: the sign plays it.
bool pageIsPlayed(const SignContent& content, int page);

PageProgram pageProgram(const SignContent& content, int page);
