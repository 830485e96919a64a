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
// with one byte per pixel.
class PictureWidget : public QWidget {
    Q_OBJECT

public:
    using Source = std::function<QImage()>;

    PictureWidget(QWidget* parent, Source source);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const;

    // What the picture shows, as shapes: drawn in its place wherever the
    // screen or the window's scale gives other than one device pixel per
    // pixel, so that it stays sharp.
    void SetShapes(induktar::Shapes shapes);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source source_;
    mutable std::optional<QImage> picture_;
    induktar::Shapes shapes_;
};
