/*
 * Shows six serial settings, each list bound to an int index in windows.communicationSettings. A
 * change in a list writes its index at once and then calls showFields, which resets every list
 * with its signals blocked and updates the device label. OK calls acceptCommunicationSettings,
 * accepts, and then calls boxPortHeldElsewhere. Cancel only rejects, so the indexes already
 * written by the lists remain. The referenced core and windows must outlive the dialog, because
 * the handlers write through them.
 */
#include "communication_settings_dialog.h"

#include "varo/core/control_names.h"
#include "varo/shell/communication_settings.h"
#include "varo/shell/serial_port.h"
#include "control_descriptions.h"
#include "elided_label_widget.h"
#include "latin1_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The device label is at least this many average character widths wide.
constexpr int kDeviceCharactersShown = 32;

template <size_t N>
QComboBox* dropDownList(const QString& name, const std::array<std::string, N>& items)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    for (const std::string& item : items) list->addItem(toQString(item));
    return list;
}

}  // namespace

CommunicationSettingsDialog::CommunicationSettingsDialog(VaroCore& core, VaroWindows& windows)
    : core_(core), windows_(windows)
{
    setObjectName(communicationcontrol::window);
    setWindowTitle(tr("Communication Settings"));
    setAttribute(Qt::WA_QuitOnClose, false);

    CommunicationSettingsFields& fields = windows_.communicationSettings;
    // Rows are in the same order as the indexes in showFields and the slots of lists_, so rows[r]
    // and indexes[r] describe the same list.
    struct Row {
        QString caption;
        QComboBox* list;
        int* index;
    };
    const std::array<Row, 6> rows{{
        {tr(" Init Baud Rate"), dropDownList(communicationcontrol::initialSpeedList, kSpeedItems),
         &fields.initialSpeedIndex},
        {tr(" Current Baud Rate"), dropDownList(communicationcontrol::workingSpeedList, kSpeedItems),
         &fields.workingSpeedIndex},
        {tr(" Data Bit"), dropDownList(communicationcontrol::dataBitsList, kDataBitItems), &fields.dataBitsIndex},
        {tr(" Stop Bit"), dropDownList(communicationcontrol::stopBitsList, kStopBitItems), &fields.stopBitsIndex},
        {tr(" Parity"), dropDownList(communicationcontrol::parityList, kParityItems), &fields.parityIndex},
        {tr(" Serial  Port"), dropDownList(communicationcontrol::portList, kPortItems), &fields.portIndex},
    }};

    auto* grid = new QGridLayout;
    for (size_t r = 0; r < rows.size(); ++r) {
        auto* caption = new QLabel(rows[r].caption);
        caption->setTextFormat(Qt::PlainText);
        grid->addWidget(caption, static_cast<int>(r), 0);
        grid->addWidget(rows[r].list, static_cast<int>(r), 1);
        lists_[r] = rows[r].list;
        int* index = rows[r].index;
        // The lambda holds a pointer into windows_, which must stay valid for as long as the
        // dialog can emit.
        connect(rows[r].list, &QComboBox::currentIndexChanged, this, [this, index](int position) {
            *index = position;
            // Resynchronising on every change keeps the device label on the newly chosen port.
            showFields();
        });
    }
    // A long device (/dev/serial/by-id/...) is cut in its middle; the whole is its tooltip.
    auto* device = new ElidedLabel("portDevice");
    device->setHint(tr("The device this COM name reaches: its value in the [Ports] section of Config.ini"));
    portDevice_ = device;
    portDevice_->setMinimumWidth(portDevice_->fontMetrics().averageCharWidth() * kDeviceCharactersShown);
    // The device label sits in the last row, the port row, in a third column.
    grid->addWidget(portDevice_, static_cast<int>(rows.size()) - 1, 2);

    auto* ok = new QPushButton(tr("OK"));
    auto* cancel = new QPushButton(tr("Cancel"));
    ok->setObjectName("OKButton");
    cancel->setObjectName("CancelButton");
    ok->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The settings are taken and the dialog closed before boxPortHeldElsewhere runs, so any box it
    // raises appears after the dialog has gone.
    connect(ok, &QPushButton::clicked, this, [this] {
        acceptCommunicationSettings(core_, windows_);
        accept();
        boxPortHeldElsewhere(core_);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // This comes after the layout has reparented every widget to the dialog and their object names
    // are set, because the descriptions are found by object name among its children.
    describeCommunicationControls(*this);
    // The lists start on the stored selections.
    showFields();
}

void CommunicationSettingsDialog::showFields()
{
    const CommunicationSettingsFields& fields = windows_.communicationSettings;
    const std::array<int, 6> indexes{fields.initialSpeedIndex, fields.workingSpeedIndex, fields.dataBitsIndex,
                                     fields.stopBitsIndex, fields.parityIndex, fields.portIndex};
    for (size_t r = 0; r < lists_.size(); ++r) {
        // Blocking signals keeps setCurrentIndex from firing the change handler, which would write
        // the index back and call showFields again.
        const QSignalBlocker block(lists_[r]);
        lists_[r]->setCurrentIndex(indexes[r]);
    }
    std::string device = selectedPortDevice(core_.settings, fields);
    // An empty device clears the label; otherwise an arrow precedes it, so "/dev/ttyUSB0" shows as
    // "→ /dev/ttyUSB0".
    portDevice_->setText(device.empty() ? QString() : QString::fromUtf8("\u2192 ") + toQString(device));
}
