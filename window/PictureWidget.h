#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture at its natural size from the top-left corner. Without a
// picture (a resource that is missing or could not be decoded) it shows nothing,
// so whatever lies beneath stays visible.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QWidget* parent, const QImage& picture = {});

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
