/*
 * Runs the graphic-pages commands on a graphic page file. Each command that changes the file reads
 * the whole file into one byte string, replaces a single page record in memory, and hands the
 * whole string back to writeGraphicPageFile as its last step, after every check has passed.
 * Picture import and dot text go through a QImage: the record becomes an image, is drawn on, and
 * is turned back into a record. export and list need the file to exist. export-text reads one
 * fixed-length record at its offset instead. Every failure goes through failed(), which prints to
 * standard error and returns 1.
 */
#include "page_commands.h"

#include "graphics/dot_text.h"
#include "graphics/graphic_page_file.h"
#include "graphics/page_image.h"
#include "graphics/page_png.h"
#include "graphics/picture_file.h"
#include "platform/byte_file.h"
#include "platform/file_problem.h"

#include <QFileInfo>

#include <cstdio>

namespace {

int failed(const std::string& message)
{
    std::fprintf(stderr, "graphic-pages: %s\n", message.c_str());
    return kExitFailed;
}

// The file's pages; a missing file has none.
std::string readPagesOrNone(const std::string& file, const GraphicGeometry& geometry, std::string& bytes)
{
    // A missing file yields an empty byte string, which is zero pages, for import and text to
    // start from; any other read problem is returned.
    bytes.clear();
    if (!QFileInfo::exists(QString::fromStdString(file))) return "";
    return readGraphicPageFile(file, geometry, bytes);
}

// The page's record from an existing file holding it.
std::string readExistingPage(const std::string& file, int page, const GraphicGeometry& geometry,
                             std::string& record)
{
    std::string bytes;
    std::string problem = readGraphicPageFile(file, geometry, bytes);
    if (!problem.empty()) return problem;
    // A page past the end is refused. For example, page 5 of a 3-page file gives "f has 3 pages,
    // no page 5", with "page" in the singular only for one page.
    const int pages = pageCount(bytes, geometry);
    if (page > pages)
        return file + " has " + std::to_string(pages) + " page" + (pages == 1 ? "" : "s") + ", no page " +
               std::to_string(page);
    record = pageRecord(bytes, geometry, page);
    return "";
}

int putPage(const std::string& file, std::string& bytes, int page, const std::string& record,
            const GraphicGeometry& geometry)
{
    // Only the one record changes in memory; the whole buffer is then written back.
    putPageRecord(bytes, geometry, page, record);
    const std::string problem = writeGraphicPageFile(file, bytes);
    return problem.empty() ? kExitDone : failed(problem);
}

// "2, 4-6, 9" for the pages whose flag is set; "none" when none is.
std::string pageRanges(const std::vector<bool>& flagged)
{
    // Walks each run of set flags from its first index to its last and prints them from 1. For
    // example, flags at indices 1, 3, 4, 5 and 8 give "2, 4-6, 9". Setting first to last lets the
    // loop's ++ step past the run.
    std::string ranges;
    for (size_t first = 0; first < flagged.size(); ++first) {
        if (!flagged[first]) continue;
        size_t last = first;
        while (last + 1 < flagged.size() && flagged[last + 1]) ++last;
        ranges += (ranges.empty() ? "" : ", ") + std::to_string(first + 1);
        if (last > first) ranges += "-" + std::to_string(last + 1);
        first = last;
    }
    return ranges.empty() ? "none" : ranges;
}

}  // namespace

int importPicture(const QString& picture, const std::string& file, int page, const PictureOptions& options,
                  const GraphicGeometry& geometry)
{
    QString pictureProblem;
    // The picture is read before the page file, so an unreadable picture fails without opening the
    // file.
    const QImage image = readPicture(picture, geometry, pictureProblem);
    if (image.isNull())
        return failed(picture.toStdString() + " cannot be read as a picture: " + pictureProblem.toStdString());
    std::string bytes;
    const std::string problem = readPagesOrNone(file, geometry, bytes);
    if (!problem.empty()) return failed(problem);
    return putPage(file, bytes, page, recordOfPicture(image, geometry, options), geometry);
}

int exportPage(const std::string& file, int page, const QString& out, int scale, bool led,
               const GraphicGeometry& geometry)
{
    std::string record;
    const std::string problem = readExistingPage(file, page, geometry, record);
    if (!problem.empty()) return failed(problem);
    const std::string written = writeDotsPng(out.toStdString(), imageOfRecord(record, geometry), scale, led);
    if (!written.empty()) return failed(written);
    return kExitDone;
}

int exportTextPage(const std::string& file, int page, const QString& out, int scale, const TextPageShape& shape,
                   int16_t language)
{
    // With fewer than one text row, textRecordLength would describe no page at all, so the command
    // stops here.
    if (shape.rows < 1) return failed("a display of fewer than 8 pixel rows shows no text row");
    const int length = textRecordLength(shape);
    std::string record;
    // The offset is computed in 64 bits, so page × length cannot overflow int. For example, page 3
    // of 200-byte records starts at byte 400.
    const int error = readBytesAt(file, static_cast<int64_t>(page - 1) * length, static_cast<size_t>(length), record);
    if (error != 0) return failed(file + " cannot be read: " + fileErrorReason(file, error));
    // A page past the end, or a cut-off last page, reads short without an error code and is
    // reported here.
    if (record.size() < static_cast<size_t>(length))
        return failed(file + " holds no text page " + std::to_string(page) + " of " + std::to_string(length) +
                      " bytes (" + std::to_string(shape.chars) + " x " + std::to_string(shape.rows) +
                      (shape.colour ? ", colour)" : ")"));
    const std::string written = writeDotsPng(out.toStdString(), textPageDots(record, shape, language), scale, true);
    if (!written.empty()) return failed(written);
    return kExitDone;
}

int writeText(const std::string& file, int page, const std::u32string& text, int row, const GraphicGeometry& geometry)
{
    // main only bounds the row to 1..16; this checks it against the rows the page really has.
    const int textRows = geometry.pixelRows / kCellHeight;
    if (row > textRows)
        return failed("no text row " + std::to_string(row) + ": a page of " + std::to_string(geometry.pixelRows) +
                      " pixel rows holds " + std::to_string(textRows));
    if (text.size() > static_cast<size_t>(geometry.chars))
        return failed("the text has " + std::to_string(text.size()) + " characters, a row holds " +
                      std::to_string(geometry.chars));
    // All checks on the text come before the file is read, so a bad text leaves the file unread
    // and unchanged.
    const std::u32string missing = charactersWithoutGlyph(text);
    if (!missing.empty())
        return failed("the dot font has no glyph for " + QString::fromStdU32String(missing).toStdString());
    std::string bytes;
    const std::string problem = readPagesOrNone(file, geometry, bytes);
    if (!problem.empty()) return failed(problem);
    // The text is drawn over the existing page, so its other pixels stay. Row 2 starts at pixel
    // row (2 − 1) × kCellHeight, column 0.
    QImage image = imageOfRecord(pageRecord(bytes, geometry, page), geometry);
    drawDotText(image, 0, (row - 1) * kCellHeight, text);
    return putPage(file, bytes, page, recordOfImage(image, geometry), geometry);
}

int listPages(const std::string& file, const GraphicGeometry& geometry)
{
    std::string bytes;
    const std::string problem = readGraphicPageFile(file, geometry, bytes);
    if (!problem.empty()) return failed(problem);
    const int pages = pageCount(bytes, geometry);
    // The flags are indexed from 0, so page p is at index p − 1, as pageRanges expects.
    std::vector<bool> blank(static_cast<size_t>(pages));
    for (int page = 1; page <= pages; ++page)
        blank[static_cast<size_t>(page - 1)] = isBlankPage(pageRecord(bytes, geometry, page), geometry);
    std::printf("%s: %d page%s of %d bytes (%d x %d pixels)\nblank: %s\n", file.c_str(), pages, pages == 1 ? "" : "s",
                pageBytes(geometry), pixelWidth(geometry), geometry.pixelRows, pageRanges(blank).c_str());
    return kExitDone;
}
