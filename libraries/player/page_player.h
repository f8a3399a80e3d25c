#pragma once
// The sign playing its pages, deterministic on its clock: the frame (the dots
// at the display's resolution, red, green or yellow) at any time from the
// start. Pages follow each other in order from the first page asked for,
// the pages with neither text nor codes left out, round to the first after
// the last; or, following the schedule, as the entry holding the moment a
// page begins selects them (see player/schedule_choice.h); a moment no entry
// holds leaves the sign dark. Without an active entry the schedule is not
// followed.

#include "platform/host.h"
#include "player/page_program.h"
#include "player/sign_content.h"

#include <QDateTime>
#include <QImage>

#include <cstdint>
#include <map>
#include <vector>

struct PlayOrder {
    int firstPage = 1;
    bool followSchedule = false;
    LocalDateTime clock;  // the sign's clock at time 0
};

// A page on the sign, or the dark sign (page 0).
struct ShownPage {
    int page = 0;
    int64_t startMs = 0;
    int64_t durationMs = 0;
};

class PagePlayer {
public:
    PagePlayer(SignContent content, PlayOrder order);

    // New pages or a new setup: the page on the sign at the time last asked
    // for keeps its start and plays as it now reads; what follows it, follows
    // the new content. Earlier pages keep their times.
    void setContent(SignContent content);
    const SignContent& content() const { return content_; }

    ShownPage pageAt(int64_t ms);
    QImage frameAt(int64_t ms);
    // The program of a page (built once per content).
    const PageProgram& program(int page);
    // The sign's clock at ms: the start clock moved on, as a plain date and time.
    QDateTime clockAt(int64_t ms) const;

private:
    ShownPage following(int previousPage, int64_t startMs);
    // The first played page after previous within first to last, else the
    // first played one from first on; 0 when there is none.
    int nextPlayed(int previous, int first, int last) const;
    void findPlayedPages();

    SignContent content_;
    PlayOrder order_;
    bool schedule_ = false;               // following an active schedule
    std::vector<int> playedPages_;        // in order
    std::vector<ShownPage> timeline_;     // the pages shown, in order, up to the time last asked for
    std::map<int, PageProgram> programs_;
    int64_t lastAskedMs_ = 0;
};
