#pragma once
// "Play": the pages of the text page file as the sign shows them, effect codes
// included, from a page on, at the display's size and a zoom of the user's
// choice; play and pause, a frame at a time, and a time slider. Pages saved
// meanwhile (an edit ended, a value dialog's OK) play as they now read.

#include "lumo/core/editor_core.h"
#include "player/sign_playback.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

class PlayerWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own over parent, playing from firstPage at once.
    PlayerWindow(EditorCore& core, int firstPage, QWidget* parent);

    SignPlayback& playback() { return playback_; }

protected:
    // Coming back to the window reads the files again: the display or the
    // files may have been chosen anew meanwhile.
    void changeEvent(QEvent* event) override;

private:
    void showPicture();
    void showPosition();

    SignPlayback playback_;
    QLabel* sign_;
    QPushButton* playButton_;
    QSpinBox* zoomBox_;
    QSlider* timeSlider_;
    QLabel* timeLabel_;
    QLabel* notesLabel_;
};

// The page Play starts from: the edited page while one is edited, else the
// page in the top slot.
int currentPage(const EditorCore& core);

// The sign of the editor's settings; the clock format from config.ini.
SignSetup signSetup(const EditorSettings& settings);
