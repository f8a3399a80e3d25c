#include "communication_settings_dialog.h"

#include "varo/shell/communication_settings.h"
#include "latin1_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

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
    setObjectName("Dialog");
    setWindowTitle("Communication Settings");
    setAttribute(Qt::WA_QuitOnClose, false);

    CommunicationSettingsFields& fields = windows_.communicationSettings;
    struct Row {
        const char* caption;
        QComboBox* list;
        int* index;
    };
    const std::array<Row, 6> rows{{
        {" Init Baud Rate", dropDownList("Combo1", kSpeedItems), &fields.Combo1Index},
        {" Current Baud Rate", dropDownList("Combo2", kSpeedItems), &fields.Combo2Index},
        {" Data Bit", dropDownList("Combo3", kDataBitItems), &fields.Combo3Index},
        {" Stop Bit", dropDownList("Combo4", kStopBitItems), &fields.Combo4Index},
        {" Parity", dropDownList("Combo5", kParityItems), &fields.Combo5Index},
        {" Serial  Port", dropDownList("Combo6", kPortItems), &fields.Combo6Index},
    }};

    auto* grid = new QGridLayout;
    for (size_t r = 0; r < rows.size(); ++r) {
        auto* caption = new QLabel(rows[r].caption);
        caption->setTextFormat(Qt::PlainText);
        grid->addWidget(caption, static_cast<int>(r), 0);
        grid->addWidget(rows[r].list, static_cast<int>(r), 1);
        lists_[r] = rows[r].list;
        int* index = rows[r].index;
        connect(rows[r].list, &QComboBox::currentIndexChanged, this, [this, index](int position) {
            *index = position;
            showFields();
        });
    }
    portDevice_ = new QLabel;
    portDevice_->setObjectName("portDevice");
    portDevice_->setTextFormat(Qt::PlainText);
    portDevice_->setToolTip("The device this COM name reaches: its value in the [Ports] section of Config.ini");
    grid->addWidget(portDevice_, static_cast<int>(rows.size()) - 1, 2);

    auto* ok = new QPushButton("OK");
    auto* cancel = new QPushButton("Cancel");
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
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, [this] {
        acceptCommunicationSettings(core_, windows_);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showFields();
}

void CommunicationSettingsDialog::showFields()
{
    const CommunicationSettingsFields& fields = windows_.communicationSettings;
    const std::array<int, 6> indexes{fields.Combo1Index, fields.Combo2Index, fields.Combo3Index,
                                     fields.Combo4Index, fields.Combo5Index, fields.Combo6Index};
    for (size_t r = 0; r < lists_.size(); ++r) {
        const QSignalBlocker block(lists_[r]);
        lists_[r]->setCurrentIndex(indexes[r]);
    }
    std::string device = selectedPortDevice(core_.settings, fields);
    portDevice_->setText(device.empty() ? QString() : QString::fromUtf8("\u2192 ") + toQString(device));
}
