/*
 * Moves the serial settings between the settings record and the six list selections of the
 * communication settings dialog, builds the port status text, and applies the dialog on OK.
 * loadDialog and storeDialog turn codes into list positions and back. Data bits are offset by
 * five, and stop bits map between codes 0 and 2 and positions 0 and 1. acceptCommunicationSettings
 * closes the port under its old code, stores the selections, then reopens the port and saves
 * Config.ini.
 */
#include "varo/shell/communication_settings.h"

#include "platform/serial/port_devices.h"
#include "varo/core/failure_report.h"
#include "varo/core/gather_fields.h"
#include "varo/core/name_tables.h"
#include "varo/core/setting_codes.h"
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
    // Only a position inside the list selects it; any other position keeps the current selection,
    // e.g. a data-bit code of 10 gives position 5, beyond the four items.
    if (position >= 0 && position < static_cast<long>(N)) index = static_cast<int>(position);
}

void take(int16_t& setting, int index, int offset = 0)
{
    // An index below 0 means no selection and leaves the setting; otherwise the stored code is
    // index plus offset, e.g. data-bit position 3 stores 8.
    if (index >= 0) setting = static_cast<int16_t>(index + offset);
}

}  // namespace

void loadDialog(const Settings& s, CommunicationSettingsFields& dialog)
{
    select(dialog.initialSpeedIndex, kSpeedItems, s.initialBaudRate);
    select(dialog.workingSpeedIndex, kSpeedItems, s.currentBaudRate);
    select(dialog.dataBitsIndex, kDataBitItems, s.dataBits - kFirstDataBits);
    // Stop-bit code 2 becomes position 1; codes 0 and 1 pass through as positions 0 and 1.
    select(dialog.stopBitsIndex, kStopBitItems, s.stopBits == kTwoStopBits ? 1 : s.stopBits);
    select(dialog.parityIndex, kParityItems, s.parity);
    select(dialog.portIndex, kPortItems, s.port);
}

void storeDialog(Settings& s, const CommunicationSettingsFields& dialog)
{
    take(s.port, dialog.portIndex);
    take(s.initialBaudRate, dialog.initialSpeedIndex);
    take(s.currentBaudRate, dialog.workingSpeedIndex);
    take(s.parity, dialog.parityIndex);
    take(s.dataBits, dialog.dataBitsIndex, kFirstDataBits);
    take(s.stopBits, dialog.stopBitsIndex);
    // Position 1 stands for two stop bits, so the code written is 2, which loadDialog maps back to
    // position 1.
    if (s.stopBits == 1) s.stopBits = kTwoStopBits;
}

std::optional<std::string> portStatusText(const Settings& s)
{
    auto port = tableEntry(names::ComNames, s.port);
    auto speed =
        tableEntry(names::BaudNames, s.communicationSystem == kDirectLine ? s.currentBaudRate : s.initialBaudRate);
    auto parity = tableEntry(names::ParityLetters, s.parity);
    auto dataBits = tableEntry(names::DataBitNames, s.dataBits);
    auto stopBits = tableEntry(names::StopBitNames, s.stopBits);
    if (!port || !speed || !parity || !dataBits || !stopBits) return std::nullopt;
    return *port + ":" + *speed + "," + *parity + "," + *dataBits + "," + *stopBits;
}

void acceptCommunicationSettings(VaroCore& core, VaroWindows& windows)
{
    Settings& s = core.settings;
    // The port is closed under its current code before storeDialog can replace it with the newly
    // selected port.
    core.sio.SioDone(s.port);
    storeDialog(s, windows.communicationSettings);
    if (auto status = portStatusText(s))
        windows.main.portStatusCaption = *status;
    else
        reportFailure(core, failure::kOutsideTable);
    // The device shown beside the port list is the one opened.
    loadPortDevices(core, IniFile::read(s.configPath));
    openSerialPort(core);
    gatherWindowFields(core, windows.main);
    saveConfig(core);
}

std::string selectedPortDevice(const Settings& s, const CommunicationSettingsFields& dialog)
{
    if (dialog.portIndex < 0) return "";
    return configuredPortDevice(dialog.portIndex, IniFile::read(s.configPath));
}
