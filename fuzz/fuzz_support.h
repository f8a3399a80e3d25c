#pragma once
// What the fuzz targets share: the input as a file in a scratch folder.

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the input to a file of that name in a scratch folder made once per
// process, and returns its path.
std::string inputAsFile(const uint8_t* data, size_t size, const std::string& name);
