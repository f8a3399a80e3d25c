#pragma once
// The display catalogue: the models of a display table (Disp01, Disp02, ... in
// section VaroSettings of a Config.ini, in fixed columns: the name in columns
// 1 to 12, Rows in 13 to 19, Char in 20 to 26), numbered by their type codes.
// A colour model carries both planes in Rows, so its text rows are half of
// them.

#include "platform/ini_file.h"
#include "text_pages/page_layout.h"

#include <optional>
#include <string>
#include <vector>

struct DisplayModel {
    int typeCode = 0;   // the entry's number, DispNum when it is the current display
    std::string name;   // "Mono 2R16C"
    int16_t chars = 0;  // characters a row
    int16_t rows = 0;   // text rows
    bool colour = false;
};

// The models from Disp01 on, up to the first entry missing or of 12 characters
// or fewer.
std::vector<DisplayModel> displayModels(const IniFile& config);

// The model of that type code, or of that name (letter case, blanks and "-"
// not counted: "mono-2r16c").
std::optional<DisplayModel> findDisplayModel(const std::vector<DisplayModel>& models, const std::string& nameOrCode);

// "1 Mono 2R16C, 2 Mono 2R20C, ...": the models by type code and name.
std::string modelList(const std::vector<DisplayModel>& models);
