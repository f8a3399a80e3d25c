#include "platform/serial/memory_line.h"
#include "platform/virtual_host.h"
#include "simulated_display/hayes_modem.h"
#include "tests/test_support.h"
#include "varo/app/dispatch.h"
#include "varo/shell/modem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// varo on a MODEM line: the in-memory line leads to a Hayes modem in front of
// the simulated display; every byte is noted with its virtual time.
struct ModemRig {
    ModemRig()
    {
        line->onByteFromProgram = [this](uint8_t byte) {
            timeline.push_back({host.monotonicMicroseconds(), byte});
            modem->receive(byte);
        };
        modem->send = [this](uint8_t byte) { line->peerSend(byte); };
        Settings& s = core.settings;
        s.communicationSystem = 2;
        s.diallingSystem = 2;
        s.initialBaudRate = 5;
        s.currentBaudRate = 7;
        s.receiveTimeoutMs = 1000;
        s.displayType = 1;
        s.charactersPerRow = 16;
        s.textRows = 2;
        s.pixelRows = 16;
        s.graphicBlocks = 4;
        s.updateTime = 2;
        s.language = 2;
        s.textPath = dir.file("testo.txf");
        sio.setDevice(0, "modem");
        sio.SioReset(0, 4096, 1024);
        host.startTime = LocalDateTime{2024, 3, 5, 8, 29, 58, 2};
    }

    std::string sentText() const
    {
        std::string text;
        for (const auto& [time, byte] : timeline) text += static_cast<char>(byte);
        return text;
    }
    int dialCommands() const
    {
        return static_cast<int>(std::count_if(modem->commands().begin(), modem->commands().end(),
                                              [](const std::string& c) { return c.rfind("ATD", 0) == 0; }));
    }

    TempDir dir;
    std::vector<std::pair<int64_t, uint8_t>> timeline;
    std::shared_ptr<MemoryLine> line = std::make_shared<MemoryLine>();
    VirtualHost host;
    std::shared_ptr<SimulatedDisplay> display =
        std::make_shared<SimulatedDisplay>([] { return SimulatedGeometry{48, 256, 4}; }, 7);
    std::shared_ptr<HayesModem> modem =
        std::make_shared<HayesModem>(display, [this] { return host.monotonicMicroseconds(); });
    SerialLibrary sio{[this](const std::string&) {
        OpenResult result;
        result.backend = makeMemoryBackend(line);
        return result;
    }};
    VaroCore core{sio, host};
};

TEST(Modem, DialCommandCharactersAndPauses)
{
    ModemRig rig;
    sendModemString(rig.core, kModemCharacterDelayMs, "!~ATDT0123!");
    ASSERT_EQ(rig.sentText(), "\rATDT0123\r");
    std::vector<int64_t> times;
    for (const auto& [time, byte] : rig.timeline) times.push_back(time / 1000);
    EXPECT_EQ(times, (std::vector<int64_t>{0, 500, 700, 900, 1100, 1300, 1500, 1700, 1900, 2100}));
}

TEST(Modem, InitialiseDialRunASessionAndHangUp)
{
    ModemRig rig;
    EXPECT_EQ(dialButton(rig.core, "0123"), SessionOutcome::Completed);
    EXPECT_EQ(rig.modem->commands(), (std::vector<std::string>{"ATZ", "AT S7=45 S0=0 V1 X3", "AT", "ATDT0123"}));
    EXPECT_TRUE(rig.line->dtr && rig.line->rts && rig.line->hardwareFlow);
    EXPECT_EQ(rig.line->baud, 9600);
    EXPECT_EQ(rig.core.panel.trimmedRow(1), "     Modem is detected");
    EXPECT_EQ(rig.core.panel.trimmedRow(2), "     Tentative.... 1");
    EXPECT_EQ(rig.core.panel.trimmedRow(3), "     Connection OK");

    // Over the connection: the modem mark instead of a speed switch, one mode check.
    MainWindowFields fields;
    fields.remoteNumber = "7";
    fields.firstTextPage = "1";
    fields.lastTextPage = "1";
    rig.timeline.clear();
    EXPECT_EQ(transferPages(rig.core, fields, Direction::Transmit), SessionOutcome::Completed);
    std::string sent = rig.sentText();
    EXPECT_EQ(sent.substr(128, 5), std::string("107\xff\x00", 5));
    EXPECT_EQ(rig.line->baud, 9600);
    EXPECT_EQ(rig.display->session().speedByte, -1);
    EXPECT_TRUE(rig.display->session().modemLine);
    EXPECT_EQ(rig.core.panel.textAt(28, 0, 24), "DISPLAY  7   0 Error(s) ");

    EXPECT_EQ(disableModemButton(rig.core), SessionOutcome::Completed);
    EXPECT_FALSE(rig.modem->online());
    EXPECT_EQ(rig.core.panel.trimmedRow(2), "     Modem Disabled");
    EXPECT_FALSE(rig.line->dtr || rig.line->rts || rig.line->hardwareFlow);
}

// Each byte written stays a millisecond in the transmit queue, as at 9600 baud.
// The modem's answer to "+++" already waits when the end of ATH0 is queued,
// and the set-up's answer when the end of its command is: the flushes of
// dialling and hanging up let the queue empty first, so nothing is cut.
TEST(Modem, FlushesLetTheEndOfACommandGoOutFirst)
{
    ModemRig rig;
    auto forward = rig.line->onByteFromProgram;
    rig.line->onByteFromProgram = [&rig, forward](uint8_t byte) {
        forward(byte);
        ++rig.line->queuedForSending;
        rig.host.schedule(rig.host.monotonicMicroseconds() + 1'000, [&rig] { --rig.line->queuedForSending; });
    };
    EXPECT_EQ(dialButton(rig.core, "0123"), SessionOutcome::Completed);
    EXPECT_EQ(disableModemButton(rig.core), SessionOutcome::Completed);
    EXPECT_EQ(rig.line->discardedFromSending, 0);
    EXPECT_EQ(rig.modem->commands().back(), "ATH0");
    EXPECT_EQ(rig.sentText().substr(rig.sentText().size() - 5), "ATH0\r");
}

// A cancel while the modem is being hung up still lets ATH0 and its CR leave
// the line before the flush: the cancel path drains as the normal path does.
TEST(Modem, ACancelledHangUpLetsATH0AndItsCrGoOutFirst)
{
    ModemRig rig;
    EXPECT_EQ(dialButton(rig.core, "0123"), SessionOutcome::Completed);
    rig.modem->faults.silent = true;  // no OK to the hang-up: the cancel comes while it is awaited
    auto forward = rig.line->onByteFromProgram;
    rig.line->onByteFromProgram = [&rig, forward](uint8_t byte) {
        forward(byte);
        ++rig.line->queuedForSending;
        rig.host.schedule(rig.host.monotonicMicroseconds() + 1'000, [&rig] { --rig.line->queuedForSending; });
        const std::string sent = rig.sentText();
        if (sent.size() >= 5 && sent.substr(sent.size() - 5) == "ATH0\r") rig.core.session.cancelRequested = true;
    };
    EXPECT_EQ(disableModemButton(rig.core), SessionOutcome::Cancelled);
    EXPECT_EQ(rig.line->discardedFromSending, 0);
    EXPECT_EQ(rig.sentText().substr(rig.sentText().size() - 5), "ATH0\r");
    EXPECT_FALSE(rig.line->dtr);
}

// At a line speed the rest of "CONNECT 9600" arrives after the word: dialling
// takes it, so that the first session does not read it as the display's answer.
TEST(Modem, TheRestOfTheConnectLineIsNotTheDisplaysAnswer)
{
    ModemRig rig;
    int64_t lineFree = 0;
    rig.modem->send = [&rig, &lineFree](uint8_t byte) {
        lineFree = std::max(lineFree, rig.host.monotonicMicroseconds()) + 1'000;  // a byte a millisecond
        rig.host.schedule(lineFree, [&rig, byte] { rig.line->peerSend(byte); });
    };
    EXPECT_EQ(dialButton(rig.core, "0123"), SessionOutcome::Completed);
    MainWindowFields fields;
    fields.remoteNumber = "7";
    fields.firstTextPage = "1";
    fields.lastTextPage = "1";
    EXPECT_EQ(transferPages(rig.core, fields, Direction::Transmit), SessionOutcome::Completed);
    EXPECT_EQ(rig.core.panel.textAt(28, 0, 24), "DISPLAY  7   0 Error(s) ");
}

// A cancel (Escape, or a signal to varoctl) ends every wait of the modem within
// a second: the answers to the set-up, a dial that is never answered, the
// pauses of the command notation.
TEST(Modem, ACancelEndsEveryWaitWithinASecond)
{
    struct Case {
        const char* name;
        HayesFaults faults;
        int64_t cancelAt;
    } cases[] = {
        {"set-up unanswered", [] { HayesFaults f; f.silent = true; return f; }(), 1'800'000},
        {"dial unanswered", [] { HayesFaults f; f.silentDial = true; return f; }(), 30'000'000},
        {"notation pause", {}, 300'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModemRig rig;
        rig.modem->faults = c.faults;
        rig.host.schedule(c.cancelAt, [&rig] { rig.core.session.cancelRequested = true; });
        EXPECT_EQ(dialButton(rig.core, "0123"), SessionOutcome::Cancelled);
        EXPECT_LE(rig.host.monotonicMicroseconds(), c.cancelAt + 1'000'000);
        EXPECT_FALSE(rig.core.session.cancelRequested);
        EXPECT_EQ(rig.core.panel.trimmedRow(8), "  Cancelled");
    }
    // Cancelled while hanging up: the line still drops DTR, which hangs up most modems.
    ModemRig rig;
    EXPECT_EQ(dialButton(rig.core, "0123"), SessionOutcome::Completed);
    rig.host.schedule(rig.host.monotonicMicroseconds() + 600'000, [&rig] { rig.core.session.cancelRequested = true; });
    EXPECT_EQ(disableModemButton(rig.core), SessionOutcome::Cancelled);
    EXPECT_FALSE(rig.line->dtr || rig.line->rts || rig.line->hardwareFlow);
}

TEST(Modem, LowerCaseAnswerIsAccepted)
{
    ModemRig rig;
    rig.line->onByteFromProgram = [&](uint8_t byte) {
        if (byte == '\r') rig.line->peerSend(std::vector<uint8_t>{'o', 'k', '\r', '\n'});
    };
    EXPECT_TRUE(modemCommand(rig.core, "~AT", "OK", 2000));
    EXPECT_EQ(readModemAnswer(rig.core, 100, ""), -1);
}

TEST(Modem, DialAttempts)
{
    struct Case {
        const char* name;
        HayesFaults faults;
        int16_t result;
        int attempts;
        const char* row2;
        const char* row3;
    } cases[] = {
        {"sixth attempt", [] { HayesFaults f; f.busyAttempts = 5; return f; }(), 1, 6, "     Tentative.... 6",
         "     Connection OK"},
        {"always busy", [] { HayesFaults f; f.busyAttempts = 6; return f; }(), 0, 6, "     Tentative.... 6",
         "     Line busy"},
        {"no carrier", [] { HayesFaults f; f.refusal = "NO CARRIER"; return f; }(), 0, 6, "     Tentative.... 6",
         "     NO CARRIER"},
        {"modem silent", [] { HayesFaults f; f.silent = true; return f; }(), 0, 0, "     Tentative.... 1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModemRig rig;
        rig.modem->faults = c.faults;
        EXPECT_EQ(dial(rig.core, "0123"), c.result);
        EXPECT_EQ(rig.dialCommands(), c.attempts);
        EXPECT_EQ(rig.core.panel.trimmedRow(2), c.row2);
        EXPECT_EQ(rig.core.panel.trimmedRow(3), c.row3);
    }
}

// The modem's no (or its silence) for every attempt: the moments each dial
// command's carriage return went out, and the moment dial returned.
struct DialTimes {
    std::vector<int64_t> dialled;
    int64_t ended = 0;
};

DialTimes dialAndTime(ModemRig& rig)
{
    dial(rig.core, "0123");
    DialTimes times;
    times.ended = rig.host.monotonicMicroseconds();
    const std::string sent = rig.sentText();
    for (size_t at = sent.find("ATDT0123\r"); at != std::string::npos; at = sent.find("ATDT0123\r", at + 1))
        times.dialled.push_back(rig.timeline[at + 8].first);
    return times;
}

// BUSY, NO CARRIER, NO DIALTONE and ERROR end an attempt at once; the redial
// still waits a minute from the last dial, as after an attempt that is never
// answered; the panel names the last answer.
TEST(Modem, TheModemsNoEndsAnAttemptAtOnce)
{
    HayesFaults unanswered;
    unanswered.silentDial = true;
    ModemRig silent;
    silent.modem->faults = unanswered;
    const DialTimes silentTimes = dialAndTime(silent);
    ASSERT_EQ(silentTimes.dialled.size(), 6u);
    const int64_t redialGap = silentTimes.dialled[1] - silentTimes.dialled[0];
    EXPECT_EQ(redialGap, 63'001'000);  // the minute, then "AT" and the dial command typed out
    EXPECT_EQ(silentTimes.ended - silentTimes.dialled.back(), 60'000'000);
    EXPECT_EQ(silent.core.panel.trimmedRow(3), "     Line busy");

    struct Case {
        const char* answer;
        HayesFaults faults;
        const char* row3;
    } cases[] = {
        {"BUSY", [] { HayesFaults f; f.busyAttempts = 6; return f; }(), "     Line busy"},
        {"NO CARRIER", [] { HayesFaults f; f.refusal = "NO CARRIER"; return f; }(), "     NO CARRIER"},
        {"NO DIALTONE", [] { HayesFaults f; f.refusal = "NO DIALTONE"; return f; }(), "     NO DIALTONE"},
        {"ERROR", [] { HayesFaults f; f.refusal = "ERROR"; return f; }(), "     ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ModemRig rig;
        rig.modem->faults = c.faults;
        const DialTimes times = dialAndTime(rig);
        ASSERT_EQ(times.dialled.size(), 6u);
        for (size_t attempt = 1; attempt < times.dialled.size(); ++attempt)
            EXPECT_EQ(times.dialled[attempt] - times.dialled[attempt - 1], redialGap) << attempt;
        EXPECT_EQ(times.ended, times.dialled.back());
        EXPECT_EQ(rig.core.panel.trimmedRow(1), "     Modem is detected");
        EXPECT_EQ(rig.core.panel.trimmedRow(3), c.row3);
    }
}

// A modem that refused the dial waits in command mode: the hang-up types ATH0
// without the escape. After a connection, or a dial never answered, the escape
// goes first.
TEST(Modem, HangingUpAfterADial)
{
    struct Case {
        const char* name;
        HayesFaults faults;
        const char* sent;
        bool hungUp;
    } cases[] = {
        {"connected", {}, "\r+++ATH0\r", true},
        {"BUSY", [] { HayesFaults f; f.busyAttempts = 6; return f; }(), "\rATH0\r", true},
        {"NO CARRIER", [] { HayesFaults f; f.refusal = "NO CARRIER"; return f; }(), "\rATH0\r", true},
        {"NO DIALTONE", [] { HayesFaults f; f.refusal = "NO DIALTONE"; return f; }(), "\rATH0\r", true},
        {"ERROR", [] { HayesFaults f; f.refusal = "ERROR"; return f; }(), "\rATH0\r", true},
        {"never answered", [] { HayesFaults f; f.silentDial = true; return f; }(), "\r+++ATH0\r", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModemRig rig;
        rig.modem->faults = c.faults;
        dial(rig.core, "0123");
        rig.timeline.clear();
        EXPECT_EQ(hangUp(rig.core), c.hungUp);
        EXPECT_EQ(rig.sentText(), c.sent);
        EXPECT_EQ(rig.core.panel.trimmedRow(2), c.hungUp ? "     Modem Disabled" : "     Modem not ready");
        EXPECT_FALSE(rig.core.session.modemInCommandMode);
    }
}

TEST(Modem, PulseDiallingAndNumbersThatCannotCarryCommands)
{
    ModemRig rig;
    rig.core.settings.diallingSystem = 1;
    dial(rig.core, "0123!ATZ~9");
    EXPECT_EQ(rig.modem->commands().back(), "ATDP0123T9");
    EXPECT_EQ(rig.modem->dialledNumber(), "0123T9");
    ModemRig spaced;
    dial(spaced.core, "(040) 123-45,67");
    EXPECT_EQ(spaced.modem->dialledNumber(), "(040) 123-45,67");
}

TEST(Modem, NoDsr)
{
    ModemRig rig;
    rig.line->dsr = false;
    EXPECT_EQ(modemInit(rig.core), 0);
    EXPECT_EQ(rig.core.panel.trimmedRow(2), "     Modem not ready");
    EXPECT_TRUE(rig.timeline.empty());
    rig.line->dtr = true;
    EXPECT_FALSE(hangUp(rig.core));
    EXPECT_EQ(rig.core.panel.row(2).substr(5, 16), "Modem not ready ");
    EXPECT_FALSE(rig.line->dtr);
    EXPECT_TRUE(rig.timeline.empty());
}

TEST(Modem, NoAnswerToTheSetUp)
{
    ModemRig rig;
    rig.modem->faults.silent = true;
    EXPECT_EQ(dialButton(rig.core, "0123"), SessionOutcome::EndedEarly);
    EXPECT_EQ(rig.core.panel.trimmedRow(1), "     No response");
    EXPECT_EQ(rig.core.panel.trimmedRow(2), "     Modem not ready");
}

TEST(ClockTick, CaptionsAndTheScheduledDial)
{
    EXPECT_EQ(timeCaption({2024, 3, 5, 8, 30, 5, 2}), "08.30.05");
    EXPECT_EQ(dateCaption({2024, 3, 5, 8, 30, 5, 2}), "03-05-2024 Tuesday");
    struct Case {
        const char* scheduled;
        const char* caption;
        bool due;
    } cases[] = {
        {"08.30", "08.30.00", true}, {"08.30", "08.30.59", true}, {"08.30", "08.31.00", false},
        {"08:30", "08.30.00", false}, {"23.59", "23.59.00", false}, {"00.00", "00.00.00", true},
        {"8.30", "8.30.00", false},   {"08.300", "08.30.00", false}, {"", "08.30.00", false},
    };
    for (const Case& c : cases) EXPECT_EQ(scheduledDialDue(c.scheduled, c.caption), c.due) << c.scheduled;

    ModemRig rig;
    MainWindowFields fields;
    fields.dialTime = "08.30";
    fields.telephoneNumber = "0123";
    clockTick(rig.core, fields);  // 08.29.58
    EXPECT_EQ(fields.timeOfDayCaption, "08.29.58");
    EXPECT_EQ(fields.dateCaption, "03-05-2024 Tuesday");
    EXPECT_EQ(rig.dialCommands(), 0);
    rig.host.pauseMicroseconds(2'000'000);
    clockTick(rig.core, fields);  // 08.30.00: dials, the modem not initialised first
    EXPECT_EQ(rig.dialCommands(), 1);
    EXPECT_EQ(rig.modem->commands().front(), "AT");
    hangUp(rig.core);
    clockTick(rig.core, fields);  // still 08.30: dials again
    EXPECT_EQ(fields.timeOfDayCaption.substr(0, 5), "08.30");
    EXPECT_EQ(rig.dialCommands(), 2);
}

}  // namespace
