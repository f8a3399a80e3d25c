#pragma once
// What an item of the command list does on the display's command variant. An
// item beginning with "*" is a command entry: its second character is the
// command character, and for some commands the following characters complete
// the code. Other items are descriptions and do nothing.

#include "text_pages/page_layout.h"

#include <string>
#include <vector>

enum class ItemKind {
    nothing,      // a description, a code the variant does not know, or no variant
    directCode,   // code (two characters) goes into the field as it stands
    character,    // code (the command character) goes into the field
    valueDialog   // the value dialog asks for the values of code
};

struct ItemAction {
    ItemKind kind = ItemKind::nothing;
    std::string code;                 // what goes into the field, or the code remembered for "OK"
    std::string title;                // value dialog: the title line
    std::vector<std::string> labels;  // value dialog: the labels of its fields, 1 to 5
    std::string reminder;             // value dialog: a label without a field, "" for none
};

ItemAction itemAction(const PageGeometry& geometry, const std::string& item);
