#include "platform/serial/port_devices.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "platform/serial/rfc2217_backend.h"
#include "platform/serial/socket_backend.h"
#include "platform/serial/tcp_link.h"

#include <grp.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool startsWith(const std::string& text, const char* prefix)
{
    // rfind from position 0 can only match at the start, so this is a prefix test that never scans
    // the rest of the text.
    return text.rfind(prefix, 0) == 0;
}

// The scheme of a server address, "" for anything else.
const char* serverScheme(const std::string& device)
{
    if (startsWith(device, kSocketScheme)) return kSocketScheme;
    if (startsWith(device, kRfc2217Scheme)) return kRfc2217Scheme;
    return "";
}

// The address a server's host name reaches, as numbers ("127.0.0.1" for
// localhost): of all it resolves to, the lowest IPv4 address, or the lowest
// other one, so that every spelling of one host gives the same; "" when it
// resolves to none.
std::string numericHost(const std::string& host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // A name that does not resolve gives "", and deviceIdentity then falls back to the name in
    // lower case.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return "";
    std::string chosen;
    bool chosenIpv4 = false;
    for (addrinfo* a = found; a; a = a->ai_next) {
        char text[NI_MAXHOST];
        // Entries that cannot be printed as numbers are skipped rather than failing the whole
        // lookup.
        if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) continue;
        const bool ipv4 = a->ai_family == AF_INET;
        if (chosen.empty() || (ipv4 && !chosenIpv4) || (ipv4 == chosenIpv4 && text < chosen)) {
            chosen = text;
            chosenIpv4 = ipv4;
        }
    }
    freeaddrinfo(found);
    return chosen;
}

// "crw-rw----" as ls shows the mode of a file.
std::string modeText(mode_t mode)
{
    // FIFOs, sockets and links all show '-' here.
    std::string text = S_ISCHR(mode) ? "c" : S_ISDIR(mode) ? "d" : S_ISBLK(mode) ? "b" : "-";
    const char* letters = "rwxrwxrwx";
    // 0400 >> bit walks from owner read (0400) down to other execute (01); mode 0660 gives
    // "rw-rw----".
    for (int bit = 0; bit < 9; ++bit) text += (mode & (0400 >> bit)) ? letters[bit] : '-';
    return text;
}

// The user belongs to the group in the group database, but this process,
// started before, does not carry it.
bool memberSinceLogin(gid_t groupId)
{
    const passwd* user = getpwuid(getuid());
    if (!user) return false;
    // 64 slots first; when the user has more groups, getgrouplist fails and writes the needed
    // count, which sizes the single retry.
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<size_t>(count));
        if (getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) return false;
    }
    // Trims the vector to the entries actually filled, so unused slots are not searched.
    groups.resize(static_cast<size_t>(count));
    return std::find(groups.begin(), groups.end(), groupId) != groups.end();
}

}  // namespace

std::string defaultPortDevice(int port)
{
    return "/dev/ttyS" + std::to_string(port);
}

std::string configuredPortDevice(int port, const IniFile& config)
{
    // The key is one above the port: port 0 reads [Ports] COM1, and an empty or missing value
    // gives /dev/ttyS0.
    std::string device = config.value("Ports", "COM" + std::to_string(port + 1));
    return device.empty() ? defaultPortDevice(port) : device;
}

std::string deviceProblem(const std::string& device)
{
    if (device.empty()) return "no device named";
    if (startsWith(device, kSimScheme)) return "";
    const char* scheme = serverScheme(device);
    TcpAddress address;
    // splitTcpAddress's text is the verdict, empty when HOST:PORT parses.
    if (*scheme) return splitTcpAddress(device, scheme, address);
    if (device.find("://") != std::string::npos)
        return device + ": not a device path, socket://HOST:PORT, rfc2217://HOST:PORT or sim://";
    struct stat status {};
    // stat follows links, so a /dev/serial/by-id link to a tty passes the check below.
    if (stat(device.c_str(), &status) != 0) return device + ": " + std::strerror(errno);
    if (!S_ISCHR(status.st_mode)) return device + ": not a serial device";
    return "";
}

std::string accessProblem(const std::string& device)
{
    struct stat status {};
    // Nothing is explained for server and sim devices, for paths stat cannot reach (deviceProblem
    // reports those), or when access grants both read and write.
    if (serverScheme(device)[0] || startsWith(device, kSimScheme) || stat(device.c_str(), &status) != 0 ||
        access(device.c_str(), R_OK | W_OK) == 0)
        return "";
    const passwd* owner = getpwuid(status.st_uid);
    const group* ownerGroup = getgrgid(status.st_gid);
    const std::string ownerName = owner ? owner->pw_name : std::to_string(status.st_uid);
    const std::string groupName = ownerGroup ? ownerGroup->gr_name : std::to_string(status.st_gid);
    // The device a link leads to, whose mode it is: short enough for the status panel's row.
    const std::string stands =
        deviceIdentity(device) + " is " + modeText(status.st_mode) + " " + ownerName + ":" + groupName + ": ";
    // Without group read and write, joining the group would not help.
    if ((status.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return stands + "ask for access";
    return stands + (memberSinceLogin(status.st_gid) ? "log in again to take up the " : "join the ") + groupName +
           " group";
}

std::string deviceIdentity(const std::string& device)
{
    if (startsWith(device, kSimScheme)) return "";
    const char* scheme = serverScheme(device);
    if (*scheme) {
        TcpAddress address;
        // An unparsable address is returned as written, so it still compares by its text.
        if (!splitTcpAddress(device, scheme, address).empty()) return device;
        std::string host = numericHost(address.host);
        if (host.empty()) host = lowerAscii(address.host);
        // IPv6 text is bracketed so the colon before the port stays unambiguous.
        if (host.find(':') != std::string::npos) host = "[" + host + "]";
        return "tcp://" + host + ":" + std::to_string(std::atol(address.service.c_str()));
    }
    char real[PATH_MAX];
    // realpath fails on a path that does not exist; the name as given is then the identity.
    return realpath(device.c_str(), real) ? std::string(real) : device;
}
