#pragma once
// Where windows open: a dialog over the window it belongs to, a main window
// where it was left in the same folder, and every window on a screen, even
// when the screen it was on has gone or shrunk.

#include <QRect>

#include <string>

class QWidget;

// frame moved, and shrunk when it is larger, so that it lies within available.
QRect keptWithin(const QRect& frame, const QRect& available);

// Puts window, about to show, with its centre over parent's centre, within
// parent's screen.
void centreOverParent(QWidget& window, const QWidget& parent);

// The place and size window had when it was last closed while working in
// folder, kept on a screen; the window's own size on its screen's centre
// when none is remembered.
void restoreWindowPlace(QWidget& window, const std::string& folder);

// Remembers window's place and size for folder, in the user's configuration
// folder beside the last folder used ($XDG_CONFIG_HOME/varo/windows.ini).
void saveWindowPlace(const QWidget& window, const std::string& folder);
