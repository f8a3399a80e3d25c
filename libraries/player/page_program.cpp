/*
 * Builds a page's program, the timed scenes shown for one text page. pageProgram decodes the
 * command field. ProgramBuilder then draws the page's text as the picture and plays the codes in
 * order. Each code either changes the picture or adds scenes, and each scene copies the picture as
 * it stands at that moment. A pending flag tracks whether the current picture has been shown yet.
 * Notes collect what the preview cannot show or has adjusted.
 */
#include "player/page_program.h"

#include "graphics/graphic_page_file.h"
#include "graphics/led_colour.h"
#include "platform/display_charset.h"
#include "platform/number_text.h"
#include "player/dot_drawing.h"
#include "player/preview_timing.h"

#include <algorithm>

namespace {

using V = EffectValue;

// Scanning speeds run from 0, the fastest, to 9. scanning caps greater values at 9.
constexpr int kFastestSpeed = 0, kSlowestSpeed = 9;
constexpr int kBigHeight = 2 * kCellHeight;
// Only the length is used: big clock texts are centred as 8 characters wide.
const std::u32string kClockSample = U"00:00:00";  // a date or a time: 8 characters

// A count of 0 (repetitions, rotations, lines) counts as 1.
int atLeastOne(int count)
{
    return std::max(count, 1);
}

// Builds the scenes of one page, code after code.
class ProgramBuilder {
public:
    // Holds references to the content and to the program it fills, so it must not outlive either
    // of them. pageProgram uses it only as a temporary.
    ProgramBuilder(const SignContent& content, PageProgram& program)
        : content_(content), shape_(content.setup.shape), program_(program),
          variant_(effectVariant(shape_.rows, shape_.colour)), width_(kCellWidth * shape_.chars),
          height_(kCellHeight * shape_.rows)
    {
    }

    void build(const std::string& record, const DecodedCommands& decoded)
    {
        // The scanning texts are taken before the picture is drawn, so the cells they came from
        // stay blank on the page.
        const size_t textLength = static_cast<size_t>(textRecordLength(shape_) - kCommandFieldLength);
        std::string text = record.substr(0, textLength);
        const long scans = std::count_if(decoded.codes.begin(), decoded.codes.end(), [](const EffectCode& code) {
            return code.kind == EffectKind::scanning || code.kind == EffectKind::smallScanning;
        });
        takeScanningTexts(text, static_cast<size_t>(scans));
        picture_ = textPageDots(text, shape_, content_.setup.language);
        pending_ = !isUnlit(picture_);
        for (const EffectCode& code : decoded.codes) play(code);
        // A picture that changed and was never shown ends the page for the page time. After that,
        // a page shorter than the shortest page time, even one with no scenes, is padded with a
        // still to reach it.
        if (pending_) addScene(still(kPreviewTimings.pageTime.ms));
        if (program_.durationMs < kPreviewTimings.shortestPage.ms)
            addScene(still(kPreviewTimings.shortestPage.ms - program_.durationMs));
    }

private:
    // The text each scanning code scans: the page's text up to the first ";",
    // then up to the next, and so on; the cells so taken are left out of the picture.
    void takeScanningTexts(std::string& text, size_t scans)
    {
        // Example with "AB;CD;EF" and two scanning codes: "AB" and then "CD" are taken, and
        // characters 0 to 5, semicolons included, are blanked, so only "EF" stays in the picture.
        // A part without a ";" gives its whole rest to one scan.
        size_t from = 0;
        for (size_t scan = 0; scan < scans && from < text.size(); ++scan) {
            size_t end = text.find(';', from);
            if (end == std::string::npos) end = text.size();
            scanningTexts_.push_back(trimBlanks(text.substr(from, end - from)));
            std::fill(text.begin() + static_cast<long>(from), text.begin() + static_cast<long>(std::min(end + 1, text.size())),
                      ' ');
            from = end + 1;
        }
    }

    void note(const EffectCode& code, const std::string& text)
    {
        program_.notes.push_back(code.code + " at position " + std::to_string(code.position) + ": " + text);
    }

    Scene still(int64_t durationMs) const
    {
        Scene scene;
        scene.durationMs = durationMs;
        // A copied QImage keeps its value, so later changes to picture_ leave this scene
        // unchanged.
        scene.picture = picture_;
        return scene;
    }

    void addScene(const Scene& scene)
    {
        // Scenes of no length, such as D with 0 seconds, are left out. The program's duration
        // stays the sum of its scenes.
        if (scene.durationMs <= 0) return;
        program_.scenes.push_back(scene);
        program_.durationMs += scene.durationMs;
    }

    // The picture was shown by a scene.
    void addShowingScene(const Scene& scene)
    {
        addScene(scene);
        pending_ = false;
    }

    // The picture changed: it waits to be shown unless it is dark.
    void pictureChanged()
    {
        pending_ = !isUnlit(picture_);
    }

    int graphicPages() const
    {
        return pageCount(content_.graphicPages, graphicGeometry(shape_));
    }

    void checkGraphics(const EffectCode& code, int first, int last)
    {
        const int pages = graphicPages();
        // Only a note is added, and the code is played anyway.
        if (first >= 1 && last <= pages) return;
        const std::string file = "the graphic page file (" + std::to_string(pages) + (pages == 1 ? " page)" : " pages)");
        if (first == last)
            note(code, "graphic " + std::to_string(first) + " is not in " + file + ": it shows dark");
        else
            note(code, "graphics " + std::to_string(first) + " to " + std::to_string(last) + " are not all in " + file +
                           ": those it does not hold show dark");
    }

    static int64_t seconds(const EffectCode& code)
    {
        return 1000LL * code.value(V::seconds);
    }

    // The top dot row of a code's band of two text rows (scanning in big characters, big characters).
    int bandOfTwoRows(int position) const
    {
        // Bands start at text rows 1, 3, 5 and 7. On 4 rows, position 3 is the band of rows 2 and
        // 3.
        if (variant_ == EffectVariant::rows4 && position == 3) return kCellHeight;  // the middle
        return kBigHeight * (position - 1);
    }

    // The top-left dot of a code's cell (from 1, row by row; 0 counts as 1).
    QPoint cellCorner(int cell) const
    {
        // With 20 characters a row, cell 23 is index 22, which gives column 2 and row 1, both
        // counted from 0.
        const int index = std::max(cell, 1) - 1;
        return QPoint(kCellWidth * (index % shape_.chars), kCellHeight * (index / shape_.chars));
    }

    QPoint rowAndColumn(const EffectCode& code) const
    {
        return QPoint(kCellWidth * (std::max(code.value(V::column), 1) - 1),
                      kCellHeight * (std::max(code.value(V::row), 1) - 1));
    }

    void play(const EffectCode& code)
    {
        switch (code.kind) {
        case EffectKind::delay: addShowingScene(still(seconds(code))); break;
        case EffectKind::graphic: {
            const int page = code.value(V::graphic);
            checkGraphics(code, page, page);
            picture_ = graphicDots(pageRecord(content_.graphicPages, graphicGeometry(shape_), page),
                                   graphicGeometry(shape_));
            // Set directly rather than through pictureChanged, so a graphic page is shown even
            // when it is dark.
            pending_ = true;
            break;
        }
        case EffectKind::animation:
        case EffectKind::animationOnBackground: animation(code); break;
        case EffectKind::date:
        case EffectKind::time: {
            const auto what = code.kind == EffectKind::date ? ClockText::What::dayMonthYear : ClockText::What::time;
            // The clock shows on a dark picture without clearing pending_, so the page's own
            // picture still gets shown afterwards.
            addScene(clockScene(seconds(code), unlit(), {bigCentred(what, (height_ - kBigHeight) / 2)}));
            break;
        }
        case EffectKind::dateAndTime: {
            const auto date = code.code == "H1U" ? ClockText::What::monthDayYear : ClockText::What::dayMonthYear;
            addScene(clockScene(seconds(code), unlit(),
                                {bigCentred(date, height_ / 2 - kBigHeight),
                                 bigCentred(ClockText::What::time, height_ / 2)}));
            break;
        }
        case EffectKind::smallTime: {
            const QPoint at = variant_ == EffectVariant::rows8 ? rowAndColumn(code) : cellCorner(code.value(V::cell));
            // The time is drawn over the picture, so this scene counts as showing it.
            addShowingScene(clockScene(seconds(code), picture_, {{ClockText::What::time, at.x(), at.y(), false}}));
            break;
        }
        case EffectKind::scanning:
        case EffectKind::smallScanning: scanning(code); break;
        case EffectKind::rotateLeft:
        case EffectKind::rotateRight: {
            Scene scene = still(0);
            scene.kind = SceneKind::rotation;
            scene.towardsLeft = code.kind == EffectKind::rotateLeft;
            // The band is the given number of bottom text rows, at least one and at most the whole
            // display. Each rotation takes one step per dot of width, so 2 rotations on a display
            // 120 dots wide take 240 steps.
            scene.bandHeight = std::min(kCellHeight * atLeastOne(code.value(V::linesFromBottom)), height_);
            scene.bandTop = height_ - scene.bandHeight;
            scene.stepMs = kPreviewTimings.rotationColumn.ms;
            scene.durationMs = atLeastOne(code.value(V::rotations)) * width_ * scene.stepMs;
            addShowingScene(scene);
            break;
        }
        case EffectKind::flashing: {
            Scene scene = still(seconds(code));
            scene.kind = SceneKind::flashing;
            // The 2-row F has no line values, so it flashes the whole display.
            const bool lines = variant_ != EffectVariant::rows2;
            scene.bandTop = lines ? kCellHeight * (code.value(V::firstLine) - 1) : 0;
            scene.bandHeight = lines ? kCellHeight * code.value(V::lineCount) : height_;
            addShowingScene(scene);
            break;
        }
        case EffectKind::negative:
            // Changes the picture itself, so the inversion holds for every later scene of the
            // page.
            invertRows(picture_, kCellHeight * (code.value(V::firstLine) - 1), kCellHeight * code.value(V::lineCount),
                       LedRed);
            pictureChanged();
            break;
        case EffectKind::bigCharacters: {
            const int position = code.value(V::row);
            // Position 8 doubles the bands of rows 1-2, 3-4, 5-6 and 7-8 in turn.
            if (position == 8)
                for (int band = 1; band <= 4; ++band) doubleRows(picture_, bandOfTwoRows(band));
            else
                doubleRows(picture_, bandOfTwoRows(position));
            pictureChanged();
            break;
        }
        case EffectKind::temperature: temperature(code); break;
        case EffectKind::directCode:
            note(code, "a direct code, sent to the display as it stands; the preview does not show what it does");
            break;
        }
    }

    QImage unlit() const
    {
        return unlitDots(shape_.chars, shape_.rows);
    }

    ClockText bigCentred(ClockText::What what, int y) const
    {
        // On 20 characters the 8-character text starts (20 - 8) / 2 = 6 cells in.
        return ClockText{what, (width_ - kCellWidth * static_cast<int>(kClockSample.size())) / 2, y, true};
    }

    static Scene clockScene(int64_t durationMs, const QImage& picture, std::vector<ClockText> texts)
    {
        Scene scene;
        scene.kind = SceneKind::clock;
        scene.durationMs = durationMs;
        scene.picture = picture;
        scene.clockTexts = std::move(texts);
        return scene;
    }

    void animation(const EffectCode& code)
    {
        Scene scene;
        scene.kind = SceneKind::animation;
        scene.firstGraphic = code.value(V::startGraphic);
        scene.lastGraphic = code.value(V::endGraphic);
        if (scene.lastGraphic < scene.firstGraphic) {
            note(code, "the end graphic " + std::to_string(scene.lastGraphic) + " comes before the start graphic " +
                           std::to_string(scene.firstGraphic) + ": the start graphic shows alone");
            scene.lastGraphic = scene.firstGraphic;
        }
        checkGraphics(code, scene.firstGraphic, scene.lastGraphic);
        if (code.kind == EffectKind::animationOnBackground) {
            scene.background = code.value(V::background);
            checkGraphics(code, scene.background, scene.background);
        }
        scene.stepMs = code.value(V::speed) * kPreviewTimings.animationStep.ms;
        // Example: graphics 3 to 5 at speed 2 with repetitions 0 give three pictures of 2
        // animation steps each, played once.
        scene.durationMs = (scene.lastGraphic - scene.firstGraphic + 1) * scene.stepMs *
                           atLeastOne(code.value(V::repetitions));
        addScene(scene);
    }

    void scanning(const EffectCode& code)
    {
        // Each scanning code takes the next text in order. The count moves on even when there is
        // no text, so later codes keep their own texts.
        const std::string text = scanningTexts_.size() > scansDone_ ? scanningTexts_[scansDone_] : "";
        ++scansDone_;
        if (text.empty()) {
            note(code, "no text to scan: it scans the page's text up to the next \";\"");
            return;
        }
        int speed = code.value(V::speed);
        if (speed > kSlowestSpeed) {
            note(code, "speed " + std::to_string(speed) + " is taken as " + std::to_string(kSlowestSpeed));
            speed = kSlowestSpeed;
        }
        const bool big = code.kind == EffectKind::scanning;
        std::u32string characters;
        for (char c : text) characters += displayCharacter(static_cast<unsigned char>(c), content_.setup.language);
        Scene scene = still(0);
        scene.kind = SceneKind::scanning;
        scene.text = unlitDots(static_cast<int>(characters.size()), big ? 2 : 1);
        drawDots(scene.text, 0, 0, characters, big, LedRed);
        // Big scanning on 2 rows always uses the top band, while small scanning uses its own text
        // row.
        scene.bandTop = big ? (variant_ == EffectVariant::rows2 ? 0 : bandOfTwoRows(code.value(V::row)))
                            : kCellHeight * (code.value(V::row) - 1);
        scene.bandHeight = big ? kBigHeight : kCellHeight;
        // Each speed step adds scanStepPerSpeed to the fastest step, so speed 9 gives the longest
        // step.
        scene.stepMs = kPreviewTimings.scanStepFastest.ms + (speed - kFastestSpeed) * kPreviewTimings.scanStepPerSpeed.ms;
        // Each repetition takes one step per dot of the display's width plus the text's own width.
        scene.durationMs = atLeastOne(code.value(V::repetitions)) * (width_ + scene.text.width()) * scene.stepMs;
        addShowingScene(scene);
    }

    void temperature(const EffectCode& code)
    {
        const bool small = code.code[1] == '0';
        const std::u32string text = code.code[2] == 'F' ? U"--\u00B0F" : U"--\u00B0C";
        QPoint at;
        if (variant_ != EffectVariant::rows8)
            at = cellCorner(code.value(V::cell));
        else
            at = small ? rowAndColumn(code) : QPoint(0, kCellHeight * (std::max(code.value(V::row), 1) - 1));
        drawDots(picture_, at.x(), at.y(), text, !small, LedRed);
        note(code, "the preview has no sensor: the temperature shows as --");
        pictureChanged();
    }

    const SignContent& content_;
    const TextPageShape& shape_;
    PageProgram& program_;
    const EffectVariant variant_;
    const int width_, height_;
    QImage picture_;
    bool pending_ = false;  // the picture has not been shown since it changed
    std::vector<std::string> scanningTexts_;
    size_t scansDone_ = 0;
};

}  // namespace

bool pageIsPlayed(const SignContent& content, int page)
{
    const std::string record = textRecord(content, page);
    // A page is played when its record holds any character other than a blank, the command field
    // included.
    return record.find_first_not_of(' ') != std::string::npos;
}

PageProgram pageProgram(const SignContent& content, int page)
{
    PageProgram program;
    program.page = page;
    const TextPageShape& shape = content.setup.shape;
    const std::string record = textRecord(content, page);
    const DecodedCommands decoded = decodeCommands(commandField(record, shape), shape.chars, shape.rows, shape.colour);
    // The problem becomes a note, and the codes read before it are still played.
    if (decoded.problem)
        program.notes.push_back("command field, " + problemText(*decoded.problem) +
                                "; the field is played up to there");
    ProgramBuilder(content, program).build(record, decoded);
    return program;
}
