/*
 * Runs one varoctl child per folder of a fleet and gathers their outcomes. runFleet makes a Member
 * for each folder, refusing an absolute log and two names of one folder. Fleet::run groups the
 * members into lanes by deviceLane and starts the first member of each lane. Each child that
 * finishes starts the next member of its lane, so a lane's folders run one after another while
 * different lanes run side by side. Signals reach the event loop through a pipe and cancel the
 * run, and a single-shot timer marks the timeout. At the end it prints a table or one JSON object
 * and returns the worst exit status.
 */
#include "fleet.h"

#include "varo/shell/device_lane.h"
#include "local_text.h"
#include "run_result.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// One folder of the fleet, with its child process and outcome. status stays kExitEndedEarly until
// the child finishes or startNext sets it.
struct Member {
    QString shown;   // the folder as given
    QString folder;  // its absolute path
    std::string device;
    std::string lane;  // the folders of one lane run one after the other
    QProcess* process = nullptr;
    bool started = false, finished = false;
    int status = kExitEndedEarly;
    QJsonObject result;  // what the member's varoctl printed, empty when it printed nothing
    QString message;     // why it did not run, when varoctl knows
    Clock::time_point start;
    double seconds = 0;
};

// Self-pipe: the signal handler writes one byte to [1], and a QSocketNotifier in run watches [0].
// run creates it with pipe2 and closes it at the end.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // A signal handler may only use async-signal-safe calls such as write. A failed write can be
    // ignored, because a full pipe already holds a byte that will cancel the run.
    [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
}

const char* statusWords(int status)
{
    // Any status not listed here, such as 65 or 3, reads "failed".
    switch (status) {
    case kExitCompleted: return "completed";
    case kExitWithErrors: return "completed with errors";
    case kExitEndedEarly: return "ended early";
    case kExitUsage: return "usage error";
    case kExitNoConfig: return "no Config.ini";
    case kExitWriteFailed: return "not written";
    case kExitCancelled: return "cancelled";
    case kExitLineLost: return "line lost";
    case kExitTimedOut: return "timed out";
    default: return "failed";
    }
}

// The operations of a member's result: its chain, or itself.
QJsonArray operationsOf(const QJsonObject& result)
{
    // A chained run prints an "operations" array and a single one prints its own object with
    // "operation". A result with neither, such as one holding only a message, has no operations.
    if (result.contains("operations")) return result["operations"].toArray();
    return result.contains("operation") ? QJsonArray{result} : QJsonArray{};
}

// The errors and the failed blocks (or why nothing ran) of a member, for its row.
void summarise(const Member& member, int& errors, QString& failed)
{
    errors = 0;
    QStringList names;
    QStringList messages;
    if (!member.message.isEmpty()) messages << member.message;
    // A single operation's message is picked up by the loop below through operationsOf, so it is
    // only taken here when the result is not an operation; otherwise it would appear twice.
    if (member.result.contains("message") && !member.result.contains("operation"))
        messages << member.result["message"].toString();
    for (const QJsonValue& value : operationsOf(member.result)) {
        const QJsonObject operation = value.toObject();
        errors += operation["errors"].toInt();
        for (const QJsonValue& block : operation["failed"].toArray()) names << block.toObject()["name"].toString();
        if (operation.contains("message")) messages << operation["message"].toString();
        if (operation.contains("differing"))
            for (const QJsonValue& block : operation["differing"].toArray())
                names << "differs: " + block.toObject()["name"].toString();
    }
    // Block names come first, then messages: two failed pages and one message give "page a, page
    // b, message".
    failed = (names + messages).join(", ");
}

// options_ is held by reference, so the CommandOptions must outlive the Fleet.
class Fleet {
public:
    Fleet(const CommandOptions& options, std::vector<Member> members) : options_(options), members_(std::move(members))
    {
    }

    int run();

private:
    void startNext(const std::string& lane);
    void finished(Member& member);
    void cancel();
    void timeOut();
    double secondsLeft() const;
    void printRows() const;
    QStringList argumentsFor(const Member& member) const;

    const CommandOptions& options_;
    std::vector<Member> members_;
    // Indices into members_, keyed by lane, in folder order. std::map starts the lanes in key
    // order.
    std::map<std::string, std::vector<size_t>> lanes_;  // members by device, in order
    QEventLoop loop_;
    bool cancelled_ = false;
    bool timedOut_ = false;
    // Children started and not yet finished. finished quits the loop when this drops to 0.
    int running_ = 0;
    Clock::time_point start_;
};

QStringList Fleet::argumentsFor(const Member& member) const
{
    // --json makes each child end its standard output with a JSON line, which finished parses.
    QStringList arguments{"-C", member.folder, "--json", "--quiet"};
    arguments << options_.memberArguments;
    // --timeout limits the whole fleet: each member gets what is left of it, and
    // ends itself as a cancel would when that runs out.
    if (options_.timeoutSeconds > 0) arguments << "--timeout" << QString::number(secondsLeft(), 'f', 3);
    for (const Operation& operation : options_.operations) {
        arguments << qtText(operation.verb);
        if (operation.entry > 0) arguments << QString::number(operation.entry);
    }
    // operations must not be empty. The show rows follow "--", so they are read as rows and not as
    // options.
    if (options_.operations.front().verb == "show") {
        arguments << "--";
        for (const std::string& row : options_.show.composing.rows) arguments << qtText(row);
    }
    return arguments;
}

void Fleet::startNext(const std::string& lane)
{
    // Walks the lane in order and starts at most one member. A started member that has not
    // finished means the lane is busy. After a cancel or a timeout, the rest of the lane is marked
    // finished, with no process and no change to running_.
    for (size_t index : lanes_[lane]) {
        Member& member = members_[index];
        if (member.started) {
            if (!member.finished) return;  // the device is in use
            continue;
        }
        member.started = true;
        if (cancelled_ || timedOut_) {
            member.finished = true;
            member.status = cancelled_ ? kExitCancelled : kExitTimedOut;
            member.message = cancelled_ ? "not started: cancelled" : "not started: timed out";
            continue;
        }
        // Parented to loop_, so Qt deletes each process together with the Fleet.
        member.process = new QProcess(&loop_);
        // A process group of its own: Ctrl-C at the terminal reaches the fleet,
        // which ends each member with one SIGTERM, so that a modem is hung up.
        member.process->setChildProcessModifier([] { setpgid(0, 0); });
        member.process->setProcessChannelMode(QProcess::SeparateChannels);
        // The fleet relays its members' lines and stamps them itself when it stamps.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VARO_TIMESTAMPS", "0");
        member.process->setProcessEnvironment(environment);
        // Captures the index and not a reference. members_ never changes size after construction,
        // so the index stays valid.
        QObject::connect(member.process, &QProcess::finished, &loop_, [this, index] { finished(members_[index]); });
        QObject::connect(member.process, &QProcess::errorOccurred, &loop_, [this, index](QProcess::ProcessError error) {
            Member& failed = members_[index];
            // A process that fails to start emits no finished signal, so this path calls finished
            // itself. Other errors, such as a crash, are followed by finished, which handles them
            // there.
            if (error != QProcess::FailedToStart) return;
            failed.message = "cannot start varoctl: " + failed.process->errorString();
            finished(failed);
        });
        member.start = Clock::now();
        ++running_;
        member.process->start(QCoreApplication::applicationFilePath(), argumentsFor(member));
        return;
    }
}

void Fleet::finished(Member& member)
{
    // Guards against a second call for the same member, which would decrement running_ twice.
    if (member.finished) return;
    member.finished = true;
    --running_;
    member.seconds = std::chrono::duration<double>(Clock::now() - member.start).count();
    QProcess& process = *member.process;
    // A process that failed to start can report NormalExit, so it does not count as exited. Such a
    // member keeps its start message, and only a member without a message gets the signal message.
    const bool exited = process.exitStatus() == QProcess::NormalExit && process.error() != QProcess::FailedToStart;
    member.status = exited ? process.exitCode() : (cancelled_ ? kExitCancelled : kExitEndedEarly);
    if (!exited && member.message.isEmpty()) member.message = "varoctl ended by a signal";
    // Only the last line of standard output is parsed, after trimming. Empty output leaves one
    // empty line, the parse fails, and result stays empty.
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    const QJsonDocument document = QJsonDocument::fromJson(lines.back());
    if (document.isObject()) member.result = document.object();
    // Standard error is read only after the child ends, so each member's lines come out together,
    // each prefixed with the folder as given.
    for (const QByteArray& line : process.readAllStandardError().split('\n'))
        if (!line.isEmpty()) std::fprintf(stderr, "%s: %s\n", qPrintable(member.shown), line.constData());
    if (!options_.quiet)
        std::fprintf(stderr, "varoctl: %s: %s, exit status %d, %.1f s\n", qPrintable(member.shown),
                     statusWords(member.status), member.status, member.seconds);
    // The next member of the lane is started before running_ is checked, so the loop only quits
    // when no lane has anything left to run.
    startNext(member.lane);
    if (running_ == 0) loop_.quit();
}

void Fleet::cancel()
{
    if (cancelled_) return;
    // terminate sends SIGTERM once to each running child. A second signal finds the default
    // handler restored by SA_RESETHAND and ends the fleet at once.
    cancelled_ = true;
    std::fprintf(stderr, "varoctl: cancelled, ending the fleet's sessions\n");
    for (Member& member : members_)
        if (member.process && !member.finished) member.process->terminate();
}

// At the fleet's --timeout no member starts any more; the running ones end by
// their own --timeout, which runs out at the same moment.
void Fleet::timeOut()
{
    // A timeout after a cancel changes nothing, and run makes the cancel status win in any case.
    if (cancelled_ || timedOut_) return;
    timedOut_ = true;
    std::fprintf(stderr, "varoctl: timed out after %g s\n", options_.timeoutSeconds);
}

double Fleet::secondsLeft() const
{
    const double spent = std::chrono::duration<double>(Clock::now() - start_).count();
    return std::max(0.001, options_.timeoutSeconds - spent);
}

void Fleet::printRows() const
{
    QStringList header{"folder", "device", "status", "outcome", "errors", "seconds", "failed"};
    std::vector<QStringList> rows{header};
    for (const Member& member : members_) {
        int errors = 0;
        QString failed;
        summarise(member, errors, failed);
        rows.push_back({member.shown, qtText(member.device.empty() ? "-" : member.device),
                        QString::number(member.status), statusWords(member.status), QString::number(errors),
                        QString::number(member.seconds, 'f', 2), failed});
    }
    // Each column is as wide as its widest cell. Every column but the last is padded to that width
    // plus 2: a widest folder "alpha" pads to 7 characters. trimmed drops the padding left when
    // the last cell is empty.
    std::vector<int> widths(header.size(), 0);
    for (const QStringList& row : rows)
        for (int i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], static_cast<int>(row[i].size()));
    for (const QStringList& row : rows) {
        QString line;
        for (int i = 0; i < row.size(); ++i) line += i + 1 < row.size() ? row[i].leftJustified(widths[i] + 2) : row[i];
        std::printf("%s\n", qPrintable(line.trimmed()));
    }
}

int Fleet::run()
{
    for (size_t i = 0; i < members_.size(); ++i) {
        Member& member = members_[i];
        // The device comes from the folder's settings unless --device overrides it, and the
        // member's lane is derived from that device and the folder.
        member.device = deviceOfFolder(localText(member.folder), options_.overrides.device);
        member.lane = deviceLane(member.device, localText(member.folder));
        lanes_[member.lane].push_back(i);
    }
    // O_CLOEXEC keeps the pipe out of the children. O_NONBLOCK keeps the handler's write and the
    // drain below from ever blocking.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("varoctl: pipe");
        return kExitEndedEarly;
    }
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop_, [this] {
        char byte;
        // Drains every pending byte, so several signals lead to one cancel.
        while (read(signalPipe[0], &byte, 1) == 1) {
        }
        cancel();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESETHAND;  // a second signal ends the fleet's varoctl at once
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);

    start_ = Clock::now();
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop_, [this] { timeOut(); });
    // The timer only runs with a limit: 2.5 s becomes 2500 ms.
    if (options_.timeoutSeconds > 0) deadline.start(std::chrono::milliseconds(std::llround(options_.timeoutSeconds * 1000)));
    // What the fleet writes on its streams goes out before the loop sleeps, as
    // a session's lines go out before it waits for the line.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop_,
                     [] { std::fflush(nullptr); });
    for (const auto& lane : lanes_) startNext(lane.first);
    // The loop runs only while some child is running; with none, nothing would call quit.
    if (running_ > 0) loop_.exec();
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    // The default handlers come back once the loop is over, so a later signal acts as usual.
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);

    // worst is the highest status number, so statuses 1 and 74 give 74. A timeout raises it to at
    // least 124, and a cancel sets 130 whatever the members returned.
    int worst = kExitCompleted;
    for (const Member& member : members_) worst = std::max(worst, member.status);
    if (timedOut_) worst = std::max(worst, static_cast<int>(kExitTimedOut));
    if (cancelled_) worst = kExitCancelled;
    if (options_.json) {
        QJsonArray fleet;
        for (const Member& member : members_) {
            QJsonObject row{{"folder", member.folder},
                            {"device", qtText(member.device)},
                            {"exit_status", member.status},
                            {"elapsed_seconds", std::round(member.seconds * 1000) / 1000},
                            {"result", member.result.isEmpty() ? QJsonValue() : QJsonValue(member.result)}};
            if (!member.message.isEmpty()) row["message"] = member.message;
            fleet.append(row);
        }
        printJson(QJsonObject{
            {"fleet", fleet}, {"exit_status", worst}, {"elapsed_seconds", std::round(seconds * 1000) / 1000}});
    } else {
        printRows();
        std::printf("fleet: %zu folders in %.2f s, exit status %d\n", members_.size(), seconds, worst);
    }
    close(signalPipe[0]);
    close(signalPipe[1]);
    return worst;
}

}  // namespace

bool readFleetFile(const QString& path, QStringList& folders, std::string& problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem = localText(path) + ": " + localText(file.errorString());
        return false;
    }
    // Relative lines resolve against the fleet file's folder, not the working folder. cleanPath
    // folds away "..", so line "a/../b" in /srv/fleet.txt gives /srv/b. A '#' starts a comment
    // anywhere on a line.
    const QDir base = QFileInfo(path).absoluteDir();
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        QString line = lines.readLine();
        const int comment = line.indexOf('#');
        if (comment >= 0) line.truncate(comment);
        line = line.trimmed();
        if (!line.isEmpty()) folders << QDir::cleanPath(base.absoluteFilePath(line));
    }
    if (folders.isEmpty()) {
        problem = localText(path) + ": lists no folder";
        return false;
    }
    return true;
}

int runFleet(const CommandOptions& options, const QStringList& folders)
{
    // Every member would resolve an absolute log to the same file, whereas a relative name
    // resolves inside each folder.
    if (!options.logFile.isEmpty() && QFileInfo(options.logFile).isAbsolute())
        return usageError(logFileAsGiven(options) +
                          ": every folder of a fleet writes its own log; give a name relative to the folders");
    std::vector<Member> members;
    QStringList seen;
    for (const QString& folder : folders) {
        Member member;
        member.shown = folder;
        member.folder = QFileInfo(folder).absoluteFilePath();
        // canonicalFilePath is empty for a folder that does not exist, so only existing folders
        // are compared. A symlink and its target then count as the same folder.
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (!real.isEmpty() && seen.contains(real))
            return usageError(localText(folder) + " is named twice in the fleet");
        if (!real.isEmpty()) seen << real;
        members.push_back(member);
    }
    return Fleet(options, std::move(members)).run();
}
