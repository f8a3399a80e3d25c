#include "varo/app/dispatch.h"

#include "varo/core/failure_report.h"
#include "varo/core/gather_fields.h"
#include "varo/core/setting_codes.h"
#include "varo/legacy/legacy_page_transfer.h"
#include "varo/link/link_primitives.h"
#include "varo/link/page_transfer.h"

#include <array>

SessionOutcome transferPages(VaroCore& core, MainWindowFields& fields, int16_t rtfun)
{
    if (core.session.sessionRunning) return SessionOutcome::EndedEarly;
    Settings& s = core.settings;
    core.panel.clear();
    gatherWindowFields(core, fields);
    assignNumber(core, s.paglun, static_cast<long long>(s.Char) * s.Rows + s.CommandFieldLength);
    if (!sessionPortOpen(core)) return SessionOutcome::EndedEarly;
    if (s.CommSystem == kDirectLine) core.sio.SioBaud(s.Port, s.InitBaudRate);
    if (isFirstFamily(s.DispNum)) {
        assignNumber(core, s.gralun, static_cast<long long>(s.PixelRows) * s.Char);
        return varop_2r(core, s.DisplayNum, rtfun, s.paglun, s.gralun, s.GraBlk);
    }
    return transferPagesLegacy(core, s.DisplayNum, rtfun, s.paglun, s.gralun, s.TxtBLK, s.GraBlk);
}

bool sessionPortOpen(VaroCore& core)
{
    const int port = core.settings.Port;
    if (!core.sio.isOpen(port)) core.sio.SioRxClear(port);
    if (core.sio.isOpen(port)) return true;
    printAt(core, "COM" + std::to_string(port + 1) + " is not open (choose it in the communication settings)", 5, 1);
    return false;
}

std::string select_display(int16_t npixor, int16_t npixver, const std::string& ctipo, int16_t mplex)
{
    struct Rule {
        int16_t rows;
        int mplex;  // 0: must be 0; 1: must not be 0; -1: any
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
    int code = 6, flag = 1;
    if (ctipo == "MONO") {
        for (const Rule& rule : monoRules) {
            bool mplexMatches = rule.mplex < 0 || (rule.mplex == 0) == (mplex == 0);
            if (rule.rows == npixver && rule.columns == npixor && mplexMatches) {
                code = rule.code;
                flag = rule.flag;
                break;
            }
        }
    } else if (ctipo == "COLOR" && npixor == 96 && (npixver == 32 || npixver == 64)) {
        code = npixver == 32 ? 13 : 14;
        flag = 0;
    }
    std::string result = std::to_string(code) + std::to_string(flag);
    return result.size() == 2 ? "0" + result : result;
}
