/*
 * Runs varoctl's operations in one sign's folder. It first reads the folder's settings without
 * opening the port and refuses options and Config.ini values the display must not be sent; only
 * then does it start the program, open the port and run each operation through FolderRun. The
 * signal handlers and the interval timer share two file-scope pointers, the session's cancel flag
 * and the host, so that SIGINT, SIGTERM, SIGHUP or --timeout end the running session as a cancel
 * does. Both of runFolderLogged's returns after the handlers are installed clear those pointers,
 * because the core and host they point at live on its stack. runFolder wraps it to close the log
 * and fold a failed log write into the status.
 */
#include "folder_run.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "platform/qt/device_opener.h"
#include "platform/qt/headless_host.h"
#include "platform/serial/port_lock.h"
#include "platform/serial/socket_backend.h"
#include "varo/app/dispatch.h"
#include "varo/app/panel_text.h"
#include "varo/app/session_plan.h"
#include "varo/app/varo_program.h"
#include "varo/commands/function_list.h"
#include "varo/core/control_names.h"
#include "varo/core/name_tables.h"
#include "varo/core/session_fields.h"
#include "varo/core/setting_codes.h"
#include "varo/link/session_opening.h"
#include "varo/shell/config_ranges.h"
#include "varo/shell/dry_start_up.h"
#include "varo/shell/modem.h"
#include "varo/shell/serial_port.h"
#include "varo/shell/startup.h"
#include "dry_run.h"
#include "checked_output.h"
#include "local_text.h"
#include "page_comparison.h"
#include "run_result.h"
#include "run_settings.h"
#include "session_progress.h"
#include "show_pages.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// Set by runFolderLogged once the session exists and cleared before it returns; while null, the
// handlers below skip the cancel and wake steps.
std::atomic<bool>* interruptFlag = nullptr;
Host* interruptedHost = nullptr;  // its wait ends at once

// Handler for SIGINT, SIGTERM and SIGHUP: it asks the session to cancel and wakes the host's
// waits, so a wait ends now instead of at its deadline.
void onInterrupt(int signal)
{
    if (interruptFlag) *interruptFlag = true;
    if (interruptedHost) interruptedHost->wakeWaits();
    removeLocksOnSignal(signal);  // a second signal ends varoctl at once, without its port's lock file
}

volatile sig_atomic_t timedOut = 0;  // --timeout ran out

// --timeout's end: the running operation ends as a cancel ends it.
void onTimeout(int)
{
    // Kept apart from the cancel flag so that the end of the run can report kExitTimedOut instead
    // of kExitCancelled; both the early failure path and the normal end of runFolderLogged test
    // it.
    timedOut = 1;
    if (interruptFlag) *interruptFlag = true;
    if (interruptedHost) interruptedHost->wakeWaits();
}

// Ends the run as a cancel would once seconds have passed from now.
void armTimeout(double seconds)
{
    // The handler is installed before the timer is armed, so the first SIGALRM cannot meet the
    // default action, which ends the process.
    struct sigaction action {};
    action.sa_handler = onTimeout;
    sigaction(SIGALRM, &action, nullptr);
    // Splits seconds into whole seconds and microseconds: 2.5 gives {2, 500000}. A value that
    // gives zero in both would disarm the timer, so it becomes one microsecond and the alarm still
    // fires.
    const auto whole = static_cast<time_t>(seconds);
    itimerval timer{};
    timer.it_value = {whole, static_cast<suseconds_t>((seconds - static_cast<double>(whole)) * 1e6)};
    if (timer.it_value.tv_sec == 0 && timer.it_value.tv_usec == 0) timer.it_value.tv_usec = 1;
    setitimer(ITIMER_REAL, &timer, nullptr);
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Any outcome not listed here, EndedEarly among them, becomes kExitEndedEarly.
int exitStatus(SessionOutcome outcome)
{
    switch (outcome) {
    case SessionOutcome::Completed: return kExitCompleted;
    case SessionOutcome::CompletedWithErrors: return kExitWithErrors;
    case SessionOutcome::Cancelled: return kExitCancelled;
    case SessionOutcome::LineLost: return kExitLineLost;
    default: return kExitEndedEarly;
    }
}

// The reverse of exitStatus, used for verify, whose status is the largest of its parts'.
// kExitWriteFailed, which exitStatus never gives, counts as completed with errors, and any status
// not listed counts as ended early.
SessionOutcome outcomeOf(int status)
{
    switch (status) {
    case kExitCompleted: return SessionOutcome::Completed;
    case kExitWithErrors:
    case kExitWriteFailed: return SessionOutcome::CompletedWithErrors;
    case kExitCancelled: return SessionOutcome::Cancelled;
    case kExitLineLost: return SessionOutcome::LineLost;
    default: return SessionOutcome::EndedEarly;
    }
}

// entry must index names::FunctionTexts; the letter depends on whether the display type is of the
// first family.
char letterOf(const Settings& s, int entry)
{
    return commandLetter(names::FunctionTexts[static_cast<size_t>(entry)], isFirstFamily(s.displayType));
}

// What a session of the operation puts on the wire besides the remote number; nothing for the modem's operations.
std::optional<WireUse> wireUseOf(const Settings& s, const Operation& operation)
{
    // show is composed into a transmit and verify begins with one, so both are checked as a
    // transmit's wire use.
    if (operation.verb == "tx" || operation.verb == "verify" || operation.verb == "show")
        return transferWireUse(s, Direction::Transmit);
    if (operation.verb == "rx") return transferWireUse(s, Direction::Receive);
    if (operation.verb == "command") return commandWireUse(letterOf(s, operation.entry));
    // dial, hangup and any other verb give nothing, so checkBeforeStarting skips their field
    // checks.
    return std::nullopt;
}

// The option that put a refused value into an entry field, with its value; "" for a value of Config.ini.
std::string optionOfField(const std::string& control, const RunOverrides& r)
{
    // From a start of "3" and an end of "7", range gives "--text-pages 3-7".
    auto range = [](const char* option, const PageRangeText& pages) {
        return std::string(option) + " " + pages.start + "-" + pages.end;
    };
    if (control == maincontrol::remoteNumber && r.remote) return "--remote " + *r.remote;
    if ((control == maincontrol::firstTextPage || control == maincontrol::lastTextPage) && r.textPages)
        return range("--text-pages", *r.textPages);
    if ((control == maincontrol::firstGraphicPage || control == maincontrol::lastGraphicPage) && r.graphicPages)
        return range("--graphic-pages", *r.graphicPages);
    // A refused field that no override touched holds a value of Config.ini; the caller reads the
    // empty text that way.
    return "";
}

// An option refusal ends the run with kExitUsage before anything opens. A Config.ini refusal still
// lets the program start, so that the panel can be shown, and then stops before any session.
struct Refusal {
    bool option;  // an option's value; otherwise one of Config.ini
    std::string message;
};

// The options and the values the operations send, checked as the window checks
// them, on the folder's settings read without opening the port, so that an
// option refused leaves the device alone.
std::optional<Refusal> checkBeforeStarting(const CommandOptions& o, const DryStartUp& dry)
{
    const VaroCore& core = dry.core;
    const Settings& s = core.settings;
    const RunOverrides& r = o.overrides;
    // --baud is refused in three cases, tried in order: a raw socket device, a modem line, or a
    // first-family display whose working speed workingSpeedProblem rejects. Other display families
    // skip that last check.
    if (r.speedCode) {
        // speedCode must index sio::kBaudRates.
        const std::string baud = "--baud " + std::to_string(sio::kBaudRates[static_cast<size_t>(*r.speedCode)]);
        const std::string device = core.sio.device(s.port);
        // rfind at position 0 tests that the device text begins with kSocketScheme.
        if (device.rfind(kSocketScheme, 0) == 0)
            return Refusal{true, baud + ": " + device +
                                     " is a raw TCP line, which has no speed: set it on the device server, "
                                     "or reach the server as rfc2217://"};
        if (s.communicationSystem == kModemLine)
            return Refusal{true, baud +
                                     ": the folder's line is a MODEM line (CommSystem=2), whose speed "
                                     "InitBaudRate sets; --baud sets the working speed of a direct line"};
        const std::string problem = isFirstFamily(s.displayType) ? workingSpeedProblem(core) : "";
        if (!problem.empty()) return Refusal{true, baud + ": " + problem};
    }
    if (r.graphicPages && s.graphicFunctionsFlag == kGraphicFunctionsOff)
        return Refusal{true, "--graphic-pages: the graphic functions are off in this folder (Disable24=6)"};
    // Operations are checked in order and the first refusal is returned; the operations after it
    // go unchecked.
    for (const Operation& operation : o.operations) {
        if (operation.verb == "dial" && s.communicationSystem == kDirectLine)
            return Refusal{true, "dial: the folder's line is a direct line (CommSystem=1, Computer): there is no "
                                 "modem to dial"};
        std::optional<WireUse> use = wireUseOf(s, operation);
        if (!use) continue;
        // The fields are judged as they stand in the dry start-up's main window, which was built
        // with the overrides.
        if (std::optional<FieldRefusal> refusal = checkSessionFields(dry.windows.main, s, *use)) {
            const std::string option = optionOfField(refusal->control, r);
            if (!option.empty()) return Refusal{true, option + ": " + refusal->message};
            return Refusal{false, "Config.ini: " + refusal->message + " Nothing was sent."};
        }
    }
    return std::nullopt;
}

// A folder varoctl cannot work in: the message, and with --json the object
// that tells it; status 66.
int noFolder(const CommandOptions& o, const std::string& folder, const std::string& message)
{
    std::fprintf(stderr, "varoctl: %s\n", message.c_str());
    if (o.json)
        printJson(
            QJsonObject{{"folder", qtText(folder)}, {"exit_status", kExitNoConfig}, {"message", qtText(message)}});
    return kExitNoConfig;
}

// Numbers of Config.ini out of their range: each named on a line of standard
// error, and with --json in the object's message; status 2, nothing opened.
int settingsRefused(const CommandOptions& o, const std::string& folder, const std::vector<SettingOutOfRange>& outside)
{
    // The messages are joined by single spaces and closed with "Nothing was sent.", so the JSON
    // message holds every setting in one line.
    std::string message;
    for (const SettingOutOfRange& setting : outside) {
        std::fprintf(stderr, "varoctl: %s\n", setting.message().c_str());
        message += setting.message() + " ";
    }
    message += "Nothing was sent.";
    if (o.json)
        printJson(
            QJsonObject{{"folder", qtText(folder)}, {"exit_status", kExitEndedEarly}, {"message", qtText(message)}});
    return kExitEndedEarly;
}

// The pages of a receive that failed, which keep their local bytes, with why:
// "text page 3 (checksum wrong), text pages 4 to 5 (no answer)"; "" when none.
std::string pagesNotReceived(const std::vector<FailedBlock>& failed)
{
    // Grouping follows the order of failed, not the page numbers: a change of reason closes the
    // run. Blocks that are not pages are skipped without closing a run. For text 3 (checksum
    // wrong), text 4 (no answer) and text 5 (no answer), the reason changes at 4, so 3 is listed
    // alone and 4 and 5 are closed together at the end.
    std::string list;
    std::vector<FailedBlock> run;  // pages in a row that failed for one reason
    auto closeRun = [&] {
        if (run.empty()) return;
        const std::string reason = run.front().reason;
        list += (list.empty() ? "" : ", ") + failedBlockList(run) + (reason.empty() ? "" : " (" + reason + ")");
        run.clear();
    };
    for (const FailedBlock& block : failed) {
        if (block.item != FailedBlock::Item::TextPage && block.item != FailedBlock::Item::GraphicPage) continue;
        if (!run.empty() && std::string(run.front().reason) != block.reason) closeRun();
        run.push_back(block);
    }
    closeRun();
    return list;
}

// The operations of one folder on one open port.
class FolderRun {
public:
    // Hooks the session's callbacks to this run's tally and progress line. The destructor unhooks
    // them because the callbacks capture this and the core outlives the run. Copying is deleted so
    // that no second object unhooks them early.
    FolderRun(VaroCore& core, VaroWindows& windows, const CommandOptions& options)
        : core_(core), windows_(windows), options_(options), progress_(options.quiet, isatty(STDERR_FILENO) == 1)
    {
        if (options.jsonProgress) progress_.tellAsJson(core_.settings.startFolder);
        // The block goes into the tally before the progress line is drawn, so the counts shown
        // include it.
        core_.session.blockDone = [this](const FailedBlock& block, bool accepted) {
            tally_.add(block);
            progress_.block(block, accepted, tally_, core_.session.errorCount);
        };
        core_.session.redialCountdown = [this](int seconds) { progress_.redialIn(seconds); };
    }
    ~FolderRun()
    {
        core_.session.blockDone = nullptr;
        core_.session.redialCountdown = nullptr;
    }
    FolderRun(const FolderRun&) = delete;
    FolderRun& operator=(const FolderRun&) = delete;

    OperationResult run(const Operation& operation);
    OperationResult verify();
    // The panel on standard output (not with --json), and on standard error the blocks that failed.
    void report(const OperationResult& result);

private:
    SessionOutcome perform(const Operation& operation);
    std::vector<PlannedSection> planOf(const Operation& operation) const;
    std::vector<FailedBlock> compare(const OperationResult& received, const QTemporaryDir& folder) const;

    VaroCore& core_;
    VaroWindows& windows_;
    const CommandOptions& options_;
    SessionTally tally_;
    ProgressLine progress_;
};

// Any verb other than command, dial or hangup is a transfer: rx receives, and every other verb, tx
// and show among them, transmits.
SessionOutcome FolderRun::perform(const Operation& operation)
{
    if (operation.verb == "command")
        return chooseFunction(core_, windows_.main, names::FunctionTexts[static_cast<size_t>(operation.entry)]);
    if (operation.verb == "dial") return dialButton(core_, windows_.main.telephoneNumber);
    if (operation.verb == "hangup") return disableModemButton(core_);
    return transferPages(core_, windows_.main, operation.verb == "rx" ? Direction::Receive : Direction::Transmit);
}

// The sections the tally expects, for the progress counts; dial, hangup and any other verb have
// none.
std::vector<PlannedSection> FolderRun::planOf(const Operation& operation) const
{
    if (operation.verb == "tx" || operation.verb == "show") return transferPlan(core_.settings, Direction::Transmit);
    if (operation.verb == "rx") return transferPlan(core_.settings, Direction::Receive);
    if (operation.verb == "command") return commandPlan(core_.settings, letterOf(core_.settings, operation.entry));
    return {};
}

OperationResult FolderRun::run(const Operation& operation)
{
    OperationResult result;
    result.operation = operation.name();
    // Reset so that each result holds only this operation's errors and failed blocks.
    core_.session.errorCount = 0;
    core_.session.failedBlocks.clear();
    tally_.begin(planOf(operation));
    progress_.begin(result.operation);
    const Clock::time_point start = Clock::now();
    result.outcome = perform(operation);
    result.seconds = secondsSince(start);
    progress_.end();
    result.status = exitStatus(result.outcome);
    result.errors = core_.session.errorCount;
    result.failed = core_.session.failedBlocks;
    result.sections = tally_.sections();
    result.panel = panelRows(core_);
    // Only an early end or a lost line carries a message: the session's own reason when it gave
    // one, otherwise the reason read from the panel.
    if (result.outcome == SessionOutcome::EndedEarly || result.outcome == SessionOutcome::LineLost)
        result.message = core_.session.endedBecause.empty() ? reasonOnThePanel(result.panel)
                                                            : core_.session.endedBecause;
    result.fileFailures = core_.session.fileFailures;
    // A file that could not be written turns the status into kExitWriteFailed, except after a
    // cancel, whose status stands.
    if (!result.fileFailures.empty() && result.status != kExitCancelled) result.status = kExitWriteFailed;
    return result;
}

void FolderRun::report(const OperationResult& result)
{
    if (!options_.json) {
        for (const std::string& row : result.panel) std::printf("%s\n", row.c_str());
        std::fflush(stdout);
    }
    if (!result.failed.empty())
        std::fprintf(stderr, "varoctl: %s failed: %s\n", result.operation.c_str(),
                     failedBlockList(result.failed).c_str());
    // Only a receive names the failed pages whose local bytes were kept.
    const std::string notReceived = result.operation == "rx" ? pagesNotReceived(result.failed) : "";
    if (!notReceived.empty())
        std::fprintf(stderr, "varoctl: rx: not received, the local pages kept: %s\n", notReceived.c_str());
    if (!result.message.empty())
        std::fprintf(stderr, "varoctl: %s%s: %s\n", result.operation.c_str(),
                     result.outcome == SessionOutcome::LineLost ? "" : " ended early", result.message.c_str());
    for (const std::string& failure : result.fileFailures)
        std::fprintf(stderr, "varoctl: %s: %s\n", result.operation.c_str(), failure.c_str());
}

// Finds the pages whose received bytes differ from the folder's own files, over the text range and
// the graphic range, and passes the blocks that failed on the way back along to differingPages. On
// a first-family display a graphic page is compared over six eighths of graphicPageLength, so 800
// gives 600.
std::vector<FailedBlock> FolderRun::compare(const OperationResult& received, const QTemporaryDir& folder) const
{
    const Settings& s = core_.settings;
    const int graphicLength = isFirstFamily(s.displayType) ? s.graphicPageLength * 6 / 8 : s.graphicPageLength;
    std::vector<FailedBlock> differing =
        differingPages({FailedBlock::Item::TextPage, s.startTextPage, s.endTextPage, s.textPageLength}, s.textPath,
                       localText(folder.filePath("text")), received.failed);
    std::vector<FailedBlock> graphic =
        differingPages({FailedBlock::Item::GraphicPage, s.startGraphicPage, s.endGraphicPage, graphicLength},
                       s.graphicPath, localText(folder.filePath("graphic")), received.failed);
    differing.insert(differing.end(), graphic.begin(), graphic.end());
    return differing;
}

// A transmit, then a receive of the same pages into files of a temporary
// folder, without the time settings: the folder's files are never written.
OperationResult FolderRun::verify()
{
    OperationResult result;
    result.operation = "verify";
    // The transmit is reported before the receive starts, so its panel is shown even when no
    // receive follows.
    result.parts.push_back(run({"tx"}));
    report(result.parts.back());
    const OperationResult& sent = result.parts.back();
    result.status = sent.status;
    // The receive runs only after a transmit that completed, with or without errors; otherwise
    // verify's status is the transmit's.
    if (sent.outcome == SessionOutcome::Completed || sent.outcome == SessionOutcome::CompletedWithErrors) {
        QTemporaryDir received;
        if (!received.isValid()) {
            result.message = "no temporary folder for the pages received: " + localText(received.errorString());
            result.status = kExitEndedEarly;
        } else {
            Settings& s = core_.settings;
            // The two paths and the time setting are put back from the copy as soon as the receive
            // returns, before report, so the later operations of the chain use the folder's own
            // values.
            const Settings kept = s;
            s.textPath = localText(received.filePath("text"));
            s.graphicPath = localText(received.filePath("graphic"));
            s.updateTime = kKeepTime;
            OperationResult back = run({"rx"});
            s.textPath = kept.textPath;
            s.graphicPath = kept.graphicPath;
            s.updateTime = kept.updateTime;
            report(back);
            // verify's status is the larger of the two parts' statuses.
            result.status = std::max(result.status, back.status);
            // Pages are compared only after a receive that completed; after any other receive,
            // compared stays false and differing stays empty.
            if (back.outcome == SessionOutcome::Completed || back.outcome == SessionOutcome::CompletedWithErrors) {
                result.compared = true;
                result.differing = compare(back, received);
                if (!result.differing.empty()) result.status = std::max(result.status, kExitWithErrors);
            }
            result.parts.push_back(back);
        }
    }
    // Sums over the parts that ran. Only one part runs when the transmit did not complete or no
    // temporary folder could be made.
    for (const OperationResult& part : result.parts) {
        result.errors += part.errors;
        result.failed.insert(result.failed.end(), part.failed.begin(), part.failed.end());
        result.seconds += part.seconds;
    }
    // A page that differs is an error, unless a block of it failed on the way out or back: counted already.
    for (const FailedBlock& page : result.differing)
        result.errors += std::none_of(result.failed.begin(), result.failed.end(), [&](const FailedBlock& block) {
            // A page that differs and a failed block match by item and page number.
            return block.item == page.item && block.number == page.number;
        });
    // A cancel in the last part that ran overrides the larger status; outcome is then derived from
    // the final status.
    if (result.parts.back().outcome == SessionOutcome::Cancelled) result.status = kExitCancelled;
    result.outcome = outcomeOf(result.status);
    if (!result.message.empty()) std::fprintf(stderr, "varoctl: verify: %s\n", result.message.c_str());
    if (result.compared && !result.differing.empty())
        std::fprintf(stderr, "varoctl: verify: pages differ: %s\n", failedBlockList(result.differing).c_str());
    if (result.message.empty()) result.message = result.parts.back().message;  // why it ended early
    if (result.compared && !options_.json) {
        if (result.differing.empty())
            std::printf("verify: the display holds the folder's pages\n");
        else
            std::printf("verify: pages that differ: %s\n", failedBlockList(result.differing).c_str());
        std::fflush(stdout);
    }
    return result;
}

// The folder's identity for the JSON objects and the failure message: settings.port 0 gives
// "COM1", together with the device text that this port maps to.
FolderFacts factsOf(const VaroCore& core, const VaroWindows& windows, const std::string& folder)
{
    FolderFacts facts;
    facts.folder = folder;
    facts.port = "COM" + std::to_string(core.settings.port + 1);
    facts.device = core.sio.device(core.settings.port);
    facts.displayType = core.settings.displayType;
    facts.model = trimBlanks(windows.main.displayModelCaption);
    facts.remote = core.settings.displayNumber;
    return facts;
}

// show as the transmit of exactly its pages: composed for the display of the
// settings, with their range, no graphic pages and the time settings only
// with --time. -1 to go on, else the exit status after the message.
int composeShow(CommandOptions& o, const RunSettings& settings, const std::string& folder, ShownPages& pages)
{
    // Without Config.ini, the time settings can only come from --schedule-file, so --time alone is
    // a usage error.
    if (settings.folderless && o.show.time && o.files.schedule.isEmpty())
        return usageError("--time: a run without Config.ini sends the time settings with --schedule-file only");
    const DryStartUp dry(folder, settings.config, o.overrides);
    bool optionWrong = false;
    // Two kinds of problem: optionWrong marks one caused by an option, which is a usage error; any
    // other non-empty problem is a text that cannot be shown, which gives kExitBadText.
    const std::string problem = composeShownPages(o.show, dry.core.settings, settings.config, pages, optionWrong);
    if (optionWrong) return usageError(problem);
    if (!problem.empty()) {
        std::fprintf(stderr, "varoctl: show: %s. Nothing was written or sent.\n", problem.c_str());
        return kExitBadText;
    }
    RunOverrides& r = o.overrides;
    // The composed pages become overrides, so the session transmits exactly pages first to last.
    // The graphic range is set to 0-0 only while the graphic functions are on, because with them
    // off checkBeforeStarting refuses any --graphic-pages.
    r.textPages = PageRangeText{std::to_string(pages.first), std::to_string(pages.last)};
    if (dry.core.settings.graphicFunctionsFlag != kGraphicFunctionsOff) r.graphicPages = PageRangeText{"0", "0"};
    r.noTime = !o.show.time;
    return -1;
}

// The plan of a dry run, and show's pages (or their JSON, or their preview);
// the exit status the run would have when it would not start.
int dryRun(const CommandOptions& o, const RunSettings& settings, const std::string& folder,
           const std::optional<Refusal>& refusal, const std::optional<ShownPages>& shown)
{
    // A fresh dry start-up with the window fields gathered, as before a session, gives the plan.
    // Option refusals never reach here, so refusal is always one of Config.ini.
    DryStartUp planned(folder, settings.config, o.overrides);
    gatherWindowFields(planned.core, planned.windows.main);
    printPlan(o, planned.core, trimBlanks(planned.windows.main.displayModelCaption), folder, settings.folderless);
    if (refusal) {
        std::fprintf(stderr, "varoctl: %s\n", refusal->message.c_str());
        return kExitEndedEarly;
    }
    if (!shown) return kExitCompleted;
    const std::string problem = printShownPages(*shown, o.json, localText(o.show.preview));
    if (problem.empty()) return kExitCompleted;
    std::fprintf(stderr, "varoctl: --preview: %s\n", problem.c_str());
    return kExitEndedEarly;
}

constexpr int64_t kPortRetryMicroseconds = 250'000;

// Opens the port again every quarter of a second while another program holds
// it, until seconds have passed or the run is cancelled.
void waitForPort(VaroCore& core, double seconds)
{
    const int port = core.settings.port;
    std::fprintf(stderr, "varoctl: %s; waiting up to %g s\n", trimBlanks(core.panel.row(1)).c_str(), seconds);
    const int64_t deadline = core.host.monotonicMicroseconds() + static_cast<int64_t>(seconds * 1e6);
    // The loop stops when the port opens, when no other program holds it any more, on a cancel, or
    // at the deadline. Each pass waits until the deadline or 250 ms on, whichever comes first, and
    // then tries again. A signal wakes the host's wait, so a cancel takes effect at once.
    while (!core.sio.isOpen(port) && core.sio.heldElsewhere() && !core.session.cancelRequested) {
        const int64_t now = core.host.monotonicMicroseconds();
        if (now >= deadline) break;
        core.host.waitUntil(std::min(deadline, now + kPortRetryMicroseconds));
        openSerialPort(core);
    }
}

std::string operationList(const std::vector<Operation>& operations)
{
    std::string list;
    // Names are joined by single spaces for the wire log's first note.
    for (const Operation& operation : operations) list += (list.empty() ? "" : " ") + operation.name();
    return list;
}

// runFolder up to the log's close, with the log opened into log.
int runFolderLogged(const CommandOptions& given, const QString& folderArgument, std::optional<CheckedOutput>& log)
{
    // The folder becomes the process's current folder, and the folder reported is the current path
    // read back.
    if (!folderArgument.isEmpty() && !QDir::setCurrent(folderArgument))
        return noFolder(given, localText(folderArgument),
                        "cannot work in " + localText(folderArgument) + ": no such folder");
    const std::string folder = localText(QDir::currentPath());
    RunSettings settings;
    std::string problem;
    // A negative status means go on. kExitNoConfig becomes the no-folder report, and any other
    // status becomes a usage error with problem.
    if (const int status = readRunSettings(given, folder, settings, problem); status >= 0)
        return status == kExitNoConfig ? noFolder(given, folder, problem) : usageError(problem);
    // A copy, so that composeShow can rewrite the overrides without touching the caller's options.
    CommandOptions o = given;
    o.overrides = settings.overrides;
    std::optional<ShownPages> shown;
    if (o.operations.front().verb == "show") {
        shown.emplace();
        if (const int status = composeShow(o, settings, folder, *shown); status >= 0) return status;
    }
    // The settings are read with every override applied, show's included, without opening the
    // port. The range checks come first, then the option and Config.ini checks.
    const DryStartUp dry(folder, settings.config, o.overrides);
    const std::vector<SettingOutOfRange> outOfRange = settingsOutOfRange(dry.config);
    if (!outOfRange.empty()) return settingsRefused(o, folder, outOfRange);
    const std::optional<Refusal> refusal = checkBeforeStarting(o, dry);
    // Only an option refusal returns here. A Config.ini refusal goes on, so that the port opens
    // and the panel can be reported, but no session runs.
    if (refusal && refusal->option) {
        std::fprintf(stderr, "varoctl: %s\n", refusal->message.c_str());
        return kExitUsage;
    }
    if (o.dryRun) return dryRun(o, settings, folder, refusal, shown);

    // show's pages go into the folder's text page file, or without a folder
    // into a temporary one that the session reads.
    std::optional<QTemporaryDir> shownFolder;
    // Pages are written only when nothing was refused. Without a folder, the temporary file's path
    // goes into the config so that startUp's session reads it. shownFolder, a local of this
    // function, lasts until the sessions end.
    if (shown && !refusal) {
        std::string textPath = dry.core.settings.textPath;
        if (settings.folderless) {
            shownFolder.emplace();
            textPath = localText(shownFolder->filePath("shown.txf"));
            settings.config.set("Path", "TextPath", textPath);
        }
        // A folder run writes straight into its textPath; only the temporary folder can be
        // missing.
        problem = !shownFolder || shownFolder->isValid()
                      ? writeShownPages(*shown, textPath)
                      : "no temporary folder: " + localText(shownFolder->errorString());
        if (!problem.empty()) {
            std::fprintf(stderr, "varoctl: show: %s. Nothing was sent.\n", problem.c_str());
            return kExitEndedEarly;
        }
    }

    // The timer is armed before the program starts, so the timeout also covers start-up and any
    // wait for the port. A timeout that fires before the handlers are set is caught by the
    // timedOut test after them.
    if (o.timeoutSeconds > 0) armTimeout(o.timeoutSeconds);
    if (!o.logFile.isEmpty()) {
        // The log is appended to and closed in child processes. A log that cannot be opened is a
        // usage error raised before the port is opened.
        const int descriptor = open(localText(o.logFile).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        if (descriptor < 0) return usageError(logFileAsGiven(o) + ": " + std::strerror(errno));
        log.emplace(descriptor);
    }
    HeadlessHost host;
    VaroProgram program(host, makeDeviceOpener, log ? log->stream() : nullptr);
    if (program.wireLog)
        program.wireLog->note("varoctl " + localText(QCoreApplication::applicationVersion()) + " in " + folder + ": " +
                              operationList(o.operations));
    VaroCore& core = program.core;
    VaroWindows windows;
    startUp(core, windows, folder, settings.config, o.overrides);

    // The pointers are set before the handlers are installed, so a signal that arrives at once
    // finds them.
    interruptFlag = &core.session.cancelRequested;
    interruptedHost = &host;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    if (timedOut) core.session.cancelRequested = true;
    // Waits only when the open failed because another program holds the port and --wait-port asked
    // for a wait.
    if (!core.sio.isOpen(core.settings.port) && core.sio.heldElsewhere() && o.waitPortSeconds > 0)
        waitForPort(core, o.waitPortSeconds);

    // As the window does before a session: the entry fields, overrides included, into the record.
    gatherWindowFields(core, windows.main);
    const FolderFacts facts = factsOf(core, windows, folder);
    const int port = core.settings.port;
    // A port that cannot be opened, or a value of Config.ini that the display
    // must not be sent: nothing is tried.
    if (!core.sio.isOpen(port) || refusal) {
        OperationResult failed;
        failed.operation = o.operations.front().name();
        // A timeout during start-up or the wait reports kExitTimedOut. The message describes the
        // failed open, and takes the refusal's message only when the port did open.
        failed.status = timedOut ? kExitTimedOut : kExitEndedEarly;
        failed.panel = panelRows(core);
        failed.message = core.sio.isOpen(port) ? refusal->message
                                               : "cannot open " + facts.port + " (" + facts.device +
                                                     "): " + trimBlanks(core.panel.row(1));
        std::fprintf(stderr, "varoctl: %s\n", failed.message.c_str());
        if (o.json)
            printJson(resultJson(facts, failed));
        else
            for (const std::string& row : failed.panel) std::printf("%s\n", row.c_str());
        interruptFlag = nullptr;
        interruptedHost = nullptr;
        if (timedOut) std::fprintf(stderr, "varoctl: timed out after %g s\n", o.timeoutSeconds);
        // As at the normal end, SioDone is called on the port after the handler pointers are
        // cleared.
        core.sio.SioDone(port);
        return failed.status;
    }

    FolderRun run(core, windows, o);
    std::vector<OperationResult> results;
    const Clock::time_point start = Clock::now();
    int status = kExitCompleted;
    bool cancelled = false;
    bool modemDialled = false;  // a dial began and no hang-up followed
    size_t done = 0;            // operations run
    // Operations run in order. A cancel, an early end or a lost line stops the chain, and done
    // then includes the operation that stopped it.
    while (done < o.operations.size()) {
        const Operation& operation = o.operations[done++];
        // Set before the dial runs, so that a dial cancelled partway is still hung up.
        if (operation.verb == "dial") modemDialled = true;
        if (operation.verb == "verify") {
            results.push_back(run.verify());
        } else {
            results.push_back(run.run(operation));
            run.report(results.back());
        }
        if (operation.verb == "hangup") modemDialled = false;
        const OperationResult& result = results.back();
        cancelled = result.outcome == SessionOutcome::Cancelled || core.session.cancelRequested;
        // A cancel's status is not folded in, because the final status becomes kExitCancelled or
        // kExitTimedOut below.
        if (!cancelled) status = std::max(status, result.status);
        if (cancelled || result.outcome == SessionOutcome::EndedEarly || result.outcome == SessionOutcome::LineLost)
            break;
    }
    // A chain that stops early still hangs up as it was asked to, and a cancel
    // always hangs up a modem that was dialled.
    bool hangUpToCome = std::any_of(o.operations.begin() + static_cast<std::ptrdiff_t>(done), o.operations.end(),
                                    [](const Operation& operation) { return operation.verb == "hangup"; });
    // For dial tx hangup with tx ending early, done is 2 and the remaining hangup makes
    // hangUpToCome true, so the modem is hung up.
    if (modemDialled && (cancelled || hangUpToCome)) {
        if (cancelled) std::fprintf(stderr, "varoctl: %s, hanging up the modem\n", timedOut ? "timed out" : "cancelled");
        // The cancel flag is cleared so that the hang-up session is not cancelled as it starts; a
        // cancel during it still marks the run cancelled.
        core.session.cancelRequested = false;
        results.push_back(run.run({"hangup"}));
        run.report(results.back());
        if (results.back().outcome == SessionOutcome::Cancelled) cancelled = true;
        if (!cancelled) status = std::max(status, results.back().status);
    }
    // A timeout outranks a cancel, since a timeout also sets the cancel flag.
    if (timedOut) {
        std::fprintf(stderr, "varoctl: timed out after %g s\n", o.timeoutSeconds);
        status = kExitTimedOut;
    } else if (cancelled || core.session.cancelRequested) {
        std::fprintf(stderr, "varoctl: cancelled\n");
        status = kExitCancelled;
    }
    if (o.json) printJson(runJson(facts, results, status, secondsSince(start)));
    interruptFlag = nullptr;
    interruptedHost = nullptr;
    core.sio.SioDone(port);
    return status;
}

}  // namespace

// The log is closed after runFolderLogged returns, on any of its paths. A close that fails names
// the log file and raises the status to at least kExitWriteFailed.
int runFolder(const CommandOptions& o, const QString& folderArgument)
{
    std::optional<CheckedOutput> log;
    const int status = runFolderLogged(o, folderArgument, log);
    const std::string failure = log ? log->close() : "";
    if (failure.empty()) return status;
    std::fprintf(stderr, "varoctl: %s: %s\n", logFileAsGiven(o).c_str(), failure.c_str());
    return std::max(status, kExitWriteFailed);
}
