/*
 * Qt Test cases for StartFolderDialog and settleWorkingFolder. ScriptedAsker replaces the file
 * dialogs: each call returns the answer a test put in existing or made, and records in asked the
 * start folder or suggestion it was handed. Folders builds a start folder without Config.ini, a
 * sign's folder with one, a demo folder holding Config.ini and a page file, and a LastFolderStore
 * file under the temp dir. Settling a folder changes the process's working folder, so init saves
 * it and cleanup restores it around every test. settleWorkingFolder runs its dialog modally, so
 * clickInTheDialogSoon queues the click before the call.
 */
#include "platform/qt/last_folder_store.h"
#include "platform/widgets/settle_working_folder.h"
#include "platform/widgets/start_folder_dialog.h"
#include "tests/screenshot.h"
#include "tests/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

class StartFolderDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void offersEveryChoiceAndTheLastFolderOnlyWhenThereIsOne();
    void aChosenFolderBecomesTheWorkingFolder();
    void aCancelledFolderDialogLeavesTheChoiceOpen();
    void aNewFolderFromTheDemoIsMadeAndWorkedIn();
    void aNewFolderThatCannotBeMadeIsNamedWithTheReason();
    void theLastFolderAndGoingOnAreOneClickAndQuitEnds();
    void aStartFolderWithConfigOpensNoDialogAndIsRemembered();
    void aStartFolderWithoutConfigAsksAndRemembersThePick();

private:
    // Allocated by getcwd in init and freed in cleanup.
    char* previousDir_ = nullptr;
};

namespace {

// Its name shows in the dialog's title, as "varo: the sign's folder".
const DesktopProgram kProgram{"varo", "Sends pages."};

// The answers of the file dialogs, and the suggestion the dialog made.
class ScriptedAsker : public FolderAsker {
public:
    // An empty answer, the default, acts as a cancelled file dialog;
    // aCancelledFolderDialogLeavesTheChoiceOpen relies on it.
    std::string existingFolder(QWidget*, const std::string& start) override
    {
        asked = start;
        return existing;
    }
    std::string newFolder(QWidget*, const std::string& suggestion) override
    {
        asked = suggestion;
        return made;
    }
    std::string existing;
    std::string made;
    std::string asked;
};

// A start folder without Config.ini, a sign's folder, a demo folder and the store.
struct Folders {
    Folders()
    {
        // Fresh names in a new TempDir; create_directory makes each one.
        for (const std::string& folder : {start, sign, demo}) fs::create_directory(folder);
        writeFileBytes(sign + "/Config.ini", "[Ports]\r\nCOM1=sim://\r\n");
        writeFileBytes(demo + "/Config.ini", "[Ports]\r\nCOM1=sim://\r\n");
        writeFileBytes(demo + "/testo.txf", "pages");
    }
    TempDir dir;
    std::string start = dir.file("home");
    std::string sign = dir.file("sign");
    std::string demo = dir.file("demo");
    // The store's file lies under the temp dir, in config/varo folders that are not made yet.
    LastFolderStore store{QString::fromStdString(dir.file("config/varo/folders.ini"))};
    ScriptedAsker asker;
};

template <typename T>
T* control(QWidget& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(name);
    // qFatal ends the run with the control's name rather than letting a null pointer be used.
    if (!found) qFatal("no control %s", name);
    return found;
}

void click(QWidget& dialog, const char* name)
{
    QPushButton* button = control<QPushButton>(dialog, name);
    // Clicks the button's centre, in the button's own coordinates.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

std::string workingFolder()
{
    char* path = getcwd(nullptr, 0);
    std::string folder = path;
    std::free(path);
    return folder;
}

// Clicks name in the dialog that settleWorkingFolder opens, once it is up.
void clickInTheDialogSoon(const char* name)
{
    // A zero timer fires only once an event loop runs, which here is the modal loop
    // settleWorkingFolder starts. The widget found must be the start folder dialog.
    QTimer::singleShot(0, [name] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QString("startFolderDialog"));
        click(*dialog, name);
    });
}

}  // namespace

void StartFolderDialogTest::init()
{
    previousDir_ = getcwd(nullptr, 0);
}

void StartFolderDialogTest::cleanup()
{
    // Dialog clicks change the working folder, so each test starts from the folder init saw.
    QVERIFY(chdir(previousDir_) == 0);
    std::free(previousDir_);
}

void StartFolderDialogTest::offersEveryChoiceAndTheLastFolderOnlyWhenThereIsOne()
{
    Folders f;
    // Remembering the sign's folder while starting in a folder without Config.ini makes the dialog
    // offer it as the last folder.
    StartFolderDialog withLast(kProgram, f.start, offerStartFolder(f.start, f.sign), f.demo, f.asker);
    withLast.show();
    QVERIFY(QTest::qWaitForWindowExposed(&withLast));
    QCOMPARE(withLast.windowTitle(), QString("varo: the sign's folder"));
    QVERIFY(withLast.findChild<QLabel*>()->text().startsWith(
        QString::fromStdString("There is no Config.ini in " + f.start + ".")));
    QCOMPARE(control<QPushButton>(withLast, "chooseFolderButton")->text(), QString("Choose a folder…"));
    QCOMPARE(control<QPushButton>(withLast, "newFromDemoButton")->text(), QString("New folder from the demo…"));
    QVERIFY(control<QPushButton>(withLast, "newFromDemoButton")->isEnabled());
    QPushButton* last = control<QPushButton>(withLast, "lastFolderButton");
    QCOMPARE(last->text(), QString::fromStdString("Last folder used: " + f.sign));
    // The last folder button is the default while it exists; without it, the choose button is.
    QVERIFY(last->isDefault());
    QCOMPARE(control<QPushButton>(withLast, "goOnButton")->text(), QString::fromStdString("Go on in " + f.start));
    QVERIFY(!control<QLabel>(withLast, "problemLabel")->isVisible());
    // Saves an image of this dialog under the name start-window.
    saveScreenshot(withLast, "start-window");

    // Nothing remembered and no demo beside the program.
    StartFolderDialog bare(kProgram, f.start, offerStartFolder(f.start, ""), "", f.asker);
    bare.show();
    // With no remembered folder there is no last folder button at all, and an empty demo path
    // disables the demo choice.
    QVERIFY(!bare.findChild<QPushButton*>("lastFolderButton"));
    QVERIFY(!control<QPushButton>(bare, "newFromDemoButton")->isEnabled());
    QVERIFY(control<QPushButton>(bare, "chooseFolderButton")->isDefault());
}

void StartFolderDialogTest::aChosenFolderBecomesTheWorkingFolder()
{
    Folders f;
    StartFolderDialog dialog(kProgram, f.start, offerStartFolder(f.start, ""), f.demo, f.asker);
    dialog.show();
    // The asker's answer is set before the click. The folder dialog must be asked to start in the
    // start folder.
    f.asker.existing = f.sign;
    click(dialog, "chooseFolderButton");
    QCOMPARE(f.asker.asked, f.start);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.folder(), f.sign);
    // A folder chosen in the file dialog counts as picked by the user.
    QVERIFY(dialog.pickedByUser());
    QCOMPARE(workingFolder(), f.sign);
}

void StartFolderDialogTest::aCancelledFolderDialogLeavesTheChoiceOpen()
{
    Folders f;
    StartFolderDialog dialog(kProgram, f.start, offerStartFolder(f.start, ""), f.demo, f.asker);
    dialog.show();
    // Both askers return empty answers. The dialog stays up, its result stays Rejected, no folder
    // is made, and the working folder is unchanged.
    click(dialog, "chooseFolderButton");
    click(dialog, "newFromDemoButton");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!fs::exists(f.start + "/sign"));
    QCOMPARE(workingFolder(), std::string(previousDir_));
}

void StartFolderDialogTest::aNewFolderFromTheDemoIsMadeAndWorkedIn()
{
    Folders f;
    StartFolderDialog dialog(kProgram, f.start, offerStartFolder(f.start, ""), f.demo, f.asker);
    dialog.show();
    f.asker.made = f.start + "/my sign";
    click(dialog, "newFromDemoButton");
    // The new folder is suggested as sign inside the start folder. The demo's files are copied
    // into the folder made.
    QCOMPARE(f.asker.asked, f.start + "/sign");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.folder(), f.asker.made);
    QCOMPARE(workingFolder(), f.asker.made);
    QCOMPARE(readFileBytes(f.asker.made + "/testo.txf"), std::string("pages"));
    QCOMPARE(readFileBytes(f.asker.made + "/Config.ini"), std::string("[Ports]\r\nCOM1=sim://\r\n"));
}

void StartFolderDialogTest::aNewFolderThatCannotBeMadeIsNamedWithTheReason()
{
    Folders f;
    StartFolderDialog dialog(kProgram, f.start, offerStartFolder(f.start, ""), f.demo, f.asker);
    dialog.show();
    // A folder that exists and is not empty is refused. The reason shows in problemLabel, the
    // dialog stays, and the sign's Config.ini is left as it was.
    f.asker.made = f.sign;  // in use
    click(dialog, "newFromDemoButton");
    QVERIFY(dialog.isVisible());
    QLabel* problem = control<QLabel>(dialog, "problemLabel");
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(),
             QString::fromStdString("Cannot make the folder " + f.sign + ": it exists and is not an empty folder"));
    QCOMPARE(readFileBytes(f.sign + "/Config.ini"), std::string("[Ports]\r\nCOM1=sim://\r\n"));

    // A folder that has gone away since it was chosen.
    f.asker.existing = f.dir.file("gone");
    // workInFolder's message for a missing folder shows in the same label, and the dialog stays
    // open.
    click(dialog, "chooseFolderButton");
    QVERIFY(dialog.isVisible());
    QCOMPARE(problem->text(),
             QString::fromStdString("Cannot work in " + f.asker.existing + ": No such file or directory"));
}

void StartFolderDialogTest::theLastFolderAndGoingOnAreOneClickAndQuitEnds()
{
    Folders f;
    StartFolderDialog last(kProgram, f.start, offerStartFolder(f.start, f.sign), f.demo, f.asker);
    last.show();
    // The last folder button settles at once and counts as picked by the user.
    click(last, "lastFolderButton");
    QCOMPARE(last.result(), int(QDialog::Accepted));
    QCOMPARE(workingFolder(), f.sign);
    QVERIFY(last.pickedByUser());

    StartFolderDialog goOn(kProgram, f.start, offerStartFolder(f.start, f.sign), f.demo, f.asker);
    goOn.show();
    // Going on keeps the start folder and is not counted as picked.
    click(goOn, "goOnButton");
    QCOMPARE(goOn.result(), int(QDialog::Accepted));
    QCOMPARE(workingFolder(), f.start);
    QVERIFY(!goOn.pickedByUser());

    StartFolderDialog quit(kProgram, f.start, offerStartFolder(f.start, f.sign), f.demo, f.asker);
    quit.show();
    // Quit rejects and closes the dialog.
    click(quit, "quitButton");
    QCOMPARE(quit.result(), int(QDialog::Rejected));
    QVERIFY(!quit.isVisible());
}

void StartFolderDialogTest::aStartFolderWithConfigOpensNoDialogAndIsRemembered()
{
    Folders f;
    // The store starts with another folder, so the read at the end shows that settleWorkingFolder
    // stored the sign's folder. No dialog opens, because that folder holds Config.ini.
    f.store.write(f.start);
    QVERIFY(settleWorkingFolder(kProgram, f.sign, f.store, f.demo, f.asker));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(workingFolder(), f.sign);
    QCOMPARE(f.store.read(), f.sign);
}

void StartFolderDialogTest::aStartFolderWithoutConfigAsksAndRemembersThePick()
{
    Folders f;
    f.store.write(f.sign);
    // The click is queued before settleWorkingFolder opens its dialog, and the store makes the
    // dialog offer the sign's folder as the last one.
    clickInTheDialogSoon("goOnButton");
    QVERIFY(settleWorkingFolder(kProgram, f.start, f.store, f.demo, f.asker));
    QCOMPARE(workingFolder(), f.start);
    QCOMPARE(f.store.read(), f.sign);  // going on in a folder without Config.ini is not remembered

    // The last folder button settles in the sign's folder.
    clickInTheDialogSoon("lastFolderButton");
    QVERIFY(settleWorkingFolder(kProgram, f.start, f.store, f.demo, f.asker));
    QCOMPARE(workingFolder(), f.sign);

    // A folder made from the demo is stored. A quit afterwards returns false and leaves the store
    // as it was.
    f.asker.made = f.dir.file("new sign");
    clickInTheDialogSoon("newFromDemoButton");
    QVERIFY(settleWorkingFolder(kProgram, f.start, f.store, f.demo, f.asker));
    QCOMPARE(workingFolder(), f.asker.made);
    QCOMPARE(f.store.read(), f.asker.made);

    clickInTheDialogSoon("quitButton");
    QVERIFY(!settleWorkingFolder(kProgram, f.start, f.store, f.demo, f.asker));
    QCOMPARE(f.store.read(), f.asker.made);
}

QTEST_MAIN(StartFolderDialogTest)
#include "start_folder_dialog_test.moc"
