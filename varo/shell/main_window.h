/*
 * Declares the main window. It holds references to the core and to the window records, so both
 * must outlive it, and it owns the status panel widget through Qt parenting.
 */
#pragma once
// The main window Form1 of varo.

#include "varo/shell/startup.h"

#include <QMainWindow>

class StatusPanelWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(VaroCore& core, VaroWindows& windows, QWidget* parent = nullptr);

    StatusPanelWidget* statusPanel() const { return statusPanel_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    VaroCore& core_;
    VaroWindows& windows_;
    StatusPanelWidget* statusPanel_;
    bool shutDownDone_ = false;
};
