#include "editor_window.h"
#include "player_window.h"
#include "tests/programs/lumo/editor_rig.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

class LumoPlayerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void playsPausesAndSteps();
    void followsAPageSavedMeanwhile();
};

namespace {

const std::string blank32(32, ' ');

// A 2-row, 16-character display: page 1 scans "HELLO" along row 1 (speed 0,
// once), page 2 waits a second.
struct Editor : EditorRig {
    Editor()
    {
        start("[DisplaySize]\r\nX=96\r\nY=16\r\n[DisplaySettings]\r\nTextPag=10\r\n");
        writeFileBytes(core.settings.textPath, page("HELLO;", "S101") + page("SECOND", "D1"));
    }

    static std::string page(const std::string& text, const std::string& command)
    {
        std::string record = text + blank32.substr(text.size()) + command;
        record.resize(48, ' ');
        return record;
    }
};

QImage shownPicture(const PlayerWindow& player)
{
    return child<QLabel>(player, "signView")->pixmap().toImage();
}

QString timeText(const PlayerWindow& player)
{
    return child<QLabel>(player, "timeLabel")->text();
}

}  // namespace

void LumoPlayerWindowTest::playsPausesAndSteps()
{
    Editor editor;
    EditorWindow window(editor.core);
    window.show();
    QTest::mouseClick(child<QPushButton>(window, "playButton"), Qt::LeftButton);
    auto* player = child<PlayerWindow>(window, "playerWindow");
    QVERIFY(player->isVisible());
    auto* playPause = child<QPushButton>(*player, "playPauseButton");
    QCOMPARE(playPause->text(), QString("Pause"));
    QCOMPARE(shownPicture(*player).size(), QSize(96 * 6, 16 * 6));  // the display's size at 6 pixels a LED

    // Playing: the position follows the clock, 20 ms a column of scanning.
    const QImage start = shownPicture(*player);
    editor.host.pauseMicroseconds(400'000);
    player->playback().tick();
    QCOMPARE(timeText(*player), QString("0.4 s   page 1"));
    const QImage playing = shownPicture(*player);
    QVERIFY(playing != start);

    // Paused: the clock goes on, the sign does not.
    QTest::mouseClick(playPause, Qt::LeftButton);
    QCOMPARE(playPause->text(), QString("Play"));
    editor.host.pauseMicroseconds(1'000'000);
    player->playback().tick();
    QCOMPARE(timeText(*player), QString("0.4 s   page 1"));
    QCOMPARE(shownPicture(*player), playing);

    // A step: one frame on, still paused.
    QTest::mouseClick(child<QPushButton>(*player, "stepButton"), Qt::LeftButton);
    QCOMPARE(player->playback().position(), int64_t(440));
    QCOMPARE(playPause->text(), QString("Play"));
    QVERIFY(shownPicture(*player) != playing);

    // The zoom and the time slider.
    child<QSpinBox>(*player, "zoomBox")->setValue(2);
    QCOMPARE(shownPicture(*player).size(), QSize(192, 32));
    child<QSlider>(*player, "timeSlider")->setValue(27);  // 2.7 s: page 1 took (96 + 30) x 20 ms
    QCOMPARE(timeText(*player), QString("2.7 s   page 2"));

    // Playing again from there.
    QTest::mouseClick(playPause, Qt::LeftButton);
    editor.host.pauseMicroseconds(1'000'000);  // page 2 lasts a second
    player->playback().tick();
    QCOMPARE(timeText(*player), QString("3.7 s   page 1"));
}

void LumoPlayerWindowTest::followsAPageSavedMeanwhile()
{
    Editor editor;
    EditorWindow window(editor.core);
    window.show();
    QTest::mouseClick(child<QPushButton>(window, "playButton"), Qt::LeftButton);
    auto* player = child<PlayerWindow>(window, "playerWindow");
    QTest::mouseClick(child<QPushButton>(*player, "playPauseButton"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(*player, "notesLabel")->text(), QString());

    // Page 1 saved with a code the display does not know: the window says so.
    QSignalSpy reloaded(&player->playback(), &SignPlayback::reloaded);
    writePageRecord(editor.core.settings.textPath, pageGeometry(editor.core.settings), 1,
                    Editor::page("HELLO;", "S101X"), editor.host);
    QVERIFY(reloaded.wait(5000));
    QCOMPARE(child<QLabel>(*player, "notesLabel")->text(),
             QString("page 1: command field, position 5: unknown code 'X'; the field is played up to there"));

    // Play again from the editor: a new window from the page in the top slot.
    QTest::mouseClick(child<QPushButton>(window, "playButton"), Qt::LeftButton);
    QCOMPARE(window.findChildren<PlayerWindow*>().size(), 1);
}

QTEST_MAIN(LumoPlayerWindowTest)
#include "lumo_player_window_test.moc"
