// varo-mqtt: the gateway between an MQTT broker and the signs of this
// machine. Reads its configuration, checks it, and serves the signs until
// SIGTERM (or SIGINT), which ends the running session within a second,
// publishes the signs and the gateway offline and exits 0.

#include "suite_version.h"
#include "folderless_signs.h"
#include "gateway.h"
#include "gateway_options.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <mosquitto.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

// A self-pipe. The signal handler writes to end 1 and the event loop watches end 0. Both ends stay
// -1 until pipe2 succeeds.
int signalPipe[2] = {-1, -1};

// The handler only calls write(), so the stopping is done later on the event loop. Because the
// pipe is non-blocking, a full pipe drops the byte, and the bytes already waiting still wake the
// notifier.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
}

// The first line of the password file; false when it cannot be read.
bool readPassword(const std::string& path, std::string& password)
{
    // With no password file, the password stays empty and this counts as success.
    if (path.empty()) return true;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    password = file.readLine().trimmed().toStdString();
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("varo-mqtt");
    QCoreApplication::setApplicationVersion(SUITE_VERSION);
    GatewayConfig config;
    bool check = false;
    // A value of 0 or more means help, version or an error has already been printed.
    const int answered = readGatewayOptions(QCoreApplication::arguments(), config, check);
    if (answered >= 0) return answered;
    // Problems from both checks are printed together before exiting 78, so every one is seen in a
    // single run.
    std::vector<std::string> problems = configProblems(config);
    for (const std::string& problem : folderlessProblems(config)) problems.push_back(problem);
    for (const std::string& problem : problems) std::fprintf(stderr, "varo-mqtt: %s\n", problem.c_str());
    if (!problems.empty()) return kExitConfig;
    if (check) {
        std::string names;
        for (const SignEntry& sign : config.signs) names += " " + sign.name;
        std::printf("varo-mqtt: the configuration is right: broker %s, signs%s\n", config.brokerUrl.c_str(),
                    names.c_str());
        return 0;
    }
    std::string password;
    if (!readPassword(config.passwordFile, password)) {
        std::fprintf(stderr, "varo-mqtt: cannot read the password file %s\n", config.passwordFile.c_str());
        return kExitConfig;
    }

    // O_NONBLOCK keeps the handler's write from blocking and lets the drain loop below stop once
    // the pipe is empty.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("varo-mqtt: pipe");
        return 1;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);

    mosquitto_lib_init();
    int status = 0;
    {
        // The gateway lives in this scope so that it is destroyed before mosquitto_lib_cleanup.
        Gateway gateway(config, password);
        QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &gateway, [&gateway] {
            char byte;
            // Every waiting byte is drained, so several signals that arrive together lead to a
            // single stop().
            while (read(signalPipe[0], &byte, 1) == 1) {
            }
            gateway.stop();
        });
        // stopped ends app.exec(), which returns 0 as the exit status.
        QObject::connect(&gateway, &Gateway::stopped, &app, &QCoreApplication::quit);
        const std::string problem = gateway.start();
        if (!problem.empty()) {
            std::fprintf(stderr, "varo-mqtt: %s\n", problem.c_str());
            // When start fails, the event loop is never entered and the exit status is 78.
            status = kExitConfig;
        } else {
            status = app.exec();
        }
    }
    mosquitto_lib_cleanup();
    return status;
}
