// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/make-assets/ScenePictures.h"

#include "model/SceneGeometry.h"

#include <algorithm>

namespace {

// The bar's outer columns; everything between them is the bar's fill.
constexpr int BarLeft = 235;
constexpr int BarRight = 265;

// Caps and body are separated by a dark line; on white it is the caps' outline.
constexpr int NearBlack = 16;

struct Rows {
    int top;
    int bottom;
};

QImage BlankScene(int grey)
{
    QImage image(induktar::AreaWidth, induktar::AreaHeight, QImage::Format_RGB32);
    image.fill(qRgb(grey, grey, grey));
    return image;
}

// Inclusive on all four sides, like the rows and columns the artwork is described by.
void FillBox(QImage& image, int left, int right, Rows rows, int grey)
{
    const QRgb color = qRgb(grey, grey, grey);
    for (int row = rows.top; row <= rows.bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + left, line + right + 1, color);
    }
}

void FillFullWidth(QImage& image, Rows rows, int grey)
{
    FillBox(image, BarLeft, BarRight, rows, grey);
}

void FillInside(QImage& image, Rows rows, int grey)
{
    FillBox(image, BarLeft + 1, BarRight - 1, rows, grey);
}

} // namespace

QImage SceneOnWhite()
{
    constexpr int CapFill = 184;
    constexpr int BodySide = 132;
    constexpr int BodyFill = 232;

    QImage image = BlankScene(255);
    FillFullWidth(image, {112, 127}, NearBlack);
    FillInside(image, {113, 126}, CapFill);
    FillFullWidth(image, {128, 512}, BodySide);
    FillInside(image, {128, 512}, BodyFill);
    FillFullWidth(image, {513, 528}, NearBlack);
    FillInside(image, {514, 527}, CapFill);
    return image;
}

QImage SceneOnBlack()
{
    constexpr int Outline = 217;
    constexpr int CapFill = 184;
    constexpr int BodyFill = 121;

    // Row 112 stays black here: on black the outline starts one row lower than on white.
    QImage image = BlankScene(0);
    FillFullWidth(image, {113, 528}, Outline);
    FillInside(image, {114, 126}, CapFill);
    FillInside(image, {127, 127}, NearBlack);
    FillInside(image, {128, 512}, BodyFill);
    FillInside(image, {513, 513}, NearBlack);
    FillInside(image, {514, 527}, CapFill);
    return image;
}
