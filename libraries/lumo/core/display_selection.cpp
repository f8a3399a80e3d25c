/*
 * Moves the Display Select window's text fields to and from EditorSettings. displaySelectFields
 * formats the settings for the window. acceptDisplaySelect checks every number and the text file
 * name before changing any setting, so a refused OK leaves the settings as they were. Numbers pass
 * through wholeNumberInRange, which accepts digits only, so signs and decimals are refused.
 */
#include "lumo/core/display_selection.h"

#include "lumo/core/text_file_name.h"

#include "platform/number_text.h"

#include <cctype>

namespace {

struct NumberField {
    const std::string& text;
    const char* caption;
    int low;
    int high;
};

std::string orDefault(const std::string& path, const std::string& defaultPath)
{
    return path.empty() ? defaultPath : path;
}

}  // namespace

std::string displayTypeText(bool colour)
{
    return colour ? "COLOR" : "MONO ";
}

std::string switchedDisplayType(const std::string& displayType)
{
    // Any text other than "COLOR", blanks aside, counts as mono and switches to "COLOR".
    return displayTypeText(trimBlanks(displayType) != "COLOR");
}

DisplaySelectFields displaySelectFields(const EditorSettings& settings)
{
    return DisplaySelectFields{std::to_string(settings.chars),    std::to_string(settings.rows),
                               std::to_string(settings.maxPages), std::to_string(settings.maxGraphics),
                               displayTypeText(settings.colour != 0), settings.textPath,
                               settings.graphicPath, settings.schedulePath,
                               settings.functionListPath, settings.helpPath};
}

std::optional<int16_t> wholeNumberInRange(const std::string& text, int low, int high)
{
    const std::string digits = trimBlanks(text);
    // More than five digits is refused before stoi, which keeps the conversion within int, at most
    // 99999.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const int value = std::stoi(digits);
    if (value < low || value > high) return std::nullopt;
    return static_cast<int16_t>(value);
}

bool acceptDisplaySelect(const DisplaySelectFields& fields, EditorSettings& settings, Host& host)
{
    const NumberField numbers[] = {{fields.chars, "CHAR", 1, 32},
                                   {fields.rows, "ROW", 1, 16},
                                   {fields.maxPages, "MAX PAG. #", 1, 9999},
                                   {fields.maxGraphics, "MAX GRAP.#", 1, 9999}};
    int16_t values[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        std::optional<int16_t> value = wholeNumberInRange(numbers[i].text, numbers[i].low, numbers[i].high);
        if (!value) {
            host.messageBox(std::string(numbers[i].caption) + " must be a whole number from " +
                            std::to_string(numbers[i].low) + " to " + std::to_string(numbers[i].high));
            return false;
        }
        values[i] = *value;
    }
    const EditorSettings defaults = defaultEditorSettings(settings.configFolder);
    TextFileName text{defaults.textPath, ""};
    // A blank text path keeps the default with no refusal; any other path goes through
    // textFileName, whose refusal stops the OK.
    if (!trimBlanks(fields.textPath).empty()) text = textFileName(fields.textPath, settings.configFolder);
    if (!text.refusal.empty()) {
        host.messageBox("TEXT FILE: " + text.refusal);
        return false;
    }
    settings.colour = trimBlanks(fields.displayType) == "COLOR" ? 1 : 0;
    settings.chars = values[0];
    settings.rows = values[1];
    settings.maxPages = values[2];
    settings.maxGraphics = values[3];
    settings.textPath = text.path;
    // Graphic and schedule paths fall back to the defaults only when empty, not when blank; the
    // list paths are taken as typed.
    settings.graphicPath = orDefault(fields.graphicPath, defaults.graphicPath);
    settings.schedulePath = orDefault(fields.schedulePath, defaults.schedulePath);
    settings.functionListPath = fields.functionListPath;
    settings.helpPath = fields.helpPath;
    // Width is six pixels per character rounded up to a multiple of 8: 20 chars give 120, already
    // a multiple, while 21 give 126, rounded up to 128.
    settings.pixelWidth = static_cast<int16_t>((settings.chars * 6 + 7) / 8 * 8);
    settings.pixelHeight = static_cast<int16_t>(settings.rows * 8);
    return true;
}
