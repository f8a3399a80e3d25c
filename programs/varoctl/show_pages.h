#pragma once
// The pages of show: composed for the display of the settings record as lumo
// writes them for the same typing, printed for a dry run, and put into a text
// page file.

#include "command_options.h"

#include "platform/ini_file.h"
#include "text_pages/page_description.h"
#include "varo/core/settings.h"

#include <map>
#include <string>

struct ShownPages {
    TextDisplay display;
    int first = 0;  // the page composed on
    int last = 0;   // the last page the rows flow on to
    std::map<int, std::string> records;  // page: record
};

// The pages of show for the display of settings (the text page limit from
// config's [DisplaySettings] TextPag, 400 without it). "" or what is wrong,
// with optionWrong set for an option's value or a page past the limit, unset
// for a text the display cannot show or that does not fit.
std::string composeShownPages(const ShowOptions& show, const Settings& settings, const IniFile& config,
                              ShownPages& pages, bool& optionWrong);

// On standard output for a dry run: each page's number and rows (and command
// field), or the pages as JSON; with preview, the first page drawn as the
// sign's LEDs into that PNG file. "" or what is wrong.
std::string printShownPages(const ShownPages& pages, bool json, const std::string& preview);

// The pages put into the text page file at path (made when missing), every
// other page byte for byte, the file replaced in one step. "" or what is
// wrong; the file is then as it was.
std::string writeShownPages(const ShownPages& pages, const std::string& path);
