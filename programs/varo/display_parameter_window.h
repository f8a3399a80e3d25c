#pragma once
// The display parameter window: the display table with its column
// header, the CHAR and ROW scroll bars, the display system and colour lists,
// the page lengths and block counts, and ADD, OK and CANCEL.

#include "varo/shell/startup.h"

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

enum class GeometryScroll;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;

class DisplayParameterWindow : public QWidget {
    Q_OBJECT
public:
    DisplayParameterWindow(VaroCore& core, VaroWindows& windows);

    // Puts the window's fields into its controls.
    void showFields();

signals:
    // OK, CANCEL or the window closed.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as CANCEL does.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* entryField(const char* name, std::string& field);
    void scrolled(GeometryScroll bar, int value);

    VaroCore& core_;
    DisplayParameterFields& form_;
    MainWindowFields& mainFields_;
    std::vector<std::pair<QLineEdit*, std::string*>> entries_;
    QScrollBar* characterScroll_;
    QScrollBar* rowScroll_;
    QComboBox* displayRefreshList_;
    QComboBox* displayTypeList_;
    QLabel* modelNameLabel_;
    QListWidget* displayEntryList_;
};
