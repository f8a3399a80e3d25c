/*
 * Builds the main form's widgets and binds them to the MainWindowFields record. Each user edit in
 * an entry field writes straight back to the record, and showFields copies the record back into
 * every entry, caption and enable state. Button and caption handlers call the shared core routines
 * and then redraw. Work that may run a serial session goes through duringSession, which greys the
 * file buttons, runs the work and redraws. While the display parameter window or the communication
 * settings dialog is open, this window is disabled until otherWindowClosed re-enables it.
 */
#include "varo/shell/windows/main_window.h"

#include "platform/qt/about_box.h"
#include "varo/app/dispatch.h"
#include "varo/commands/function_list.h"
#include "varo/core/failure_report.h"
#include "varo/core/setting_codes.h"
#include "varo/shell/communication_settings.h"
#include "varo/shell/display_table.h"
#include "varo/shell/main_window_commands.h"
#include "varo/shell/modem.h"
#include "varo/shell/windows/clickable_label_widget.h"
#include "varo/shell/windows/communication_settings_dialog.h"
#include "varo/shell/windows/display_parameter_window.h"
#include "varo/shell/windows/file_chooser_dialog.h"
#include "varo/shell/windows/latin1_text.h"
#include "varo/shell/windows/status_panel_widget.h"
#include "varo/shell/windows/varo_desktop.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Timer1 ticks once a second.
constexpr int kClockIntervalMs = 1000;
// The minimum pixel width of every framed value caption.
constexpr int kValueWidth = 110;

QLabel* fixedCaption(const char* text, const char* name = nullptr)
{
    // The caption is plain text, so any '<' or '&' in it shows literally instead of being read as
    // rich text.
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (name) label->setObjectName(name);
    return label;
}

void frameValue(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(kValueWidth);
}

}  // namespace

// Uses the file chooser passed in, or builds and owns a Qt file dialog when none is given. files_
// binds to *qtFiles_ in that case, so qtFiles_ has to be built first.
MainWindow::MainWindow(VaroCore& core, VaroWindows& windows, FileChooser* files, QWidget* parent)
    : QMainWindow(parent),
      core_(core),
      windows_(windows),
      qtFiles_(files ? nullptr : std::make_unique<FileChooserDialog>()),
      files_(files ? *files : *qtFiles_)
{
    setObjectName("Form1");
    setWindowTitle(kProgramTitle);
    MainWindowFields& f = windows_.main;

    // Settings area: three columns of caption and value.
    auto* settings = new QGridLayout;
    // Settings column c takes grid columns 2c and 2c + 1; for example, column 2 uses grid columns
    // 4 and 5.
    auto addPair = [settings](int row, int column, QWidget* caption, QWidget* value) {
        settings->addWidget(caption, row, 2 * column);
        settings->addWidget(value, row, 2 * column + 1);
    };
    auto* Label2 = new ClickableLabel("Label2", " Display");
    connect(Label2, &ClickableLabel::clicked, this, &MainWindow::openDisplayParameters);
    Text1_ = entryField("Text1", f.Text1);
    Text2_ = entryField("Text2", f.Text2);
    Text24_ = entryField("Text24", f.Text24);
    Text25_ = entryField("Text25", f.Text25);
    Label17_ = fixedCaption(" Bright High", "Label17");
    Label18_ = fixedCaption(" Bright Low", "Label18");
    Label20_ = fixedCaption(" Dialing System ", "Label20");
    Label24_ = fixedCaption(" Tel. #", "Label24");
    Label14_ = clickableCaption("Label14", f.Label14, &MainWindow::openCommunicationSettings);
    Label29_ = clickableCaption("Label29", f.Label29, &MainWindow::cycleDialling);

    addPair(0, 0, Label2, valueCaption("Label30", f.Label30));
    addPair(1, 0, fixedCaption(" Language         "),
            clickableCaption("Label31", f.Label31, &MainWindow::cycleLanguage));
    addPair(2, 0, fixedCaption(" Remote ID# (1-99)  "), Text1_);
    addPair(3, 0, fixedCaption(" Start Text  page #"), entryField("Text4", f.Text4));
    addPair(4, 0, fixedCaption(" End Text page #"), entryField("Text5", f.Text5));
    addPair(5, 0, fixedCaption(" Start Graphic page #"), entryField("Text6", f.Text6));
    addPair(6, 0, fixedCaption(" End Graphic page #"), entryField("Text7", f.Text7));

    addPair(0, 1, fixedCaption(" ON Time"), entryField("Text8", f.Text8));
    addPair(1, 1, fixedCaption(" OFF Time"), entryField("Text9", f.Text9));
    addPair(2, 1, fixedCaption(" Bright ON time"), entryField("Text10", f.Text10));
    addPair(3, 1, fixedCaption(" Bright OFF time "), entryField("Text11", f.Text11));
    addPair(4, 1, fixedCaption("Varo Time Settings"),
            clickableCaption("Label21", f.Label21, &MainWindow::cycleUpdateTime));
    addPair(5, 1, fixedCaption(" TIME Format"), clickableCaption("Label22", f.Label22, &MainWindow::cycleClock));
    // Label15 spans both cells of settings column 1 in row 6, with no caption.
    settings->addWidget(clickableCaption("Label15", f.Label15, &MainWindow::stepSystem), 6, 2, 1, 2);

    addPair(0, 2, Label17_, Text24_);
    addPair(1, 2, Label18_, Text25_);
    addPair(2, 2, fixedCaption(" Tx Time"), entryField("Text23", f.Text23));
    // Label14 spans both cells of settings column 2 in row 3.
    settings->addWidget(Label14_, 3, 4, 1, 2);
    addPair(4, 2, fixedCaption(" Comm. System"), clickableCaption("Label28", f.Label28, &MainWindow::switchComm));
    addPair(5, 2, Label20_, Label29_);
    addPair(6, 2, Label24_, Text2_);

    // The function list covers the left column from its fourth row down.
    List1_ = new QListWidget;
    List1_->setObjectName("List1");
    // The filter hides the list once it loses focus.
    List1_->installEventFilter(this);
    // The list spans rows 3 to 6 of columns 0 and 1, the same cells as the page-number entries,
    // and covers them while it is shown.
    settings->addWidget(List1_, 3, 0, 4, 2);
    connect(List1_, &QListWidget::itemClicked, this, &MainWindow::chooseFromList);
    connect(List1_, &QListWidget::itemActivated, this, &MainWindow::chooseFromList);
    // Row changes go straight into the record. showFields blocks the list's signals while it sets
    // the row, so its own changes are not echoed back.
    connect(List1_, &QListWidget::currentRowChanged, this, [this](int row) { windows_.main.List1Index = row; });

    // Two rows of buttons, the clock captions to their right.
    auto* buttons = new QGridLayout;
    Command15_ = button("Command15", "DIAL", &MainWindow::dialModem);
    Command2_ = button("Command2", "TX To display", &MainWindow::transmit);
    Command7_ = button("Command7", "Disable Modem", &MainWindow::disableModem);
    Command3_ = button("Command3", "RX From display", &MainWindow::receive);
    buttons->addWidget(Command15_, 0, 0);
    buttons->addWidget(Command2_, 0, 1);
    buttons->addWidget(button("Command9", "Utility", &MainWindow::showUtility), 0, 2);
    buttons->addWidget(Command7_, 1, 0);
    buttons->addWidget(Command3_, 1, 1);
    auto* Command1 = new QPushButton("EXIT");
    Command1->setObjectName("Command1");
    // EXIT only closes the window, so closeEvent does all of the shutdown.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(Command1, 1, 2);
    buttons->addWidget(valueCaption("Label33", f.Label33), 0, 3);
    buttons->addWidget(valueCaption("Label32", f.Label32), 1, 3);
    buttons->setColumnStretch(3, 1);
    // The filter throws away key presses on the two transfer buttons.
    Command2_->installEventFilter(this);
    Command3_->installEventFilter(this);

    Picture1_ = new StatusPanelWidget(core_.panel);
    connect(Picture1_, &StatusPanelWidget::clicked, this, [this] { core_.panel.clear(); });

    // The three data files.
    auto* fileRows = new QGridLayout;
    Command5_ = button("Command5", "Graphic File", &MainWindow::chooseGraphicFile);
    Command4_ = button("Command4", "Text File", &MainWindow::chooseTextFile);
    Command8_ = button("Command8", "Scheduling file", &MainWindow::chooseScheduleFile);
    fileRows->addWidget(Command4_, 0, 0);
    fileRows->addWidget(valueCaption("Label16", f.Label16), 0, 1);
    fileRows->addWidget(Command5_, 1, 0);
    fileRows->addWidget(valueCaption("Label23", f.Label23), 1, 1);
    fileRows->addWidget(Command8_, 2, 0);
    fileRows->addWidget(valueCaption("Label35", f.Label35), 2, 1);
    fileRows->setColumnStretch(1, 1);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(settings);
    layout->addLayout(buttons);
    layout->addWidget(Picture1_);
    layout->addLayout(fileRows);
    setCentralWidget(central);

    // Both child windows live as long as this window and are only shown and hidden.
    Form2_ = std::make_unique<DisplayParameterWindow>(core_, windows_);
    Dialog_ = std::make_unique<CommunicationSettingsDialog>(core_, windows_);
    connect(Form2_.get(), &DisplayParameterWindow::closed, this, &MainWindow::otherWindowClosed);
    // Closing either of them re-enables this window and redraws it.
    connect(Dialog_.get(), &QDialog::finished, this, &MainWindow::otherWindowClosed);

    // F1 and the context menu of the window's background: About varo.
    addAboutAction(*this, kVaroDesktop);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    Timer1_->setInterval(kClockIntervalMs);
    connect(Timer1_, &QTimer::timeout, this, &MainWindow::onClockTick);
    Timer1_->start();
    // Runs the first tick at once rather than a second later. Through afterSession, that also
    // shows the fields for the first time.
    onClockTick();
}

MainWindow::~MainWindow() = default;

QLineEdit* MainWindow::entryField(const char* name, std::string& field)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // textEdited fires only for user edits, not for setText, so the redraws in showFields never
    // write back. The lambda holds a reference to the record's string, which must outlive the
    // edit.
    connect(edit, &QLineEdit::textEdited, this, [&field](const QString& text) { field = fromQString(text); });
    entries_.emplace_back(edit, &field);
    return edit;
}

QLabel* MainWindow::valueCaption(const char* name, std::string& field)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    frameValue(label);
    // Registered so that showFields copies the field's text into the label on every redraw.
    captions_.emplace_back(label, &field);
    return label;
}

QLabel* MainWindow::clickableCaption(const char* name, std::string& field, void (MainWindow::*onClick)())
{
    auto* label = new ClickableLabel(name, QString());
    frameValue(label);
    connect(label, &ClickableLabel::clicked, this, onClick);
    // Registered like valueCaption, and a click also runs the given handler.
    captions_.emplace_back(label, &field);
    return label;
}

QPushButton* MainWindow::button(const char* name, const char* text, void (MainWindow::*onClick)())
{
    auto* pushButton = new QPushButton(text);
    pushButton->setObjectName(name);
    connect(pushButton, &QPushButton::clicked, this, onClick);
    return pushButton;
}

void MainWindow::showFields()
{
    const MainWindowFields& f = windows_.main;
    // An entry is reset only when its text differs from the record, so the cursor of an edit the
    // user is typing in is left in place.
    for (auto& [edit, field] : entries_)
        if (edit->text() != toQString(*field)) edit->setText(toQString(*field));
    for (auto& [label, field] : captions_) label->setText(toQString(*field));

    for (QWidget* brightLevel : std::initializer_list<QWidget*>{Text24_, Text25_, Label17_, Label18_})
        brightLevel->setEnabled(f.brightLevelsEnabled);
    for (QWidget* modemControl : std::initializer_list<QWidget*>{Label29_, Label20_, Label24_, Text2_})
        modemControl->setVisible(f.modemControlsVisible);
    Command15_->setEnabled(f.modemButtonsEnabled);
    Command7_->setEnabled(f.modemButtonsEnabled);
    Label14_->setEnabled(f.Label14Enabled);
    // The files a session reads and writes stay as they are while it runs.
    const bool noSession = !core_.session.sessionRunning;
    // All three file buttons stay disabled while a session runs; the graphic file button also
    // needs Command5Enabled.
    Command4_->setEnabled(noSession);
    Command5_->setEnabled(f.Command5Enabled && noSession);
    Command8_->setEnabled(noSession);

    // Blocks currentRowChanged so that setCurrentRow does not write List1Index back into the
    // record.
    const QSignalBlocker block(List1_);
    // The list is rebuilt only when its row count differs from the record.
    if (List1_->count() != static_cast<int>(f.List1.size())) {
        List1_->clear();
        for (const std::string& row : f.List1) List1_->addItem(toQString(row));
    }
    List1_->setCurrentRow(f.List1Index);
    List1_->setEnabled(f.List1Visible);
    List1_->setVisible(f.List1Visible);
    // Raised so it draws over the page-number entries that share its cells.
    if (f.List1Visible) List1_->raise();
}

void MainWindow::onClockTick()
{
    duringSession([this] { clockTick(core_, windows_.main); });
}

void MainWindow::duringSession(const std::function<void()>& work)
{
    // The file buttons go grey before the work, since it may start a session. afterSession then
    // sets them again from sessionRunning.
    for (QPushButton* fileButton : {Command4_, Command5_, Command8_}) fileButton->setEnabled(false);
    work();
    afterSession();
}

void MainWindow::afterSession()
{
    showFields();
    // A close that closeEvent put off is finished here, once the session has ended.
    if (closeAfterSession_ && !core_.session.sessionRunning) close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing while a session runs stops it; the window closes when it has ended.
    if (core_.session.sessionRunning) {
        cancelRunningSession(core_);
        closeAfterSession_ = true;
        event->ignore();
        return;
    }
    if (!shutDownDone_) {
        // The clock stops so no tick runs while the settings are gathered and saved. Focus moves
        // to Text1 before shutDown gathers the fields.
        Timer1_->stop();
        Text1_->setFocus();
        shutDownDone_ = shutDown(core_, windows_.main);
        if (!shutDownDone_) {  // the settings could not be saved and the user stays
            Timer1_->start();
            event->ignore();
            return;
        }
    }
    // The child windows are hidden so they do not stay up after the main window closes.
    Form2_->hide();
    Dialog_->hide();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels a running session. Every key is accepted, so none passes on to a parent.
    if (event->key() == Qt::Key_Escape) cancelRunningSession(core_);
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Keys on the transfer buttons are discarded, so that none starts another
    // transfer; Escape still stops a running one and Tab still moves on.
    if ((watched == Command2_ || watched == Command3_) &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning false lets Tab and Backtab reach the buttons' normal focus handling.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
        if (key->key() == Qt::Key_Escape && event->type() == QEvent::KeyPress) cancelRunningSession(core_);
        return true;
    }
    // The shown list closes as soon as focus leaves it, for example on a click elsewhere.
    if (watched == List1_ && event->type() == QEvent::FocusOut && windows_.main.List1Visible) {
        windows_.main.List1Visible = false;
        showFields();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::openDisplayParameters()
{
    // Nothing opens during a session. This window stays disabled until the child window reports
    // that it has closed.
    if (core_.session.sessionRunning) return;
    setEnabled(false);
    openDisplayParameterWindow(core_.settings, windows_.displayParameters);
    Form2_->showFields();
    Form2_->show();
    Form2_->raise();
    Form2_->activateWindow();
}

void MainWindow::openCommunicationSettings()
{
    if (core_.session.sessionRunning) return;
    setEnabled(false);
    // The dialog record is reloaded from the settings each time the dialog opens.
    loadDialog(core_.settings, windows_.communicationSettings);
    Dialog_->showFields();
    Dialog_->show();
    Dialog_->raise();
    Dialog_->activateWindow();
}

void MainWindow::otherWindowClosed()
{
    setEnabled(true);
    showFields();
    activateWindow();
}

void MainWindow::cycleLanguage()
{
    // Each caption handler lets the shared routine change the record and then redraws from it.
    cycleCaption(core_, windows_.main, CyclingCaption::Label31);
    showFields();
}

void MainWindow::cycleUpdateTime()
{
    cycleCaption(core_, windows_.main, CyclingCaption::Label21);
    showFields();
}

void MainWindow::cycleClock()
{
    cycleCaption(core_, windows_.main, CyclingCaption::Label22);
    showFields();
}

void MainWindow::cycleDialling()
{
    cycleCaption(core_, windows_.main, CyclingCaption::Label29);
    showFields();
}

void MainWindow::stepSystem()
{
    stepDisplaySystem(core_, windows_.main);
    showFields();
}

void MainWindow::switchComm()
{
    // switchCommSystem gets every window record, so the dialog's widgets are redrawn as well.
    switchCommSystem(core_, windows_);
    showFields();
    Dialog_->showFields();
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
    // Nothing happens while a session runs or when the fields fail the checks for this direction's
    // use of the wire. Afterwards focus returns to Text1.
    if (core_.session.sessionRunning || !fieldsAccepted(transferWireUse(core_.settings, direction))) return;
    duringSession([this, direction] { transferPages(core_, windows_.main, direction); });
    Text1_->setFocus();
}

// On a refusal, shows the message and selects the named entry field so it can be corrected.
// refusal->control must match an entry field's object name.
bool MainWindow::fieldsAccepted(WireUse use)
{
    std::optional<FieldRefusal> refusal = checkSessionFields(windows_.main, core_.settings, use);
    if (!refusal) return true;
    core_.host.titledMessageBox(refusal->message, kProgramTitle);
    auto* field = findChild<QLineEdit*>(QString::fromStdString(refusal->control));
    field->setFocus();
    field->selectAll();
    return false;
}

void MainWindow::dialModem()
{
    duringSession([this] { dialButton(core_, windows_.main.Text2); });
}

void MainWindow::disableModem()
{
    duringSession([this] { disableModemButton(core_); });
}

void MainWindow::showUtility()
{
    // Every command sends the remote number and the page numbers.
    if (!core_.session.sessionRunning && !fieldsAccepted(WireUse{})) return;
    // The checks are skipped while a session runs, and the list opens anyway.
    showFunctionList(core_, windows_.main);
    showFields();
    List1_->setFocus();
}

void MainWindow::chooseFromList(QListWidgetItem* item)
{
    // A click may also count as an activation: the first one closes the list.
    if (!windows_.main.List1Visible) return;
    MainWindowFields& f = windows_.main;
    f.List1Index = List1_->row(item);
    const std::string entry = fromQString(item->text());
    const Settings& s = core_.settings;
    // The command letter depends on the display family; a space means the entry names no command.
    const char letter = commandLetter(entry, isFirstFamily(s.displayType));
    // The checks, clearing the panel and opening the port happen only for a new command. During a
    // session, or for a space or a refused letter, the entry goes straight to chooseFunction.
    if (!core_.session.sessionRunning && letter != ' ' && !functionRefused(s, letter)) {
        bool ready = fieldsAccepted(commandWireUse(letter));
        if (ready) {
            core_.panel.clear();
            ready = sessionPortOpen(core_);
        }
        // A refusal or a port that does not open closes the list without running the function.
        if (!ready) {
            f.List1Visible = false;
            showFields();
            return;
        }
    }
    // entry is captured by reference, which is sound because it lives until duringSession returns.
    duringSession([this, &entry] { chooseFunction(core_, windows_.main, entry); });
}

void MainWindow::chooseTextFile()
{
    // Each file handler lets chooseDataFile pick the file through files_, then redraws the path
    // captions.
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
