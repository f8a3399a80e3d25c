#include "varo/shell/communication_settings.h"

#include "platform/serial/port_devices.h"
#include "varo/core/failure_report.h"
#include "varo/shell/config_file.h"
#include "varo/shell/serial_port.h"

const std::array<std::string, 8> kSpeedItems{"   300", "   600", "  1200", "  2400",
                                             "  4800", "  9600", " 19200", " 38400"};
const std::array<std::string, 4> kDataBitItems{" 5", " 6", " 7", " 8"};
const std::array<std::string, 2> kStopBitItems{" 1", " 2"};
const std::array<std::string, 5> kParityItems{" None", " Odd", " Even", " Mark", " Space"};
const std::array<std::string, 4> kPortItems{" COM1", " COM2", " COM3", " COM4"};

namespace {

constexpr int16_t kFirstDataBits = 5;
constexpr int16_t kTwoStopBits = 2;

template <size_t N>
void select(int& index, const std::array<std::string, N>&, long position)
{
    if (position >= 0 && position < static_cast<long>(N)) index = static_cast<int>(position);
}

void take(int16_t& setting, int index, int offset = 0)
{
    if (index >= 0) setting = static_cast<int16_t>(index + offset);
}

}  // namespace

void loadDialog(const Settings& s, CommunicationSettingsFields& dialog)
{
    select(dialog.initialSpeedIndex, kSpeedItems, s.InitBaudRate);
    select(dialog.workingSpeedIndex, kSpeedItems, s.CurrBaudRate);
    select(dialog.dataBitsIndex, kDataBitItems, s.DataBit - kFirstDataBits);
    select(dialog.stopBitsIndex, kStopBitItems, s.StopBit == kTwoStopBits ? 1 : s.StopBit);
    select(dialog.parityIndex, kParityItems, s.Parity);
    select(dialog.portIndex, kPortItems, s.Port);
}

void storeDialog(Settings& s, const CommunicationSettingsFields& dialog)
{
    take(s.Port, dialog.portIndex);
    take(s.InitBaudRate, dialog.initialSpeedIndex);
    take(s.CurrBaudRate, dialog.workingSpeedIndex);
    take(s.Parity, dialog.parityIndex);
    take(s.DataBit, dialog.dataBitsIndex, kFirstDataBits);
    take(s.StopBit, dialog.stopBitsIndex);
    if (s.StopBit == 1) s.StopBit = kTwoStopBits;
}

void acceptCommunicationSettings(VaroCore& core, VaroWindows& windows)
{
    Settings& s = core.settings;
    core.sio.SioDone(s.Port);
    storeDialog(s, windows.communicationSettings);
    if (auto status = portStatusText(s))
        windows.main.portStatusCaption = *status;
    else
        reportFailure(core, failure::kOutsideTable);
    // The device shown beside the port list is the one opened.
    loadPortDevices(core, IniFile::read(s.ConfigPath));
    openSerialPort(core);
    gatherWindowFields(core, windows.main);
    saveConfig(core);
}

std::string selectedPortDevice(const Settings& s, const CommunicationSettingsFields& dialog)
{
    if (dialog.portIndex < 0) return "";
    return configuredPortDevice(dialog.portIndex, IniFile::read(s.ConfigPath));
}
