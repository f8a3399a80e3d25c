/*
 * Serves varoctl history. It parses its own options, turns --since into a UTC ISO 8601 bound, and
 * reads varo-mqtt's journal through a function that programModuleEntry finds by name in
 * HISTORY_MODULE, then prints the rows as a table or as one JSON object. The journal file's
 * existence is checked before the module is looked up. A missing journal or a query problem gives
 * kExitNoConfig; a module function that cannot be found gives kExitEndedEarly.
 */
#include "history.h"

#include "platform/program_module.h"
#include "command_options.h"
#include "journal_rows.h"
#include "local_text.h"
#include "run_result.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>

#include <cstdio>

namespace {

const char* const kDefaultStateDir = "/var/lib/varo-mqtt";

// TIME as the journal compares it (UTC, ISO 8601): a date, a date and time
// (local unless it says its zone), or a number of hours, minutes or days back
// ("2h", "30m", "7d"). "" when it is none of these.
std::string sinceOf(const QString& time)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A count and one unit letter: for "2h" the count is 2 and the unit 'h', so since is now less
    // 7200 seconds. A count that is not positive, or a unit other than m, h or d, leaves since
    // invalid, and the text is then tried as a date.
    if (time.size() > 1 && time.chopped(1).toLongLong() > 0) {
        const long long count = time.chopped(1).toLongLong();
        const QChar unit = time.back();
        QDateTime since;
        if (unit == 'm') since = now.addSecs(-60 * count);
        if (unit == 'h') since = now.addSecs(-3600 * count);
        if (unit == 'd') since = now.addDays(-count);
        if (since.isValid()) return localText(since.toString(Qt::ISODateWithMs));
    }
    // Qt::ISODate takes a date alone or a date and time. A time without a zone is read as local
    // time and then converted to UTC to match the journal's times.
    const QDateTime given = QDateTime::fromString(time, Qt::ISODate);
    if (given.isValid()) return localText(given.toUTC().toString(Qt::ISODateWithMs));
    return "";
}

// The rows as the journal module gives them, as a table.
void printTable(const QJsonArray& rows)
{
    // Columns have fixed widths; a longer field pushes the later columns right instead of being
    // cut.
    std::printf("%-24s %-12s %-8s %-10s %6s %8s  %s\n", "time", "sign", "request", "status", "errors", "seconds",
                "reason");
    auto text = [](const QJsonValue& value) { return localText(value.toString()); };
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        std::printf("%-24s %-12s %-8s %-10s %6d %8.2f  %s\n", text(row["time"]).c_str(), text(row["sign"]).c_str(),
                    text(row["request"]).c_str(), text(row["status"]).c_str(), row["errors"].toInt(),
                    row["seconds"].toDouble(), text(row["reason"]).c_str());
    }
}

}  // namespace

int runHistory(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("varoctl history: the requests varo-mqtt has served, from its journal.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption sign("sign", "Only the requests of sign NAME.", "NAME");
    const QCommandLineOption since("since",
                                   "Only the requests since TIME: 2026-05-01, 2026-05-01T08:00, or 30m, 2h, 7d back.",
                                   "TIME");
    const QCommandLineOption json("json", "The rows as one JSON object.");
    const QCommandLineOption stateDir("state-dir", QString("varo-mqtt's state folder (%1).").arg(kDefaultStateDir),
                                      "DIR");
    parser.addOptions({help, sign, since, json, stateDir});
    // parse takes its first item as the program's name, so the arguments follow "varoctl history".
    if (!parser.parse(QStringList{"varoctl history"} + arguments)) return usageError(localText(parser.errorText()));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return kExitCompleted;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError("history: unexpected argument '" + localText(parser.positionalArguments().front()) + "'");
    std::string from;
    if (parser.isSet(since)) {
        from = sinceOf(parser.value(since));
        if (from.empty()) return usageError("--since takes a date, a date and time, or 30m, 2h, 7d; not '" +
                                            localText(parser.value(since)) + "'");
    }
    const QString path = (parser.isSet(stateDir) ? parser.value(stateDir) : kDefaultStateDir) + "/journal.sqlite";
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "varoctl: history: no journal at %s\n", qPrintable(path));
        return kExitNoConfig;
    }
    std::string problem;
    // Cast to the JournalRows signature; null, with problem set, when the entry cannot be found.
    const auto journalRows = reinterpret_cast<JournalRows>(programModuleEntry(HISTORY_MODULE, kJournalRowsName, problem));
    if (journalRows == nullptr) {
        std::fprintf(stderr, "varoctl: history: the journal cannot be read: %s\n", problem.c_str());
        return kExitEndedEarly;
    }
    QJsonArray rows;
    problem = journalRows(localText(path), localText(parser.value(sign)), from, rows);
    // A problem from the journal query is reported with kExitNoConfig, as a missing journal is.
    if (!problem.empty()) {
        std::fprintf(stderr, "varoctl: history: %s\n", problem.c_str());
        return kExitNoConfig;
    }
    if (parser.isSet(json))
        printJson(QJsonObject{{"history", rows}});
    else
        printTable(rows);
    return kExitCompleted;
}
