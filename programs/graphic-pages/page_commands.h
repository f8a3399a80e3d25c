#pragma once
// The commands of graphic-pages on a graphic page file of one geometry. Each
// says on standard error what went wrong and returns the exit status; a
// command that fails writes nothing.

#include "graphics/page_geometry.h"
#include "graphics/picture_to_page.h"
#include "graphics/text_page_dots.h"

#include <QString>

#include <string>

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 64;

// The picture on page (from 1) of the file; a missing file is made, a short
// one gets blank pages up to the page. Every other page stays byte for byte.
int importPicture(const QString& picture, const std::string& file, int page, const PictureOptions& options,
                  const GraphicGeometry& geometry);

// The page as a 1-bit PNG at scale pixels a pixel, or with led as the sign shows it.
int exportPage(const std::string& file, int page, const QString& out, int scale, bool led,
               const GraphicGeometry& geometry);

// Page (from 1) of a text page file of that shape drawn as the sign shows it,
// at scale pixels an LED, with the character set of language.
int exportTextPage(const std::string& file, int page, const QString& out, int scale, const TextPageShape& shape,
                   int16_t language);

// The text with the dot font on text row `row` (from 1, 8 pixel rows each) of
// the page, from its first column on; the rest of the page stays.
int writeText(const std::string& file, int page, const std::u32string& text, int row,
              const GraphicGeometry& geometry);

// The number of pages and which of them are blank, on standard output.
int listPages(const std::string& file, const GraphicGeometry& geometry);
