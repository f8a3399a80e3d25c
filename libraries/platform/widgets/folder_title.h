#pragma once
// The title of a main window: what it shows today, then the folder it works
// in ("VARO   V7.1 — /home/ann/sign"), a long folder cut in its middle so that
// both of its ends stay readable.

#include <QString>

#include <string>

// text with at most characters characters: its start and its end around "…".
QString elideMiddle(const QString& text, int characters);

// title, " — " and folder, the folder cut in its middle beyond 60 characters.
QString folderTitle(const QString& title, const std::string& folder);
