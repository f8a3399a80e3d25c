#pragma once
// The editor's page buffer: the pages shown on the canvas, as last read from
// the text page file, and the working copies of the page being edited.

#include "lumo/core/file_stamp.h"

#include <cstdint>
#include <string>
#include <vector>

struct PageView {
    int16_t firstPage = 1;                 // page shown in the top slot
    int16_t pagesShown = 0;                // page slots on the canvas
    std::vector<std::string> slotText;     // per slot: the text area of page firstPage + slot
    std::vector<std::string> slotCommand;  // per slot: its command field
    FileStamp readStamp;                   // the text page file when the slots were read
};

struct EditState {
    int16_t currentSlot = 0;     // slot being edited, from 0
    std::string currentText;     // working copy of the text area
    std::string currentCommand;  // working copy of the command field
    std::string recordBuffer;    // record being read or written: text area, then command field
    int16_t cursor = 1;          // position in the field being edited, from 1
    int16_t fieldLength = 0;     // pageLength for the text area, 16 for the command field
    bool lastCellTyped = false;  // the cursor stopped on the field's last cell: characters are refused
    int16_t anchor = 0;          // where a selection made with Shift began, from 1; 0: none
};

// The text area of a record: all but its last 16 characters.
std::string recordText(const std::string& record);

// The command field of a record: its last 16 characters.
std::string recordCommand(const std::string& record);
