#pragma once
// The states of one LED, used as the colour indices of dot images.

enum LedColour : int {
    LedUnlit = 0,
    LedRed = 1,
    LedGreen = 2,
    LedYellow = 3,  // red and green together
};
