#include "history.h"

#include "sign_gateway/journal.h"
#include "command_options.h"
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
    if (time.size() > 1 && time.chopped(1).toLongLong() > 0) {
        const long long count = time.chopped(1).toLongLong();
        const QChar unit = time.back();
        QDateTime since;
        if (unit == 'm') since = now.addSecs(-60 * count);
        if (unit == 'h') since = now.addSecs(-3600 * count);
        if (unit == 'd') since = now.addDays(-count);
        if (since.isValid()) return localText(since.toString(Qt::ISODateWithMs));
    }
    const QDateTime given = QDateTime::fromString(time, Qt::ISODate);
    if (given.isValid()) return localText(given.toUTC().toString(Qt::ISODateWithMs));
    return "";
}

void printTable(const std::vector<JournalRow>& rows)
{
    std::printf("%-24s %-12s %-8s %-10s %6s %8s  %s\n", "time", "sign", "request", "status", "errors", "seconds",
                "reason");
    for (const JournalRow& row : rows)
        std::printf("%-24s %-12s %-8s %-10s %6d %8.2f  %s\n", row.time.c_str(), row.sign.c_str(), row.request.c_str(),
                    row.status.c_str(), row.errors, row.seconds, row.reason.c_str());
}

void printRows(const std::vector<JournalRow>& rows)
{
    QJsonArray array;
    for (const JournalRow& row : rows)
        array.append(QJsonObject{{"id", static_cast<qint64>(row.id)},
                                 {"time", qtText(row.time)},
                                 {"sign", qtText(row.sign)},
                                 {"request", qtText(row.request)},
                                 {"payload", qtText(row.payload)},
                                 {"hash", qtText(row.hash)},
                                 {"status", qtText(row.status)},
                                 {"reason", qtText(row.reason)},
                                 {"errors", row.errors},
                                 {"seconds", row.seconds}});
    printJson(QJsonObject{{"history", array}});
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
    Journal journal;
    const std::string problem = journal.open(localText(path), true);
    if (!problem.empty()) {
        std::fprintf(stderr, "varoctl: history: %s\n", problem.c_str());
        return kExitNoConfig;
    }
    const std::vector<JournalRow> rows = journal.rows(localText(parser.value(sign)), from);
    if (parser.isSet(json))
        printRows(rows);
    else
        printTable(rows);
    return kExitCompleted;
}
