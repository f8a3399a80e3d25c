/*
 * Builds the Play window around a SignPlayback that does the timing and makes the picture. The
 * window forwards its buttons, zoom box and time slider to the playback and redraws from the
 * playback's pictureChanged and positionChanged signals. The playback gets its sign setup through
 * a lambda, so each call reads the core's settings as they are then. Activating the window makes
 * the playback reload.
 */
#include "player_window.h"

#include "platform/ini_file.h"
#include "platform/number_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// 6000 tenths is only the slider's first maximum; showPosition raises it when playback runs past
// ten minutes.
constexpr int kTenthsShown = 10 * 60 * 10;  // the slider's first range: ten minutes in tenths of a second
constexpr int kFirstZoom = 6;

}  // namespace

int currentPage(const EditorCore& core)
{
    const PageEditor& canvas = core.canvas;
    // The current slot counts only while editing: first page 5 with slot 3 edited gives 8, while
    // idle gives 5.
    return canvas.view.firstPage + (canvas.state() == CanvasState::editing ? canvas.edit.currentSlot : 0);
}

SignSetup signSetup(const EditorSettings& settings)
{
    SignSetup setup;
    setup.shape = TextPageShape{settings.chars, settings.rows, settings.colour != 0};
    setup.language = settings.language;
    // A Clock value with the leading number 2 selects the twelve-hour clock; any other leading
    // number leaves it off.
    setup.twelveHourClock =
        leadingNumber(readIni("DisplaySettings", "Clock", editorConfigPath(settings.configFolder))) == 2;
    setup.textPath = settings.textPath;
    setup.graphicPath = settings.graphicPath;
    setup.schedulePath = settings.schedulePath;
    return setup;
}

PlayerWindow::PlayerWindow(EditorCore& core, int firstPage, QWidget* parent)
    : QWidget(parent, Qt::Window),
      playback_(core.host, [&core] { return signSetup(core.settings); }, firstPage, this)
{
    setObjectName("playerWindow");
    setWindowTitle(tr("Play from page %1").arg(firstPage));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    sign_ = new QLabel(this);
    sign_->setObjectName("signView");
    sign_->setAlignment(Qt::AlignCenter);
    layout->addWidget(sign_);

    auto* controls = new QHBoxLayout;
    playButton_ = new QPushButton(tr("Pause"), this);
    playButton_->setObjectName("playPauseButton");
    auto* stepButton = new QPushButton(tr("Step"), this);
    stepButton->setObjectName("stepButton");
    stepButton->setToolTip(tr("One frame (1/25 s) on, paused"));
    zoomBox_ = new QSpinBox(this);
    zoomBox_->setObjectName("zoomBox");
    zoomBox_->setRange(1, 16);
    zoomBox_->setSuffix(tr(" px a LED"));
    zoomBox_->setValue(kFirstZoom);
    timeSlider_ = new QSlider(Qt::Horizontal, this);
    timeSlider_->setObjectName("timeSlider");
    timeSlider_->setRange(0, kTenthsShown);
    timeLabel_ = new QLabel(this);
    timeLabel_->setObjectName("timeLabel");
    timeLabel_->setMinimumWidth(timeLabel_->fontMetrics().horizontalAdvance("00000.0 s   page 0000"));
    for (QWidget* control : {static_cast<QWidget*>(playButton_), static_cast<QWidget*>(stepButton),
                             static_cast<QWidget*>(zoomBox_), static_cast<QWidget*>(timeSlider_),
                             static_cast<QWidget*>(timeLabel_)})
        controls->addWidget(control);
    layout->addLayout(controls);
    notesLabel_ = new QLabel(this);
    notesLabel_->setObjectName("notesLabel");
    notesLabel_->setWordWrap(true);
    layout->addWidget(notesLabel_);

    connect(playButton_, &QPushButton::clicked, this,
            [this] { playback_.playing() ? playback_.pause() : playback_.play(); });
    connect(stepButton, &QPushButton::clicked, &playback_, &SignPlayback::step);
    connect(zoomBox_, &QSpinBox::valueChanged, &playback_, &SignPlayback::setZoom);
    // Slider positions are tenths of a second and seek takes milliseconds: position 25 seeks to
    // 2500 ms.
    connect(timeSlider_, &QSlider::valueChanged, this, [this](int tenths) { playback_.seek(100LL * tenths); });
    connect(&playback_, &SignPlayback::pictureChanged, this, &PlayerWindow::showPicture);
    connect(&playback_, &SignPlayback::positionChanged, this, &PlayerWindow::showPosition);
    // The zoom box got its value before the connection existed, so the playback is given the first
    // zoom here directly.
    playback_.setZoom(kFirstZoom);
    showPicture();
    playback_.play();
}

void PlayerWindow::changeEvent(QEvent* event)
{
    // The reload happens only when the window gains activation, not when it loses it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) playback_.reload();
    QWidget::changeEvent(event);
}

void PlayerWindow::showPicture()
{
    sign_->setPixmap(QPixmap::fromImage(playback_.picture()));
    sign_->setMinimumSize(playback_.picture().size());
}

void PlayerWindow::showPosition()
{
    const int64_t ms = playback_.position();
    playButton_->setText(playback_.playing() ? tr("Pause") : tr("Play"));
    const int tenths = static_cast<int>(ms / 100);
    {
        // Blocking the slider's signals keeps this update from reaching seek; otherwise each
        // position report would seek the playback again.
        const QSignalBlocker quiet(timeSlider_);
        // The range only grows: at 612.3 s the position is 6123 tenths, which lifts the maximum
        // from 6000 to 6123.
        if (tenths > timeSlider_->maximum()) timeSlider_->setMaximum(tenths);
        timeSlider_->setValue(tenths);
    }
    const ShownPage shown = playback_.shownPage();
    // Seconds with one decimal, then the page or "dark" when no page is shown: 1234 ms on page 7
    // reads "1.2 s   page 7".
    const QString text = QString("%1 s   ").arg(ms / 1000.0, 0, 'f', 1) +
                         (shown.page > 0 ? "page " + QString::number(shown.page) : QString("dark"));
    if (timeLabel_->text() != text) timeLabel_->setText(text);
    QStringList notes;
    for (const std::string& problem : playback_.content().problems) notes << QString::fromStdString(problem);
    // Content problems come first unprefixed; the playback's notes are labelled with the page now
    // shown.
    for (const std::string& note : playback_.notes())
        notes << "page " + QString::number(shown.page) + ": " + QString::fromStdString(note);
    const QString joined = notes.join('\n');
    if (notesLabel_->text() != joined) notesLabel_->setText(joined);
}
