/*
 * Lets the user choose how a picture becomes a graphic page and shows the result as LEDs before
 * OK. A change to any control calls showPreview. showPreview takes the current choices from
 * options() and turns the kept picture into a page record through record(). It then reads that
 * record back as an image and draws it as LEDs, so the preview is exactly what record() hands the
 * caller once the dialog is accepted. The controls are children of the dialog and, with the
 * picture and the geometry, hold all its state.
 */
#include "import_picture_dialog.h"

#include "graphics/led_picture.h"
#include "graphics/page_image.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Pixels an LED of the preview: about 600 pixels wide, 3 at least.
int previewPixelsPerLed(const GraphicGeometry& geometry)
{
    // For a display 120 pixels wide this gives 600 / 120 = 5 pixels an LED; 40 wide gives 15, held
    // to 12; 300 wide gives 2, raised to 3.
    return std::clamp(600 / pixelWidth(geometry), 3, 12);
}

// Returns the pointer it was given, so a control is made, named and stored in one statement.
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace

ImportPictureDialog::ImportPictureDialog(const QImage& picture, const GraphicGeometry& geometry, QWidget* parent)
    : QDialog(parent), picture_(picture), geometry_(geometry)
{
    setObjectName("importPictureDialog");
    setWindowTitle(tr("Import picture"));
    fit_ = named(new QRadioButton(tr("Fit: all of it"), this), "fitOption");
    fill_ = named(new QRadioButton(tr("Fill: cover the page"), this), "fillOption");
    stretch_ = named(new QRadioButton(tr("Stretch"), this), "stretchOption");
    fit_->setChecked(true);
    dither_ = named(new QCheckBox(tr("Dither"), this), "ditherBox");
    threshold_ = named(new QSlider(Qt::Horizontal, this), "thresholdSlider");
    threshold_->setRange(0, 255);
    // The slider starts at the threshold PictureOptions holds by default, so an untouched dialog
    // gives the default options.
    threshold_->setValue(PictureOptions{}.threshold);
    thresholdValue_ = new QLabel(this);
    invert_ = named(new QCheckBox(tr("Invert: light the dark parts"), this), "invertBox");
    preview_ = named(new QLabel(this), "preview");

    auto* choices = new QGridLayout;
    choices->addWidget(fit_, 0, 0);
    choices->addWidget(fill_, 0, 1);
    choices->addWidget(stretch_, 0, 2);
    choices->addWidget(dither_, 1, 0);
    choices->addWidget(new QLabel(tr("Threshold"), this), 1, 1);
    auto* thresholdRow = new QHBoxLayout;
    thresholdRow->addWidget(threshold_);
    thresholdRow->addWidget(thresholdValue_);
    choices->addLayout(thresholdRow, 1, 2);
    choices->addWidget(invert_, 2, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(preview_);
    layout->addWidget(buttons);

    // Changing the choice of radio button toggles two buttons, so showPreview runs twice; the
    // second run sees the same choices.
    for (QRadioButton* option : {fit_, fill_, stretch_})
        connect(option, &QRadioButton::toggled, this, &ImportPictureDialog::showPreview);
    for (QCheckBox* box : {dither_, invert_})
        connect(box, &QCheckBox::toggled, this, &ImportPictureDialog::showPreview);
    connect(threshold_, &QSlider::valueChanged, this, &ImportPictureDialog::showPreview);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showPreview();
}

PictureOptions ImportPictureDialog::options() const
{
    PictureOptions options;
    // Fill is tested first, then Stretch; with neither checked the placement is Fit.
    options.placement = fill_->isChecked()      ? Placement::Fill
                        : stretch_->isChecked() ? Placement::Stretch
                                                : Placement::Fit;
    options.dither = dither_->isChecked();
    options.threshold = threshold_->value();
    options.invert = invert_->isChecked();
    return options;
}

std::string ImportPictureDialog::record() const
{
    return recordOfPicture(picture_, geometry_, options());
}

void ImportPictureDialog::showPreview()
{
    threshold_->setEnabled(!dither_->isChecked());
    thresholdValue_->setText(QString::number(threshold_->value()));
    // The preview goes through the record and back, so it shows the page as it will be stored, not
    // the picture merely scaled.
    preview_->setPixmap(
        QPixmap::fromImage(ledPicture(imageOfRecord(record(), geometry_), previewPixelsPerLed(geometry_))));
}
