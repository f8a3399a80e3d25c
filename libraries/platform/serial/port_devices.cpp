#include "platform/serial/port_devices.h"

#include "platform/ini_file.h"
#include "platform/serial/rfc2217_backend.h"
#include "platform/serial/socket_backend.h"
#include "platform/serial/tcp_link.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The scheme of a server address, "" for anything else.
const char* serverScheme(const std::string& device)
{
    if (startsWith(device, kSocketScheme)) return kSocketScheme;
    if (startsWith(device, kRfc2217Scheme)) return kRfc2217Scheme;
    return "";
}

}  // namespace

std::string defaultPortDevice(int port)
{
    return "/dev/ttyS" + std::to_string(port);
}

std::string configuredPortDevice(int port, const IniFile& config)
{
    std::string device = config.value("Ports", "COM" + std::to_string(port + 1));
    return device.empty() ? defaultPortDevice(port) : device;
}

std::string deviceProblem(const std::string& device)
{
    if (device.empty()) return "no device named";
    if (startsWith(device, kSimScheme)) return "";
    const char* scheme = serverScheme(device);
    TcpAddress address;
    if (*scheme) return splitTcpAddress(device, scheme, address);
    if (device.find("://") != std::string::npos)
        return device + ": not a device path, socket://HOST:PORT, rfc2217://HOST:PORT or sim://";
    struct stat status {};
    if (stat(device.c_str(), &status) != 0) return device + ": " + std::strerror(errno);
    if (!S_ISCHR(status.st_mode)) return device + ": not a serial device";
    return "";
}

std::string deviceIdentity(const std::string& device)
{
    if (startsWith(device, kSimScheme)) return "";
    const char* scheme = serverScheme(device);
    if (*scheme) {
        TcpAddress address;
        if (!splitTcpAddress(device, scheme, address).empty()) return device;
        std::string host = address.host;
        for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return "tcp://" + host + ":" + std::to_string(std::atol(address.service.c_str()));
    }
    char real[PATH_MAX];
    return realpath(device.c_str(), real) ? std::string(real) : device;
}
