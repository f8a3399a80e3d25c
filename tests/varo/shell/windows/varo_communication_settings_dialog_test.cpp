/*
 * Tests the communication settings dialog, which opens from the port status caption Label14 of the
 * main window. The dialog is modal: the main window stays disabled until it closes. Its lists are
 * filled and selected from the record, and a label beside the port list names the device behind
 * the chosen COM name. OK stores the choice in the settings and the configuration file, updates
 * the caption and resets the port. Cancel changes neither the settings nor the file. Each test
 * builds its own WindowRig, so no state passes between tests.
 */
#include "tests/varo/shell/windows/window_rig.h"
#include "varo/shell/windows/communication_settings_dialog.h"
#include "varo/shell/windows/main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class VaroCommunicationSettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromThePortStatusWithTheRecordsValues();
    void twoStopBitsAreStoredAsTwo();
    void cancelStoresNothing();
};

namespace {

// Collects every item's text in order, so a whole list, padding included, is compared in one step.
QStringList itemsOf(QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

}  // namespace

void VaroCommunicationSettingsDialogTest::opensFromThePortStatusWithTheRecordsValues()
{
    WindowRig program;
    MainWindow main(program.core, program.windows, &program.files);
    main.show();
    click(control<QLabel>(main, "Label14"));
    QDialog& dialog = *main.communicationSettingsDialog();
    QVERIFY(dialog.isVisible());
    // The main window is disabled while the dialog is open.
    QVERIFY(!main.isEnabled());
    QCOMPARE(dialog.objectName(), QString("Dialog"));
    QCOMPARE(dialog.windowTitle(), QString("Communication Settings"));

    // Every speed is padded to the same width, so the expected texts must keep their leading
    // spaces exactly.
    const QStringList speeds{"   300", "   600", "  1200", "  2400", "  4800", "  9600", " 19200", " 38400"};
    const struct {
        const char* name;
        QStringList items;
        const char* selected;
    } lists[] = {
        {"Combo1", speeds, "  9600"},
        {"Combo2", speeds, "  9600"},
        {"Combo3", {" 5", " 6", " 7", " 8"}, " 8"},
        {"Combo4", {" 1", " 2"}, " 1"},
        {"Combo5", {" None", " Odd", " Even", " Mark", " Space"}, " None"},
        {"Combo6", {" COM1", " COM2", " COM3", " COM4"}, " COM1"},
    };
    for (const auto& list : lists) {
        auto* combo = control<QComboBox>(dialog, list.name);
        QCOMPARE(itemsOf(combo), list.items);
        QCOMPARE(combo->currentText(), QString(list.selected));
    }

    // Beside the port list: the device the COM name reaches.
    QCOMPARE(control<QLabel>(dialog, "portDevice")->text(), QString::fromUtf8("\u2192 sim://"));
    // Choosing another port updates the device label at once, before OK is pressed.
    control<QComboBox>(dialog, "Combo6")->setCurrentIndex(2);
    QCOMPARE(control<QLabel>(dialog, "portDevice")->text(), QString::fromUtf8("\u2192 /dev/ttyS2"));
    dialog.reject();
    main.close();
}

void VaroCommunicationSettingsDialogTest::twoStopBitsAreStoredAsTwo()
{
    WindowRig program;
    MainWindow main(program.core, program.windows, &program.files);
    main.show();
    click(control<QLabel>(main, "Label14"));
    QDialog& dialog = *main.communicationSettingsDialog();
    control<QComboBox>(dialog, "Combo4")->setCurrentIndex(1);  // " 2"
    // The panel is cleared first, so row 1 can only hold what OK writes.
    program.core.panel.clear();
    click(control<QPushButton>(dialog, "OKButton"));

    QVERIFY(!dialog.isVisible());
    QVERIFY(main.isEnabled());
    QCOMPARE(program.core.settings.stopBits, int16_t(2));
    QCOMPARE(control<QLabel>(main, "Label14")->text(), QString("COM1:9600,N,8,2"));
    // Applying the settings resets the port, the port is open afterwards, and the reset is
    // reported on panel row 1.
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(1)), QString("     COM1 reset"));
    QVERIFY(program.sio.isOpen(0));
    // The stored line uses CRLF line ends and the plain number 2.
    QVERIFY(program.configBytes().find("StopBit=2\r\n") != std::string::npos);

    // The same dialog object is shown again, and it shows the stored value rather than its
    // default.
    click(control<QLabel>(main, "Label14"));  // opened again, " 2" is selected
    QCOMPARE(control<QComboBox>(dialog, "Combo4")->currentText(), QString(" 2"));
    click(control<QPushButton>(dialog, "CancelButton"));
    main.close();
}

void VaroCommunicationSettingsDialogTest::cancelStoresNothing()
{
    WindowRig program;
    MainWindow main(program.core, program.windows, &program.files);
    main.show();
    const std::string before = program.configBytes();
    click(control<QLabel>(main, "Label14"));
    QDialog& dialog = *main.communicationSettingsDialog();
    // Index 7 is the last speed, 38400.
    control<QComboBox>(dialog, "Combo2")->setCurrentIndex(7);
    click(control<QPushButton>(dialog, "CancelButton"));
    QVERIFY(!dialog.isVisible());
    QVERIFY(main.isEnabled());
    // currentBaudRate stays 5, the index of "  9600" in the speed list.
    QCOMPARE(program.core.settings.currentBaudRate, int16_t(5));
    // The file is compared byte for byte with its content before the dialog opened.
    QCOMPARE(program.configBytes(), before);

    click(control<QLabel>(main, "Label14"));  // the record's values again
    QCOMPARE(control<QComboBox>(dialog, "Combo2")->currentText(), QString("  9600"));
    // Closing the dialog without its buttons also enables the main window again.
    dialog.close();
    QVERIFY(main.isEnabled());
    main.close();
}

QTEST_MAIN(VaroCommunicationSettingsDialogTest)
#include "varo_communication_settings_dialog_test.moc"
