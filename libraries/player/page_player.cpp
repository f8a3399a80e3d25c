/*
 * Plays a sign's pages over time. It keeps a timeline of ShownPage entries, each starting where
 * the previous one ends, and extends it only as far as the time asked for. following picks the
 * next page, either in order or from the schedule at the sign's clock. frameAt walks the scenes of
 * that page's cached program to draw the dots.
 */
#include "player/page_player.h"

#include "player/dot_drawing.h"
#include "player/preview_timing.h"
#include "player/scene_frame.h"
#include "player/schedule_choice.h"

#include <algorithm>

namespace {

// Pages of the timeline kept: a sign playing for days keeps the latest; a
// time before the first kept is played again from time 0.
constexpr size_t kKeptPages = 100000;

LocalDateTime localDateTime(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return LocalDateTime{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                         date.dayOfWeek()};
}

}  // namespace

PagePlayer::PagePlayer(SignContent content, PlayOrder order) : content_(std::move(content)), order_(order)
{
    findPlayedPages();
}

void PagePlayer::findPlayedPages()
{
    // Filled in ascending page order, which the binary searches in nextPlayed rely on.
    playedPages_.clear();
    const int pages = textPageCount(content_);
    for (int page = 1; page <= pages; ++page)
        if (pageIsPlayed(content_, page)) playedPages_.push_back(page);
    schedule_ = order_.followSchedule && hasActiveEntries(content_.scheduleRows, content_.setup.shape.rows);
}

void PagePlayer::setContent(SignContent content)
{
    content_ = std::move(content);
    // Programs are built from the content, so the cache goes with it.
    programs_.clear();
    findPlayedPages();
    if (timeline_.empty()) return;
    // Finds the last entry starting at or before the time last asked for and drops every later
    // entry.
    auto shown = std::upper_bound(timeline_.begin(), timeline_.end(), lastAskedMs_,
                                  [](int64_t ms, const ShownPage& page) { return ms < page.startMs; });
    if (shown != timeline_.begin()) --shown;
    timeline_.erase(shown + 1, timeline_.end());
    ShownPage& current = timeline_.back();
    const bool stillPlayed = current.page > 0 && pageIsPlayed(content_, current.page);
    // A page still played takes its new program's length. A page no longer played, or the dark
    // sign, ends at the time last asked for, so the next page is chosen afresh from there.
    current.durationMs = stillPlayed ? program(current.page).durationMs
                                     : std::max<int64_t>(lastAskedMs_ - current.startMs, 0);
}

QDateTime PagePlayer::clockAt(int64_t ms) const
{
    const LocalDateTime& c = order_.clock;
    // Built as UTC so that adding milliseconds never skips or repeats an hour at a daylight-saving
    // change.
    return QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second), Qt::UTC).addMSecs(ms);
}

int PagePlayer::nextPlayed(int previous, int first, int last) const
{
    // Example with played pages 2, 5 and 9, previous 5, first 1 and last 8: the page after 5 is 9,
    // which is beyond 8. The search therefore wraps to the first played page from 1, which is page
    // 2.
    auto from = std::upper_bound(playedPages_.begin(), playedPages_.end(), std::max(previous, first - 1));
    if (from != playedPages_.end() && *from <= last) return *from;
    from = std::lower_bound(playedPages_.begin(), playedPages_.end(), first);
    return from != playedPages_.end() && *from <= last ? *from : 0;
}

ShownPage PagePlayer::following(int previousPage, int64_t startMs)
{
    int page = 0;
    if (!schedule_) {
        page = nextPlayed(previousPage, 1, textPageCount(content_));
    } else if (const auto chosen =
                   scheduledPages(content_.scheduleRows, content_.setup.shape.rows, localDateTime(clockAt(startMs)))) {
        page = nextPlayed(previousPage, chosen->firstPage, chosen->lastPage > 0 ? chosen->lastPage : textPageCount(content_));
    }
    // The dark sign lasts one idle check, after which the choice is made again.
    if (page == 0) return ShownPage{0, startMs, kPreviewTimings.idleCheck.ms};
    return ShownPage{page, startMs, program(page).durationMs};
}

ShownPage PagePlayer::pageAt(int64_t ms)
{
    ms = std::max<int64_t>(ms, 0);
    lastAskedMs_ = ms;
    if (!timeline_.empty() && ms < timeline_.front().startMs) timeline_.clear();
    if (timeline_.empty()) timeline_.push_back(following(order_.firstPage - 1, 0));
    // Each pass appends the page that starts where the last one ends. When the timeline passes the
    // limit, its older half is dropped.
    while (timeline_.back().startMs + timeline_.back().durationMs <= ms) {
        const ShownPage& last = timeline_.back();
        timeline_.push_back(following(last.page, last.startMs + last.durationMs));
        if (timeline_.size() > kKeptPages)
            timeline_.erase(timeline_.begin(), timeline_.begin() + static_cast<long>(kKeptPages / 2));
    }
    // Takes the last entry starting at or before ms. The front entry never starts after ms here,
    // so shown - 1 is valid.
    auto shown = std::upper_bound(timeline_.begin(), timeline_.end(), ms,
                                  [](int64_t at, const ShownPage& page) { return at < page.startMs; });
    return *(shown - 1);
}

const PageProgram& PagePlayer::program(int page)
{
    auto found = programs_.find(page);
    if (found == programs_.end()) found = programs_.emplace(page, pageProgram(content_, page)).first;
    return found->second;
}

QImage PagePlayer::frameAt(int64_t ms)
{
    const ShownPage shown = pageAt(ms);
    if (shown.page == 0) return unlitDots(content_.setup.shape.chars, content_.setup.shape.rows);
    const PageProgram& played = program(shown.page);
    int64_t offset = ms - shown.startMs;
    // Scene durations are subtracted until the offset falls within one scene, and the last scene
    // takes any offset left over.
    for (size_t i = 0; i < played.scenes.size(); ++i) {
        const Scene& scene = played.scenes[i];
        if (offset < scene.durationMs || i + 1 == played.scenes.size())
            return sceneFrame(scene, offset, content_, clockAt(ms));
        offset -= scene.durationMs;
    }
    return unlitDots(content_.setup.shape.chars, content_.setup.shape.rows);
}
