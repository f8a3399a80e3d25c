#pragma once
// The gateway's journal: an SQLite database in its state folder (WAL mode, so
// that a process killed at any moment leaves every committed row), with a row
// per request (when, which sign, what was asked, the hash of the content, how
// it ended and why) and a row per transfer (when, the request, the result,
// the errors, how long it took, the rows of the pages it sent). Read at
// start-up to know what each sign shows, and by varoctl history.

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct JournalRow {
    int64_t id = 0;
    std::string time;  // UTC, ISO 8601 to the millisecond
    std::string sign;
    std::string request;  // text, pages, command, time
    std::string payload;
    std::string hash;
    std::string status;  // accepted, superseded, done, failed
    std::string reason;
    int errors = 0;
    double seconds = 0;  // the transfer's
};

// What a sign shows as the journal knows it: the rows of each page sent,
// the hash of the content last sent, the last transfer's row, and the
// brightness level last sent (-1 before the first).
struct ShownPages {
    std::map<int, std::vector<std::string>> pages;
    std::string hash;
    JournalRow last;
    int brightness = -1;
};

class Journal {
public:
    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Opens the database at path, making it and its tables when missing;
    // readOnly opens one that exists and changes nothing. "" or what is wrong.
    std::string open(const std::string& path, bool readOnly = false);

    // Holds the writes that follow in one transaction until commit(), so that
    // a burst of requests costs one commit; without it each write commits at
    // once. The destructor commits what is held. True when this began holding.
    bool hold();
    void commit();

    int64_t addRequest(const std::string& sign, const std::string& request, const std::string& payload,
                       const std::string& hash, const std::string& status, const std::string& reason = "");
    void setStatus(int64_t request, const std::string& status, const std::string& reason = "");
    // A transfer for request; pagesJson: {"1": ["row", ...], ...}, the rows of the pages sent.
    void addTransfer(int64_t request, const std::string& result, int errors, double seconds,
                     const std::string& reason, const std::string& pagesJson);

    // Per sign, what its transfers that were done have put on it, in order.
    std::map<std::string, ShownPages> shownPages() const;

    // The requests, oldest first, of sign (all when "") since time (all when "").
    std::vector<JournalRow> rows(const std::string& sign, const std::string& since) const;

    // The brightness level sent to sign last, as shownPages tells it.
    void setBrightness(const std::string& sign, int level);

    // The signs announced to Home Assistant, and a change to that list.
    std::vector<std::string> announcedSigns() const;
    void setAnnounced(const std::string& sign, bool announced);

private:
    QString connection_;
    QSqlDatabase database_;
    bool holding_ = false;
};
