/*
 * Drives the editor window's schedule grid panel with real clicks and keystrokes through Qt Test.
 * Each case writes a schedule file of 41 quoted fixed-width rows before the window opens, then
 * opens the panel with timerButton. The first test edits one entry and saves it, then reads the
 * file back with the link library's schedule readers. The second checks that leaving the panel
 * with timerExitButton drops edits kept only in memory. The third checks what the panel shows, and
 * whether Save asks first, after another program rewrites the file. typeInto and fileOf are shared
 * by all three tests.
 */
#include "editor_window.h"
#include "schedule_grid_widget.h"
#include "platform/quoted_item.h"
#include "tests/programs/lumo/editor_rig.h"
#include "varo/link/schedule_rows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>

// QtTest runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name without the suffix.
class LumoScheduleGridTest : public QObject {
    Q_OBJECT
private slots:
    // Feeds two rows, one per display height, each with the page fields as they should appear in
    // the saved file.
    void editedRowIsSavedAndTheTransferFindsItActive_data();
    void editedRowIsSavedAndTheTransferFindsItActive();
    void exitDropsUnsavedChanges();
    void thePanelFollowsTheFileWhileNothingIsEdited();
};

namespace {

// Starts the rig with a display 96 pixels across and 8 pixels down per display row, so displayRows
// 2 gives Y=16 and displayRows 4 gives Y=32. The schedule row layout the tests expect follows from
// this height.
struct Editor : EditorRig {
    explicit Editor(int displayRows) { start("[DisplaySize]\r\nX=96\r\nY=" + std::to_string(8 * displayRows) + "\r\n"); }
};

// Clicks into the field, replaces its text by typing and leaves it with Tab.
void typeInto(QLineEdit* field, const char* text)
{
    // The click gives the field focus so that Ctrl+A selects its whole text and the typed text
    // replaces it. Tab then leaves the field, which is when the tests expect the panel to take the
    // value and reformat it, as "5" shown as "05".
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// The file's bytes are the rows in order, each passed through quotedItemLine. The same helper
// builds both the file written before a test and the bytes it expects afterwards.
std::string fileOf(const std::vector<std::string>& rows)
{
    std::string bytes;
    for (const std::string& row : rows) bytes += quotedItemLine(row);
    return bytes;
}

}  // namespace

void LumoScheduleGridTest::editedRowIsSavedAndTheTransferFindsItActive_data()
{
    QTest::addColumn<int>("displayRows");
    QTest::addColumn<QString>("pages");  // the page fields as saved
    // Each pages value is page start followed by page end, half each. "012300" is "012" and "300"
    // with 3-digit fields for 2 rows. "00120300" is "0012" and "0300" with 4-digit fields for 4
    // rows, matching the maxLength check further down.
    QTest::newRow("2 rows, 25-character rows") << 2 << "012300";
    QTest::newRow("4 rows, 27-character rows") << 4 << "00120300";
}

void LumoScheduleGridTest::editedRowIsSavedAndTheTransferFindsItActive()
{
    QFETCH(int, displayRows);
    QFETCH(QString, pages);
    Editor editor(displayRows);
    // The two lengths differ only by the page fields. An edited row is 2+2+5+2+2+5 = 18 time
    // characters, plus the pages and a "*". That gives 18+6+1 = 25 for 2 rows and 18+8+1 = 27 for
    // 4 rows.
    const size_t length = displayRows == 2 ? 25 : 27;
    const std::string blank(length, ' ');
    const std::string schedulePath = editor.core.settings.schedulePath;
    // Row 0 holds "lobby" and row 1 is the only filled entry, with month "03"; all other rows are
    // blank.
    std::vector<std::string> rows(41, blank);
    rows[0] = "lobby" + std::string(length - 5, ' ');
    rows[1] = "03" + std::string(length - 2, ' ');
    // Written before the window is built, so the window reads this file when it opens.
    writeFileBytes(schedulePath, fileOf(rows));

    EditorWindow window(editor.core);
    window.show();
    window.activateWindow();
    // Key and mouse clicks below only reach the fields once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* panel = child<ScheduleGridWidget>(window, "scheduleGrid");
    QVERIFY(!panel->isVisible());
    // Emptied here so that the later empty check covers only what saving reports.
    editor.host.messages.clear();  // the missing list files

    QTest::mouseClick(child<QPushButton>(window, "timerButton"), Qt::LeftButton);
    QVERIFY(panel->isVisible());
    // The canvas and the exit and timer buttons stay disabled while the panel is open; the end of
    // the test checks they come back after timerExitButton.
    QVERIFY(!window.canvas()->isEnabled());
    QVERIFY(!child<QPushButton>(window, "exitButton")->isEnabled());
    QVERIFY(!child<QPushButton>(window, "timerButton")->isEnabled());
    // Suffix 0 is the top grid row, which shows file row 1, the first entry, so the "lobby" row 0
    // never appears in the grid.
    QCOMPARE(child<QLineEdit>(*panel, "monthOnField0")->text(), QString("03"));
    QCOMPARE(child<QLineEdit>(*panel, "pageStartField0")->maxLength(), displayRows == 2 ? 3 : 4);

    // Entry 7 in the top grid row.
    child<QScrollBar>(*panel, "scheduleScrollBar")->setValue(6);
    QCOMPARE(child<QLabel>(*panel, "rowLabel0")->text(), QString("7"));
    QCOMPARE(child<QLineEdit>(*panel, "markerField0")->text(), QString(" "));
    // Picks the top-row field of the given kind by appending "0" to its name.
    auto field = [&](const char* name) { return child<QLineEdit>(*panel, QString(name) + "0"); };
    typeInto(field("monthOnField"), "5");
    QCOMPARE(field("monthOnField")->text(), QString("05"));
    // The marker turns from " " to "*" as soon as the entry gets a month.
    QCOMPARE(child<QLineEdit>(*panel, "markerField0")->text(), QString("*"));
    typeInto(field("dayOnField"), "1");
    typeInto(field("timeOnField"), "7:30");
    QCOMPARE(field("timeOnField")->text(), QString("07:30"));
    typeInto(field("monthOffField"), "13");
    // A month of 13 is refused and the field falls back to two blanks; "5" is typed again next.
    QCOMPARE(field("monthOffField")->text(), QString("  "));
    typeInto(field("monthOffField"), "5");
    typeInto(field("dayOffField"), "31");
    // Typed with no minutes, "18:" is saved as "18:00", as the expected row shows.
    typeInto(field("timeOffField"), "18:");
    typeInto(field("pageStartField"), "12");
    typeInto(field("pageEndField"), "300");
    // Page start is shown zero-padded to the field width, the first half of pages.
    QCOMPARE(field("pageStartField")->text(), pages.left(pages.size() / 2));

    // The rig's file dialog answers with the schedule path itself, so the save writes over the
    // file the test started with.
    editor.dialogs.fileAnswers = {schedulePath};
    QTest::mouseClick(child<QPushButton>(*panel, "saveButton"), Qt::LeftButton);
    // Expected bytes: every non-blank row ends in "*". The new entry sorts before the "03" entry,
    // so it lands in row 1 and "03" moves to row 2. The "lobby" row keeps its place but loses one
    // blank to the marker.
    std::vector<std::string> saved(41, blank);
    saved[0] = "lobby" + std::string(length - 6, ' ') + "*";
    saved[1] = "050107:30053118:00" + pages.toStdString() + "*";
    saved[2] = "03" + std::string(length - 3, ' ') + "*";
    QCOMPARE(readFileBytes(schedulePath), fileOf(saved));
    QVERIFY(editor.host.messages.empty());
    QCOMPARE(child<QLabel>(window, "schedPathLabel")->text(), QString::fromStdString(schedulePath));
    // The grid shows the sorted rows: entry 7 is blank now.
    QCOMPARE(field("monthOnField")->text(), QString("  "));

    // readScheduleLines returns 0 when it reads the file. The 2-row file is parsed with
    // readScheduleRow and the 27-character rows with readScheduleRowLegacy.
    std::array<std::string, scheduleLineCount> lines;
    QCOMPARE(readScheduleLines(schedulePath, lines), 0);
    const ScheduleRow entry = displayRows == 2 ? readScheduleRow(lines[1]) : readScheduleRowLegacy(lines[1]);
    QVERIFY(entry.active);
    // On month, day, hour and minute, then the same four for off. "05","01","07:30" gives
    // 5,1,7,30, and "05","31","18:00" gives 5,31,18,0.
    const std::array<std::optional<int16_t>, 8> times = {5, 1, 7, 30, 5, 31, 18, 0};
    QVERIFY(entry.timeFields == times);
    QCOMPARE(entry.pageStart, std::optional<int16_t>(12));
    QCOMPARE(entry.pageEnd, std::optional<int16_t>(300));
    const ScheduleRow second = displayRows == 2 ? readScheduleRow(lines[2]) : readScheduleRowLegacy(lines[2]);
    QVERIFY(second.active);
    // Row 3 is blank, so its entry must come back inactive.
    QVERIFY(!(displayRows == 2 ? readScheduleRow(lines[3]) : readScheduleRowLegacy(lines[3])).active);

    // Closing the panel unlocks the window again.
    QTest::mouseClick(child<QPushButton>(*panel, "timerExitButton"), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(window.canvas()->isEnabled());
    QVERIFY(child<QPushButton>(window, "timerButton")->isEnabled());
}

// The file holds one entry, whose month is "11".
void LumoScheduleGridTest::exitDropsUnsavedChanges()
{
    Editor editor(4);
    std::vector<std::string> rows(41, std::string(27, ' '));
    rows[1] = "11" + std::string(25, ' ');
    writeFileBytes(editor.core.settings.schedulePath, fileOf(rows));
    EditorWindow window(editor.core);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* panel = child<ScheduleGridWidget>(window, "scheduleGrid");

    QTest::mouseClick(child<QPushButton>(window, "timerButton"), Qt::LeftButton);
    typeInto(child<QLineEdit>(*panel, "monthOnField0"), "4");
    // Field row 0 edits grid row 1, and the edit is in memory as soon as the field is left.
    QCOMPARE(panel->grid().rows[1].substr(0, 2), std::string("04"));
    QTest::mouseClick(child<QPushButton>(*panel, "timerExitButton"), Qt::LeftButton);
    // Reopening the panel reloads the file, so the typed "04" is gone.
    QTest::mouseClick(child<QPushButton>(window, "timerButton"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(*panel, "monthOnField0")->text(), QString("11"));

    // "Clear all" changes the rows in memory, not the file.
    QTest::mouseClick(child<QPushButton>(*panel, "clearAllButton"), Qt::LeftButton);
    // Blank months show as two spaces.
    QCOMPARE(child<QLineEdit>(*panel, "monthOnField0")->text(), QString("  "));
    QCOMPARE(readFileBytes(editor.core.settings.schedulePath), fileOf(rows));
}

void LumoScheduleGridTest::thePanelFollowsTheFileWhileNothingIsEdited()
{
    const std::string blank(27, ' ');
    // Builds a 27-character, 4-row-display file whose first entry has only the given month.
    auto fileWith = [&](const char* month) {
        std::vector<std::string> rows(41, blank);
        rows[1] = month + std::string(25, ' ');
        return fileOf(rows);
    };
    const std::string theirs = fileWith("08");
    struct RefreshCase {
        const char* name;
        std::function<void(QLineEdit*)> edit;  // what the user does to entry 1's month first
        QString shown;                         // the field after another program wrote the file
        bool asked;                            // Save asks the schedule conflict question
    };
    // With no edit, the panel takes the new file and Save asks nothing. With text typed but the
    // field not left, the typed "4" stays. Once the field is left, the edited "04" stays, and Save
    // asks first in both of these cases.
    const RefreshCase cases[] = {
        {"nothing edited", [](QLineEdit*) {}, "08", false},
        {"typing into a field", [](QLineEdit* month) {
             QTest::mouseClick(month, Qt::LeftButton);
             QTest::keyClick(month, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(month, "4");
         }, "4", true},
        {"a row edited", [](QLineEdit* month) { typeInto(month, "4"); }, "04", true},
    };
    for (const RefreshCase& c : cases) {
        // A fresh rig and window for each case, so no case sees another's edits or answers.
        Editor editor(4);
        const std::string path = editor.core.settings.schedulePath;
        writeFileBytes(path, fileWith("11"));
        EditorWindow window(editor.core);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* panel = child<ScheduleGridWidget>(window, "scheduleGrid");
        QTest::mouseClick(child<QPushButton>(window, "timerButton"), Qt::LeftButton);
        QLineEdit* month = child<QLineEdit>(*panel, "monthOnField0");
        c.edit(month);

        // Another program writes the file; the watcher tells the window.
        writeFileBytes(path, theirs);
        // Sets the file's access and modification times to one fixed second through utimensat.
        // refreshFromDisk is then called directly instead of waiting for a watcher signal.
        const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        utimensat(AT_FDCWD, path.c_str(), times, 0);
        window.refreshFromDisk();
        QVERIFY2(month->text() == c.shown, c.name);

        // Saving over it asks first; Cancel keeps their file.
        QTest::keyClick(month, Qt::Key_Tab);
        editor.dialogs.fileAnswers = {path};
        QTest::mouseClick(child<QPushButton>(*panel, "saveButton"), Qt::LeftButton);
        // scheduleConflicts records each time the schedule conflict question is asked; it must be
        // asked once or not at all.
        QVERIFY2(editor.dialogs.scheduleConflicts.size() == (c.asked ? 1u : 0u), c.name);
        // Checked only where the question was asked.
        if (c.asked) QVERIFY2(readFileBytes(path) == theirs, c.name);
    }
}

// Builds the application object and runs every private slot in order.
QTEST_MAIN(LumoScheduleGridTest)
#include "lumo_schedule_grid_test.moc"
