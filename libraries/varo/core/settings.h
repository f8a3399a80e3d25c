#pragma once
// The settings record of varo: one per process, read and written by every part
// of the program. The Config.ini key of each field stands in the key table of
// varo/shell/config_file.cpp; all numbers are 16-bit signed.

#include "platform/ini_file.h"

#include <cstdint>
#include <string>

struct Settings {
    // Display geometry and display model.
    int16_t pixelsAcross = 0;  // [DisplaySize] X
    int16_t pixelsDown = 0;    // [DisplaySize] Y
    int16_t cellWidth = 6;
    int16_t cellHeight = 8;
    int16_t commandFieldLength = 16;
    int16_t charactersPerRow = 0;
    int16_t pixelRows = 0;
    int16_t textRows = 0;
    int16_t textPageLength = 0;     // bytes of a text page
    int16_t graphicPageLength = 0;  // cells (types 1 to 5) or bytes of a graphic page
    int16_t displayType = 0;        // the display entry, Disp01 ...
    int16_t multiplex = 0;          // 0 MULTIPLEX, 1 DIRECT_OLD, 2 DIRECT_NEW
    int16_t textBlocks = 0;         // blocks of a text page
    int16_t graphicBlocks = 0;      // blocks of a graphic page
    int16_t scheduleFlag = 0;       // kKeepsSchedule when the display keeps a schedule
    int16_t colourIndex = 0;        // 0 monochrome, 1 colour
    std::string colourName;         // "COLOR" or "MONO"

    // Serial line and modem.
    int16_t port = 0;  // 0 is COM1
    int16_t initialBaudRate = 0;
    int16_t currentBaudRate = 0;
    int16_t dataBits = 0;
    int16_t parity = 0;
    int16_t stopBits = 0;
    int16_t receiveTimeoutMs = 0;     // [CommPort] Idelay
    int16_t stepPauseMs = 0;          // pause after session steps, [CommPort] Sdelay
    int16_t communicationSystem = 0;  // 1 Computer, 2 MODEM
    int16_t diallingSystem = 0;       // 1 pulse, 2 tone
    std::string telephoneNumber;
    std::string serialErrorText;  // at most 120 characters

    // Transfer settings.
    int16_t displayNumber = 0;  // the remote number the display answers to
    int16_t startTextPage = 0;
    int16_t endTextPage = 0;
    int16_t startGraphicPage = 0;
    int16_t endGraphicPage = 0;
    int16_t hourOn = 0;
    int16_t minuteOn = 0;
    int16_t hourOff = 0;
    int16_t minuteOff = 0;
    int16_t brightHourOn = 0;
    int16_t brightMinuteOn = 0;
    int16_t brightHourOff = 0;
    int16_t brightMinuteOff = 0;
    int16_t language = 0;              // 1 to 7
    int16_t clockFormat = 0;           // 1 "24 H", 2 "12 H"
    int16_t updateTime = 0;            // 1 YES, 2 NO
    int16_t graphicFunctionsFlag = 0;  // [DisplaySettings] Disable24; 6 switches the graphic file functions off
    int16_t minBrightnessLevel = 0;
    int16_t maxBrightnessLevel = 0;

    // Files.
    std::string startFolder;
    std::string configPath;
    // A folder that had no Config.ini: the settings it started with, the
    // base of its first save, so that the file then holds them all.
    IniFile configOfNewFolder;
    std::string textPath;
    std::string graphicPath;
    std::string schedulePath;
};
