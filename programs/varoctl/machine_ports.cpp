// varoctl-ports.so: the module that varoctl loads for "ports".

#include "machine_ports.h"

#include "platform/serial/port_devices.h"
#include "local_text.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QSerialPortInfo>

namespace {

constexpr const char* kByIdFolder = "/dev/serial/by-id";

// Four lowercase hex digits padded with zeros, so a vendor of 0x403 prints as "0403".
QString hex4(quint16 id)
{
    return QString("%1").arg(id, 4, 16, QChar('0'));
}

// The names in /dev/serial/by-id that lead to device.
QStringList byIdNames(const QString& device)
{
    QStringList names;
    // Matching is done on canonical paths, so a by-id link counts however many links lie between
    // it and the device.
    const QString real = QFileInfo(device).canonicalFilePath();
    // The links resolve to character devices, which QDir counts as System entries rather than
    // Files.
    for (const QFileInfo& link : QDir(kByIdFolder).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (link.canonicalFilePath() == real) names << link.absoluteFilePath();
    return names;
}

QJsonObject machinePort(const QSerialPortInfo& info)
{
    QJsonObject port{{"device", info.systemLocation()},
                     {"by_id", QJsonArray::fromStringList(byIdNames(info.systemLocation()))},
                     {"description", info.description()},
                     {"maker", info.manufacturer()},
                     {"serial_number", info.serialNumber()}};
    // The USB identifiers are added only when the port reports them, so other ports have neither
    // key.
    if (info.hasVendorIdentifier()) port["usb_vendor_id"] = hex4(info.vendorIdentifier());
    if (info.hasProductIdentifier()) port["usb_product_id"] = hex4(info.productIdentifier());
    // may_open is true exactly when accessProblem returns empty; otherwise access holds that text.
    const std::string problem = accessProblem(localText(info.systemLocation()));
    port["may_open"] = problem.empty();
    if (!problem.empty()) port["access"] = qtText(problem);
    return port;
}

}  // namespace

// One object per port that QSerialPortInfo lists, in its order; the array is empty when there are
// none.
extern "C" __attribute__((visibility("default"))) QJsonArray machinePorts()
{
    QJsonArray machine;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) machine.append(machinePort(info));
    return machine;
}
