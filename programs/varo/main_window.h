#pragma once
// The main window of varo: the transfer settings in three columns of
// captions and values, the buttons, the clock captions, the StatusPanel and
// the three data files. It opens the display parameter window and the
// communication settings dialog, and closing it shuts the program down.

#include "varo/core/session_fields.h"
#include "varo/shell/file_choice.h"
#include "varo/shell/startup.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CommunicationSettingsDialog;
class DisplayParameterWindow;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;
class StatusPanelWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // files: the open-file dialog of the file buttons; Qt's when none is given.
    MainWindow(VaroCore& core, VaroWindows& windows, FileChooser* files = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    StatusPanelWidget* statusPanel() const { return statusPanel_; }
    DisplayParameterWindow* displayParameterWindow() const { return displayParameterWindow_.get(); }
    CommunicationSettingsDialog* communicationSettingsDialog() const { return communicationSettingsDialog_.get(); }

    // Puts the window's fields into its controls.
    void showFields();

    // Says in a message box why a value is refused, then puts the cursor into
    // the entry field control (an object name), its text selected; no field for "".
    void refuseField(const std::string& message, const std::string& control);

public slots:
    // The clock timer, once a second: the clock captions and the scheduled dial.
    void onClockTick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* entryField(const char* name, std::string& field);
    QLabel* valueCaption(const char* name, std::string& field);
    // A caption of a path, cut in its middle when it is longer than its place.
    QLabel* pathCaption(const char* name, std::string& field);
    QLabel* clickableCaption(const char* name, std::string& field, void (MainWindow::*onClick)());
    QPushButton* button(const char* name, const QString& text, void (MainWindow::*onClick)());

    // EXIT, as closing the window.
    void closeWindow();
    // Before closing: the fields Config.ini keeps are checked; an unsound one
    // is named and the user quits without saving, or stays (nothing).
    std::optional<Saving> savingChosen();
    void openDisplayParameters();
    void openCommunicationSettings();
    void otherWindowClosed();
    void cycleLanguage();
    void cycleUpdateTime();
    void cycleClock();
    void cycleDialling();
    void stepSystem();
    void switchComm();
    void transmit();
    void receive();
    void transferPagesIfSound(Direction direction);
    // The entry fields the session sends are sound; otherwise the message names
    // the first bad one, which gets the focus.
    bool fieldsAccepted(WireUse use);
    // Runs what may start a session with the file buttons disabled, then afterSession.
    void duringSession(const std::function<void()>& work);
    void dialModem();
    void disableModem();
    void showUtility();
    void chooseFromList(QListWidgetItem* item);
    void chooseTextFile();
    void chooseGraphicFile();
    void chooseScheduleFile();
    // The files the last session could not read or write, each with the
    // reason, in a message box.
    void sayFileFailures();
    // After anything that may have run a session: the fields, and a close
    // asked for while it ran.
    void afterSession();

    VaroCore& core_;
    VaroWindows& windows_;
    std::unique_ptr<FileChooser> qtFiles_;
    FileChooser& files_;
    std::vector<std::pair<QLineEdit*, std::string*>> entries_;
    std::vector<std::pair<QLabel*, std::string*>> captions_;
    QLineEdit* remoteNumberField_ = nullptr;
    QLineEdit* telephoneNumberField_ = nullptr;
    QLineEdit* brightHighLevelField_ = nullptr;
    QLineEdit* brightLowLevelField_ = nullptr;
    QLabel* portStatusLabel_ = nullptr;
    QLabel* brightHighTitle_ = nullptr;
    QLabel* brightLowTitle_ = nullptr;
    QLabel* diallingSystemTitle_ = nullptr;
    QLabel* telephoneNumberTitle_ = nullptr;
    QLabel* diallingSystemLabel_ = nullptr;
    QPushButton* txButton_ = nullptr;
    QPushButton* rxButton_ = nullptr;
    QPushButton* textFileButton_ = nullptr;
    QPushButton* graphicFileButton_ = nullptr;
    QPushButton* scheduleFileButton_ = nullptr;
    QPushButton* disableModemButton_ = nullptr;
    QPushButton* dialButton_ = nullptr;
    QListWidget* functionList_ = nullptr;
    StatusPanelWidget* statusPanel_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    std::unique_ptr<DisplayParameterWindow> displayParameterWindow_;
    std::unique_ptr<CommunicationSettingsDialog> communicationSettingsDialog_;
    bool closeAfterSession_ = false;
    bool shutDownDone_ = false;
};
