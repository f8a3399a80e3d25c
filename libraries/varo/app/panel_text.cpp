/*
 * Reads the core's status panel as plain rows for programs without windows, and takes the last row
 * that has text as the reason a session ended.
 */
#include "varo/app/panel_text.h"

#include "platform/number_text.h"
#include "varo/link/session_opening.h"

std::vector<std::string> panelRows(const VaroCore& core)
{
    std::vector<std::string> rows;
    for (int row = 0; row < StatusPanel::kRows; ++row) {
        const std::string text = core.panel.trimmedRow(row);
        // Both sides are trimmed before comparing, so the invitation is blanked however it is
        // padded.
        rows.push_back(trimBlanks(text) == trimBlanks(kPressMouseButton) ? "" : text);
    }
    return rows;
}

std::string reasonOnThePanel(const std::vector<std::string>& rows)
{
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const std::string text = trimBlanks(*row);
        if (!text.empty()) return text;
    }
    return "";
}
