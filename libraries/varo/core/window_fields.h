#pragma once
// The contents of varo's windows as plain data: what start-up fills in, what
// gatherWindowFields reads back, and which controls are enabled or shown. The
// window classes map their controls to these fields; control_names.h gives
// each control's object name.

#include <string>
#include <vector>

// The main window.
struct MainWindowFields {
    // Entry fields.
    std::string remoteNumber;
    std::string telephoneNumber;
    std::string firstTextPage, lastTextPage;
    std::string firstGraphicPage, lastGraphicPage;
    std::string onTime, offTime, brightOnTime, brightOffTime;  // hh:mm
    std::string brightHighLevel, brightLowLevel;
    std::string dialTime;  // time of day of the scheduled dial, "08.30"

    // Captions.
    std::string portStatusCaption;
    std::string displaySystemCaption;
    std::string textFileCaption, graphicFileCaption, scheduleFileCaption;  // data file paths
    std::string timeSettingsCaption;  // YES/NO
    std::string timeFormatCaption;
    std::string commSystemCaption;
    std::string diallingSystemCaption;
    std::string displayModelCaption;
    std::string languageCaption;
    std::string dateCaption;       // mm-dd-yyyy and the day name
    std::string timeOfDayCaption;  // hh.mm.ss

    // The two brightness level fields and their captions.
    bool brightLevelsEnabled = false;
    // The dialling system caption, its title, the telephone number and its title.
    bool modemControlsVisible = true;
    // "DIAL" and "Disable Modem".
    bool modemButtonsEnabled = true;
    bool portStatusEnabled = true;
    // "Graphic File".
    bool graphicFileButtonEnabled = true;

    // The function list.
    std::vector<std::string> functionList;
    int functionListIndex = -1;
    bool functionListVisible = false;
};

// The display parameter window.
struct DisplayParameterFields {
    std::string charactersPerRow;   // CHAR
    std::string rowCount;           // ROW
    std::string textPageLength;     // TEXT BUFFER, the text page length
    std::string textBlocks;         // TEXT BLOCK
    std::string graphicPageLength;  // GRAPHIC BUFFER, the graphic page length
    std::string columnHeader;       // over the display entries
    std::string scheduling;         // SCHEDULING
    std::string graphicBlocks;      // GRAPHIC BLOCK
    std::string modelNameCaption;
    int characterScroll = 0;  // CHAR scroll bar
    int rowScroll = 0;        // ROW scroll bar
    int displayRefreshIndex = -1;
    int displayTypeIndex = -1;  // MONO or COLOR
    std::vector<std::string> displayEntries;
    int displayEntryIndex = -1;
};

// The communication settings dialog: the selected position of each list, -1
// for none. The position is the stored code (see communication_settings.h).
struct CommunicationSettingsFields {
    int initialSpeedIndex = -1;
    int workingSpeedIndex = -1;
    int dataBitsIndex = -1;
    int stopBitsIndex = -1;
    int parityIndex = -1;
    int portIndex = -1;
};
