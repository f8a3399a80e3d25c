#pragma once
// The timings the preview assumes where the display's own are not known: one
// table, each entry with what it times. docs/lumo.md lists them as the
// preview's assumptions; change them here only.

#include <cstdint>

struct AssumedTiming {
    int64_t ms;        // milliseconds
    const char* what;  // what the entry times
};

struct PreviewTimings {
    AssumedTiming pageTime{3000, "a page whose codes never show its text (no delay code) shows it this long"};
    AssumedTiming shortestPage{200, "a page whose codes take no time at all still shows this long"};
    AssumedTiming scanStepFastest{20, "scanning text moves one dot column in this time at speed 0"};
    AssumedTiming scanStepPerSpeed{10, "each speed step from 0 to 9 adds this to the column time"};
    AssumedTiming rotationColumn{30, "rotating lines move one dot column in this time"};
    AssumedTiming flashOn{500, "flashing lines are lit this long"};
    AssumedTiming flashOff{500, "then dark this long"};
    AssumedTiming animationStep{100, "each unit of an animation's speed keeps a picture this long"};
    AssumedTiming idleCheck{1000, "with nothing to show (no page, or the schedule selects none), the sign stays dark "
                                  "this long before it looks again"};
};

inline constexpr PreviewTimings kPreviewTimings{};

// The preview's own frame rate: a frame every 40 ms (25 frames a second).
constexpr int64_t kFrameMs = 40;
