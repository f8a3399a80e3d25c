// The messages of varo's window about a file it cannot write name the file,
// the operating system's reason and, when the folder is the cause, the folder:
// saving Config.ini on EXIT and receiving pages from the display.

#include "tests/programs/varo/window_rig.h"
#include "main_window.h"

#include <QPushButton>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

// Each slot runs once per row that addPlaceRows adds, so the EXIT save of Config.ini and the RX
// write of the text file meet the same three broken places.
class VaroFileMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void exitThatCannotSaveNamesTheFileAndTheReason_data();
    void exitThatCannotSaveNamesTheFileAndTheReason();
    void receivingPagesThatCannotBeKeptNamesTheFileAndTheReason_data();
    void receivingPagesThatCannotBeKeptNamesTheFileAndTheReason();
};

namespace {

// What is wrong where the file should be.
enum class Place { folderMissing, directoryInstead, folderReadOnly };

// Declares the single "place" column that both data functions share, and adds one row per Place
// enumerator, named as the enumerator.
void addPlaceRows()
{
    QTest::addColumn<Place>("place");
    QTest::addRow("folderMissing") << Place::folderMissing;
    QTest::addRow("directoryInstead") << Place::directoryInstead;
    QTest::addRow("folderReadOnly") << Place::folderReadOnly;
}

// The reason the file in folder cannot be written, as the message says it.
std::string reasonFor(Place place, const std::string& folder)
{
    // The operating system's reason comes first. Only the missing and the read-only cases then
    // name the folder, because with a directory in the file's place the folder itself is sound.
    // For folder /tmp/x and folderMissing the result is "No such file or directory (the folder
    // /tmp/x does not exist)".
    switch (place) {
    case Place::folderMissing: return "No such file or directory (the folder " + folder + " does not exist)";
    case Place::directoryInstead: return "Is a directory";
    case Place::folderReadOnly: return "Permission denied (the folder " + folder + " is read-only)";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

}  // namespace

void VaroFileMessagesTest::exitThatCannotSaveNamesTheFileAndTheReason_data()
{
    addPlaceRows();
}

void VaroFileMessagesTest::exitThatCannotSaveNamesTheFileAndTheReason()
{
    QFETCH(Place, place);
    // Root can write into a folder of mode 0555, so for root the read-only row would save without
    // error and the expected message would never come.
    if (place == Place::folderReadOnly && geteuid() == 0) QSKIP("root writes into any folder");
    WindowRig program;
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::string folder = program.dir.path();
    const std::string config = program.dir.file("Config.ini");
    // Renaming the rig's folder to this sibling name makes the folder vanish while keeping its
    // files, so it can be renamed back afterwards.
    const std::string away = folder + ".away";
    switch (place) {
    case Place::folderMissing: QVERIFY(std::rename(folder.c_str(), away.c_str()) == 0); break;
    case Place::directoryInstead:
        // Config.ini is removed and a directory is made under its name, so opening it for writing
        // fails with "Is a directory" while the folder stays writable.
        QVERIFY(std::remove(config.c_str()) == 0);
        QVERIFY(mkdir(config.c_str(), 0755) == 0);
        break;
    case Place::folderReadOnly: QVERIFY(chmod(folder.c_str(), 0555) == 0); break;
    }
    // One yes is ready for the close-anyway question, which is why the window must be hidden at
    // the end.
    program.host.yesNoAnswers = {true};
    click(control<QPushButton>(window, maincontrol::exitButton));
    // The folder is put back and made writable again before any check, so a failing comparison
    // does not leave it missing or read-only.
    if (place == Place::folderMissing) QVERIFY(std::rename(away.c_str(), folder.c_str()) == 0);
    chmod(folder.c_str(), 0755);
    // The expected question is the file's full path, a colon, the reason from reasonFor, and then
    // the close-anyway sentence after a blank line.
    QCOMPARE(program.host.questions, std::vector<std::string>{"The settings could not be saved in " + config + ": " +
                                                              reasonFor(place, folder) +
                                                              ".\n\nClose anyway? The changes to the settings are lost."});
    QVERIFY(!window.isVisible());
}

void VaroFileMessagesTest::receivingPagesThatCannotBeKeptNamesTheFileAndTheReason_data()
{
    addPlaceRows();
}

void VaroFileMessagesTest::receivingPagesThatCannotBeKeptNamesTheFileAndTheReason()
{
    QFETCH(Place, place);
    if (place == Place::folderReadOnly && geteuid() == 0) QSKIP("root writes into any folder");
    TempDir pages;
    // In the missing case the text file lies in a subfolder "gone" that is never created; the
    // other cases use the temporary folder itself.
    const std::string folder = place == Place::folderMissing ? pages.file("gone") : pages.path();
    const std::string textFile = folder + "/testo.txf";
    if (place == Place::directoryInstead) QVERIFY(mkdir(textFile.c_str(), 0755) == 0);
    if (place == Place::folderReadOnly) QVERIFY(chmod(folder.c_str(), 0555) == 0);
    // The broken place is prepared before the rig reads this config. Its appended [Path] section
    // points TextPath at the file, so RX writes exactly there.
    WindowRig program(kVaroConfig + "[Path]\r\nTextPath=" + textFile + "\r\n");
    // Pages 1 to 3 each hold 56 bytes of 'x', so RX has pages to fetch and then to keep.
    for (int page = 1; page <= 3; ++page) program.display->setTextPage(page, std::vector<uint8_t>(56, 'x'));
    MainWindow window(program.core, program.windows, &program.files);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    click(control<QPushButton>(window, maincontrol::rxButton));
    // Write permission comes back before the comparison, as in the EXIT test.
    chmod(folder.c_str(), 0755);
    // Exactly one message goes through host.messages; unlike EXIT, nothing is asked.
    QCOMPARE(program.host.messages,
             std::vector<std::string>{"Cannot write " + textFile + ": " + reasonFor(place, folder)});
    // Said once: the clock's next tick says nothing more.
    window.onClockTick();
    QCOMPARE(program.host.messages.size(), size_t(1));
    window.close();
}

QTEST_MAIN(VaroFileMessagesTest)
#include "varo_file_messages_test.moc"
