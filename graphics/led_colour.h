#pragma once
// The states of one LED, used as the colour indices of dot images.

enum LedColour : int {
    Unlit = 0,
    Red = 1,
    Green = 2,
    Yellow = 3,  // red and green together
};
