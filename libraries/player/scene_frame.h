#pragma once
// The dots a scene shows at a time within it.

#include "player/page_program.h"
#include "player/sign_content.h"

#include <QDateTime>
#include <QImage>

#include <cstdint>

// The scene's dots offsetMs after it began (clamped to the scene), with the
// sign's clock at now for its dates and times.
QImage sceneFrame(const Scene& scene, int64_t offsetMs, const SignContent& content, const QDateTime& now);

// What a clock text shows at now: "hh:mm:ss" (hours 1 to 12 with a 12-hour
// clock), "dd/mm/yy" or "mm/dd/yy".
std::u32string clockText(ClockText::What what, const QDateTime& now, bool twelveHourClock);
