/*
 * Tests the communication settings dialog, which opens from a click on the main window's port
 * status caption. The first test checks each list's items in order and the record's selected
 * values, plus the device label beside the port list. The second picks two stop bits and presses
 * OK, then expects the setting, status caption, panel row, open port and configuration line to
 * change. The third presses Cancel and expects settings and configuration bytes unchanged. Each
 * test builds its own WindowRig.
 */
#include "tests/programs/varo/window_rig.h"
#include "communication_settings_dialog.h"
#include "main_window.h"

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

// Texts in index order, so one QCOMPARE checks order and leading blanks together.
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
    click(control<QLabel>(main, maincontrol::portStatusCaption));
    QDialog& dialog = *main.communicationSettingsDialog();
    QVERIFY(dialog.isVisible());
    // The main window stays disabled for as long as the dialog is open.
    QVERIFY(!main.isEnabled());
    QCOMPARE(dialog.objectName(), QString(communicationcontrol::window));
    QCOMPARE(dialog.windowTitle(), QString("Communication Settings"));

    // Speeds are right-aligned to six characters with leading blanks, and the comparisons are
    // exact.
    const QStringList speeds{"   300", "   600", "  1200", "  2400", "  4800", "  9600", " 19200", " 38400"};
    const struct {
        const char* name;
        QStringList items;
        const char* selected;
    } lists[] = {
        {communicationcontrol::initialSpeedList, speeds, "  9600"},
        {communicationcontrol::workingSpeedList, speeds, "  9600"},
        {communicationcontrol::dataBitsList, {" 5", " 6", " 7", " 8"}, " 8"},
        {communicationcontrol::stopBitsList, {" 1", " 2"}, " 1"},
        {communicationcontrol::parityList, {" None", " Odd", " Even", " Mark", " Space"}, " None"},
        {communicationcontrol::portList, {" COM1", " COM2", " COM3", " COM4"}, " COM1"},
    };
    for (const auto& list : lists) {
        auto* combo = control<QComboBox>(dialog, list.name);
        QCOMPARE(itemsOf(combo), list.items);
        QCOMPARE(combo->currentText(), QString(list.selected));
    }

    // Beside the port list: the device the COM name reaches.
    QCOMPARE(control<QLabel>(dialog, "portDevice")->text(), QString::fromUtf8("\u2192 sim://"));
    control<QComboBox>(dialog, communicationcontrol::portList)->setCurrentIndex(2);
    QCOMPARE(control<QLabel>(dialog, "portDevice")->text(), QString::fromUtf8("\u2192 /dev/ttyS2"));
    dialog.reject();
    main.close();
}

void VaroCommunicationSettingsDialogTest::twoStopBitsAreStoredAsTwo()
{
    WindowRig program;
    MainWindow main(program.core, program.windows, &program.files);
    main.show();
    click(control<QLabel>(main, maincontrol::portStatusCaption));
    QDialog& dialog = *main.communicationSettingsDialog();
    // Index 1 of the stop bit list.
    control<QComboBox>(dialog, communicationcontrol::stopBitsList)->setCurrentIndex(1);  // " 2"
    // Emptied so that row 1 afterwards holds only what OK writes there.
    program.core.panel.clear();
    click(control<QPushButton>(dialog, "OKButton"));

    QVERIFY(!dialog.isVisible());
    QVERIFY(main.isEnabled());
    QCOMPARE(program.core.settings.stopBits, int16_t(2));
    // The caption reads port:speed,parity,data bits,stop bits, here with the new 2 at the end.
    QCOMPARE(control<QLabel>(main, maincontrol::portStatusCaption)->text(), QString("COM1:9600,N,8,2"));
    QCOMPARE(QString::fromStdString(program.core.panel.trimmedRow(1)), QString("     COM1 reset"));
    // OK leaves port 0 open on the rig's serial ports.
    QVERIFY(program.sio.isOpen(0));
    // The setting reaches the configuration bytes as a CRLF-ended StopBit line.
    QVERIFY(program.configBytes().find("StopBit=2\r\n") != std::string::npos);

    click(control<QLabel>(main, maincontrol::portStatusCaption));  // opened again, " 2" is selected
    QCOMPARE(control<QComboBox>(dialog, communicationcontrol::stopBitsList)->currentText(), QString(" 2"));
    click(control<QPushButton>(dialog, "CancelButton"));
    main.close();
}

void VaroCommunicationSettingsDialogTest::cancelStoresNothing()
{
    WindowRig program;
    MainWindow main(program.core, program.windows, &program.files);
    main.show();
    const std::string before = program.configBytes();
    click(control<QLabel>(main, maincontrol::portStatusCaption));
    QDialog& dialog = *main.communicationSettingsDialog();
    // Index 7 is " 38400", which Cancel must discard.
    control<QComboBox>(dialog, communicationcontrol::workingSpeedList)->setCurrentIndex(7);
    click(control<QPushButton>(dialog, "CancelButton"));
    QVERIFY(!dialog.isVisible());
    QVERIFY(main.isEnabled());
    // Still 5, the index of "  9600" in the speed list.
    QCOMPARE(program.core.settings.currentBaudRate, int16_t(5));
    QCOMPARE(program.configBytes(), before);

    click(control<QLabel>(main, maincontrol::portStatusCaption));  // the record's values again
    QCOMPARE(control<QComboBox>(dialog, communicationcontrol::workingSpeedList)->currentText(), QString("  9600"));
    // Closing the dialog window also enables the main window again, as Cancel does.
    dialog.close();
    QVERIFY(main.isEnabled());
    main.close();
}

QTEST_MAIN(VaroCommunicationSettingsDialogTest)
#include "varo_communication_settings_dialog_test.moc"
