#pragma once
// The communication settings dialog: six lists of serial settings, the
// device the chosen COM name reaches, OK and Cancel.

#include "varo/shell/startup.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;

class CommunicationSettingsDialog : public QDialog {
    Q_OBJECT
public:
    CommunicationSettingsDialog(VaroCore& core, VaroWindows& windows);

    // Puts the selections of the dialog's fields into the lists.
    void showFields();

private:
    VaroCore& core_;
    VaroWindows& windows_;
    std::array<QComboBox*, 6> lists_{};  // initialSpeedList to portList
    QLabel* portDevice_;
};
