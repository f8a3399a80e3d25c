#pragma once
// The settings record of varo: one per process, read and written by every part
// of the program. Fields carry the names of their Config.ini keys; all numbers
// are 16-bit signed.

#include <cstdint>
#include <string>

struct Settings {
    // Display geometry and display model.
    int16_t X = 0;
    int16_t Y = 0;
    int16_t CellWidth = 6;
    int16_t CellHeight = 8;
    int16_t CommandFieldLength = 16;
    int16_t Char = 0;
    int16_t PixelRows = 0;
    int16_t Rows = 0;
    int16_t paglun = 0;
    int16_t gralun = 0;
    int16_t DispNum = 0;
    int16_t Multiplex = 0;  // 0 MULTIPLEX, 1 DIRECT_OLD, 2 DIRECT_NEW
    int16_t TxtBLK = 0;
    int16_t GraBlk = 0;
    int16_t Sched = 0;
    int16_t ColourIndex = 0;  // 0 monochrome, 1 colour
    std::string ColourName;   // "COLOR" or "MONO"

    // Serial line and modem.
    int16_t Port = 0;  // 0 is COM1
    int16_t InitBaudRate = 0;
    int16_t CurrBaudRate = 0;
    int16_t DataBit = 0;
    int16_t Parity = 0;
    int16_t StopBit = 0;
    int16_t Idelay = 0;  // receive time-out, ms
    int16_t Sdelay = 0;  // pause after session steps, ms
    int16_t CommSystem = 0;  // 1 Computer, 2 MODEM
    int16_t TonePulse = 0;   // 1 pulse, 2 tone
    std::string TelNum;
    std::string SerialErrorText;  // at most 120 characters

    // Transfer settings.
    int16_t DisplayNum = 0;
    int16_t StartTextPage = 0;
    int16_t EndTextPage = 0;
    int16_t StartGraphPage = 0;
    int16_t EndGraphPage = 0;
    int16_t HourOn = 0;
    int16_t MinOn = 0;
    int16_t HourOff = 0;
    int16_t MinOff = 0;
    int16_t BrightHourOn = 0;
    int16_t BrightMinOn = 0;
    int16_t BrightHourOff = 0;
    int16_t BrightMinOff = 0;
    int16_t Language = 0;    // 1 to 7
    int16_t Clock = 0;       // 1 "24 H", 2 "12 H"
    int16_t UpdateTime = 0;  // 1 YES, 2 NO
    int16_t Disable24 = 0;   // 6 switches the graphic file functions off
    int16_t MinBrightLevel = 0;
    int16_t MaxBrightLevel = 0;

    // Files.
    std::string StartDir;
    std::string ConfigPath;
    std::string TextPath;
    std::string GraphPath;
    std::string SchedPath;
};
