/*
 * Turns varo-mqtt's command line into a GatewayConfig and tells the caller whether to go on. The
 * options are declared on a QCommandLineParser. --help and --version are answered first. The
 * --config file is then read into config, and each option given is laid over it, so the command
 * line wins. Signs from --sign are added through putSign. Every sign that has a folder then gets
 * that folder made absolute. The result is -1 to go on, or the exit status to end with: 0,
 * kExitUsage (64) or kExitConfig (78).
 */
#include "gateway_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// The text --help prints above the list of options.
const char* const kDescription =
    "The gateway between an MQTT broker and the signs of this machine: requests\n"
    "published under BASE/SIGN/ (text/set, pages/set, command/set, time/set) are\n"
    "queued per sign and sent, signs on different devices at the same time; the\n"
    "result, the state and the availability of each sign are published back,\n"
    "with Home Assistant discovery, and every request is kept in the journal of\n"
    "the state folder. A configuration file (--config) or the options below, which\n"
    "override it, give the broker and the signs.";

// Returns kExitUsage so that each caller can end with "return usageError(...)".
int usageError(const QString& text)
{
    std::fprintf(stderr, "varo-mqtt: %s\n(varo-mqtt --help tells more)\n", qPrintable(text));
    return kExitUsage;
}

}  // namespace

int readGatewayOptions(const QStringList& arguments, GatewayConfig& config, bool& check)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");
    const QCommandLineOption configFile("config", "Read the configuration from FILE (INI; see varo-mqtt(1)).", "FILE");
    const QCommandLineOption broker("broker", "The broker: mqtt://HOST:PORT, or mqtts://HOST:PORT with --ca-file.",
                                    "URL");
    const QCommandLineOption user("user", "The user name at the broker.", "NAME");
    const QCommandLineOption passwordFile("password-file", "Read the broker password from FILE (its first line).",
                                          "FILE");
    const QCommandLineOption clientId("client-id", "The MQTT client id, fixed so that the session persists.", "ID");
    const QCommandLineOption caFile("ca-file", "Check the broker's certificate against the CAs in FILE.", "FILE");
    const QCommandLineOption certFile("cert-file", "The client certificate (with --key-file).", "FILE");
    const QCommandLineOption keyFile("key-file", "The client certificate's key.", "FILE");
    const QCommandLineOption baseTopic("base-topic", "The topics' first level (varo).", "TOPIC");
    const QCommandLineOption discoveryPrefix("discovery-prefix", "Home Assistant's discovery prefix (homeassistant).",
                                             "PREFIX");
    const QCommandLineOption stateDir("state-dir", "Keep the journal in DIR (/var/lib/varo-mqtt).", "DIR");
    const QCommandLineOption sign("sign",
                                  "A sign: its name (letters, digits, - and _) and working folder, or without a "
                                  "folder its device and model of the display catalogue "
                                  "(NAME=device:DEV,model:MODEL). Repeatable.",
                                  "NAME=FOLDER");
    const QCommandLineOption checkOnly("check", "Check the configuration and exit: 0 when it is right, 78 when not.");
    parser.addOptions({help, version, configFile, broker, user, passwordFile, clientId, caFile, certFile, keyFile,
                       baseTopic, discoveryPrefix, stateDir, sign, checkOnly});
    // An unknown option or an option missing its value ends here with status 64.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    // Help and version are checked before positional arguments and --config, so "varo-mqtt --help
    // extra" still prints the help and exits 0.
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("varo-mqtt %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError("unexpected argument '" + parser.positionalArguments().front() + "'");
    // The file is read before the options are applied, so that the options override it. A file
    // that cannot be opened, or whose text readGatewayConfig rejects, ends with 78 and the file's
    // name.
    if (parser.isSet(configFile)) {
        QFile file(parser.value(configFile));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "varo-mqtt: %s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
            return kExitConfig;
        }
        const std::string problem = readGatewayConfig(file.readAll().toStdString(), config);
        if (!problem.empty()) {
            std::fprintf(stderr, "varo-mqtt: %s: %s\n", qPrintable(file.fileName()), problem.c_str());
            return kExitConfig;
        }
    }
    // Each entry pairs an option with the string field it sets. With "--base-topic x",
    // config.baseTopic becomes "x" whatever the file gave.
    const std::pair<const QCommandLineOption*, std::string GatewayConfig::*> settings[] = {
        {&broker, &GatewayConfig::brokerUrl},     {&user, &GatewayConfig::user},
        {&passwordFile, &GatewayConfig::passwordFile}, {&clientId, &GatewayConfig::clientId},
        {&caFile, &GatewayConfig::caFile},         {&certFile, &GatewayConfig::certFile},
        {&keyFile, &GatewayConfig::keyFile},       {&baseTopic, &GatewayConfig::baseTopic},
        {&discoveryPrefix, &GatewayConfig::discoveryPrefix}, {&stateDir, &GatewayConfig::stateDir},
    };
    for (const auto& [option, field] : settings)
        if (parser.isSet(*option)) config.*field = parser.value(*option).toStdString();
    // The --sign values are taken in command-line order. The first one readSignSetting rejects
    // ends with status 64, its problem prefixed by "--sign ".
    for (const QString& setting : parser.values(sign)) {
        SignEntry entry;
        const std::string problem = readSignSetting(setting.toStdString(), entry);
        if (!problem.empty()) return usageError("--sign " + QString::fromStdString(problem));
        putSign(config, entry);
    }
    // This covers signs from the file and from --sign alike. A relative folder is resolved against
    // the current directory: "signs/a" run from /srv becomes /srv/signs/a. Signs without a folder
    // (device and model) are left as they are.
    for (SignEntry& entry : config.signs)
        if (!entry.folderless())
            entry.folder = QFileInfo(QString::fromStdString(entry.folder)).absoluteFilePath().toStdString();
    // -1 tells main to go on; check tells it whether to stop after validating.
    check = parser.isSet(checkOnly);
    return -1;
}
