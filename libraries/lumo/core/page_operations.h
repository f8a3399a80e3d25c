#pragma once
// The page operations of the side buttons: each asks for its page numbers,
// reads and writes whole records of the text page file, opening the file once
// for the whole operation, and reads the canvas slots again. Operations that
// only write over pages they throw away write them in place with one write;
// operations that move pages move them in a copy of the file that replaces it
// when the operation is done, so that a crash half-way leaves the old file
// (page_operations.cpp tells why each does which). A file failure is shown
// once in a message box and ends the operation; the pages moved stay as they
// were.

#include "lumo/core/editor_core.h"

#include <cstdint>
#include <string>

// The prompt of the page number boxes: "Enter a value from 1 to 400".
std::string pageNumberPrompt(int16_t maxPages);

// An input box with the prompt, the title and the default text "1", asked again
// while its number lies outside 1 to maxPages; 0 when that number is 0 (also
// for an empty answer, text that is no number or a cancelled box).
int16_t askPageNumber(Host& host, const std::string& prompt, const std::string& title, int16_t maxPages);

// "Delete Page": the text area of the page asked for becomes blank, its command field stays.
void deletePage(EditorCore& core);

// "Del Co. Page": the command field of the page asked for becomes blank, its text area stays.
void deleteCommandPage(EditorCore& core);

// "Erase Page": the page asked for is removed, the following pages move up one
// and the last page becomes blank.
void erasePage(EditorCore& core);

// "Insert Page": a blank page at the page asked for, the following pages move
// down one, the last page is lost.
void insertPage(EditorCore& core);

// "Go to page #": the page asked for in the top slot, as far as the slots
// below it still show pages of the file.
void goToPage(EditorCore& core);

// Copies pages start to end (either order) to destination on, ascending. Does
// nothing when a number lies outside 1 to maxPages or destination lies inside
// the block. Pages beyond maxPages are written too: the file grows.
void copyBlock(EditorCore& core, int16_t start, int16_t end, int16_t destination);

// Pages start to end (either order) become blank; nothing when a number lies
// outside 1 to maxPages.
void eraseBlock(EditorCore& core, int16_t start, int16_t end);

// "Make text file": after the warning is accepted and a name given (completed
// and checked by askTextFileName), that file becomes the text page file, with maxPages blank records at its start. Bytes
// of an existing file beyond them stay; the file is replaced whole, never left
// half-written.
void makeTextFile(EditorCore& core);

// What the block dialog serves, by the numbers the editor gives them.
enum class BlockOperation { erase = 2, copy = 5, print = 20 };

struct BlockDialogText {
    std::string caption;       // "Copy a block of pages"
    std::string prompt;        // "Enter a value from 1 to 400"
    bool destination = false;  // the "Destination" field is shown
};

BlockDialogText blockDialogText(BlockOperation operation, int16_t maxPages);

// A number field of the block dialog as a page number: its leading number; 0
// (out of range) when that does not fit 16 bits.
int16_t blockFieldNumber(const std::string& text);
