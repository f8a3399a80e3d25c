#pragma once
// The Hayes modem on a MODEM line: AT commands written in a small notation
// ("!" a carriage return, "~" a half-second pause), initialisation, dialling
// with up to six attempts, hanging up, and the one-second clock tick with its
// scheduled dial. Once connected, sessions run over the modem as over a cable.

#include "platform/host.h"
#include "varo/core/varo_core.h"
#include "varo/core/window_fields.h"
#include "varo/link/session_io.h"

#include <cstdint>
#include <string>

constexpr int32_t kModemCharacterDelayMs = 200;

// Waits ms milliseconds on the monotonic clock, processing window events. In a
// session, this and every other wait of the modem end soon after a cancel.
void delayMs(VaroCore& core, int32_t ms);

// Sends text in the modem notation, pausing charDelay after each character.
void sendModemString(VaroCore& core, int32_t charDelay, const std::string& text);

// Collects the modem's answer until expected appears in it (letter case
// ignored) or timeout passes: the position of expected from 1, 0 on time-out,
// -1 when expected is empty.
int16_t readModemAnswer(VaroCore& core, int32_t timeout, const std::string& expected);

// Sends "!" command "!" and awaits expected; reports "No response   " or
// "Modem is detected " at column 5, row 1.
bool modemCommand(VaroCore& core, const std::string& command, const std::string& expected, int32_t timeout);

// 1 when the modem answers its set-up commands, 0 otherwise.
int16_t modemInit(VaroCore& core);

// Dials number (the telephone number field): 1 when connected, 0 otherwise.
int16_t dial(VaroCore& core, const std::string& number);

// Leaves the connection, hangs up and puts the line into its direct mode (also
// when cancelled), letting the end of the command go out first; true when the
// modem confirmed the hang-up.
bool hangUp(VaroCore& core);

// The "DIAL" button: modemInit, then dial. Ignored while a session or another
// modem operation runs.
SessionOutcome dialButton(VaroCore& core, const std::string& number);

// The "Disable Modem" button. Ignored while a session or another modem operation runs.
SessionOutcome disableModemButton(VaroCore& core);

// "08.30.15": the time caption; the scheduled dial time is typed as "08.30".
std::string timeCaption(const LocalDateTime& now);
// "03-05-2024 Tuesday": the date caption.
std::string dateCaption(const LocalDateTime& now);
// true when the typed time is due at the time caption's minute.
bool scheduledDialDue(const std::string& scheduled, const std::string& caption);

// The one-second tick: the time of day and date captions from the clock, and
// the scheduled dial at dialTime when it is due.
void clockTick(VaroCore& core, MainWindowFields& fields);
