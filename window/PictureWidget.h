// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/SceneShapes.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

// Shows a picture at its natural size from the top-left corner, scaled with its window. Without a
// picture (a resource that is missing or could not be decoded) it shows nothing,
// so whatever lies beneath stays visible.
//
// The picture is made from its source on first use, so a picture that is never
// shown (the black scene, the info page) costs no memory, and a grey one is kept
// with one byte per pixel. A source may make it smaller where it shows at fewer
// device pixels than its own; it is let go when the widget hides and made again
// when it shows.
class PictureWidget : public QWidget {
    Q_OBJECT

public:
    // The picture for `scale` device pixels per pixel of its own, or larger.
    using Source = std::function<QImage(double scale)>;

    PictureWidget(QWidget* parent, Source source);

    // A picture of its own, kept whatever the widget does.
    void SetPicture(const QImage& picture);
    // The picture at one device pixel per pixel.
    const QImage& Picture() const { return PictureFor(1.0); }

    // What the picture shows, as shapes: drawn in its place wherever the
    // screen or the window's scale gives other than one device pixel per
    // pixel, so that it stays sharp.
    void SetShapes(induktar::Shapes shapes);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const QImage& PictureFor(double scale) const;

    Source source_;
    bool ownPicture_ = false; // set by SetPicture, not made by the source
    mutable std::optional<QImage> picture_;
    induktar::Shapes shapes_;
};
