#pragma once
// The serial library's failures as the user reads them.

#include "varo/core/varo_core.h"

#include <string>

constexpr int kSerialErrorTextSize = 120;

// The text of a serial library result code; kSystemError fetches the operating
// system's text into serialErrorText.
std::string serialErrorText(VaroCore& core, int code);
// Shows serialErrorText at column 5, row 1.
void showSerialError(VaroCore& core, int code);
