#pragma once
// Which signs' sessions may run at the same time: those that reach different
// devices. Folders whose Config.ini (or a device given for the run) reach the
// same device share a lane and take turns; varoctl's fleets and varo-mqtt's
// queues follow the same rule.

#include <optional>
#include <string>

// The device the folder's session reaches, as its Config.ini says, or device
// when given; "" when the folder holds no Config.ini.
std::string deviceOfFolder(const std::string& folder, const std::optional<std::string>& device = std::nullopt);

// The lane of a folder reaching device: what the device is alike for every
// port that reaches it; the folder itself for the simulated display (every
// session has one of its own) and for a folder without a device.
std::string deviceLane(const std::string& device, const std::string& folder);
