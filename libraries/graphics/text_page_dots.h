#pragma once
// A text page as the display's dots: each character cell drawn with the dot
// font in the colour its planes give it.

#include <QImage>

#include <cstdint>
#include <string>

struct TextPageShape {
    int chars = 0;        // characters per row
    int rows = 0;         // text rows
    bool colour = false;  // a red and a green plane instead of one
};

// The bytes of a text page record of the shape: its plane or planes of chars x
// rows characters, then the 16-character command field.
int textRecordLength(const TextPageShape& shape);

// The dots of a text page record, 6 x chars by 8 x rows, as a Format_Indexed8
// image whose indices are LedColour values (its colour table shows them
// plainly). A monochrome page is red. In a colour page a cell shows the red
// plane's character in red when the green plane is blank there, the green
// plane's in green when the red one is blank, and the red plane's in yellow
// when neither is. Codes below 32 count as blanks; bytes missing at the end of
// a short record too. Language 7 shows the codes from 160 up as the Greek
// characters of the display's character set.
QImage textPageDots(const std::string& record, const TextPageShape& shape, int16_t language);
