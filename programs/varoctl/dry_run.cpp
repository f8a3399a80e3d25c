/*
 * Prints a dry run's plan on standard output: the folder, the display, the port with its device,
 * the lock file a session would take, and one line for each operation. printPlan takes the
 * settings and the device from core. sessionText picks the wording by verb. carried turns the
 * section plan from transferPlan or commandPlan into one block list through failedBlockList.
 */
#include "dry_run.h"

#include "platform/serial/port_devices.h"
#include "platform/serial/port_lock.h"
#include "platform/serial/rfc2217_backend.h"
#include "platform/serial/socket_backend.h"
#include "varo/app/session_plan.h"
#include "varo/commands/function_list.h"
#include "varo/core/name_tables.h"

#include <cstdio>

namespace {

bool startsWith(const std::string& text, const char* prefix)
{
    // rfind from position 0 can only match at the start, so this is a prefix test; an empty prefix
    // matches any text.
    return text.rfind(prefix, 0) == 0;
}

// "/run/lock/LCK..ttyUSB0 (for /dev/ttyUSB0)", or why there is none.
std::string lockText(const std::string& device)
{
    // Network and simulated lines take no lock file. Every other device gets a file in the first
    // lock folder, or in /run/lock when lockFolders gives none.
    if (startsWith(device, kSocketScheme) || startsWith(device, kRfc2217Scheme))
        return "none (a network line)";
    if (startsWith(device, kSimScheme)) return "none (the simulated display)";
    const std::vector<std::string> folders = lockFolders();
    const std::string folder = folders.empty() ? "/run/lock" : folders.front();
    return folder + "/" + lockFileName(device) + " (for " + realDevice(device) + ")";
}

// What the session of the operation carries: "text pages 1 to 5, time settings".
std::string carried(const Settings& s, const Operation& operation)
{
    std::vector<PlannedSection> plan;
    // verify carries what tx carries, because its rx reads back the same pages. dial, hangup and
    // ports get no plan here, so they carry "nothing".
    if (operation.verb == "tx" || operation.verb == "show" || operation.verb == "verify")
        plan = transferPlan(s, Direction::Transmit);
    else if (operation.verb == "rx")
        plan = transferPlan(s, Direction::Receive);
    else if (operation.verb == "command")
        plan = commandPlan(s, commandLetter(names::FunctionTexts[static_cast<size_t>(operation.entry)],
                                            isFirstFamily(s.displayType)));
    std::vector<FailedBlock> items;
    for (const PlannedSection& section : plan) {
        // Time settings and brightness levels are single blocks and take number 0. Any other
        // section adds one item per number, so text pages 1 to 5 give five items for
        // failedBlockList to name.
        const bool numbered = section.item != FailedBlock::Item::TimeSettings &&
                              section.item != FailedBlock::Item::BrightnessLevels;
        for (int number = section.first; number <= section.last; ++number)
            items.push_back({section.item, static_cast<int16_t>(numbered ? number : 0), 0});
    }
    const std::string list = failedBlockList(items);
    // sessionText compares against this word to leave out the colon of a command that carries no
    // blocks.
    return list.empty() ? "nothing" : list;
}

std::string sessionText(const Settings& s, const Operation& operation)
{
    if (operation.verb == "dial") return "dial " + s.telephoneNumber;
    if (operation.verb == "hangup") return "hang up the modem";
    if (operation.verb == "verify")
        return "tx of " + carried(s, operation) + ", then rx of the same pages, compared";
    if (operation.verb == "command") {
        const std::string blocks = carried(s, operation);
        return "function " + std::to_string(operation.entry) + ", " +
               names::FunctionTexts[static_cast<size_t>(operation.entry)] + (blocks == "nothing" ? "" : ": " + blocks);
    }
    // rx reads "rx of". Every other verb that reaches here, show included, reads "tx of" with its
    // blocks.
    return (operation.verb == "rx" ? "rx of " : "tx of ") + carried(s, operation);
}

}  // namespace

void printPlan(const CommandOptions& o, const VaroCore& core, const std::string& model, const std::string& folder,
               bool folderless)
{
    const Settings& s = core.settings;
    const std::string device = core.sio.device(s.port);
    std::printf("dry run, nothing opened\n");
    std::printf("folder: %s\n", folderless ? "none (the demo folder's settings)" : folder.c_str());
    std::printf("display: %s (type %d)\n", model.c_str(), s.displayType);
    // Settings count ports from 0, so port 0 prints as COM1.
    std::printf("port: COM%d, device %s, remote %d\n", s.port + 1, device.c_str(), s.displayNumber);
    std::printf("lock file: %s\n", lockText(device).c_str());
    for (const Operation& operation : o.operations)
        std::printf("session %s: %s\n", operation.name().c_str(), sessionText(s, operation).c_str());
    // When stdout is a pipe it is fully buffered, so the flush makes the plan go out before
    // anything the caller writes next.
    std::fflush(stdout);
}
