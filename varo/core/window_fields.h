#pragma once
// The contents of varo's windows as plain data: what start-up fills in, what
// gatherWindowFields reads back, and which controls are enabled or shown. The
// window classes map their controls to these fields.

#include <string>
#include <vector>

// Main window Form1.
struct MainWindowFields {
    // Entry fields.
    std::string Text1;   // remote number
    std::string Text2;   // telephone number
    std::string Text4, Text5;  // text page range
    std::string Text6, Text7;  // graphic page range
    std::string Text8, Text9, Text10, Text11;  // ON, OFF, bright ON, bright OFF time as hh:mm
    std::string Text24, Text25;  // bright high and low levels
    std::string Text23;          // time of day of the scheduled dial, "08.30"

    // Captions.
    std::string Label14;  // port status
    std::string Label15;  // display system
    std::string Label16, Label23, Label35;  // text, graphic and schedule file paths
    std::string Label21;  // time settings YES/NO
    std::string Label22;  // time format
    std::string Label28;  // comm. system
    std::string Label29;  // dialling system
    std::string Label30;  // display model
    std::string Label31;  // language
    std::string Label32;  // date: mm-dd-yyyy and the day name
    std::string Label33;  // time of day: hh.mm.ss

    // Text24, Text25 and their captions Label17, Label18.
    bool brightLevelsEnabled = false;
    // Label29, Label20, Label24 and Text2.
    bool modemControlsVisible = true;
    // "DIAL" (Command15) and "Disable Modem" (Command7).
    bool modemButtonsEnabled = true;
    bool Label14Enabled = true;
    // "Graphic File".
    bool Command5Enabled = true;

    // The function list.
    std::vector<std::string> List1;
    int List1Index = -1;
    bool List1Visible = false;
};

// Display parameter window Form2.
struct DisplayParameterFields {
    std::string Text1;  // CHAR
    std::string Text2;  // ROW
    std::string Text3;  // text buffer, textPageLength
    std::string Text4;  // text blocks
    std::string Text5;  // graphic buffer, graphicPageLength
    std::string Text6;  // column header
    std::string Text7;  // scheduling
    std::string Text8;  // graphic blocks
    std::string Label7;  // model name
    int HScroll1 = 0;   // CHAR scroll bar
    int HScroll2 = 0;   // ROW scroll bar
    int Combo1Index = -1;  // display refresh
    int Combo2Index = -1;  // display type
    std::vector<std::string> List1;  // display entries
    int List1Index = -1;
};

// Communication settings dialog Dialog: the selected position of each list,
// -1 for none. The position is the stored code (see communication_settings.h).
struct CommunicationSettingsFields {
    int Combo1Index = -1;  // initial speed
    int Combo2Index = -1;  // working speed
    int Combo3Index = -1;  // data bits
    int Combo4Index = -1;  // stop bits
    int Combo5Index = -1;  // parity
    int Combo6Index = -1;  // port
};
