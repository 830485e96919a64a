#include "window/PictureWidget.h"

#include <QPainter>

PictureWidget::PictureWidget(QWidget* parent, const QImage& picture) : QWidget(parent), picture_(picture)
{
}

void PictureWidget::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/)
{
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}
