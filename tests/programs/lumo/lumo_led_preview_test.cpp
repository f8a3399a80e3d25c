/*
 * Checks the canvas's LED preview: text pages are drawn as LED dots in the colours of their
 * planes, and a page whose command field names a graphic shows that graphic. Each test writes page
 * files through an editor rig, opens the editor window, switches the preview on with its button
 * and samples a grab of the canvas. shownAt maps a dot of a slot to the pixel at that dot's centre
 * through ledArea, and ledColour draws a single LED through ledPicture, so expected and shown
 * colours come from the same drawing code.
 */
#include "graphics/led_colour.h"
#include "graphics/led_picture.h"
#include "graphics/page_image.h"
#include "editor_window.h"
#include "graphic_page_document.h"
#include "graphics_window.h"
#include "led_preview.h"
#include "tests/libraries/graphics/test_pictures.h"
#include "tests/programs/lumo/editor_rig.h"
#include "tests/screenshot.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

class LumoLedPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void textPagesShowTheirDotsInTheirColours();
    void aCommandPageShowsItsGraphicPage();
};

namespace {

// The constructor starts the rig, so each test names its display settings in one line.
struct Preview : EditorRig {
    explicit Preview(const std::string& config) { start(config); }
};

// The colour an LED in this state has in the LED look.
QRgb ledColour(LedColour state)
{
    // A one-pixel indexed image whose index is the state's underlying value; the four table
    // entries are black, red, green and yellow, and ledPicture draws it at scale 1.
    QImage dot(1, 1, QImage::Format_Indexed8);
    dot.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0)});
    dot.setPixel(0, 0, static_cast<uint>(state));
    return ledPicture(dot, 1).pixel(0, 0);
}

// The colour the canvas picture shows at the middle of a dot of a slot whose
// dots have that size.
QRgb shownAt(const QImage& picture, const PageCanvasWidget& canvas, int slot, QSize dots, QPoint dot)
{
    const QRectF area = ledArea(canvas.layout(), slot, dots);
    // The pitch is the area's width over the dot count, and it is used for both axes; an area 576
    // pixels wide for 96 dots gives 6, so dot (1, 0) is read at area.x + 9, area.y + 3.
    const double pitch = area.width() / dots.width();
    return picture.pixel(static_cast<int>(area.x() + (dot.x() + 0.5) * pitch),
                         static_cast<int>(area.y() + (dot.y() + 0.5) * pitch));
}

void switchPreview(EditorWindow& window, const QString& caption)
{
    auto* button = child<QPushButton>(window, "ledPreviewButton");
    QTest::mouseClick(button, Qt::LeftButton);
    // The caption after the click shows the preview's new state, so a click that does not toggle
    // fails here.
    QCOMPARE(button->text(), caption);
}

}  // namespace

void LumoLedPreviewTest::textPagesShowTheirDotsInTheirColours()
{
    // A colour display of 2 rows of 16, the Greek character set.
    Preview editor("[DisplaySize]\r\nX=96\r\nY=16\r\n[DisplaySettings]\r\nColour=1\r\nLanguage=7\r\n");
    // On this colour display a page is the red plane's 32 characters, then the green plane's 32,
    // then a 16-character command field; the C sits at column 2 in both planes, which the samples
    // expect as yellow.
    const std::string red = "A C\xEB" + std::string(28, ' ');
    const std::string green = " BC" + std::string(29, ' ');
    writeFileBytes(editor.core.settings.textPath, red + green + std::string(16, ' '));
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageCanvasWidget* canvas = window.canvas();
    switchPreview(window, "LED On");
    QVERIFY(canvas->ledPreview());
    saveScreenshot(window, "lumo-led-preview");

    // One grab serves every sample; characters are 6 dots wide on 96 dots of 16 columns, so column
    // 2 covers dots 12 to 17 and column 3 covers 18 to 23.
    const QImage picture = canvas->grab().toImage();
    const QSize dots(96, 16);
    const struct {
        const char* what;
        QPoint dot;
        LedColour shown;
    } samples[] = {
        {"A, red plane: top row .###..", {1, 0}, LedRed},
        {"left of the A's top", {0, 0}, LedUnlit},
        {"A's crossbar", {4, 3}, LedRed},
        {"B, green plane: top row ####..", {6, 0}, LedGreen},
        {"right of the B's top", {10, 0}, LedUnlit},
        {"C in both planes: yellow", {13, 0}, LedYellow},
        {"C's open side", {16, 2}, LedUnlit},
        {"code 235 in the Greek set is lambda: top row #.....", {18, 0}, LedRed},
        {"where the Latin-1 e-diaeresis would be lit", {19, 0}, LedUnlit},
        {"lambda's right leg, row 6", {22, 6}, LedRed},
        {"the second text row", {1, 8}, LedUnlit},
    };
    // QVERIFY2 prints the sample's description on failure, so a mismatch says which dot went
    // wrong.
    for (const auto& sample : samples)
        QVERIFY2(shownAt(picture, *canvas, 0, dots, sample.dot) == ledColour(sample.shown), sample.what);

    // Off again: the characters are drawn in the canvas font.
    switchPreview(window, "LED Off");
    QVERIFY(!canvas->ledPreview());
    // This only shows that the canvas changed, not how the font drawing looks.
    QVERIFY(canvas->grab().toImage() != picture);
    saveScreenshot(window, "lumo-window");
}

void LumoLedPreviewTest::aCommandPageShowsItsGraphicPage()
{
    // A monochrome display of 2 rows: the graphic code is P and three digits.
    Preview editor("[DisplaySize]\r\nX=96\r\nY=16\r\n[DisplaySettings]\r\nTextPag=3\r\n");
    const std::string blankText(32, ' ');
    // Three 48-byte records of 32 text and 16 command characters: page 1 has a delay code then
    // P003, page 2 has P002 with blank text, and page 3 has the text HI with P003.
    writeFileBytes(editor.core.settings.textPath, blankText + "D5P003          " + blankText + "P002            " +
                                                      "HI" + std::string(30, ' ') + "P003            ");
    const GraphicGeometry geometry{16, 16};
    const std::string logo = fixtureBytes("logo_96x16.rdr");
    // The logo is the third graphic record, so P003 points at it; randomRecord is called again in
    // the checks with the same arguments and must give the same bytes each time.
    writeFileBytes(editor.core.settings.graphicPath, randomRecord(geometry, 1) + randomRecord(geometry, 2) + logo);
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PageCanvasWidget* canvas = window.canvas();
    switchPreview(window, "LED On");

    // Grabs the canvas afresh on each call, so later redraws are seen; every dot of the page image
    // is compared, index 1 as red and any other index as unlit, and the first mismatch returns
    // false.
    auto showsPage = [&](int slot, const std::string& record) {
        const QImage picture = canvas->grab().toImage();
        const QImage page = imageOfRecord(record, geometry);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (shownAt(picture, *canvas, slot, page.size(), {x, y}) !=
                    ledColour(page.pixelIndex(x, y) == 1 ? LedRed : LedUnlit))
                    return false;
        return true;
    };
    QVERIFY(showsPage(0, logo));                       // after a delay code
    QVERIFY(showsPage(1, randomRecord(geometry, 2)));  // graphic 2
    // A page with text shows its text: H's top row #...#., I's .###..
    const QImage picture = canvas->grab().toImage();
    QCOMPARE(shownAt(picture, *canvas, 2, {96, 16}, {0, 0}), ledColour(LedRed));
    QCOMPARE(shownAt(picture, *canvas, 2, {96, 16}, {1, 0}), ledColour(LedUnlit));
    QCOMPARE(shownAt(picture, *canvas, 2, {96, 16}, {7, 0}), ledColour(LedRed));

    // A graphic saved in the Graphics window shows in the preview.
    QTest::mouseClick(child<QPushButton>(window, "graphicsButton"), Qt::LeftButton);
    GraphicsWindow* graphics = nullptr;
    // The Graphics window is a separate top-level widget, so it is found by type among them; if
    // several match, the last one is kept.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<GraphicsWindow*>(widget)) graphics = found;
    QVERIFY(graphics);
    // Inverting and saving graphic 3 must change slot 0 from the logo to the saved record, which
    // the two checks after it prove together.
    graphics->setCurrentPage(3);
    child<QAction>(*graphics, "invertAction")->trigger();
    child<QAction>(*graphics, "saveAction")->trigger();
    QVERIFY(showsPage(0, graphics->document().record(3)));
    QVERIFY(!showsPage(0, logo));
    saveScreenshot(*graphics, "lumo-graphics-window");
    graphics->close();
}

QTEST_MAIN(LumoLedPreviewTest)
#include "lumo_led_preview_test.moc"
