#pragma once
// The rows of varo-mqtt's journal, read with Qt Sql in a module of its own
// (varoctl-history.so) that varoctl loads for "history" alone, so that its
// sessions start without Qt Sql.

#include <QJsonArray>

#include <string>

// The module's one entry point, by this name: the rows of the journal at path,
// oldest first, of sign (all when "") since the UTC time since (all when ""),
// each as a JSON object (id, time, sign, request, payload, hash, status,
// reason, errors, seconds); "" or why the journal cannot be read.
using JournalRows = std::string (*)(const std::string& path, const std::string& sign, const std::string& since,
                                    QJsonArray& rows);
constexpr const char* kJournalRowsName = "journalRows";
