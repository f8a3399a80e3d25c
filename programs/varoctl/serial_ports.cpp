/*
 * Carries out "varoctl ports". listPorts loads the ports module at run time and calls its entry to
 * list the machine's serial ports. For each named folder, or the current one when none is named,
 * it reads Config.ini and describes what COM1 to COM4 reach, with --device replacing the current
 * port's device. Output is one JSON object with --json, or text from printMachinePort and
 * printFolderPorts, which read back that same JSON.
 */
#include "serial_ports.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "platform/program_module.h"
#include "platform/serial/port_devices.h"
#include "platform/serial/rfc2217_backend.h"
#include "platform/serial/socket_backend.h"
#include "local_text.h"
#include "machine_ports.h"
#include "run_result.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>

namespace {

// What a [Ports] value reaches, in words: "present", "serial device server, RFC 2217", or why it is not there.
std::string reachText(const std::string& device)
{
    // rfind at position 0 works as a prefix test. A simulated device needs no check, and socket
    // and RFC 2217 addresses are described as servers unless deviceProblem reports something.
    if (device.rfind(kSimScheme, 0) == 0) return "the simulated display";
    const std::string problem = deviceProblem(device);
    if (device.rfind(kSocketScheme, 0) == 0) return problem.empty() ? "serial device server, raw TCP" : problem;
    if (device.rfind(kRfc2217Scheme, 0) == 0) return problem.empty() ? "serial device server, RFC 2217" : problem;
    if (!problem.empty()) return problem;
    // When deviceIdentity differs from device, as for a by-id link, it is shown after "present".
    // An access problem is appended but does not make the device absent.
    const std::string real = deviceIdentity(device);
    const std::string access = accessProblem(device);
    return (real == device ? "present" : "present, " + real) + (access.empty() ? "" : "; may not open: " + access);
}

QJsonObject folderPorts(const std::string& folder, const RunOverrides& overrides)
{
    const std::string configPath = findFileIgnoringCase(folder, "Config.ini");
    QJsonObject object{{"folder", qtText(folder)}};
    const bool hasConfig = fileExists(configPath);
    object["config"] = hasConfig;
    const IniFile config = IniFile::read(configPath);
    // The leading number of [CommPort] Port is compared with the loop index 0 to 3, so Port=0
    // marks COM1 and Port=3 marks COM4.
    const long long current = leadingNumber(config.value("CommPort", "Port"));
    QJsonArray ports;
    for (int port = 0; port < 4; ++port) {
        std::string device = configuredPortDevice(port, config);
        // --device replaces the device of the current port only.
        if (port == current && overrides.device) device = *overrides.device;
        ports.append(QJsonObject{{"port", QString("COM%1").arg(port + 1)},
                                 {"device", qtText(device)},
                                 {"current", port == current},
                                 {"reaches", qtText(reachText(device))}});
    }
    object["com"] = ports;
    return object;
}

void printMachinePort(const QJsonObject& port)
{
    std::printf("  %s\n", qPrintable(port["device"].toString()));
    for (const QJsonValue& name : port["by_id"].toArray()) std::printf("    by-id: %s\n", qPrintable(name.toString()));
    for (const char* field : {"description", "maker", "serial_number"}) {
        const QString value = port[field].toString();
        // Empty fields are skipped, and a field's name prints with underscores turned to spaces,
        // so serial_number reads "serial number".
        if (!value.isEmpty())
            std::printf("    %s: %s\n", QString(field).replace('_', ' ').toLocal8Bit().constData(), qPrintable(value));
    }
    // The vendor and product line is printed only when a vendor identifier was reported.
    if (port.contains("usb_vendor_id"))
        std::printf("    USB vendor:product: %s:%s\n", qPrintable(port["usb_vendor_id"].toString()),
                    qPrintable(port["usb_product_id"].toString()));
    if (port.contains("access")) std::printf("    may not open: %s\n", qPrintable(port["access"].toString()));
}

void printFolderPorts(const QJsonObject& folder)
{
    std::printf("COM1 to COM4 in %s%s:\n", qPrintable(folder["folder"].toString()),
                folder["config"].toBool() ? "" : " (no Config.ini)");
    for (const QJsonValue& value : folder["com"].toArray()) {
        const QJsonObject port = value.toObject();
        std::printf("  %s  %s  %s%s\n", qPrintable(port["port"].toString()), qPrintable(port["device"].toString()),
                    qPrintable(port["reaches"].toString()), port["current"].toBool() ? " (the current port)" : "");
    }
}

}  // namespace

int listPorts(const CommandOptions& options, const QStringList& folders)
{
    std::string problem;
    // The module is loaded only here. A missing module or entry ends the command with
    // kExitEndedEarly and the problem text.
    const auto machinePorts = reinterpret_cast<MachinePorts>(programModuleEntry(PORTS_MODULE, kMachinePortsName, problem));
    if (machinePorts == nullptr) {
        std::fprintf(stderr, "varoctl: ports: the machine's serial ports cannot be listed: %s\n", problem.c_str());
        return kExitEndedEarly;
    }
    const QJsonArray machine = machinePorts();
    QJsonArray comPorts;
    int status = kExitCompleted;
    const QStringList named = folders.isEmpty() ? QStringList{QDir::currentPath()} : folders;
    for (const QString& folder : named) {
        // A path that is not a directory is reported and skipped, and status becomes kExitNoConfig
        // while the other folders are still listed.
        if (!QFileInfo(folder).isDir()) {
            std::fprintf(stderr, "varoctl: cannot work in %s: no such folder\n", qPrintable(folder));
            status = kExitNoConfig;
            continue;
        }
        comPorts.append(folderPorts(localText(QFileInfo(folder).absoluteFilePath()), options.overrides));
    }
    if (options.json) {
        // The JSON carries the same status that text mode returns.
        printJson(QJsonObject{{"ports", machine}, {"folders", comPorts}, {"exit_status", status}});
        return status;
    }
    std::printf("Serial ports of this machine:\n");
    if (machine.isEmpty()) std::printf("  none found\n");
    for (const QJsonValue& port : machine) printMachinePort(port.toObject());
    for (const QJsonValue& folder : comPorts) printFolderPorts(folder.toObject());
    return status;
}
