/*
 * Tests Journal, a store kept in a file that is reopened by path. addRequest returns consecutive
 * ids, and addTransfer and setStatus refer back to those ids. rows reads requests back, filtered
 * by sign and time. shownPages folds each sign's done transfers into the pages it shows, together
 * with the hash, the last request and the last brightness set. hold and commit group writes so
 * another reader sees them all at once, and destroying the journal commits what is held. A forked
 * writer killed with SIGKILL checks that every row it reported as written survives.
 */
#include "sign_gateway/journal.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace {

TEST(Journal, KeepsRequestsAndTransfers)
{
    QTemporaryDir folder;
    // The temporary folder and its file last until the end of the test, so the reopened journal at
    // the bottom still finds them.
    const std::string path = folder.filePath("journal.sqlite").toStdString();
    {
        // The inner scope destroys this journal before the same file is opened again below.
        Journal journal;
        // open returns an error message, empty on success, so the test stops here if the file
        // cannot be opened.
        ASSERT_EQ(journal.open(path), "");
        const int64_t first = journal.addRequest("front", "text", "Hello", "h1", "accepted");
        const int64_t second = journal.addRequest("back", "command", "clear-all", "h2", "accepted");
        // This request is failed at once with a reason and has no transfer, so rows reports 0
        // seconds for it.
        const int64_t third = journal.addRequest("front", "text", "{", "h3", "failed", "invalid JSON");
        EXPECT_EQ(second, first + 1);
        // The arguments are the request id, a status, an error count, seconds, a reason and the
        // JSON of the pages shown; rows[0] later reports errors 1 and seconds 0.25 from this
        // transfer.
        journal.addTransfer(first, "done", 1, 0.25, "text page 1", R"({"1": ["Hello"]})");
        journal.setStatus(first, "done", "text page 1");
        journal.addTransfer(second, "failed", 0, 3.5, "Display not answering", "{}");
        journal.setStatus(second, "failed", "Display not answering");

        // Empty sign and time mean no filter; the three rows come back in id order.
        const std::vector<JournalRow> rows = journal.rows("", "");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].id, first);
        EXPECT_EQ(rows[0].sign, "front");
        EXPECT_EQ(rows[0].request, "text");
        EXPECT_EQ(rows[0].payload, "Hello");
        EXPECT_EQ(rows[0].hash, "h1");
        EXPECT_EQ(rows[0].status, "done");
        EXPECT_EQ(rows[0].reason, "text page 1");
        EXPECT_EQ(rows[0].errors, 1);
        EXPECT_DOUBLE_EQ(rows[0].seconds, 0.25);
        EXPECT_EQ(rows[1].status, "failed");
        EXPECT_DOUBLE_EQ(rows[1].seconds, 3.5);
        EXPECT_EQ(rows[2].id, third);
        EXPECT_EQ(rows[2].reason, "invalid JSON");
        EXPECT_EQ(rows[2].seconds, 0);
        EXPECT_EQ(journal.rows("back", "").size(), 1u);
        // A time later than every row leaves nothing, while the first row's own time keeps all
        // three, so a row at exactly the bound is included.
        EXPECT_EQ(journal.rows("", "9999").size(), 0u);
        EXPECT_EQ(journal.rows("", rows[0].time).size(), 3u);
    }
    Journal again;
    // The second argument is the same one the hold test's reader uses; the two front rows written
    // before closing are still there.
    ASSERT_EQ(again.open(path, true), "");
    EXPECT_EQ(again.rows("front", "").size(), 2u);
}

TEST(Journal, TellsWhatEachSignShowsFromTheTransfersDone)
{
    QTemporaryDir folder;
    Journal journal;
    ASSERT_EQ(journal.open(folder.filePath("journal.sqlite").toStdString()), "");
    const int64_t first = journal.addRequest("front", "pages", "...", "a", "accepted");
    // Page 1 gets "One" and page 2 gets the two rows "Two" and "rows".
    journal.addTransfer(first, "done", 0, 1, "", R"({"1": ["One"], "2": ["Two", "rows"]})");
    const int64_t second = journal.addRequest("front", "text", "...", "b", "accepted");
    // A later done transfer replaces page 1 only, so page 2 keeps "Two", "rows" and the hash
    // becomes "b".
    journal.addTransfer(second, "done", 0, 1, "", R"({"1": ["New"]})");
    const int64_t failed = journal.addRequest("front", "text", "...", "c", "accepted");
    // A failed transfer with "{}" changes neither the pages nor the hash, yet it becomes the
    // sign's last request.
    journal.addTransfer(failed, "failed", 0, 2, "Display not answering", "{}");
    journal.setStatus(failed, "failed", "Display not answering");

    const std::map<std::string, ShownPages> shown = journal.shownPages();
    ASSERT_EQ(shown.count("front"), 1u);
    const ShownPages& front = shown.at("front");
    EXPECT_EQ(front.pages, (std::map<int, std::vector<std::string>>{{1, {"New"}}, {2, {"Two", "rows"}}}));
    EXPECT_EQ(front.hash, "b");
    EXPECT_EQ(front.last.id, failed);
    EXPECT_EQ(front.last.reason, "Display not answering");
}

TEST(Journal, KeepsTheSignsAnnounced)
{
    QTemporaryDir folder;
    Journal journal;
    ASSERT_EQ(journal.open(folder.filePath("journal.sqlite").toStdString()), "");
    journal.setAnnounced("front", true);
    journal.setAnnounced("back", true);
    // Announcing front a second time adds no duplicate.
    journal.setAnnounced("front", true);
    EXPECT_EQ(journal.announcedSigns(), (std::vector<std::string>{"back", "front"}));
    journal.setAnnounced("back", false);
    EXPECT_EQ(journal.announcedSigns(), std::vector<std::string>{"front"});
}

TEST(Journal, KeepsTheBrightnessLastSentToEachSign)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("journal.sqlite").toStdString();
    {
        Journal journal;
        ASSERT_EQ(journal.open(path), "");
        journal.setBrightness("front", 3);
        journal.setBrightness("back", 15);
        // The later 0 replaces 3 for front; 0 is a real level, not "unset".
        journal.setBrightness("front", 0);
    }
    Journal again;
    ASSERT_EQ(again.open(path), "");
    const std::map<std::string, ShownPages> shown = again.shownPages();
    struct Case {
        const char* sign;
        int level;
    } cases[] = {{"front", 0}, {"back", 15}};
    for (const Case& c : cases) {
        ASSERT_EQ(shown.count(c.sign), 1u) << c.sign;
        EXPECT_EQ(shown.at(c.sign).brightness, c.level) << c.sign;
    }
    // -1 marks a sign whose brightness was never recorded.
    EXPECT_EQ(ShownPages{}.brightness, -1);
}

// Writes held in one transaction are seen by another reader only once
// committed, all together; the journal closed commits what it holds.
TEST(Journal, HeldWritesAreCommittedTogether)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("journal.sqlite").toStdString();
    // Each call opens a fresh reader, so it sees only what has been committed. It returns 999 when
    // open fails so a failure cannot pass as 0.
    auto rowsSeen = [&] {
        Journal reader;
        return reader.open(path, true).empty() ? reader.rows("", "").size() : size_t(999);
    };
    {
        Journal journal;
        ASSERT_EQ(journal.open(path), "");
        EXPECT_TRUE(journal.hold());
        // hold returns false while a hold is already open.
        EXPECT_FALSE(journal.hold());  // already holding
        const int64_t first = journal.addRequest("front", "text", "one", "h1", "accepted");
        journal.addRequest("back", "text", "two", "h2", "accepted");
        journal.setStatus(first, "done");
        // The two requests and the status change are still held, so the other reader sees none of
        // them.
        EXPECT_EQ(rowsSeen(), 0u);
        journal.commit();
        EXPECT_EQ(rowsSeen(), 2u);
        journal.addRequest("front", "text", "three", "h3", "accepted");  // not held: committed at once
        EXPECT_EQ(rowsSeen(), 3u);
        EXPECT_TRUE(journal.hold());
        journal.addRequest("front", "text", "four", "h4", "accepted");
        EXPECT_EQ(rowsSeen(), 3u);
    }
    // Destroying the journal at the end of the scope committed the held fourth row.
    EXPECT_EQ(rowsSeen(), 4u);
}

// A process writing rows as fast as it can, killed with SIGKILL: the journal
// opens afterwards and holds every row whose commit the process had told of.
TEST(Journal, HoldsEveryCommittedRowAfterKill9)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("journal.sqlite").toStdString();
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    // The child writes forever; the parent reads ids from the pipe, then kills it.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The child keeps only the write end; the parent closes it at the line after the fork
        // branch.
        close(committed[0]);
        Journal journal;
        // _exit skips the parent's test teardown in the child. A failed open ends the child early,
        // so WIFSIGNALED fails below.
        if (!journal.open(path).empty()) _exit(1);
        for (;;) {
            const int64_t id = journal.addRequest("front", "text", std::string(2000, 'x'), "hash", "accepted");
            journal.addTransfer(id, "done", 0, 0.5, "", R"({"1": ["x"]})");
            // The id goes into the pipe only after both calls have returned, so each id told has
            // had its writes done.
            if (write(committed[1], &id, sizeof id) != sizeof id) _exit(2);
        }
    }
    close(committed[1]);
    std::set<int64_t> told;
    int64_t id = 0;
    while (told.size() < 200 && read(committed[0], &id, sizeof id) == sizeof id) told.insert(id);
    kill(writer, SIGKILL);
    int status = 0;
    // Once the child is reaped, no process holds the write end, so the read loop that follows
    // drains the last ids and stops at end of file.
    waitpid(writer, &status, 0);
    while (read(committed[0], &id, sizeof id) == sizeof id) told.insert(id);
    close(committed[0]);
    // Confirms the child died from the signal and not through one of its _exit paths.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(told.size(), 200u);

    Journal journal;
    ASSERT_EQ(journal.open(path), "");
    std::set<int64_t> kept;
    for (const JournalRow& row : journal.rows("", "")) kept.insert(row.id);
    // Every id the child announced before dying must be among the rows of the reopened file.
    for (int64_t one : told) EXPECT_EQ(kept.count(one), 1u) << "row " << one << " was committed and is gone";
}

}  // namespace
