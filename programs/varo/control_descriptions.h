#pragma once
// The accessible name and description of every control of varo's windows, in
// plain words, so that a screen reader (and a test) finds each by what it is.

class QWidget;

void describeMainWindowControls(QWidget& window);
void describeDisplayParameterControls(QWidget& window);
void describeCommunicationControls(QWidget& window);
