#pragma once
// "Print" through the system's print dialog, which offers printing to a PDF
// file when no printer is installed.

#include "lumo/core/editor_core.h"

#include <cstdint>

class QPrinter;
class QWidget;

// Prints pages start to end (either order) on the printer chosen in the print
// dialog, as one document. Nothing when a number lies outside 1 to maxPages or
// the dialog is cancelled; a printer or file that cannot be written is shown
// by its name.
void printPages(EditorCore& core, int16_t start, int16_t end, QWidget* parent);

// A PDF output named by a folder, as the print dialog leaves it when no file
// was named, gets the file name "print.pdf" in that folder.
void nameOutputFile(QPrinter& printer);
