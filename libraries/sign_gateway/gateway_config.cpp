/*
 * Reads varo-mqtt's INI text into a GatewayConfig and checks the result. readGatewayConfig goes
 * through the lines and tracks the current section. It passes [signs] lines to readSignSetting and
 * putSign and other settings to setKey's table, and stops at the first line that is wrong.
 * configProblems is a separate, later pass over the finished config, after the command line has
 * been applied. It gathers every problem rather than stopping at the first. It also looks at the
 * disk: readable files, Config.ini in a sign's folder.
 */
#include "sign_gateway/gateway_config.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "platform/serial/port_devices.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace {

bool readable(const std::string& path)
{
    // access checks with the process's real user and group ids.
    return access(path.c_str(), R_OK) == 0;
}

// The key of a section, set in config; false when the section has no such key.
bool setKey(GatewayConfig& config, const std::string& section, const std::string& key, const std::string& value)
{
    // Each row maps a section and key to a string member through a pointer to member, so a new
    // string setting needs only one row here.
    struct Field {
        const char* section;
        const char* key;
        std::string GatewayConfig::*field;
    };
    static const Field fields[] = {
        {"broker", "url", &GatewayConfig::brokerUrl},
        {"broker", "user", &GatewayConfig::user},
        {"broker", "password_file", &GatewayConfig::passwordFile},
        {"broker", "client_id", &GatewayConfig::clientId},
        {"broker", "ca_file", &GatewayConfig::caFile},
        {"broker", "cert_file", &GatewayConfig::certFile},
        {"broker", "key_file", &GatewayConfig::keyFile},
        {"gateway", "base_topic", &GatewayConfig::baseTopic},
        {"gateway", "discovery_prefix", &GatewayConfig::discoveryPrefix},
        {"gateway", "state_dir", &GatewayConfig::stateDir},
    };
    for (const Field& field : fields)
        if (section == field.section && key == field.key) {
            // The value is stored as given, empty included. Emptiness is for configProblems to
            // judge.
            config.*field.field = value;
            return true;
        }
    return false;
}

// A device path from / (whether it is there is for the sessions to find, as
// for a folder's device), or what the other spellings need.
std::string deviceSpellingProblem(const std::string& device)
{
    // A path from / passes without looking at whether the device exists.
    if (!device.empty() && device.front() == '/') return "";
    // With no scheme at all, the message lists the spellings. With a scheme, deviceProblem judges
    // it.
    if (device.find("://") == std::string::npos)
        return "device '" + device + "': a device path from /, socket://HOST:PORT, rfc2217://HOST:PORT or sim://";
    return deviceProblem(device);
}

bool isTopicLevel(const std::string& topic)
{
    // Slashes are allowed. Only the MQTT wildcards + and # are refused.
    return !topic.empty() && topic.find_first_of("+#") == std::string::npos;
}

}  // namespace

std::string readBrokerUrl(const std::string& url, BrokerAddress& address)
{
    // Each message starts with the URL, so the reader sees which value was wrong.
    const std::string wrong = "broker URL '" + url + "': ";
    std::string rest;
    if (url.rfind("mqtt://", 0) == 0) {
        address = {false, "", 1883};
        rest = url.substr(7);
    } else if (url.rfind("mqtts://", 0) == 0) {
        address = {true, "", 8883};
        rest = url.substr(8);
    } else {
        return wrong + "give mqtt://HOST:PORT or mqtts://HOST:PORT";
    }
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    // The last colon is the one taken. When there is none, substr(0, npos) keeps the whole rest as
    // the host.
    const size_t colon = rest.rfind(':');
    address.host = rest.substr(0, colon);
    if (colon != std::string::npos) {
        const std::string port = rest.substr(colon + 1);
        // At most five digits, so stoi cannot overflow. Anything else becomes 0, which fails the
        // range check. "99999" passes the digit test but fails the range, and a URL ending in a
        // colon gives an empty port, which reads as 0.
        const bool digits = !port.empty() && port.size() <= 5 &&
                            std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
        address.port = digits ? std::stoi(port) : 0;
        if (address.port < 1 || address.port > 65535) return wrong + "the port is a number from 1 to 65535";
    }
    // A slash, @ or space means a path or user:password@ part is in the host, and that is refused.
    if (address.host.empty() || address.host.find_first_of("/@ ") != std::string::npos)
        return wrong + "no host name";
    return "";
}

bool isSignName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

std::string readSignSetting(const std::string& setting, SignEntry& sign)
{
    // The split is at the first '=', so a folder path may itself contain '='.
    const size_t equals = setting.find('=');
    if (equals == std::string::npos) return "'" + setting + "': give a sign as NAME=FOLDER or NAME=device:DEV,model:MODEL";
    sign.name = trimBlanks(setting.substr(0, equals));
    const std::string value = trimBlanks(setting.substr(equals + 1));
    if (!isSignName(sign.name)) return "sign name '" + sign.name + "': letters, digits, - and _ only";
    if (value.empty()) return "sign " + sign.name + ": no folder";
    // Only a value starting with device: or model: is read as a folderless sign. Anything else is
    // taken whole as the folder.
    if (value.rfind("device:", 0) != 0 && value.rfind("model:", 0) != 0) {
        sign.folder = value;
        return "";
    }
    const std::string form = "sign " + sign.name + ": a sign without a folder is device:DEV,model:MODEL";
    // Using <= visits the empty part after a trailing comma. "device:a,model:b," gives an empty
    // last part with no colon, which is refused.
    for (size_t start = 0; start <= value.size();) {
        size_t comma = value.find(',', start);
        if (comma == std::string::npos) comma = value.size();
        const std::string part = trimBlanks(value.substr(start, comma - start));
        start = comma + 1;
        const size_t colon = part.find(':');
        const std::string key = part.substr(0, colon);
        std::string* field = key == "device" ? &sign.device : key == "model" ? &sign.model : nullptr;
        // A second device or model finds its field already set and is refused, as is any other
        // key.
        if (colon == std::string::npos || !field || !field->empty()) return form;
        *field = trimBlanks(part.substr(colon + 1));
    }
    // Both keys are needed, and an empty value such as "model:" counts as missing.
    if (sign.device.empty() || sign.model.empty()) return form;
    return "";
}

void putSign(GatewayConfig& config, const SignEntry& sign)
{
    // The whole entry is replaced by name, so a later line or the command line wins while the sign
    // keeps its first position.
    for (SignEntry& known : config.signs)
        if (known.name == sign.name) {
            known = sign;
            return;
        }
    config.signs.push_back(sign);
}

std::string readGatewayConfig(const std::string& text, GatewayConfig& config)
{
    std::string section;
    size_t start = 0;
    // Numbers count blank and comment lines too, so they match the file. Text ending in a newline
    // gives no extra empty line.
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = trimBlanks(line);
        start = end + 1;
        const std::string where = "line " + std::to_string(number) + ": ";
        // Comments are recognised only at the start of a trimmed line. A # later in a line stays
        // in the value.
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return where + "a section is [NAME]";
            // Section names and keys are lowercased, so [Broker] and URL match. Sign names are not
            // lowercased.
            section = lowerAscii(trimBlanks(line.substr(1, line.size() - 2)));
            if (section != "broker" && section != "gateway" && section != "signs")
                return where + "unknown section [" + section + "]; there are [broker], [gateway] and [signs]";
            continue;
        }
        if (section.empty()) return where + "a setting before the first section";
        // Sign lines have their own NAME=VALUE form, read by readSignSetting, instead of the fixed
        // keys.
        if (section == "signs") {
            SignEntry sign;
            const std::string problem = readSignSetting(line, sign);
            if (!problem.empty()) return where + problem;
            putSign(config, sign);
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return where + "a setting is KEY = VALUE";
        const std::string key = lowerAscii(trimBlanks(line.substr(0, equals)));
        // Settings the text does not name keep what config held, the defaults or earlier values.
        if (!setKey(config, section, key, trimBlanks(line.substr(equals + 1))))
            return where + "unknown setting '" + key + "' in [" + section + "]";
    }
    return "";
}

std::vector<std::string> configProblems(const GatewayConfig& config)
{
    std::vector<std::string> problems;
    BrokerAddress address;
    // An unreadable URL is reported. address then still holds what was read before the failure,
    // which the TLS check below uses.
    const std::string urlProblem = readBrokerUrl(config.brokerUrl, address);
    if (!urlProblem.empty()) problems.push_back(urlProblem);
    if (address.tls && config.caFile.empty()) problems.push_back("mqtts:// needs a CA file (ca_file, --ca-file)");
    // Only paths that were given are checked. An empty one means not used.
    for (const std::string* file : {&config.caFile, &config.certFile, &config.keyFile, &config.passwordFile})
        if (!file->empty() && !readable(*file)) problems.push_back("cannot read " + *file);
    // A client certificate and its key go together: both are given or neither.
    if (config.certFile.empty() != config.keyFile.empty())
        problems.push_back("a client certificate needs both cert_file and key_file");
    if (!isTopicLevel(config.baseTopic)) problems.push_back("base topic '" + config.baseTopic + "': no + or #");
    if (!isTopicLevel(config.discoveryPrefix))
        problems.push_back("discovery prefix '" + config.discoveryPrefix + "': no + or #");
    if (config.clientId.empty()) problems.push_back("no client id");
    if (config.stateDir.empty()) problems.push_back("no state folder (state_dir, --state-dir)");
    if (config.signs.empty()) problems.push_back("no sign: give [signs] NAME = FOLDER or --sign NAME=FOLDER");
    for (const SignEntry& sign : config.signs) {
        if (!isSignName(sign.name)) problems.push_back("sign name '" + sign.name + "': letters, digits, - and _ only");
        // A folderless sign has its device spelling checked. A sign with a folder must have a
        // Config.ini there, whatever the case of the name.
        const std::string deviceWrong = sign.folderless() ? deviceSpellingProblem(sign.device) : "";
        if (!deviceWrong.empty())
            problems.push_back("sign " + sign.name + ": " + deviceWrong);
        else if (!sign.folderless() && !fileExists(findFileIgnoringCase(sign.folder, "Config.ini")))
            problems.push_back("sign " + sign.name + ": no Config.ini in " + sign.folder);
    }
    return problems;
}
