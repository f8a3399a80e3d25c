#pragma once
// Signs without a working folder: a device and a model of the display
// catalogue. Each gets a folder of its own in the state folder, made by the
// gateway, with the Config.ini a new folder gets for the model (as varoctl's
// --model and --device make it) and COM1 the sign's device; its text pages
// are kept there.

#include "sign_gateway/gateway_config.h"

#include <string>
#include <vector>

// What is wrong with the folderless signs' models: a model the display
// catalogue does not have, or no demo folder to take the catalogue from.
std::vector<std::string> folderlessProblems(const GatewayConfig& config);

// Makes the folder of each folderless sign (stateDir/signs/NAME), writes its
// Config.ini afresh and sets the sign's folder to it. "" or what is wrong.
std::string placeFolderlessSigns(GatewayConfig& config);
