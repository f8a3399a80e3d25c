// The messages of lumo about a file it cannot write name the file, the
// operating system's reason and, when the folder is the cause, the folder:
// a page typed into a text page file that cannot be written.

#include "editor_window.h"
#include "page_canvas_widget.h"
#include "tests/programs/lumo/editor_rig.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class LumoFileMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void aPageThatCannotBeSavedNamesTheFileAndTheReason_data();
    void aPageThatCannotBeSavedNamesTheFileAndTheReason();
};

void LumoFileMessagesTest::aPageThatCannotBeSavedNamesTheFileAndTheReason_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");  // FOLDER stands for the text page file's folder
    QTest::addRow("folderMissing") << "gone" << "No such file or directory (the folder FOLDER does not exist)";
    QTest::addRow("directoryInstead") << "directory" << "Is a directory";
    // The page file is made where there is none; one that cannot be made is "not found".
    QTest::addRow("folderReadOnly") << "read-only" << "No such file or directory (the folder FOLDER is read-only)";
}

void LumoFileMessagesTest::aPageThatCannotBeSavedNamesTheFileAndTheReason()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    if (place == "read-only" && geteuid() == 0) QSKIP("root writes into any folder");
    EditorRig editor;
    editor.start("[DisplaySize]\r\nX=96\r\nY=8\r\n[DisplaySettings]\r\nTextPag=40\r\n");
    const std::string folder = place == "gone" ? editor.dir.file("gone") : editor.dir.file("pages");
    if (place != "gone") QVERIFY(mkdir(folder.c_str(), 0755) == 0);
    const std::string textFile = folder + "/pages.img";
    if (place == "directory") QVERIFY(mkdir(textFile.c_str(), 0755) == 0);
    if (place == "read-only") QVERIFY(chmod(folder.c_str(), 0555) == 0);
    editor.core.settings.textPath = textFile;
    EditorWindow window(editor.core);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    editor.host.messages.clear();

    PageCanvasWidget* canvas = window.canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(*canvas, 0, CanvasField::textArea, 1));
    QTest::keyClicks(canvas, "SALE");
    QTest::keyClick(canvas, Qt::Key_Return);
    chmod(folder.c_str(), 0755);
    const std::string expected = textFile + ": " + reason.replace("FOLDER", QString::fromStdString(folder)).toStdString();
    QString shown;
    for (const std::string& message : editor.host.messages) shown += QString::fromStdString(message) + "\n";
    QVERIFY2(editor.host.messages == std::vector<std::string>{expected}, qPrintable(shown));
    window.close();
}

QTEST_MAIN(LumoFileMessagesTest)
#include "lumo_file_messages_test.moc"
