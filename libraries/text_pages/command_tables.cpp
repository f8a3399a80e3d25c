/*
 * Maps one item of the command list to what it does on the display's command variant. itemAction
 * checks for the leading "*", picks the variant from the geometry, and hands the command character
 * to the two-row table or to the table shared by 4- and 8-row displays. A table answers with a
 * value dialog (code, title, field labels, optional reminder), a direct two-character code, or
 * nullopt for a character it does not list. Codes longer than one character are cut from the item
 * by helpers, and some prompts compute their limits from the geometry's chars and rows.
 */
#include "text_pages/command_tables.h"

#include "text_pages/command_encoding.h"

#include <algorithm>
#include <optional>

namespace {

// Label-only reminders for the scanning dialogs: scanningReminder goes with 'B' (and the two-row
// 'S'), while smallScanningReminder, one blank longer, is used only by the small scanning text of
// 4- and 8-row displays.
const char* const scanningReminder = "Remember the ->  ; ";
const char* const smallScanningReminder = "Remember the ->  ;  ";

// Every value dialog is built here; an empty reminder means the dialog shows no label without a
// field.
ItemAction dialog(const std::string& code, const std::string& title, std::vector<std::string> labels,
                  const std::string& reminder = "")
{
    return ItemAction{ItemKind::valueDialog, code, title, std::move(labels), reminder};
}

// A number as a prompt shows it: a leading blank unless it is negative.
std::string promptNumber(long long number)
{
    // promptNumber(32) gives " 32" and promptNumber(-3) gives "-3", so "Start pos.(max" +
    // promptNumber(32) + ")" reads "Start pos.(max 32)".
    return (number < 0 ? "" : " ") + std::to_string(number);
}

// "*p0" and "*p1": the animations.
ItemAction animation(const std::string& item)
{
    // "*p0" gives "p0"; a short item such as "*p" gives "p", which matches neither code.
    const std::string code = item.substr(1, 2);
    if (code == "p0")
        return dialog(code, "ANIMATION", {"Start Graphic", "End Graphic", "Speed of seq.", "N. of repetition"});
    if (code == "p1")
        return dialog(code, "ANIMATION BACKGROUND",
                      {"Background Graph.", "Start Graphic", "End Graphic", "Speed of seq.", "N. of repetition"});
    // An empty action (kind nothing) rather than nullopt, so itemAction does not turn an unknown
    // animation code into a character action.
    return {};
}

std::optional<ItemAction> twoRowAction(char command, const std::string& item)
{
    // Most codes are just the command character; only 'C', 'K' and 'k' take a second character
    // from the item.
    const std::string code(1, command);
    switch (command) {
    case 'P': return dialog(code, "GRAPHIC APPEARANCE", {"Graphic #"});
    case 'H': return dialog(code, "DATE", {"Delay in sec"});
    case 'I': return dialog(code, "TIME", {"Delay in sec"});
    case 'T': return dialog(code, "TIME in SMALL", {"Start pos.(max 33)", "Delay "});
    case 'D': return dialog(code, "DELAY TIME", {"Seconds"});
    case 'B': return dialog(code, "SCANNING TEXT", {"Speed (0-9)", "N. repetition"}, scanningReminder);
    case 'S':
        return dialog(code, "SCANNING TEXT", {"Pos.(1 Top, 2 Bottom)", "Speed (0-9)", "N. repetition"},
                      scanningReminder);
    case 'L': return dialog(code, "ROTATION ON THE LEFT", {"N. of Rotation", "N. of lines from bottom"});
    case 'R': return dialog(code, "ROTATION ON THE RIGHT", {"N. of Rotation", "N. of lines from bottom"});
    case 'F': return dialog(code, "FLASHING EFFECT", {"Flash in Sec"});
    case 'C':
    case 'K':
    // substr(1, 2) takes the command character and the one after it, e.g. "*C3" gives "C3"; for an
    // item of two characters only the command character remains.
    case 'k': return ItemAction{ItemKind::directCode, item.substr(1, 2), "", {}, ""};
    case 'p': return animation(item);
    default: return std::nullopt;
    }
}

// "*H", "*H1U", "*H1I": the date, or the date and time.
ItemAction dateAction(const std::string& item)
{
    // Blanks are removed so "*H" gives "H" (DATE) and "*H1U" gives "H1U" (DATE and TIME); a code
    // that ends up with two characters matches neither case and does nothing.
    std::string code = item.substr(1, 3);
    code.erase(std::remove(code.begin(), code.end(), ' '), code.end());
    if (code.size() == 1) return dialog(code, "DATE", {"Delay in sec"});
    if (code.size() == 3) return dialog(code, "DATE and TIME", {"Delay in sec"});
    return {};
}

// "*K0C", "*K0F", "*K1C", "*K1F": the temperature in small or large characters.
ItemAction temperatureAction(const std::string& item, int chars, int rows, bool eightRows)
{
    // The prompts derive their limits from the geometry, e.g. 40 chars on 8 rows gives "Horiz.
    // pos.(1.... 32)"; 20 chars by 4 rows gives a small start limit of 73 and a large one of
    // 20*4/2-16 = 24.
    const std::string code = item.substr(1, 3);
    if (code.compare(0, 2, "K0") == 0) {
        if (eightRows)
            return dialog(code, "TEMPERATURE (Small Char.)",
                          {"Vert. pos.(1....8)", "Horiz. pos.(1...." + promptNumber(chars - 8) + ")"});
        return dialog(code, "TEMPERATURE (Small Char.)", {"Start pos.(max" + promptNumber(chars * rows - 7) + ")"});
    }
    if (code.compare(0, 2, "K1") == 0) {
        if (eightRows) return dialog(code, "TEMPERATURE (Large Char.)", {"Vert.(1....8)"});
        return dialog(code, "TEMPERATURE (Large Char.)",
                      {"Start pos.(max" + promptNumber(chars * rows / 2 - 16) + ")"});
    }
    return {};
}

// The commands of 4-row displays; eightRows gives those of 8-row displays.
std::optional<ItemAction> manyRowAction(char command, const std::string& item, int chars, int rows, bool eightRows)
{
    // The 4- and 8-row variants share codes; eightRows changes only the labels and prompts of 'B',
    // 'J', 'S', 'T' and the temperature.
    const std::string code(1, command);
    switch (command) {
    case 'B':
        return dialog(code, "SCANNING TEXT",
                      {eightRows ? "Pos.(1, 2, 3, 4)" : "Pos.(1 Top, 2 Bottom)", "Speed (0-9)", "N. repetition"},
                      scanningReminder);
    case 'D': return dialog(code, "DELAY TIME", {"Seconds"});
    case 'F': return dialog(code, "FLASHING EFFECT", {"First line", "N. of lines", "Flash in Sec"});
    case 'H': return dateAction(item);
    case 'I': return dialog(code, "TIME", {"Delay in sec"});
    case 'J':
        return dialog(code, "BIG CHARACTERS", {eightRows ? "Pos.(1, 2, 3, 4, 8)" : "Pos.(1 Top, 2 Bot., 3 Mid.)"});
    case 'K': return temperatureAction(item, chars, rows, eightRows);
    case 'L': return dialog(code, "ROTATION ON THE LEFT", {"N. of lines from bottom", "N. of Rotation"});
    case 'R': return dialog(code, "ROTATION ON THE RIGHT", {"N. of lines from bottom", "N. of Rotation"});
    case 'N': return dialog(code, "NEGATIVO", {"First line", "N. of lines"});
    case 'P': return dialog(code, "GRAPHIC APPEARANCE", {"Graphic #"});
    case 'S':
        return dialog(code, "SCANNING SMALL TEXT",
                      {eightRows ? "Pos.(1....8)" : "Pos.(1, 2, 3, 4)", "Speed (0-9)", "N. repetition"},
                      smallScanningReminder);
    case 'T':
        if (eightRows)
            return dialog(code, "TIME in SMALL CHAR.",
                          {"Vert. pos.(1....8)", "Horiz. pos.(1...." + promptNumber(chars - 8) + ")", "Delay "});
        // For 20 chars by 4 rows the limit is 80 - 8 = 72.
        return dialog(code, "TIME in SMALL", {"Start pos.(max" + promptNumber(chars * rows - 8) + ")", "Delay "});
    case 'Q': return ItemAction{ItemKind::directCode, item.substr(1, 2), "", {}, ""};
    case 'p': return animation(item);
    default: return std::nullopt;
    }
}

}  // namespace

// Items that are not command entries, displays without a variant, and malformed multi-character
// codes all yield the default action of kind nothing.
ItemAction itemAction(const PageGeometry& geometry, const std::string& item)
{
    // Needs at least "*" and a command character; anything else is a description.
    if (item.size() < 2 || item[0] != '*') return {};
    const char command = item[1];
    std::optional<ItemAction> action;
    switch (commandVariant(geometry)) {
    case CommandVariant::rows2: action = twoRowAction(command, item); break;
    case CommandVariant::rows4: action = manyRowAction(command, item, geometry.chars, geometry.rows, false); break;
    case CommandVariant::rows8: action = manyRowAction(command, item, geometry.chars, geometry.rows, true); break;
    case CommandVariant::none: return {};
    }
    // A character the variant's table does not list is placed in the field as that single
    // character.
    return action.value_or(ItemAction{ItemKind::character, std::string(1, command), "", {}, ""});
}
