#pragma once
// A simulated display driven byte by byte as a program would drive it, and the
// bytes it answered.

#include "simulated_display/simulated_display.h"

#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline const Bytes kModeAnswer = {83, 49, 6};
constexpr int kShortWakeRun = 128;  // types 1 to 5
constexpr int kLongWakeRun = 256;   // legacy family

struct PageRange {
    int startText, endText, startGraphic, endGraphic;
};

inline uint8_t checksumOf(const Bytes& data)
{
    int total = 0;
    for (uint8_t byte : data) total += byte;
    return static_cast<uint8_t>(total % 256);
}

inline Bytes withChecksum(Bytes data)
{
    data.push_back(checksumOf(data));
    return data;
}

// The eight page-range bytes, high byte first.
inline Bytes rangeBytes(PageRange range)
{
    Bytes bytes;
    for (int page : {range.startText, range.endText, range.startGraphic, range.endGraphic}) {
        bytes.push_back(static_cast<uint8_t>(page / 256));
        bytes.push_back(static_cast<uint8_t>(page % 256));
    }
    return bytes;
}

// The geometry may be changed between sessions; the display asks for it.
struct DisplayRig {
    explicit DisplayRig(SimulatedGeometry displayGeometry, int remoteNumber = 1)
        : geometry(displayGeometry), display([this] { return geometry; }, remoteNumber)
    {
        display.send = [this](uint8_t byte) { sent.push_back(byte); };
    }
    DisplayRig(const DisplayRig&) = delete;
    DisplayRig& operator=(const DisplayRig&) = delete;

    void feed(const Bytes& bytes)
    {
        for (uint8_t byte : bytes) display.receive(byte);
    }
    Bytes take()
    {
        Bytes bytes;
        bytes.swap(sent);
        return bytes;
    }

    // Wake-up run and address; returns the display's answer.
    Bytes address(int number, int wakeRun = kLongWakeRun)
    {
        feed(Bytes(static_cast<size_t>(wakeRun), 83));
        feed({49, static_cast<uint8_t>(48 + number / 10), static_cast<uint8_t>(48 + number % 10)});
        return take();
    }

    // A legacy page session on a direct line at 9600 baud (speed byte 6), up to
    // and including the direction byte.
    void openLegacy(int updateFlag, PageRange range, uint8_t direction)
    {
        address(1);
        feed({6, 27});
        take();
        feed({static_cast<uint8_t>(updateFlag), 67});
        feed(rangeBytes(range));
        feed({direction});
    }
    // A legacy transmit session: the display is to receive; the given language byte.
    void openLegacyTransmit(int updateFlag, PageRange range, uint8_t languageByte = 1)
    {
        openLegacy(updateFlag, range, 19);
        feed({languageByte});
    }

    // A command session on a direct line at 9600 baud, up to the letter; the
    // answers of the opening are taken.
    void command(int wakeRun, PageRange range, uint8_t letter)
    {
        address(1, wakeRun);
        feed({static_cast<uint8_t>(wakeRun >= kLongWakeRun ? 6 : 1), 27});
        take();
        feed({0, 69});
        feed(rangeBytes(range));
        feed({3, letter});
    }

    // Sends one block with the given checksum and returns the display's answer.
    Bytes block(const Bytes& data, uint8_t checksum)
    {
        feed(data);
        feed({checksum});
        return take();
    }
    Bytes block(const Bytes& data) { return block(data, checksumOf(data)); }

    SimulatedGeometry geometry;
    SimulatedDisplay display;
    Bytes sent;
};
