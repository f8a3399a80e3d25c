/*
 * Keeps the gateway's journal in SQLite through Qt's SQL module. Each Journal registers its own
 * named connection, and open must come before any other call. open makes the tables unless
 * read-only. Writers add request rows, change their status, add transfer rows tied to a request's
 * id, and record the last brightness and the announced signs; hold and commit group these writes.
 * shownPages and rows both read through kRowQuery, which pairs each request with its latest
 * transfer.
 */
#include "sign_gateway/journal.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

std::string now()
{
    // UTC ISO text with milliseconds sorts as text in time order, which the r.time >= ? filter in
    // rows relies on.
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

// Run in order on each writable open. IF NOT EXISTS leaves the tables and rows of an existing
// journal as they are. announced and brightness are keyed by sign, so each holds one row per sign.
const char* const kSchema[] = {
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=NORMAL",  // in WAL mode a commit survives the process killed
    "CREATE TABLE IF NOT EXISTS requests (id INTEGER PRIMARY KEY, time TEXT NOT NULL, sign TEXT NOT NULL, "
    "request TEXT NOT NULL, payload TEXT NOT NULL, hash TEXT NOT NULL, status TEXT NOT NULL, reason TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS transfers (id INTEGER PRIMARY KEY, request INTEGER NOT NULL REFERENCES requests(id), "
    "time TEXT NOT NULL, result TEXT NOT NULL, errors INTEGER NOT NULL, seconds REAL NOT NULL, reason TEXT NOT NULL, "
    "pages TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS announced (sign TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS brightness (sign TEXT PRIMARY KEY, level INTEGER NOT NULL)",
};

// The LEFT JOIN keeps only the transfer with the greatest id per request. A request with several
// transfers gives one row, and a request with none gives errors and seconds of 0 through COALESCE.
// The query ends in a space so callers can append their WHERE.
const char* const kRowQuery =
    "SELECT r.id, r.time, r.sign, r.request, r.payload, r.hash, r.status, r.reason, "
    "COALESCE(t.errors, 0), COALESCE(t.seconds, 0) FROM requests r LEFT JOIN transfers t ON t.request = r.id "
    "AND t.id = (SELECT MAX(id) FROM transfers WHERE request = r.id) ";

JournalRow rowOf(const QSqlQuery& query)
{
    // The column indices follow the select order of kRowQuery and must change with it.
    JournalRow row;
    row.id = query.value(0).toLongLong();
    row.time = query.value(1).toString().toStdString();
    row.sign = query.value(2).toString().toStdString();
    row.request = query.value(3).toString().toStdString();
    row.payload = query.value(4).toString().toStdString();
    row.hash = query.value(5).toString().toStdString();
    row.status = query.value(6).toString().toStdString();
    row.reason = query.value(7).toString().toStdString();
    row.errors = query.value(8).toInt();
    row.seconds = query.value(9).toDouble();
    return row;
}

}  // namespace

Journal::Journal()
{
    // The shared counter gives each Journal a distinct connection name (journal-1, journal-2,
    // ...). addDatabase with a name already in use would replace that connection.
    static std::atomic<int> opened{0};
    connection_ = "journal-" + QString::number(++opened);
}

Journal::~Journal()
{
    // Writes still held in a transaction are committed before the connection closes.
    commit();
    if (database_.isValid()) {
        database_.close();
        // The member handle is dropped before removeDatabase, because Qt warns when a connection
        // is removed while a QSqlDatabase still refers to it.
        database_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
}

std::string Journal::open(const std::string& path, bool readOnly)
{
    database_ = QSqlDatabase::addDatabase("QSQLITE", connection_);
    database_.setDatabaseName(text(path));
    if (readOnly) database_.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!database_.open()) return "journal " + path + ": " + database_.lastError().text().toStdString();
    if (readOnly) return "";
    for (const char* statement : kSchema) {
        QSqlQuery query(database_);
        if (!query.exec(statement)) return "journal " + path + ": " + query.lastError().text().toStdString();
    }
    return "";
}

bool Journal::hold()
{
    // A call while already holding returns false, so that caller knows an outer holder will
    // commit. holding_ stays false when the transaction cannot begin.
    if (holding_) return false;
    holding_ = database_.transaction();
    return holding_;
}

void Journal::commit()
{
    if (holding_) database_.commit();
    holding_ = false;
}

int64_t Journal::addRequest(const std::string& sign, const std::string& request, const std::string& payload,
                            const std::string& hash, const std::string& status, const std::string& reason)
{
    QSqlQuery query(database_);
    query.prepare("INSERT INTO requests (time, sign, request, payload, hash, status, reason) VALUES (?, ?, ?, ?, ?, ?, ?)");
    // The values are bound in the order of the column list, with the time from now().
    for (const std::string& value : {now(), sign, request, payload, hash, status, reason}) query.addBindValue(text(value));
    query.exec();
    // The new row's id, which setStatus and addTransfer take to refer to this request.
    return query.lastInsertId().toLongLong();
}

void Journal::setStatus(int64_t request, const std::string& status, const std::string& reason)
{
    QSqlQuery query(database_);
    query.prepare("UPDATE requests SET status = ?, reason = ? WHERE id = ?");
    query.addBindValue(text(status));
    query.addBindValue(text(reason));
    query.addBindValue(static_cast<qlonglong>(request));
    query.exec();
}

void Journal::addTransfer(int64_t request, const std::string& result, int errors, double seconds,
                          const std::string& reason, const std::string& pagesJson)
{
    QSqlQuery query(database_);
    query.prepare("INSERT INTO transfers (request, time, result, errors, seconds, reason, pages) VALUES (?, ?, ?, ?, ?, ?, ?)");
    query.addBindValue(static_cast<qlonglong>(request));
    query.addBindValue(text(now()));
    query.addBindValue(text(result));
    query.addBindValue(errors);
    query.addBindValue(seconds);
    query.addBindValue(text(reason));
    query.addBindValue(text(pagesJson));
    query.exec();
}

std::map<std::string, ShownPages> Journal::shownPages() const
{
    std::map<std::string, ShownPages> shown;
    QSqlQuery query(database_);
    // These are the requests that have a transfer, in the order of their latest transfer. So each
    // sign's last ends as the row of its most recent transfer.
    query.exec(QString(kRowQuery) + "WHERE t.id IS NOT NULL ORDER BY t.id");
    std::map<int64_t, std::string> pagesOf;
    QSqlQuery sent(database_);
    // For each request, the pages of its last done transfer: a later id overwrites an earlier one
    // in pagesOf.
    sent.exec("SELECT request, pages FROM transfers WHERE result = 'done' ORDER BY id");
    while (sent.next()) pagesOf[sent.value(0).toLongLong()] = sent.value(1).toString().toStdString();
    while (query.next()) {
        const JournalRow row = rowOf(query);
        ShownPages& sign = shown[row.sign];
        sign.last = row;
        const auto pages = pagesOf.find(row.id);
        if (pages == pagesOf.end()) continue;
        const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(pages->second)).object();
        for (auto page = object.begin(); page != object.end(); ++page) {
            std::vector<std::string>& rows = sign.pages[page.key().toInt()];
            // Each page sent replaces only that page's rows. If one transfer sent pages 1 and 2
            // and a later one sent page 1, page 1 comes from the later transfer and page 2 from
            // the earlier one.
            rows.clear();
            for (const QJsonValue& value : page.value().toArray()) rows.push_back(value.toString().toStdString());
        }
        // The hash is that of the latest request whose done transfer sent at least one page.
        if (!object.isEmpty()) sign.hash = row.hash;
    }
    QSqlQuery levels("SELECT sign, level FROM brightness", database_);
    while (levels.next()) shown[levels.value(0).toString().toStdString()].brightness = levels.value(1).toInt();
    return shown;
}

std::vector<JournalRow> Journal::rows(const std::string& sign, const std::string& since) const
{
    QSqlQuery query(database_);
    // Each filter is bound twice. An empty value makes its first test true and turns the filter
    // off. since is compared as text with the ISO times, so a leading part of a time works.
    query.prepare(QString(kRowQuery) + "WHERE (? = '' OR r.sign = ?) AND (? = '' OR r.time >= ?) ORDER BY r.id");
    for (const std::string* value : {&sign, &sign, &since, &since}) query.addBindValue(text(*value));
    query.exec();
    std::vector<JournalRow> rows;
    while (query.next()) rows.push_back(rowOf(query));
    return rows;
}

void Journal::setBrightness(const std::string& sign, int level)
{
    QSqlQuery query(database_);
    // INSERT OR REPLACE keeps a single row per sign, holding the last level.
    query.prepare("INSERT OR REPLACE INTO brightness (sign, level) VALUES (?, ?)");
    query.addBindValue(text(sign));
    query.addBindValue(level);
    query.exec();
}

std::vector<std::string> Journal::announcedSigns() const
{
    QSqlQuery query("SELECT sign FROM announced ORDER BY sign", database_);
    std::vector<std::string> signs;
    while (query.next()) signs.push_back(query.value(0).toString().toStdString());
    return signs;
}

void Journal::setAnnounced(const std::string& sign, bool announced)
{
    QSqlQuery query(database_);
    // Announcing twice is ignored by INSERT OR IGNORE. false removes the sign's row.
    query.prepare(announced ? "INSERT OR IGNORE INTO announced (sign) VALUES (?)" : "DELETE FROM announced WHERE sign = ?");
    query.addBindValue(text(sign));
    query.exec();
}
