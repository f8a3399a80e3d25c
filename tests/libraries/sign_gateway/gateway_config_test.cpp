/*
 * Tests the reading and checking of gateway settings: broker URLs into a TLS flag, host and port,
 * sign names, the sectioned config text with [broker], [gateway] and [signs], single sign settings
 * given as a folder or as a device and model, and configProblems, which checks a whole config
 * against the filesystem. Each reader returns a problem string, empty on success, and the tests
 * compare the exact wording, so changing a message means changing these expectations.
 */
#include "sign_gateway/gateway_config.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

TEST(BrokerUrl, ReadsTheSchemeHostAndPort)
{
    // With no port the default follows the scheme, 1883 for mqtt and 8883 for mqtts; a trailing
    // slash after the port is accepted.
    struct Case {
        const char* url;
        bool tls;
        const char* host;
        int port;
    } cases[] = {
        {"mqtt://127.0.0.1:1883", false, "127.0.0.1", 1883},
        {"mqtt://broker.example", false, "broker.example", 1883},
        {"mqtts://broker.example", true, "broker.example", 8883},
        {"mqtts://broker.example:9999/", true, "broker.example", 9999},
    };
    for (const Case& c : cases) {
        BrokerAddress address;
        // An empty string means the URL was accepted.
        EXPECT_EQ(readBrokerUrl(c.url, address), "") << c.url;
        EXPECT_EQ(address.tls, c.tls) << c.url;
        EXPECT_EQ(address.host, c.host) << c.url;
        EXPECT_EQ(address.port, c.port) << c.url;
    }
}

TEST(BrokerUrl, NamesWhatIsWrong)
{
    // Each message quotes the URL and then states the rule; a port of 0 and a non-numeric port get
    // the same range message, and user@host counts as having no host name.
    struct Case {
        const char* url;
        const char* problem;
    } cases[] = {
        {"tcp://host:1883", "broker URL 'tcp://host:1883': give mqtt://HOST:PORT or mqtts://HOST:PORT"},
        {"mqtt://host:0", "broker URL 'mqtt://host:0': the port is a number from 1 to 65535"},
        {"mqtt://host:http", "broker URL 'mqtt://host:http': the port is a number from 1 to 65535"},
        {"mqtt://:1883", "broker URL 'mqtt://:1883': no host name"},
        {"mqtt://user@host", "broker URL 'mqtt://user@host': no host name"},
    };
    for (const Case& c : cases) {
        BrokerAddress address;
        EXPECT_EQ(readBrokerUrl(c.url, address), c.problem);
    }
}

TEST(SignName, LettersDigitsDashAndUnderscore)
{
    // Sign names appear in MQTT topics, so empty names, spaces, slashes, + and # and non-ASCII
    // letters are all refused.
    for (const char* name : {"front", "Hall-2", "bus_stop_7"}) EXPECT_TRUE(isSignName(name)) << name;
    for (const char* name : {"", "a b", "a/b", "a+", "a#", "ü"}) EXPECT_FALSE(isSignName(name)) << name;
}

TEST(GatewayConfigFile, ReadsEverySettingAndTheSigns)
{
    GatewayConfig config;
    // The text exercises comments with # and ;, a CRLF line ending, section and key names in mixed
    // case, and a KEY=VALUE without spaces.
    const std::string text =
        "# the hall\n"
        "[broker]\n"
        "url = mqtts://broker.example:8883\r\n"
        "user = hall\n"
        "password_file = /etc/varo-mqtt/password\n"
        "client_id = varo-hall\n"
        "ca_file = /etc/ssl/ca.pem\n"
        "cert_file = /etc/varo-mqtt/cert.pem\n"
        "key_file = /etc/varo-mqtt/key.pem\n"
        "[Gateway]\n"
        "Base_Topic = signs\n"
        "discovery_prefix = ha\n"
        "state_dir = /srv/state\n"
        "[signs]\n"
        "; two signs\n"
        "front = /srv/signs/front\n"
        "back=/srv/signs/back\n";
    ASSERT_EQ(readGatewayConfig(text, config), "");
    EXPECT_EQ(config.brokerUrl, "mqtts://broker.example:8883");
    EXPECT_EQ(config.user, "hall");
    EXPECT_EQ(config.passwordFile, "/etc/varo-mqtt/password");
    EXPECT_EQ(config.clientId, "varo-hall");
    EXPECT_EQ(config.caFile, "/etc/ssl/ca.pem");
    EXPECT_EQ(config.certFile, "/etc/varo-mqtt/cert.pem");
    EXPECT_EQ(config.keyFile, "/etc/varo-mqtt/key.pem");
    EXPECT_EQ(config.baseTopic, "signs");
    EXPECT_EQ(config.discoveryPrefix, "ha");
    EXPECT_EQ(config.stateDir, "/srv/state");
    // Signs are kept in the order the file gives them.
    ASSERT_EQ(config.signs.size(), 2u);
    EXPECT_EQ(config.signs[0].name, "front");
    EXPECT_EQ(config.signs[0].folder, "/srv/signs/front");
    EXPECT_EQ(config.signs[1].name, "back");
    EXPECT_EQ(config.signs[1].folder, "/srv/signs/back");
}

TEST(GatewayConfigFile, NamesTheLineOfWhatIsWrong)
{
    // Every problem names its line, counted from 1.
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"url = x\n", "line 1: a setting before the first section"},
        {"[broker]\nurl\n", "line 2: a setting is KEY = VALUE"},
        {"[broker]\npassword = secret\n", "line 2: unknown setting 'password' in [broker]"},
        {"[ports]\n", "line 1: unknown section [ports]; there are [broker], [gateway] and [signs]"},
        {"[broker\n", "line 1: a section is [NAME]"},
        {"[signs]\nfront door = /srv\n", "line 2: sign name 'front door': letters, digits, - and _ only"},
        {"[signs]\nfront =\n", "line 2: sign front: no folder"},
        {"[signs]\nfront = model:1\n", "line 2: sign front: a sign without a folder is device:DEV,model:MODEL"},
    };
    for (const Case& c : cases) {
        GatewayConfig config;
        EXPECT_EQ(readGatewayConfig(c.text, config), c.problem) << c.text;
    }
}

TEST(GatewayConfigFile, ASignGivenAgainReplacesTheFirst)
{
    GatewayConfig config;
    // Reading the file gives front first and back second.
    ASSERT_EQ(readGatewayConfig("[signs]\nfront = /a\nback = /b\n", config), "");
    SignEntry sign;
    ASSERT_EQ(readSignSetting("front=/c", sign), "");
    // putSign replaces an existing sign of the same name in place, keeping its position and the
    // count at 2.
    putSign(config, sign);
    ASSERT_EQ(config.signs.size(), 2u);
    EXPECT_EQ(config.signs[0].folder, "/c");
}

TEST(SignSetting, AFolderOrADeviceAndAModel)
{
    // The value is either a folder, relative or absolute, or device: and model: in either order,
    // with spaces after the = and the comma trimmed.
    struct Case {
        const char* setting;
        const char* folder;
        const char* device;
        const char* model;
    } cases[] = {
        {"front=/srv/signs/front", "/srv/signs/front", "", ""},
        {"front = device:/dev/ttyUSB0, model:Mono 2R16C", "", "/dev/ttyUSB0", "Mono 2R16C"},
        {"front=model:3,device:socket://10.0.0.7:4001", "", "socket://10.0.0.7:4001", "3"},
        {"front=devices/front", "devices/front", "", ""},
    };
    for (const Case& c : cases) {
        SignEntry sign;
        ASSERT_EQ(readSignSetting(c.setting, sign), "") << c.setting;
        EXPECT_EQ(sign.name, "front") << c.setting;
        EXPECT_EQ(sign.folder, c.folder) << c.setting;
        EXPECT_EQ(sign.device, c.device) << c.setting;
        EXPECT_EQ(sign.model, c.model) << c.setting;
        // A sign is folderless exactly when it has a model.
        EXPECT_EQ(sign.folderless(), *c.model != 0) << c.setting;
    }
}

TEST(SignSetting, NamesWhatIsWrong)
{
    // A missing device or model, an empty model, a trailing comma, a repeated key and an unknown
    // key all give this same message.
    const std::string form = "sign front: a sign without a folder is device:DEV,model:MODEL";
    struct Case {
        const char* setting;
        std::string problem;
    } cases[] = {
        {"front", "'front': give a sign as NAME=FOLDER or NAME=device:DEV,model:MODEL"},
        {"front=device:/dev/ttyUSB0", form},
        {"front=model:Mono 2R16C", form},
        {"front=device:/dev/ttyUSB0,model:", form},
        {"front=device:/dev/ttyUSB0,model:1,", form},
        {"front=device:/dev/ttyUSB0,model:1,device:/dev/ttyUSB1", form},
        {"front=device:/dev/ttyUSB0,speed:9600", form},
    };
    for (const Case& c : cases) {
        SignEntry sign;
        EXPECT_EQ(readSignSetting(c.setting, sign), c.problem) << c.setting;
    }
}

TEST(GatewayConfigCheck, AFolderlessSignsDeviceIsSpeltRight)
{
    struct Case {
        const char* device;
        // Only the spelling of the device is checked, not whether it exists, so an unplugged
        // serial path passes.
        const char* problem;  // "" when right
    } cases[] = {
        {"/dev/ttyUSB7", ""},  // not plugged in now: its sessions will tell
        {"sim://", ""},
        {"socket://127.0.0.1:4001", ""},
        {"ttyUSB0", "sign front: device 'ttyUSB0': a device path from /, socket://HOST:PORT, rfc2217://HOST:PORT or sim://"},
        {"serial://ttyUSB0",
         "sign front: serial://ttyUSB0: not a device path, socket://HOST:PORT, rfc2217://HOST:PORT or sim://"},
    };
    for (const Case& c : cases) {
        GatewayConfig config;
        // The entry's fields here are name, folder, device and model.
        config.signs = {{"front", "", c.device, "1"}};
        const std::vector<std::string> problems = configProblems(config);
        // An empty problem string expects no problems at all.
        EXPECT_EQ(problems, *c.problem ? std::vector<std::string>{c.problem} : std::vector<std::string>{}) << c.device;
    }
}

TEST(GatewayConfigCheck, NamesEveryProblem)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gateway_config_check";
    std::filesystem::create_directories(folder / "front");
    // Only front gets a folder with a Config.ini, so the good config has no problems; back's
    // folder is never created.
    std::ofstream(folder / "front" / "Config.ini") << "[DisplaySettings]\r\n";
    GatewayConfig good;
    good.signs = {{"front", (folder / "front").string(), "", ""}};
    EXPECT_TRUE(configProblems(good).empty());

    GatewayConfig bad;
    bad.brokerUrl = "mqtts://broker";
    bad.passwordFile = (folder / "no-password").string();
    bad.certFile = "/etc/hostname";
    bad.baseTopic = "varo/#";
    bad.signs = {{"back", (folder / "back").string(), "", ""}};
    // Every problem is reported, not just the first, in this order: broker, files, base topic,
    // signs.
    const std::vector<std::string> expected{
        "mqtts:// needs a CA file (ca_file, --ca-file)",
        "cannot read " + (folder / "no-password").string(),
        "a client certificate needs both cert_file and key_file",
        "base topic 'varo/#': no + or #",
        "sign back: no Config.ini in " + (folder / "back").string(),
    };
    EXPECT_EQ(configProblems(bad), expected);
    // A default config reports only the missing sign.
    EXPECT_EQ(configProblems(GatewayConfig{}),
              std::vector<std::string>{"no sign: give [signs] NAME = FOLDER or --sign NAME=FOLDER"});
    // The temporary folder is removed so the next run starts from scratch.
    std::filesystem::remove_all(folder);
}

}  // namespace
