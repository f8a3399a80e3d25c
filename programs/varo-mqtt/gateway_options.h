#pragma once
// varo-mqtt's command line: the configuration file and the settings that
// override it.

#include "sign_gateway/gateway_config.h"

#include <QStringList>

constexpr int kExitUsage = 64;   // the command line is wrong
constexpr int kExitConfig = 78;  // the configuration is wrong

// The configuration the command line gives: the file of --config, then the
// options over it. Answers --help and --version. -1 to go on, else the exit
// status to end with; check is set for --check.
int readGatewayOptions(const QStringList& arguments, GatewayConfig& config, bool& check);
