/*
 * Puts the status panel in the centre of the window, where a left click on it clears the panel.
 * Closing the window runs shutDown once and then always accepts the close.
 */
#include "varo/shell/main_window.h"

#include "varo/shell/status_panel_widget.h"

#include <QCloseEvent>
#include <QVBoxLayout>

MainWindow::MainWindow(VaroCore& core, VaroWindows& windows, QWidget* parent)
    : QMainWindow(parent), core_(core), windows_(windows)
{
    setObjectName("Form1");
    setWindowTitle("VARO   V7.1");
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    statusPanel_ = new StatusPanelWidget(core_.panel, central);
    layout->addWidget(statusPanel_);
    setCentralWidget(central);
    connect(statusPanel_, &StatusPanelWidget::clicked, this, [this] { core_.panel.clear(); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The flag makes any later close event skip shutDown, so the fields are gathered and the
    // settings saved only once.
    if (!shutDownDone_) {
        shutDownDone_ = true;
        shutDown(core_, windows_.main);
    }
    event->accept();
}
