#pragma once
// Loading the LED preview module (led_preview.h) from where it is installed
// beside text-pages, and drawing with it.

#include "led_preview.h"

#include <string>

// The request drawn into the PNG file out by the module; "" on success, else
// what is wrong (also when the module cannot be loaded).
std::string writeLedPreviewPng(const LedPreviewRequest& request, const std::string& out);
