#pragma once
// The display text-pages writes for: the geometry, colour, character set and
// page limit of the working folder's Config.ini (read as lumo reads it), or
// of a model of the display catalogue.

#include "text_pages/page_description.h"

#include <string>

struct SignDisplay {
    TextDisplay display;
    int pageLimit = 0;  // the highest page number: Config.ini's TextPag, 400 without it
};

// From Config.ini in folder ("." for the working folder), with the geometry of model (a name or
// type code of the demo folder's display table) instead when model is not
// empty. "" or what is wrong; noConfig is set when there is no Config.ini and
// no model.
std::string readSignDisplay(const std::string& folder, const std::string& model, SignDisplay& sign, bool& noConfig);
