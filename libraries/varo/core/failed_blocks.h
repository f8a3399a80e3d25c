#pragma once
// What the failed blocks of a session carried, so that the session can name
// them ("text page 3, graphic page 2 block 1") and not only count them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FailedBlock {
    enum class Item { TextPage, GraphicPage, TimeSettings, ScheduleRecord, BrightnessLevels };
    Item item;
    int16_t number = 0;  // page or record number; 0 for the items of one block
    int16_t block = 0;   // block of a page that travels in several blocks, else 0
    // Why it failed, when the session knows: "no answer", "refused", "checksum
    // wrong", "part missing"; "" otherwise. Not part of what it names.
    const char* reason = "";

    bool operator==(const FailedBlock& other) const
    {
        return item == other.item && number == other.number && block == other.block;
    }
};

// The failed blocks in the order they failed, named; runs of whole pages or
// records of one kind are joined: "text pages 3 to 5", "graphic page 2 block 1",
// "time settings", "schedule records 1 to 40", "brightness levels".
std::vector<std::string> failedBlockNames(const std::vector<FailedBlock>& failed);

// The names joined by ", ".
std::string failedBlockList(const std::vector<FailedBlock>& failed);

// As many names as fit in width characters after lead, joined by ", "; when
// not all fit, the line ends in ", ..." (or lead and "..." when none fits).
std::string failedBlockLine(const std::string& lead, const std::vector<FailedBlock>& failed, size_t width);
