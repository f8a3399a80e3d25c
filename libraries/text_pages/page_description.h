#pragma once
// A text page described for scripts, and the pages it makes: the records lumo
// writes for the same typing. The rows are typed from their first cell (what
// lumo's canvas does), placed by their alignment (centre: lumo's row centring),
// in the colours of their markup (text_pages/page_markup.h); the command field
// is given as it stands or as effects by name (text_pages/effect_names.h).

#include "text_pages/page_layout.h"
#include "text_pages/page_markup.h"

#include <optional>
#include <string>
#include <vector>

enum class RowAlignment { left, centre, right };

// "left", "centre", "right"; also "center" is read.
const char* alignmentName(RowAlignment alignment);
std::optional<RowAlignment> alignmentNamed(const std::string& name);

// The display the pages are for.
struct TextDisplay {
    PageGeometry geometry;
    int16_t language = 2;  // 7: the Greek character set
};

struct PageDescription {
    std::vector<std::string> rows;          // from the top; rows left out are blank
    std::optional<CellColour> colour;       // the colour each row starts in (red); colour displays only
    std::vector<RowAlignment> alignments;   // per row; the rows past its end take its last one (left when empty)
    std::vector<std::string> effects;       // "NAME[=V,...]"
    std::string commandField;               // as it stands, with the markup's escapes but no colour
    bool flow = false;                      // rows too long or too many continue on the following pages
};

struct Composition {
    std::vector<std::string> records;  // one a page, from the page described on
    std::string problem;               // what is wrong; no records then
};

// The records of the description for the display. Refused, with the row and
// how much is over: a row longer than the display's, more rows than it has, a
// command field over 16 characters; with flow the rows are broken between
// words where the words fit and continue on the next pages (each with the same
// command field). Refused too: a character not in the display's set (named with
// its row and column), colour on a monochrome display, effects together with a
// command field as it stands, and what encodeEffects refuses.
Composition composePages(const PageDescription& description, const TextDisplay& display);

// A record read back into a description that composes into the same bytes:
// the rows without their trailing blanks (and without the blank rows at the
// end), left-aligned, the command field as it stands without trailing blanks.
// "" or what is wrong: a colour cell whose planes hold two different
// characters, which no colour stands for.
std::string describeRecord(const std::string& record, const TextDisplay& display, PageDescription& description);

// Whether the record's text area and command field are all blanks.
bool isBlankRecord(const std::string& record);
