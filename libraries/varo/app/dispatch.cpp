/*
 * Starts a page transfer to or from a display, and picks a display type code. transferPages takes
 * the window's fields into the settings, works out the page lengths, checks the port and hands
 * over to the family's session.
 */
#include "varo/app/dispatch.h"

#include "varo/core/failure_report.h"
#include "varo/core/gather_fields.h"
#include "varo/core/setting_codes.h"
#include "varo/legacy/legacy_page_transfer.h"
#include "varo/link/link_primitives.h"
#include "varo/link/page_transfer.h"

#include <array>

SessionOutcome transferPages(VaroCore& core, MainWindowFields& fields, Direction direction)
{
    // A transfer already running ends this call before the panel or the settings are touched.
    if (core.session.sessionRunning) return SessionOutcome::EndedEarly;
    Settings& s = core.settings;
    core.panel.clear();
    gatherWindowFields(core, fields);
    // Worked out before the port check: 16 characters × 8 rows plus a 16-character command field
    // give 144.
    assignNumber(core, s.textPageLength,
                 static_cast<long long>(s.charactersPerRow) * s.textRows + s.commandFieldLength);
    if (!sessionPortOpen(core)) return SessionOutcome::EndedEarly;
    if (s.communicationSystem == kDirectLine) core.sio.SioBaud(s.port, s.initialBaudRate);
    if (isFirstFamily(s.displayType)) {
        // Only the first family recomputes the graphic page length; the legacy path passes on the
        // stored value.
        assignNumber(core, s.graphicPageLength, static_cast<long long>(s.pixelRows) * s.charactersPerRow);
        return transferPagesFirstFamily(core, s.displayNumber, direction, s.textPageLength, s.graphicPageLength,
                                        s.graphicBlocks);
    }
    return transferPagesLegacy(core, s.displayNumber, direction, s.textPageLength, s.graphicPageLength, s.textBlocks,
                               s.graphicBlocks);
}

bool sessionPortOpen(VaroCore& core)
{
    const int port = core.settings.port;
    // A port that is not open gets SioRxClear and is then checked again.
    if (!core.sio.isOpen(port)) core.sio.SioRxClear(port);
    if (core.sio.isOpen(port)) return true;
    // Ports count from 0, so port 0 shows as COM1.
    printAt(core, "COM" + std::to_string(port + 1) + " is not open (choose it in the communication settings)", 5, 1);
    return false;
}

std::string selectDisplay(int16_t pixelsAcross, int16_t pixelRows, const std::string& colourType, int16_t multiplex)
{
    struct Rule {
        int16_t rows;
        int multiplex;  // 0: must be 0; 1: must not be 0; -1: any
        int16_t columns;
        int code;
        int flag;
    };
    static const std::array<Rule, 17> monoRules{{
        {16, 0, 96, 1, 1},   {16, 0, 120, 2, 1},  {16, 0, 144, 3, 1},  {16, 0, 168, 4, 1},  {16, 0, 192, 5, 1},
        {16, 1, 96, 19, 1},  {24, -1, 96, 16, 1}, {24, -1, 80, 18, 1}, {32, -1, 80, 17, 1}, {32, -1, 96, 6, 1},
        {32, -1, 120, 7, 1}, {32, -1, 144, 8, 0}, {32, -1, 192, 9, 0}, {32, -1, 128, 15, 0}, {64, -1, 96, 10, 0},
        {64, -1, 120, 11, 0}, {64, -1, 144, 12, 0},
    }};
    // This is also the result for sizes that no rule names, giving "061".
    int code = 6, flag = 1;
    if (colourType == "MONO") {
        for (const Rule& rule : monoRules) {
            // A rule with multiplex 0 needs zero and a rule with 1 needs any other value. The
            // first rule that matches, in table order, wins.
            bool multiplexMatches = rule.multiplex < 0 || (rule.multiplex == 0) == (multiplex == 0);
            if (rule.rows == pixelRows && rule.columns == pixelsAcross && multiplexMatches) {
                code = rule.code;
                flag = rule.flag;
                break;
            }
        }
    } else if (colourType == "COLOR" && pixelsAcross == 96 && (pixelRows == 32 || pixelRows == 64)) {
        code = pixelRows == 32 ? 13 : 14;
        flag = 0;
    }
    std::string result = std::to_string(code) + std::to_string(flag);
    // A one-digit code gets a leading 0: code 1 with flag 1 gives "011", while code 13 with flag 0
    // gives "130".
    return result.size() == 2 ? "0" + result : result;
}
