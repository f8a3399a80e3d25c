#pragma once
// varo-mqtt's configuration: the broker, the topics and the signs, read from
// an INI file, with the command line's settings over it, and checked before
// anything connects. The password is never held here, only the file it is in.

#include <string>
#include <vector>

struct BrokerAddress {
    bool tls = false;  // mqtts://
    std::string host;
    int port = 0;
};

// A sign the gateway serves: a name (letters, digits, - and _) and the working
// folder that holds its Config.ini or, folderless, the device it is on and its
// model of the display catalogue (the gateway keeps a folder for it).
struct SignEntry {
    std::string name;
    std::string folder;
    std::string device;  // folderless: a device path, socket://HOST:PORT, rfc2217://HOST:PORT or sim://
    std::string model;   // folderless: a name or type code of the display catalogue
    bool folderless() const { return !model.empty(); }
};

struct GatewayConfig {
    std::string brokerUrl = "mqtt://127.0.0.1:1883";
    std::string user;
    std::string passwordFile;
    std::string clientId = "varo-mqtt";
    std::string caFile;    // mqtts://: the certificate authorities the broker's certificate is checked against
    std::string certFile;  // mqtts://: the client certificate, optional
    std::string keyFile;   // its key
    std::string baseTopic = "varo";
    std::string discoveryPrefix = "homeassistant";
    std::string stateDir = "/var/lib/varo-mqtt";
    std::vector<SignEntry> signs;
};

// mqtt://HOST[:PORT] (1883) or mqtts://HOST[:PORT] (8883). "" or what is wrong.
std::string readBrokerUrl(const std::string& url, BrokerAddress& address);

// Letters, digits, - and _, at least one.
bool isSignName(const std::string& name);

// The settings of the INI text over config: [broker] url, user,
// password_file, client_id, ca_file, cert_file, key_file; [gateway]
// base_topic, discovery_prefix, state_dir; [signs] NAME = FOLDER or NAME =
// device:DEV,model:MODEL, one a sign.
// "" or what is wrong, with its line number.
std::string readGatewayConfig(const std::string& text, GatewayConfig& config);

// NAME=FOLDER or NAME=device:DEV,model:MODEL into sign. "" or what is wrong.
std::string readSignSetting(const std::string& setting, SignEntry& sign);

// Adds sign, or replaces the sign of the same name.
void putSign(GatewayConfig& config, const SignEntry& sign);

// Everything wrong with config, one a line: a broker URL that cannot be read,
// a CA file missing for mqtts:// or one that cannot be read, a sign name or
// folder that is wrong (no Config.ini), a folderless sign's device that is
// spelt wrong (whether a device path is there is for its sessions to find), a
// password file that cannot be read, no sign, topics with wildcards.
std::vector<std::string> configProblems(const GatewayConfig& config);
