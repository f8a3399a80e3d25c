#pragma once
// The editor's main window: the side buttons and labels, the canvas with its
// page scroll bar and path labels, the command list and the help list.

#include "lumo/core/editor_core.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class BlockDialog;
class ClickableLabel;
class CommandListWidget;
class DisplaySelectDialog;
class FindDialog;
class GraphicsWindow;
class PageCanvasWidget;
class PagePreviewWidget;
class PopupList;
class QLabel;
class QFileSystemWatcher;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QVBoxLayout;
class ScheduleGridWidget;
class TextPageHistory;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    // The core has been started (startEditor); the window shows its state.
    explicit EditorWindow(EditorCore& core, QWidget* parent = nullptr);

    PageCanvasWidget* canvas() const { return canvas_; }
    DisplaySelectDialog* displaySelect() const { return displaySelect_; }
    BlockDialog* blockDialog() const { return blockDialog_; }
    TextPageHistory* history() const { return history_; }
    FindDialog* findDialog() const { return findDialog_; }

    // Another program wrote the text page file or the schedule file: while no
    // page is edited, the slots show what it holds now, and so does the Timer
    // panel while nothing is edited there. The file watcher calls it.
    void refreshFromDisk();
    // The files the watcher watches.
    QStringList watchedFiles() const;

protected:
    // Closing while a page is edited asks before the page is lost.
    void closeEvent(QCloseEvent* event) override;
    // The window fits the screen it opens on.
    void showEvent(QShowEvent* event) override;

private:
    void buildSideColumn();
    void buildCentreColumn();
    // A side button; a side control unless it is one of the editing switches.
    QPushButton* addButton(const QString& caption, const char* name, bool sideControl = true);
    // A button that switches flag and names its new state.
    void addToggle(const char* name, bool& flag, const QString& offCaption, const QString& onCaption,
                   bool sideControl);
    ClickableLabel* addPathLabel(const char* name);
    void showDisplay();
    void applyDisplaySelect();
    void updateSideControls();
    void chooseTextFile();
    void chooseScheduleFile();
    void exitEditor();
    // The page operation buttons, the block dialog and the "Timer" panel.
    void connectPageOperations();
    // While a panel is open over the canvas, the canvas and the side controls are disabled.
    void setPanelOpen(bool open);
    // Where a panel over the canvas has its top-left corner.
    QPoint panelCorner() const;
    // The Graphics window of the graphic page file, opened when none is.
    void showGraphics();
    // Undo, redo, the clipboard, find and replace, a shortcut for each side
    // control, and the list of the keys.
    void buildKeyActions();
    void showKeys();
    // The text page file and the schedule file, and their folders (a file
    // replaced in one step leaves the watch of its old self).
    void watchFiles();
    // A page operation run as one undo step named what.
    void runAsOneStep(const QString& what, const std::function<void()>& operation);

    EditorCore& core_;
    QWidget* content_;  // the window's controls, in a scroll area
    PageCanvasWidget* canvas_;
    PagePreviewWidget* pagePreview_;
    DisplaySelectDialog* displaySelect_;
    ClickableLabel* displayLabel_;
    QLabel* colourLabel_;
    ClickableLabel* textPathLabel_;
    ClickableLabel* schedulePathLabel_;
    QScrollBar* pageScrollBar_;
    QRadioButton* colourOptions_[3];
    CommandListWidget* commandList_;
    PopupList* helpList_;
    QVBoxLayout* sideLayout_;
    QVBoxLayout* centreLayout_;
    std::vector<QWidget*> sideControls_;  // disabled while a page is edited
    BlockDialog* blockDialog_;
    ScheduleGridWidget* scheduleGrid_;
    TextPageHistory* history_;
    FindDialog* findDialog_;
    QFileSystemWatcher* watcher_;
    std::optional<std::string> fileBeforePanel_;  // the text page file when the block dialog opened
    QPointer<GraphicsWindow> graphicsWindow_;  // a window of its own: the program ends when both are closed
};
