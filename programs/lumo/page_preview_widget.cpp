/*
 * Builds the preview panel: a header with a caption and a zoom box, above a label that holds the
 * picture. refresh reads the canvas core's shown text and command for one slot, turns them into
 * LED dots for the current settings and scales them by the zoom. Changing the zoom box calls
 * refresh, so setZoom also redraws whenever it changes the value.
 */
#include "page_preview_widget.h"

#include "graphics/led_picture.h"
#include "led_preview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int firstZoom = 3;

}  // namespace

PagePreviewWidget::PagePreviewWidget(EditorCore& core, QWidget* parent) : QWidget(parent), core_(core)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    caption_ = new QLabel(this);
    caption_->setObjectName("previewCaption");
    zoomBox_ = new QSpinBox(this);
    zoomBox_->setObjectName("previewZoom");
    zoomBox_->setRange(1, 8);
    zoomBox_->setValue(firstZoom);
    zoomBox_->setSuffix(tr(" px a LED"));
    zoomBox_->setToolTip(tr("Zoom of the page preview"));
    header->addWidget(caption_);
    header->addStretch();
    header->addWidget(zoomBox_);
    picture_ = new QLabel(this);
    picture_->setObjectName("previewPicture");
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(header);
    layout->addWidget(picture_);
    layout->addStretch();
    connect(zoomBox_, &QSpinBox::valueChanged, this, &PagePreviewWidget::refresh);
}

void PagePreviewWidget::refresh()
{
    const PageEditor& canvas = core_.canvas;
    // With no slots shown there is no page to draw, and the old caption and picture stay as they
    // were.
    if (canvas.view.pagesShown == 0) return;
    const int slot = canvas.state() == CanvasState::editing ? canvas.edit.currentSlot : 0;
    // The number is the first page shown plus the slot: first page 12 while slot 2 is edited gives
    // "Page 14".
    caption_->setText(tr("Page %1 on the sign").arg(canvas.view.firstPage + slot));
    const QImage dots = pageDots(core_.settings, canvas.shownText(slot), canvas.shownCommand(slot));
    picture_->setPixmap(QPixmap::fromImage(ledPicture(dots, zoomBox_->value())));
}

int PagePreviewWidget::zoom() const
{
    return zoomBox_->value();
}

void PagePreviewWidget::setZoom(int pixelsPerLed)
{
    zoomBox_->setValue(pixelsPerLed);
}
