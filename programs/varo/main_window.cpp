/*
 * Builds the program's main window and ties its controls to the string fields of the shared main
 * window record: each entry field writes its field as the user types, and showFields copies every
 * field back into its control and sets which controls are enabled, visible or raised. Clicks and
 * button presses call the shell's commands on the core and the record, then call showFields to
 * show what changed. Work that may use the line runs through duringSession, which disables the
 * file buttons, shows an Esc hint, then says any file failures and refreshes the window. Opening
 * the display parameter window or the communication settings dialog disables this window until
 * that window's closed or finished signal reaches otherWindowClosed. Closing asks about saving,
 * then shuts down; while a session runs, the close is put off until the session ends.
 */
#include "main_window.h"

#include "platform/widgets/about_box.h"
#include "platform/widgets/folder_title.h"
#include "platform/widgets/window_placement.h"
#include "varo/app/dispatch.h"
#include "varo/commands/function_list.h"
#include "varo/core/control_names.h"
#include "varo/core/failure_report.h"
#include "varo/core/setting_codes.h"
#include "varo/shell/communication_settings.h"
#include "varo/shell/display_table.h"
#include "varo/shell/main_window_commands.h"
#include "varo/shell/modem.h"
#include "varo/shell/serial_port.h"
#include "clickable_label_widget.h"
#include "communication_settings_dialog.h"
#include "control_descriptions.h"
#include "display_parameter_window.h"
#include "elided_label_widget.h"
#include "file_chooser_dialog.h"
#include "latin1_text.h"
#include "status_panel_widget.h"
#include "unsound_field_question.h"
#include "varo_desktop.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cctype>

namespace {

// The clock captions are refreshed once a second through onClockTick.
constexpr int kClockIntervalMs = 1000;
// Minimum width in pixels of each framed value caption, so an empty caption still shows as a box
// of usable size.
constexpr int kValueWidth = 110;

// Plain text, so a caption is never read as rich text; the object name is set only when one is
// given.
QLabel* fixedCaption(const QString& text, const char* name = nullptr)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (name) label->setObjectName(name);
    return label;
}

// Shared by value, path and clickable captions: a sunken frame, plain text and the minimum width.
void frameValue(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(kValueWidth);
}

}  // namespace

MainWindow::MainWindow(VaroCore& core, VaroWindows& windows, FileChooser* files, QWidget* parent)
    : QMainWindow(parent),
      core_(core),
      windows_(windows),
      qtFiles_(files ? nullptr : std::make_unique<FileChooserDialog>()),
      files_(files ? *files : *qtFiles_)
{
    setObjectName(maincontrol::window);
    setWindowTitle(folderTitle(kProgramTitle, core_.settings.startFolder));
    MainWindowFields& f = windows_.main;

    // Settings area: three columns of caption and value.
    auto* settings = new QGridLayout;
    // Caption in an even grid column and its value in the next, so pair column 1 fills grid
    // columns 2 and 3, and pair column 2 fills grid columns 4 and 5.
    auto addPair = [settings](int row, int column, QWidget* caption, QWidget* value) {
        settings->addWidget(caption, row, 2 * column);
        settings->addWidget(value, row, 2 * column + 1);
    };
    auto* displayTitle = new ClickableLabel(maincontrol::displayTitle, tr(" Display"));
    connect(displayTitle, &ClickableLabel::clicked, this, &MainWindow::openDisplayParameters);
    // These fields and titles are kept as members because showFields enables, disables or hides
    // them.
    remoteNumberField_ = entryField(maincontrol::remoteNumber, f.remoteNumber);
    telephoneNumberField_ = entryField(maincontrol::telephoneNumber, f.telephoneNumber);
    brightHighLevelField_ = entryField(maincontrol::brightHighLevel, f.brightHighLevel);
    brightLowLevelField_ = entryField(maincontrol::brightLowLevel, f.brightLowLevel);
    brightHighTitle_ = fixedCaption(tr(" Bright High"), maincontrol::brightHighTitle);
    brightLowTitle_ = fixedCaption(tr(" Bright Low"), maincontrol::brightLowTitle);
    diallingSystemTitle_ = fixedCaption(tr(" Dialing System "), maincontrol::diallingSystemTitle);
    telephoneNumberTitle_ = fixedCaption(tr(" Tel. #"), maincontrol::telephoneNumberTitle);
    // A click on the port status caption opens the communication settings dialog; a click on the
    // dialling system caption steps it to its next value.
    portStatusLabel_ =
        clickableCaption(maincontrol::portStatusCaption, f.portStatusCaption, &MainWindow::openCommunicationSettings);
    diallingSystemLabel_ =
        clickableCaption(maincontrol::diallingSystemCaption, f.diallingSystemCaption, &MainWindow::cycleDialling);

    // The display model caption only shows a value; the clickable " Display" title beside it opens
    // the display parameter window.
    addPair(0, 0, displayTitle, valueCaption(maincontrol::displayModelCaption, f.displayModelCaption));
    QLabel* languageCaption =
        clickableCaption(maincontrol::languageCaption, f.languageCaption, &MainWindow::cycleLanguage);
    addPair(1, 0, fixedCaption(tr(" Language         ")), languageCaption);
    addPair(2, 0, fixedCaption(tr(" Remote ID# (1-99)  ")), remoteNumberField_);
    addPair(3, 0, fixedCaption(tr(" Start Text  page #")), entryField(maincontrol::firstTextPage, f.firstTextPage));
    addPair(4, 0, fixedCaption(tr(" End Text page #")), entryField(maincontrol::lastTextPage, f.lastTextPage));
    addPair(5, 0, fixedCaption(tr(" Start Graphic page #")), entryField(maincontrol::firstGraphicPage, f.firstGraphicPage));
    addPair(6, 0, fixedCaption(tr(" End Graphic page #")), entryField(maincontrol::lastGraphicPage, f.lastGraphicPage));

    addPair(0, 1, fixedCaption(tr(" ON Time")), entryField(maincontrol::onTime, f.onTime));
    addPair(1, 1, fixedCaption(tr(" OFF Time")), entryField(maincontrol::offTime, f.offTime));
    addPair(2, 1, fixedCaption(tr(" Bright ON time")), entryField(maincontrol::brightOnTime, f.brightOnTime));
    addPair(3, 1, fixedCaption(tr(" Bright OFF time ")), entryField(maincontrol::brightOffTime, f.brightOffTime));
    QLabel* timeSettingsCaption =
        clickableCaption(maincontrol::timeSettingsCaption, f.timeSettingsCaption, &MainWindow::cycleUpdateTime);
    QLabel* timeFormatCaption =
        clickableCaption(maincontrol::timeFormatCaption, f.timeFormatCaption, &MainWindow::cycleClock);
    addPair(4, 1, fixedCaption(tr("Varo Time Settings")), timeSettingsCaption);
    addPair(5, 1, fixedCaption(tr(" TIME Format")), timeFormatCaption);
    QLabel* displaySystemLabel =
        clickableCaption(maincontrol::displaySystemCaption, f.displaySystemCaption, &MainWindow::stepSystem);
    // The display system caption has no caption of its own and spans both grid columns of pair
    // column 1 in the last row.
    settings->addWidget(displaySystemLabel, 6, 2, 1, 2);

    addPair(0, 2, brightHighTitle_, brightHighLevelField_);
    addPair(1, 2, brightLowTitle_, brightLowLevelField_);
    addPair(2, 2, fixedCaption(tr(" Tx Time")), entryField(maincontrol::dialTime, f.dialTime));
    // Port status spans both grid columns of pair column 2 in row 3, again without a caption.
    settings->addWidget(portStatusLabel_, 3, 4, 1, 2);
    QLabel* commSystemCaption =
        clickableCaption(maincontrol::commSystemCaption, f.commSystemCaption, &MainWindow::switchComm);
    addPair(4, 2, fixedCaption(tr(" Comm. System")), commSystemCaption);
    addPair(5, 2, diallingSystemTitle_, diallingSystemLabel_);
    addPair(6, 2, telephoneNumberTitle_, telephoneNumberField_);

    // The function list covers the left column from its fourth row down.
    functionList_ = new QListWidget;
    functionList_->setObjectName(maincontrol::functionList);
    // The filter hides the list once it loses the focus.
    functionList_->installEventFilter(this);
    // Spans rows 3 to 6 of grid columns 0 and 1, over the page number pairs placed there;
    // showFields raises it above them while it is visible.
    settings->addWidget(functionList_, 3, 0, 4, 2);
    // Both a click and an activation choose an entry; chooseFromList ignores whichever comes after
    // the first has already closed the list.
    connect(functionList_, &QListWidget::itemClicked, this, &MainWindow::chooseFromList);
    connect(functionList_, &QListWidget::itemActivated, this, &MainWindow::chooseFromList);
    // Keeps the record's index in step with the user's selection, so showFields puts back the same
    // row instead of an old one.
    connect(functionList_, &QListWidget::currentRowChanged, this,
            [this](int row) { windows_.main.functionListIndex = row; });

    // Two rows of buttons, the clock captions to their right.
    auto* buttons = new QGridLayout;
    // Alt and the underlined letter press a button.
    dialButton_ = button(maincontrol::dialButton, tr("&DIAL"), &MainWindow::dialModem);
    txButton_ = button(maincontrol::txButton, tr("&TX To display"), &MainWindow::transmit);
    disableModemButton_ = button(maincontrol::disableModemButton, tr("Disable &Modem"), &MainWindow::disableModem);
    rxButton_ = button(maincontrol::rxButton, tr("&RX From display"), &MainWindow::receive);
    QPushButton* utilityButton = button(maincontrol::utilityButton, tr("&Utility"), &MainWindow::showUtility);
    QPushButton* exitButton = button(maincontrol::exitButton, tr("&EXIT"), &MainWindow::closeWindow);
    buttons->addWidget(dialButton_, 0, 0);
    buttons->addWidget(txButton_, 0, 1);
    buttons->addWidget(utilityButton, 0, 2);
    buttons->addWidget(disableModemButton_, 1, 0);
    buttons->addWidget(rxButton_, 1, 1);
    buttons->addWidget(exitButton, 1, 2);
    buttons->addWidget(valueCaption(maincontrol::timeOfDayCaption, f.timeOfDayCaption), 0, 3);
    buttons->addWidget(valueCaption(maincontrol::dateCaption, f.dateCaption), 1, 3);
    // The clock captions' column takes the spare width of the button rows.
    buttons->setColumnStretch(3, 1);
    // Both transfer buttons are filtered so that held keys, and keys pressed during a session,
    // start no further transfer.
    txButton_->installEventFilter(this);
    rxButton_->installEventFilter(this);

    statusPanel_ = new StatusPanelWidget(core_.panel);
    // A click on the status panel empties it.
    connect(statusPanel_, &StatusPanelWidget::clicked, this, [this] { core_.panel.clear(); });

    // The three data files.
    auto* fileRows = new QGridLayout;
    graphicFileButton_ = button(maincontrol::graphicFileButton, tr("&Graphic File"), &MainWindow::chooseGraphicFile);
    textFileButton_ = button(maincontrol::textFileButton, tr("Te&xt File"), &MainWindow::chooseTextFile);
    scheduleFileButton_ = button(maincontrol::scheduleFileButton, tr("&Scheduling file"), &MainWindow::chooseScheduleFile);
    fileRows->addWidget(textFileButton_, 0, 0);
    fileRows->addWidget(pathCaption(maincontrol::textFileCaption, f.textFileCaption), 0, 1);
    fileRows->addWidget(graphicFileButton_, 1, 0);
    fileRows->addWidget(pathCaption(maincontrol::graphicFileCaption, f.graphicFileCaption), 1, 1);
    fileRows->addWidget(scheduleFileButton_, 2, 0);
    fileRows->addWidget(pathCaption(maincontrol::scheduleFileCaption, f.scheduleFileCaption), 2, 1);
    // The path captions take the spare width; as elided labels they cut a long path in the middle
    // rather than widen the window.
    fileRows->setColumnStretch(1, 1);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(settings);
    layout->addLayout(buttons);
    layout->addWidget(statusPanel_);
    layout->addLayout(fileRows);
    setCentralWidget(central);
    // Tab goes through the controls as they are read: row by row, left to right.
    QWidget* tabOrder[] = {
        displayTitle,           findChild<QWidget*>(maincontrol::onTime),       brightHighLevelField_,
        languageCaption,        findChild<QWidget*>(maincontrol::offTime),      brightLowLevelField_,
        remoteNumberField_,     findChild<QWidget*>(maincontrol::brightOnTime), findChild<QWidget*>(maincontrol::dialTime),
        findChild<QWidget*>(maincontrol::firstTextPage), functionList_, findChild<QWidget*>(maincontrol::brightOffTime),
        portStatusLabel_,       findChild<QWidget*>(maincontrol::lastTextPage), timeSettingsCaption,
        commSystemCaption,      findChild<QWidget*>(maincontrol::firstGraphicPage), timeFormatCaption,
        diallingSystemLabel_,   findChild<QWidget*>(maincontrol::lastGraphicPage), displaySystemLabel,
        telephoneNumberField_,  dialButton_, txButton_, utilityButton, disableModemButton_, rxButton_, exitButton,
        textFileButton_,        graphicFileButton_, scheduleFileButton_,
    };
    // Links each control to the next one in the array, so Tab walks it from first to last; the
    // findChild calls find the unnamed-member entry fields by their object names.
    for (size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    describeMainWindowControls(*this);

    // Both secondary windows are made once and reused, hidden rather than destroyed, and work on
    // the same core and window record as this one.
    displayParameterWindow_ = std::make_unique<DisplayParameterWindow>(core_, windows_);
    communicationSettingsDialog_ = std::make_unique<CommunicationSettingsDialog>(core_, windows_);
    // Either window closing re-enables this one and refreshes its fields.
    connect(displayParameterWindow_.get(), &DisplayParameterWindow::closed, this, &MainWindow::otherWindowClosed);
    connect(communicationSettingsDialog_.get(), &QDialog::finished, this, &MainWindow::otherWindowClosed);

    // F1 and the context menu of the window's background: About varo.
    addAboutAction(*this, kVaroDesktop);

    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(maincontrol::clockTimer);
    clockTimer_->setInterval(kClockIntervalMs);
    connect(clockTimer_, &QTimer::timeout, this, &MainWindow::onClockTick);
    clockTimer_->start();
    // Called once at once, so the clock captions have values before the first second has passed.
    onClockTick();
    // Once the window shows: the port that another program holds.
    QTimer::singleShot(0, this, [this] { boxPortHeldElsewhere(core_); });
}

MainWindow::~MainWindow() = default;

QLineEdit* MainWindow::entryField(const char* name, std::string& field)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // The lambda holds a reference to the field, so the field must outlive the edit; textEdited
    // fires only on user edits, so showFields' setText does not write the field back.
    connect(edit, &QLineEdit::textEdited, this, [&field](const QString& text) { field = fromQString(text); });
    // Listed with its field, so showFields can put the field's current text back into the edit.
    entries_.emplace_back(edit, &field);
    return edit;
}

QLabel* MainWindow::valueCaption(const char* name, std::string& field)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    frameValue(label);
    // Each caption is listed with its field; showFields sets every listed caption's text from it.
    captions_.emplace_back(label, &field);
    return label;
}

QLabel* MainWindow::pathCaption(const char* name, std::string& field)
{
    auto* label = new ElidedLabel(name);
    frameValue(label);
    captions_.emplace_back(label, &field);
    return label;
}

QLabel* MainWindow::clickableCaption(const char* name, std::string& field, void (MainWindow::*onClick)())
{
    // Starts empty; showFields fills in its text from the field.
    auto* label = new ClickableLabel(name, QString());
    frameValue(label);
    // onClick is a member function of this window, run on each click.
    connect(label, &ClickableLabel::clicked, this, onClick);
    captions_.emplace_back(label, &field);
    return label;
}

QPushButton* MainWindow::button(const char* name, const QString& text, void (MainWindow::*onClick)())
{
    auto* pushButton = new QPushButton(text);
    pushButton->setObjectName(name);
    pushButton->setAutoDefault(true);  // Enter presses the button that has the focus, as Space does
    connect(pushButton, &QPushButton::clicked, this, onClick);
    return pushButton;
}

void MainWindow::showFields()
{
    const MainWindowFields& f = windows_.main;
    for (auto& [edit, field] : entries_)
        if (edit->text() != toQString(*field)) edit->setText(toQString(*field));
    for (auto& [label, field] : captions_) label->setText(toQString(*field));

    // The two bright level fields and their titles follow one flag together, as the four modem
    // controls below follow another.
    for (QWidget* brightLevel : std::initializer_list<QWidget*>{brightHighLevelField_, brightLowLevelField_,
                                                                brightHighTitle_, brightLowTitle_})
        brightLevel->setEnabled(f.brightLevelsEnabled);
    for (QWidget* modemControl : std::initializer_list<QWidget*>{diallingSystemLabel_, diallingSystemTitle_,
                                                                 telephoneNumberTitle_, telephoneNumberField_})
        modemControl->setVisible(f.modemControlsVisible);
    dialButton_->setEnabled(f.modemButtonsEnabled);
    disableModemButton_->setEnabled(f.modemButtonsEnabled);
    portStatusLabel_->setEnabled(f.portStatusEnabled);
    // The files a session reads and writes stay as they are while it runs.
    const bool noSession = !core_.session.sessionRunning;
    textFileButton_->setEnabled(noSession);
    // The graphic file button needs its own flag as well as no running session.
    graphicFileButton_->setEnabled(f.graphicFileButtonEnabled && noSession);
    scheduleFileButton_->setEnabled(noSession);

    // Without the blocker, clear() and setCurrentRow would fire currentRowChanged and overwrite
    // the record's functionListIndex with a row that was not chosen.
    const QSignalBlocker block(functionList_);
    // Rebuilt only when the count differs from the record's, so the repeated refreshes of each
    // clock tick do not rebuild the list.
    if (functionList_->count() != static_cast<int>(f.functionList.size())) {
        functionList_->clear();
        for (const std::string& row : f.functionList) functionList_->addItem(toQString(row));
    }
    functionList_->setCurrentRow(f.functionListIndex);
    functionList_->setEnabled(f.functionListVisible);
    functionList_->setVisible(f.functionListVisible);
    // Raised so that, while shown, it lies above the page number fields it covers in the grid.
    if (f.functionListVisible) functionList_->raise();
}

void MainWindow::onClockTick()
{
    // Each tick goes through duringSession like a transfer, so whatever clockTick starts gets the
    // same button handling, file-failure message and refresh.
    duringSession([this] { clockTick(core_, windows_.main); });
}

void MainWindow::duringSession(const std::function<void()>& work)
{
    // Disabled first; afterSession's showFields enables them again once no session runs.
    for (QPushButton* fileButton : {textFileButton_, graphicFileButton_, scheduleFileButton_})
        fileButton->setEnabled(false);
    // Shown only while a session keeps the window waiting for the line.
    statusBar()->showMessage(tr("Esc cancels"));
    // The hint stays on the status bar for as long as the work runs and is cleared right after it.
    work();
    statusBar()->clearMessage();
    sayFileFailures();
    afterSession();
}

void MainWindow::sayFileFailures()
{
    std::vector<std::string>& failures = core_.session.fileFailures;
    if (failures.empty()) return;
    std::string text;
    for (const std::string& failure : failures) text += (text.empty() ? "" : "\n") + failure;
    // Only the first letter of the joined text is capitalised: failures "cannot read a.txt" and
    // "cannot write b.txt" become two lines, the first starting "Cannot".
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    failures.clear();  // said once
    core_.host.titledMessageBox(text, kProgramTitle);
}

void MainWindow::afterSession()
{
    showFields();
    // Completes a close that closeEvent put off while a session ran, once that session has ended.
    if (closeAfterSession_ && !core_.session.sessionRunning) close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing while a session runs stops it; the window closes when it has ended.
    if (core_.session.sessionRunning) {
        // The running session is asked to stop and the close ignored; afterSession closes the
        // window when it sees the flag set and no session running.
        cancelRunningSession(core_);
        closeAfterSession_ = true;
        event->ignore();
        return;
    }
    // Once shut-down has succeeded, later close events skip the question and go straight to hiding
    // the other windows.
    if (!shutDownDone_) {
        const std::optional<Saving> saving = savingChosen();
        if (!saving) {  // the user goes back to the window
            // Cleared so that the end of a later session does not close the window the user chose
            // to keep.
            closeAfterSession_ = false;
            event->ignore();
            return;
        }
        // The clock stops so that no tick runs during shut-down; it restarts if the user stays.
        clockTimer_->stop();
        remoteNumberField_->setFocus();
        // shutDown reports whether it finished; only then does the close go ahead.
        shutDownDone_ = shutDown(core_, windows_.main, *saving);
        if (!shutDownDone_) {  // the settings could not be saved and the user stays
            clockTimer_->start();
            event->ignore();
            return;
        }
    }
    // The secondary windows are separate top-level windows, so they are hidden along with this
    // one.
    displayParameterWindow_->hide();
    communicationSettingsDialog_->hide();
    event->accept();
}

void MainWindow::closeWindow()
{
    close();
}

std::optional<Saving> MainWindow::savingChosen()
{
    // Fields that pass the check are saved with the settings without a question; a refused field
    // lets the user choose.
    std::optional<FieldRefusal> refusal = checkFieldsToSave(windows_.main, core_.settings);
    if (!refusal) return Saving::settings;
    switch (askAboutUnsoundField(this, kProgramTitle, toQString(refusal->message))) {
    case UnsoundFieldChoice::quitWithoutSaving: return Saving::nothing;
    case UnsoundFieldChoice::goBack: {
        // Once the question has given the focus back to where it was.
        auto* field = findChild<QLineEdit*>(QString::fromStdString(refusal->control));
        // Zero delay, so the focus is set after the question has finished; with the field as
        // context, the call is dropped if the field no longer exists.
        QTimer::singleShot(0, field, [field] {
            field->setFocus();
            field->selectAll();
        });
        return std::nullopt;
    }
    case UnsoundFieldChoice::cancel: return std::nullopt;
    }
    // Reached only by a choice outside the three cases handled above.
    return std::nullopt;
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape anywhere in the window cancels a running session; every key that reaches the window
    // is accepted and goes no further.
    if (event->key() == Qt::Key_Escape) cancelRunningSession(core_);
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The transfer buttons take Space and Enter like any button, but a held
    // key (its repeats) and keys while a session runs start no other transfer;
    // Escape still stops a running one.
    if ((watched == txButton_ || watched == rxButton_) &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Escape is left to normal handling, so it can still stop a running session.
        if (key->key() == Qt::Key_Escape) return false;
        // Presses and releases are both swallowed: holding Space on TX sends repeats, and each one
        // is dropped here rather than starting another transfer.
        if (key->isAutoRepeat() || core_.session.sessionRunning) return true;
    }
    // The list closes when it loses the focus; showFields then hides it and puts back the fields
    // it covered.
    if (watched == functionList_ && event->type() == QEvent::FocusOut && windows_.main.functionListVisible) {
        windows_.main.functionListVisible = false;
        showFields();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::openDisplayParameters()
{
    // No settings window opens while a session runs.
    if (core_.session.sessionRunning) return;
    // Disabled until otherWindowClosed; the window's fields are loaded from the settings before
    // being shown in its controls.
    setEnabled(false);
    openDisplayParameterWindow(core_.settings, windows_.displayParameters);
    displayParameterWindow_->showFields();
    centreOverParent(*displayParameterWindow_, *this);
    displayParameterWindow_->show();
    displayParameterWindow_->raise();
    displayParameterWindow_->activateWindow();
}

void MainWindow::openCommunicationSettings()
{
    // Same rule as the display parameter window: nothing opens during a session, and this window
    // stays disabled until the dialog finishes.
    if (core_.session.sessionRunning) return;
    setEnabled(false);
    loadDialog(core_.settings, windows_.communicationSettings);
    communicationSettingsDialog_->showFields();
    centreOverParent(*communicationSettingsDialog_, *this);
    communicationSettingsDialog_->show();
    communicationSettingsDialog_->raise();
    communicationSettingsDialog_->activateWindow();
}

void MainWindow::otherWindowClosed()
{
    // Reached from the display window's closed signal and the dialog's finished signal; both may
    // have changed the record, hence the refresh.
    setEnabled(true);
    showFields();
    activateWindow();
}

void MainWindow::cycleLanguage()
{
    // The shell steps the caption's value in the record; showFields then shows the new text.
    cycleCaption(core_, windows_.main, CyclingCaption::languageCaption);
    showFields();
}

void MainWindow::cycleUpdateTime()
{
    cycleCaption(core_, windows_.main, CyclingCaption::timeSettingsCaption);
    showFields();
}

void MainWindow::cycleClock()
{
    cycleCaption(core_, windows_.main, CyclingCaption::timeFormatCaption);
    showFields();
}

void MainWindow::cycleDialling()
{
    cycleCaption(core_, windows_.main, CyclingCaption::diallingSystemCaption);
    showFields();
}

void MainWindow::stepSystem()
{
    stepDisplaySystem(core_, windows_.main);
    showFields();
}

void MainWindow::switchComm()
{
    // Switching the comm system changes fields of the main window and of the communication
    // settings, so both are refreshed.
    switchCommSystem(core_, windows_);
    showFields();
    communicationSettingsDialog_->showFields();
}

void MainWindow::transmit()
{
    transferPagesIfSound(Direction::Transmit);
}

void MainWindow::receive()
{
    transferPagesIfSound(Direction::Receive);
}

void MainWindow::transferPagesIfSound(Direction direction)
{
    // Nothing starts while a session runs, and a refused field stops the transfer before the line
    // is used; transferWireUse tells the check which fields this direction needs.
    if (core_.session.sessionRunning || !fieldsAccepted(transferWireUse(core_.settings, direction))) return;
    duringSession([this, direction] { transferPages(core_, windows_.main, direction); });
    // The focus returns to the remote number field after the transfer.
    remoteNumberField_->setFocus();
}

bool MainWindow::fieldsAccepted(WireUse use)
{
    std::optional<FieldRefusal> refusal = checkSessionFields(windows_.main, core_.settings, use);
    if (!refusal) return true;
    // The message is shown and, when the refusal names a control, that field is focused with its
    // text selected.
    refuseField(refusal->message, refusal->control);
    return false;
}

void MainWindow::refuseField(const std::string& message, const std::string& control)
{
    core_.host.titledMessageBox(message, kProgramTitle);
    // An empty control means a message with no field to mark.
    if (control.empty()) return;
    auto* field = findChild<QLineEdit*>(QString::fromStdString(control));
    field->setFocus();
    field->selectAll();
}

void MainWindow::dialModem()
{
    // The telephone number is taken from the record as typed.
    duringSession([this] { dialButton(core_, windows_.main.telephoneNumber); });
}

void MainWindow::disableModem()
{
    duringSession([this] { disableModemButton(core_); });
}

void MainWindow::showUtility()
{
    // Every command sends the remote number and the page numbers.
    if (!core_.session.sessionRunning && !fieldsAccepted(WireUse{})) return;
    showFunctionList(core_, windows_.main);
    showFields();
    // Focused so that losing the focus later closes the list through the event filter.
    functionList_->setFocus();
}

void MainWindow::chooseFromList(QListWidgetItem* item)
{
    // A click may also count as an activation: the first one closes the list.
    if (!windows_.main.functionListVisible) return;
    MainWindowFields& f = windows_.main;
    f.functionListIndex = functionList_->row(item);
    const std::string entry = fromQString(item->text());
    const Settings& s = core_.settings;
    // commandLetter gives ' ' for an entry that is no command; such an entry, a refused function
    // or any choice during a session skips the checks and the port and goes straight to
    // chooseFunction.
    const char letter = commandLetter(entry, isFirstFamily(s.displayType));
    if (!core_.session.sessionRunning && letter != ' ' && !functionRefused(s, letter)) {
        bool ready = fieldsAccepted(commandWireUse(letter));
        if (ready) {
            core_.panel.clear();
            // The panel is emptied before the port opens, so only this command's messages show on
            // it.
            ready = sessionPortOpen(core_);
        }
        if (!ready) {
            // A refused field or a port that would not open closes the list without running the
            // entry.
            f.functionListVisible = false;
            showFields();
            return;
        }
    }
    // The entry is captured by reference; it lives until duringSession returns, which runs the
    // work before returning.
    duringSession([this, &entry] { chooseFunction(core_, windows_.main, entry); });
}

void MainWindow::chooseTextFile()
{
    // chooseDataFile asks through files_, the window's own Qt dialog or the chooser passed to the
    // constructor; the same holds for the graphic and schedule files below.
    chooseDataFile(core_, windows_.main, files_, DataFile::Text);
    showFields();
}

void MainWindow::chooseGraphicFile()
{
    chooseDataFile(core_, windows_.main, files_, DataFile::Graphic);
    showFields();
}

void MainWindow::chooseScheduleFile()
{
    chooseDataFile(core_, windows_.main, files_, DataFile::Schedule);
    showFields();
}
