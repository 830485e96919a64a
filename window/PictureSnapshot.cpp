// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The snapshot of the drawing area in PictureBuffer, the info page over it and
// the copy to the clipboard.
#include "window/ContentScaling.h"
#include "window/DrawingArea.h"
#include "window/ScenePainting.h"
#include "window/Unit1.h"

#include "drawing/LineColoring.h"
#include "model/SceneGeometry.h"

#include <QFrame>
#include <QPainter>
#include <QTransform>

namespace {

// The part of the drawing area that no control lying above it hides, in the
// area's own coordinates. Children come in stacking order, the topmost last.
QRegion UncoveredPart(QWidget* area)
{
    QRegion uncovered(area->geometry());
    const QObjectList& siblings = area->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(area) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
        if (sibling != nullptr && !sibling->isWindow() && !sibling->isHidden()) {
            uncovered -= sibling->geometry();
        }
    }
    return uncovered.translated(-area->pos());
}

} // namespace

QImage TForm1::SnapshotDrawingArea()
{
    QImage snapshot(induktar::AreaWidth, induktar::AreaHeight, SnapshotFormat);
    SnapshotInto(snapshot);
    return snapshot;
}

void TForm1::SnapshotInto(QImage& target)
{
    // Rendered from the window rather than grabbed from the screen, so the
    // snapshot has exactly one pixel per drawing-area pixel at any scale.
    // Painting into the existing picture spares a second full-size copy.
    if (target.size() != QSize(induktar::AreaWidth, induktar::AreaHeight) || target.format() != SnapshotFormat) {
        target = QImage(induktar::AreaWidth, induktar::AreaHeight, SnapshotFormat);
    }
    target.setDevicePixelRatio(1);
    target.fill(palette().color(QPalette::Window));
    QPainter painter(&target);
    if (const double scale = ContentScaling::Of(this); scale != 1.0) {
        SnapshotScaled(painter, scale);
        return;
    }
    render(&painter, QPoint(0, 0), QRegion(PaintBox1->geometry()), DrawWindowBackground | DrawChildren);
}

// A window scaled to fit its screen cannot render the area at the designer's
// size: its captions would be laid out at the scaled size. The scene comes
// from its shapes, which the window's pictures show, under the area's lines,
// and the info page where it shows.
void TForm1::SnapshotScaled(QPainter& painter, double scale)
{
    PaintShapes(painter, CurrentScene());
    painter.drawImage(0, 0, PaintBox1->Layer());
    if (Panel9->isVisible()) {
        painter.scale(1 / scale, 1 / scale);
        Panel9->render(&painter, Panel9->pos() - PaintBox1->pos());
    }
}

QImage TForm1::FramedSnapshot()
{
    QImage picture = SnapshotDrawingArea();
    // The frame as "Zwischenablage" leaves it on the screen: drawn into the
    // drawing area, so the info page lying over the area hides it.
    QPainter painter(&picture);
    const double scale = ContentScaling::Of(this);
    painter.setClipRegion(QTransform::fromScale(1 / scale, 1 / scale).map(UncoveredPart(PaintBox1)));
    PaintShapes(painter, induktar::Frame());
    return picture;
}
