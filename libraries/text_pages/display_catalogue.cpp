/*
 * Reads the display models from the numbered Disp entries of VaroSettings, parsing the name, rows
 * and characters from fixed columns. It finds a model by type code or by folded name and lists the
 * models for messages.
 */
#include "text_pages/display_catalogue.h"

#include "platform/number_text.h"

#include <cctype>

namespace {

constexpr size_t nameColumns = 12;

// first counts from 1; up to 7 characters from there are read as a leading number, and an entry
// too short or holding no number gives 0.
int16_t column(const std::string& entry, size_t first)
{
    if (entry.size() < first) return 0;
    return toInt16(leadingNumber(entry.substr(first - 1, 7))).value_or(0);
}

// Lower-case letters and digits only.
std::string folded(const std::string& name)
{
    std::string letters;
    for (unsigned char c : name)
        if (std::isalnum(c) != 0) letters += static_cast<char>(std::tolower(c));
    return letters;
}

}  // namespace

std::vector<DisplayModel> displayModels(const IniFile& config)
{
    std::vector<DisplayModel> models;
    for (int number = 1;; ++number) {
        // Keys run "Disp01" to "Disp09", then "Disp10" on.
        const std::string key = std::string("Disp") + (number < 10 ? "0" : "") + std::to_string(number);
        const std::string entry = config.value("VaroSettings", key);
        // The first entry of 12 characters or fewer ends the list, so later entries after a gap
        // are not read.
        if (entry.size() <= nameColumns) break;
        DisplayModel model;
        model.typeCode = number;
        model.name = trimBlanks(entry.substr(0, nameColumns));
        // A model is colour when its name, in any letter case, holds "color" but not "mono".
        model.colour = lowerAscii(model.name).find("mono") == std::string::npos &&
                       lowerAscii(model.name).find("color") != std::string::npos;
        const int16_t rows = column(entry, 13);
        // A colour entry with Rows 4 gives 2 text rows.
        model.rows = model.colour ? static_cast<int16_t>(rows / 2) : rows;
        model.chars = column(entry, 20);
        models.push_back(model);
    }
    return models;
}

std::optional<DisplayModel> findDisplayModel(const std::vector<DisplayModel>& models, const std::string& nameOrCode)
{
    const std::string wanted = folded(nameOrCode);
    for (const DisplayModel& model : models)
        if (wanted == std::to_string(model.typeCode) || wanted == folded(model.name)) return model;
    return std::nullopt;
}

std::string modelList(const std::vector<DisplayModel>& models)
{
    std::string names;
    for (const DisplayModel& model : models)
        names += (names.empty() ? "" : ", ") + std::to_string(model.typeCode) + " " + model.name;
    return names;
}
