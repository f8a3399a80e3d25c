#pragma once
// The LED preview of a text page, drawn in a module of its own
// (text-pages-preview.so) that text-pages loads for preview alone, so that its
// other commands start without loading Qt Gui and the libraries below it.

#include <cstdint>
#include <string>

// What the module draws: a text page record of chars x rows characters (two
// planes when colour) in the character set of language, as the sign's LEDs at
// scale pixels an LED.
struct LedPreviewRequest {
    std::string record;
    int chars = 0;
    int rows = 0;
    bool colour = false;
    int16_t language = 2;
    int scale = 8;
};

// The module's one entry point, by this name: the request drawn into the PNG
// file out, replaced in one step; "" on success, else what is wrong.
using WriteLedPreview = std::string (*)(const LedPreviewRequest& request, const std::string& out);
constexpr const char* kWriteLedPreviewName = "writeLedPreview";
