/*
 * Tests how a device string and a folder map to a lane key, so that folders reaching the same
 * device share one, and how a folder's device is read from its config.ini.
 */
#include "varo/shell/device_lane.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(DeviceLane, FoldersReachingOneDeviceShareALane)
{
    struct Case {
        const char* device;
        const char* folder;
        const char* lane;
    } cases[] = {
        {"socket://localhost:7000", "/a", "tcp://127.0.0.1:7000"},
        {"rfc2217://127.0.0.1:7000", "/b", "tcp://127.0.0.1:7000"},
        {"sim://", "/a", "/a"},
        {"", "/c", "/c"},
    };
    for (const Case& c : cases) EXPECT_EQ(deviceLane(c.device, c.folder), c.lane) << c.device;
}

TEST(DeviceLane, TheDeviceOfAFolderIsItsCurrentPortsOrTheOneGiven)
{
    const fs::path folder = fs::temp_directory_path() / "device_lane_test";
    fs::create_directories(folder / "second");
    std::ofstream(folder / "second" / "config.ini") << "[CommPort]\r\nPort=1\r\n[Ports]\r\nCOM1=/dev/one\r\nCOM2=/dev/two\r\n";
    // Port=1 selects COM2, so the device is /dev/two. A given device wins over the file, but a
    // folder with no config.ini yields empty even then.
    EXPECT_EQ(deviceOfFolder((folder / "second").string()), "/dev/two");
    EXPECT_EQ(deviceOfFolder((folder / "second").string(), std::string("socket://host:1")), "socket://host:1");
    EXPECT_EQ(deviceOfFolder((folder / "none").string(), std::string("socket://host:1")), "");
    fs::remove_all(folder);
}

}  // namespace
