#pragma once
// Drawing the printed lines of "Print" onto paper (a printer, a PDF file).

#include <QPagedPaintDevice>

#include <cstdint>
#include <string>
#include <vector>

// Draws the lines in "Courier New" 12, not bold, one under the other from the
// top of the sheet, going on to a new sheet when a line no longer fits, and
// ends the document. The bytes show the characters the canvas shows for the
// language. False when the device cannot be painted on.
bool drawPrintedLines(QPagedPaintDevice& device, const std::vector<std::string>& lines, int16_t language);
