/*
 * Lists the effects a display can encode by running each dialog item through itemAction and trying
 * it with every value at "1". The effects are named after their dialog titles. encodeEffects
 * resolves each request by code or name and lays its values over the default "1"s. It then encodes
 * the requests one after another into a running 16-character field through encodeValues, stopping
 * at the first request that fails.
 */
#include "text_pages/effect_names.h"

#include "platform/number_text.h"
#include "text_pages/command_encoding.h"
#include "text_pages/command_tables.h"

#include <algorithm>
#include <cctype>

namespace {

// The command list's entries that may open the value dialog, in its order.
const char* const dialogItems[] = {"*D",   "*P",   "*p0",  "*p1",  "*H",   "*I",   "*T",
                                   "*B",   "*S",   "*L",   "*R",   "*F",   "*H1U", "*H1I",
                                   "*J",   "*K0C", "*K0F", "*K1C", "*K1F", "*N"};

// Lower case, one "-" for every run of other characters than letters and digits.
std::string nameOf(const std::string& text)
{
    // "DATE and TIME" gives "date-and-time" and "Speed (0-9)" gives "speed-0-9"; non-alphanumerics
    // at the start or end add no "-".
    std::string name;
    bool gap = false;
    for (unsigned char c : text) {
        if (std::isalnum(c) != 0) {
            if (gap && !name.empty()) name += '-';
            name += static_cast<char>(std::tolower(c));
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

std::string listOfNames(const std::vector<Effect>& effects)
{
    std::string names;
    for (const Effect& effect : effects) names += (names.empty() ? "" : ", ") + effect.name;
    return names;
}

const Effect* findEffect(const std::vector<Effect>& effects, const std::string& requested)
{
    // A code is matched exactly and with its letter case, so "P" and "p0" stay apart; only the
    // name lookup ignores case and separators.
    for (const Effect& effect : effects)
        if (effect.code == requested) return &effect;
    const std::string name = nameOf(requested);
    for (const Effect& effect : effects)
        if (effect.name == name) return &effect;
    return nullptr;
}

std::vector<std::string> splitValues(const std::string& text)
{
    std::vector<std::string> values;
    size_t start = 0;
    // "5, 2" gives "5" and "2", and "5,,2" gives an empty middle value; an empty text gives one
    // empty value, which isNumber refuses.
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        values.push_back(trimBlanks(text.substr(start, comma - start)));
    values.push_back(trimBlanks(text.substr(start)));
    return values;
}

bool isNumber(const std::string& value)
{
    // An optional "-" followed by at least one digit: "" and "-" are refused, while "-3" passes
    // here and is left to encodeValues.
    const size_t digits = !value.empty() && value[0] == '-' ? 1 : 0;
    return value.size() > digits &&
           std::all_of(value.begin() + static_cast<long>(digits), value.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::vector<Effect> displayEffects(const PageGeometry& geometry)
{
    std::vector<Effect> effects;
    std::vector<std::string> titles;
    for (const char* item : dialogItems) {
        const ItemAction action = itemAction(geometry, item);
        // Skips dialogs whose code is not the item itself; on two rows "*H1U" opens the "H"
        // dialog, so DATE is listed only once, through "*H".
        if (action.kind != ItemKind::valueDialog || action.code != std::string(item).substr(1)) continue;
        // A trial on a blank field at position 1; only noCode drops the effect, so a refusal of
        // the trial values still keeps it.
        const ValueResult trial = encodeValues(geometry, action.code, ValueFields{"1", "1", "1", "1", "1"},
                                               std::string(commandFieldLength, ' '), 1);
        if (trial.verdict == ValueVerdict::noCode) continue;
        effects.push_back(Effect{nameOf(action.title), action.code, action.labels});
        titles.push_back(action.title);
    }
    // Both members of a repeated title get the suffix: "*H1U" and "*H1I" become date-and-time-h1u
    // and date-and-time-h1i.
    for (size_t i = 0; i < effects.size(); ++i)
        if (std::count(titles.begin(), titles.end(), titles[i]) > 1) effects[i].name += "-" + nameOf(effects[i].code);
    return effects;
}

std::string encodeEffects(const std::vector<std::string>& requests, const PageGeometry& geometry,
                          std::string& commandField)
{
    const std::vector<Effect> effects = displayEffects(geometry);
    // With no requests, a display without effects still gets an all-blank field.
    if (!requests.empty() && effects.empty())
        return "this display (" + std::to_string(geometry.rows) + " rows" + (geometry.colour ? ", colour" : "") +
               ") has no effects by name; its command field is given as it stands";
    std::string field(commandFieldLength, ' ');
    int16_t cursor = 1;
    for (const std::string& request : requests) {
        // Without "=", the whole request is the name and every value stays "1".
        const size_t equals = request.find('=');
        const std::string requested = trimBlanks(request.substr(0, equals));
        const Effect* effect = findEffect(effects, requested);
        if (effect == nullptr)
            return "no effect '" + requested + "' on this display; it has " + listOfNames(effects);
        if (cursor > commandFieldLength)
            return "the command field is full: " + effect->name + " finds no room behind the effects before it";
        ValueFields fields{"1", "1", "1", "1", "1"};
        if (equals != std::string::npos) {
            const std::vector<std::string> values = splitValues(request.substr(equals + 1));
            // Fewer values than labels fill the first fields, and the rest keep "1".
            if (values.size() > effect->labels.size())
                return effect->name + " takes " + std::to_string(effect->labels.size()) + " value" +
                       (effect->labels.size() == 1 ? "" : "s") + ", not " + std::to_string(values.size());
            for (size_t i = 0; i < values.size(); ++i) {
                if (!isNumber(values[i]))
                    return effect->name + ": value " + std::to_string(i + 1) + " (" + trimBlanks(effect->labels[i]) +
                           ") '" + values[i] + "' is not a number";
                fields[i] = values[i];
            }
        }
        const ValueResult result = encodeValues(geometry, effect->code, fields, field, cursor);
        if (result.verdict == ValueVerdict::refused)
            return effect->name + ": value " + std::to_string(result.refusal.field) + " (" +
                   trimBlanks(effect->labels[static_cast<size_t>(result.refusal.field - 1)]) + ") takes " +
                   result.refusal.accepts;
        // encodeValues pulls the cursor back to the code's last start position, which would
        // overwrite the effect written before.
        if (result.codeStart < cursor)
            return effect->name + " goes at position " + std::to_string(result.codeStart) +
                   " of the command field at the latest, behind the effects before it";
        // A code starting at 14 with 4 characters would end at 17, past the 16 of the field.
        if (result.codeStart + static_cast<int>(result.codeLength) - 1 > commandFieldLength)
            return "the effects take " + std::to_string(result.codeStart + result.codeLength - 1) +
                   " characters; the command field holds " + std::to_string(commandFieldLength);
        field = result.command;
        // The next code starts right after this one; result.cursor is not used because it wraps to
        // 1 beyond 16.
        cursor = static_cast<int16_t>(result.codeStart + result.codeLength);
    }
    // commandField is set only when every request succeeded.
    commandField = field;
    return "";
}
