// varoctl-history.so: the module that varoctl loads for "history".

#include "journal_rows.h"

#include "sign_gateway/journal.h"
#include "local_text.h"

#include <QJsonObject>

// Opens the journal at path (second argument true) and returns its problem text when there is one,
// leaving rows as it was. Otherwise it appends one JSON object per row of journal.rows(sign,
// since), in that order, and returns "". Objects already in rows stay ahead of the new ones. Texts
// go through qtText, and id becomes a 64-bit JSON number.
extern "C" __attribute__((visibility("default"))) std::string journalRows(const std::string& path,
                                                                          const std::string& sign,
                                                                          const std::string& since, QJsonArray& rows)
{
    Journal journal;
    const std::string problem = journal.open(path, true);
    if (!problem.empty()) return problem;
    for (const JournalRow& row : journal.rows(sign, since))
        rows.append(QJsonObject{{"id", static_cast<qint64>(row.id)},
                                {"time", qtText(row.time)},
                                {"sign", qtText(row.sign)},
                                {"request", qtText(row.request)},
                                {"payload", qtText(row.payload)},
                                {"hash", qtText(row.hash)},
                                {"status", qtText(row.status)},
                                {"reason", qtText(row.reason)},
                                {"errors", row.errors},
                                {"seconds", row.seconds}});
    return "";
}
