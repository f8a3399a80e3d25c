/*
 * Shows the sign's picture above a status text, both driven by SignPlayback signals: a new picture
 * repaints the sign label, a new position refreshes the status, and a reload recounts the pages
 * and reports them on the window and on standard error.
 */
#include "face_window.h"

#include "graphics/graphic_page_file.h"
#include "player/page_program.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

FaceWindow::FaceWindow(Host& host, std::function<SignSetup()> setup, int pixelsPerLed)
    : playback_(host, std::move(setup), 1, this)
{
    setObjectName("faceWindow");
    setWindowTitle("dispsim: the sign");
    auto* layout = new QVBoxLayout(this);
    sign_ = new QLabel(this);
    sign_->setObjectName("signView");
    sign_->setAlignment(Qt::AlignCenter);
    status_ = new QLabel(this);
    status_->setObjectName("statusLabel");
    status_->setWordWrap(true);
    layout->addWidget(sign_);
    layout->addWidget(status_);
    // The signals are connected before play starts; the first picture and page count are drawn
    // here directly.
    connect(&playback_, &SignPlayback::pictureChanged, this, &FaceWindow::showPicture);
    connect(&playback_, &SignPlayback::positionChanged, this, &FaceWindow::showStatus);
    connect(&playback_, &SignPlayback::reloaded, this, &FaceWindow::tellPages);
    playback_.setZoom(pixelsPerLed);
    showPicture();
    tellPages();
    playback_.play();
}

void FaceWindow::showPicture()
{
    sign_->setPixmap(QPixmap::fromImage(playback_.picture()));
    // The label may not shrink below the picture, so the whole sign stays visible.
    sign_->setMinimumSize(playback_.picture().size());
}

void FaceWindow::tellPages()
{
    const SignContent& content = playback_.content();
    int played = 0;
    // Only text pages that pageIsPlayed accepts are counted; graphic pages are counted by the
    // geometry of the sign's shape.
    for (int page = 1; page <= textPageCount(content); ++page) played += pageIsPlayed(content, page) ? 1 : 0;
    const int graphics = pageCount(content.graphicPages, graphicGeometry(content.setup.shape));
    pages_ = played == 0 && graphics == 0
                 ? QString("no pages yet: send some with varo or varoctl")
                 : QString("%1 text page(s) and %2 graphic page(s), read at %3")
                       .arg(played)
                       .arg(graphics)
                       .arg(QTime::currentTime().toString("HH:mm:ss"));
    std::fprintf(stderr, "dispsim-face: %s\n", qPrintable(pages_));
    for (const std::string& problem : content.problems) std::fprintf(stderr, "dispsim-face: %s\n", problem.c_str());
    showStatus();
}

void FaceWindow::showStatus()
{
    // The lines are the page count, then each content problem, then each playback note with the
    // number of the page shown.
    QStringList lines{pages_};
    for (const std::string& problem : playback_.content().problems) lines << QString::fromStdString(problem);
    const ShownPage shown = playback_.shownPage();
    for (const std::string& note : playback_.notes())
        lines << "page " + QString::number(shown.page) + ": " + QString::fromStdString(note);
    const QString text = lines.join('\n');
    // An unchanged status is not set again.
    if (status_->text() != text) status_->setText(text);
}
