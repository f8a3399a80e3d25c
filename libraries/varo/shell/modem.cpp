#include "varo/shell/modem.h"

#include "platform/number_text.h"
#include "varo/core/name_tables.h"
#include "varo/core/setting_codes.h"
#include "varo/link/link_primitives.h"
#include "varo/shell/serial_port.h"

#include <functional>

namespace {

constexpr int32_t kNotationPauseMs = 500;
constexpr int32_t kCommandTimeoutMs = 2000;
constexpr int32_t kDialTimeoutMs = 60000;
constexpr int32_t kLineEndTimeoutMs = 200;
constexpr int kDialAttempts = 6;

// The result codes that end a dial attempt: the connection, or the modem's no.
constexpr const char* kDialResults[] = {"CONNECT", "BUSY", "NO CARRIER", "NO DIALTONE", "ERROR"};

void status(VaroCore& core, const std::string& text, int16_t row)
{
    printAt(core, text, 5, row);
}

// The characters a telephone number may hand to the modem. The notation's "!"
// and "~" and anything else that could end the dial command and start another
// are left out.
std::string dialableNumber(const std::string& typed)
{
    static const std::string allowed = "0123456789*#,@WwPpTt -()";
    std::string number;
    for (char c : typed)
        if (allowed.find(c) != std::string::npos) number += c;
    return number;
}

// Collects the modem's answer until find, given it in lower case, tells a
// position in it, or timeout passes: the position from 0, npos on time-out.
size_t collectModemAnswer(VaroCore& core, int32_t timeout, const std::function<size_t(const std::string&)>& find)
{
    const int port = core.settings.port;
    const int64_t deadline = core.host.monotonicMicroseconds() + static_cast<int64_t>(timeout) * 1000;
    std::string received;
    for (;;) {
        stopIfInterrupted(core);
        while (core.sio.SioRxQue(port) > 0) received += static_cast<char>(core.sio.SioGetc(port));
        size_t found = find(lowerAscii(received));
        if (found != std::string::npos) return found;
        if (core.host.monotonicMicroseconds() >= deadline) return std::string::npos;
        waitOnLine(core, deadline, true);
    }
}

// The first result code in the modem's answer to a dial, "" when none came
// within timeout.
std::string awaitDialResult(VaroCore& core, int32_t timeout)
{
    std::string result;
    collectModemAnswer(core, timeout, [&result](const std::string& received) {
        size_t first = std::string::npos;
        for (const char* code : kDialResults) {
            size_t found = received.find(lowerAscii(code));
            if (found < first) {
                first = found;
                result = code;
            }
        }
        return first;
    });
    return result;
}

// Waits until redialAt, counting the seconds left down at row 2 and to
// redialCountdown, once a second.
void awaitRedial(VaroCore& core, int64_t redialAt)
{
    for (int64_t left = redialAt - core.host.monotonicMicroseconds(); left > 0;
         left = redialAt - core.host.monotonicMicroseconds()) {
        const int seconds = static_cast<int>((left + 999'999) / 1'000'000);
        status(core, "Redial in " + std::to_string(seconds) + " s ", 2);
        if (core.session.redialCountdown) core.session.redialCountdown(seconds);
        waitMicroseconds(core, left - (seconds - 1) * 1'000'000LL);
    }
}

// Row 3 after dialling: the connection, or the last attempt's answer (a busy
// line, as well as no answer at all, is "Line busy").
std::string dialOutcomeText(const std::string& result)
{
    if (result == "CONNECT") return "Connection OK ";
    if (result.empty() || result == "BUSY") return "Line busy     ";
    return result;
}

}  // namespace

void delayMs(VaroCore& core, int32_t ms)
{
    waitMicroseconds(core, static_cast<int64_t>(ms) * 1000);
}

void sendModemString(VaroCore& core, int32_t charDelay, const std::string& text)
{
    for (char c : text) {
        if (c == '!') {
            core.sio.SioPutc(core.settings.port, '\r');
        } else if (c == '~') {
            delayMs(core, kNotationPauseMs);
        } else {
            core.sio.SioPutc(core.settings.port, static_cast<uint8_t>(c));
            delayMs(core, charDelay);
        }
    }
}

int16_t readModemAnswer(VaroCore& core, int32_t timeout, const std::string& expected)
{
    const std::string wanted = lowerAscii(expected);
    size_t found = collectModemAnswer(core, timeout, [&wanted](const std::string& received) {
        return wanted.empty() ? std::string::npos : received.find(wanted);
    });
    if (found != std::string::npos) return static_cast<int16_t>(found + 1);
    return wanted.empty() ? -1 : 0;
}

namespace {

// The modem's answer to the command just sent, shown on the panel's row 1.
bool commandAnswered(VaroCore& core, const std::string& expected, int32_t timeout)
{
    int16_t position = readModemAnswer(core, timeout, expected);
    if (position < 1)
        status(core, "No response   ", 1);
    else if (expected == "OK")
        status(core, "Modem is detected ", 1);
    return position > 0;
}

}  // namespace

bool modemCommand(VaroCore& core, const std::string& command, const std::string& expected, int32_t timeout)
{
    sendModemString(core, kModemCharacterDelayMs, "!" + command + "!");
    return commandAnswered(core, expected, timeout);
}

int16_t modemInit(VaroCore& core)
{
    const Settings& s = core.settings;
    core.panel.clear();
    core.sio.SioBaud(s.port, s.initialBaudRate);
    setModemLineMode(core);
    core.session.modemInCommandMode = true;  // until a dial connects: a hang-up cancelled in between needs no escape
    if (core.sio.SioDSR(s.port) <= 0 || !modemCommand(core, "~ATZ", "OK", kCommandTimeoutMs) ||
        !modemCommand(core, "~AT S7=45 S0=0 V1 X3", "OK", kCommandTimeoutMs)) {
        status(core, "Modem not ready", 2);
        return 0;
    }
    status(core, "Modem Enabled", 2);
    return 1;
}

int16_t dial(VaroCore& core, const std::string& number)
{
    const Settings& s = core.settings;
    core.panel.clear();
    std::string command = (s.diallingSystem == kPulseDialling ? "~ATDP" : "~ATDT") + dialableNumber(number);
    core.sio.SioRxClear(s.port);
    waitForEmptyTransmitQueue(core);  // the end of the set-up command goes out first
    core.sio.SioTxClear(s.port);
    std::string result;
    int64_t dialledAt = 0;
    for (int attempt = 1; result != "CONNECT" && attempt <= kDialAttempts; ++attempt) {
        // Many networks want a pause before a redial: a minute from the last dial.
        if (attempt > 1) awaitRedial(core, dialledAt + kDialTimeoutMs * 1000LL);
        status(core, "Tentative...." + numberWithSign(attempt), 2);
        if (!modemCommand(core, "~AT", "OK", kCommandTimeoutMs)) return 0;
        delayMs(core, 1);
        core.session.modemInCommandMode = false;
        sendModemString(core, kModemCharacterDelayMs, "!" + command + "!");
        dialledAt = core.host.monotonicMicroseconds();
        result = awaitDialResult(core, kDialTimeoutMs);
        if (result.empty()) status(core, "No response   ", 1);
        core.session.modemInCommandMode = !result.empty() && result != "CONNECT";
    }
    // The rest of the answer ("CONNECT 9600" and its line end) is still coming
    // over the line: it is taken here, not by the first session as the display's answer.
    if (result == "CONNECT") readModemAnswer(core, kLineEndTimeoutMs, "\n");
    status(core, dialOutcomeText(result), 3);
    return result == "CONNECT" ? 1 : 0;
}

bool hangUp(VaroCore& core)
{
    core.panel.clear();
    bool hungUp = false;
    try {
        if (core.sio.SioDSR(core.settings.port) > 0) {
            // A modem that refused a dial waits for commands already: "+++"
            // would only reach it as the start of a command line.
            if (core.session.modemInCommandMode) {
                hungUp = modemCommand(core, "~ATH0", "OK", kCommandTimeoutMs);
            } else {
                // The escape's own OK is taken before ATH0 goes, so that the OK
                // that ends the hang-up is ATH0's: sent once the modem has the
                // command's CR, never before, when the line could still drop it.
                sendModemString(core, kModemCharacterDelayMs, "!+~+~+~");
                readModemAnswer(core, kCommandTimeoutMs, "OK");
                sendModemString(core, kModemCharacterDelayMs, "~ATH0!");
                hungUp = commandAnswered(core, "OK", kCommandTimeoutMs);
            }
            status(core, hungUp ? "Modem Disabled" : "Modem not ready", 2);
        } else {
            status(core, "Modem not ready ", 2);
        }
    } catch (const SessionCancelled&) {
        // Dropping DTR still hangs up most modems.
        core.session.modemInCommandMode = false;
        setDirectLineMode(core);
        throw;
    }
    core.session.modemInCommandMode = false;
    setDirectLineMode(core);
    return hungUp;
}

SessionOutcome dialButton(VaroCore& core, const std::string& number)
{
    return runSession(core, [&] {
        bool connected = modemInit(core) == 1 && dial(core, number) == 1;
        return connected ? SessionOutcome::Completed : SessionOutcome::EndedEarly;
    });
}

SessionOutcome disableModemButton(VaroCore& core)
{
    return runSession(core, [&] {
        return hangUp(core) ? SessionOutcome::Completed : SessionOutcome::EndedEarly;
    });
}

std::string timeCaption(const LocalDateTime& now)
{
    return twoDigits(now.hour) + "." + twoDigits(now.minute) + "." + twoDigits(now.second);
}

std::string dateCaption(const LocalDateTime& now)
{
    std::string year = std::to_string(now.year);
    year = std::string(year.size() < 4 ? 4 - year.size() : 0, '0') + year;
    return twoDigits(now.month) + "-" + twoDigits(now.day) + "-" + year + " " +
           nameOrNumber(names::DayNames, now.dayOfWeek, now.dayOfWeek);
}

bool scheduledDialDue(const std::string& scheduled, const std::string& caption)
{
    return scheduled.size() == 5 && scheduled >= "00.00" && scheduled < "23.59" && caption.substr(0, 5) == scheduled;
}

void clockTick(VaroCore& core, MainWindowFields& fields)
{
    LocalDateTime now = core.host.localNow();
    fields.timeOfDayCaption = timeCaption(now);
    fields.dateCaption = dateCaption(now);
    if (scheduledDialDue(fields.dialTime, fields.timeOfDayCaption))
        runSession(core, [&] {
            return dial(core, fields.telephoneNumber) == 1 ? SessionOutcome::Completed : SessionOutcome::EndedEarly;
        });
}
