// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The renderer's picture of the drawing area: the window's own scene with the
// core's lines over it.
#include "FormTesting.h"

#include "window/DrawingAreaPicture.h"
#include "window/ScenePainting.h"

#include <QPainter>
#include <QTest>

using induktar::ColorScheme;
using induktar::SceneSettings;
using induktar::StartPoints;

Q_DECLARE_METATYPE(induktar::SceneSettings)

namespace {

// The window with these settings and the markers a run would show, before any line.
QImage Beneath(const SceneSettings& settings)
{
    TForm1 form;
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    form.ApplySettings(settings);
    form.UpdateCurrentMarkers();
    return form.SnapshotDrawingArea();
}

} // namespace

class DrawingAreaPictureTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsTheSceneWithTheCoreLines_data()
    {
        QTest::addColumn<SceneSettings>("settings");
        QTest::newRow("start state") << SceneSettings{};
        SceneSettings ring;
        ring.StartSet = StartPoints::Ring;
        ring.ColorMode = ColorScheme::TwoColors;
        ring.MagnetPosition = 0;
        QTest::newRow("ring, two colours, 0") << ring;
        SceneSettings added;
        added.AddFields = true;
        added.Reversed = true;
        added.SwitchOn = false;
        added.BlackBackground = true;
        added.MagnetPosition = 77;
        QTest::newRow("added, reversed, off, black, 77") << added;
    }

    void pictureIsTheSceneWithTheCoreLines()
    {
        QFETCH(SceneSettings, settings);
        const QImage picture = RenderDrawingArea(settings);
        QCOMPARE(picture.size(), QSize(780, 640));

        const induktar::Raster lines = CoreRun(settings);
        QImage expected = Beneath(settings);
        QPainter(&expected).drawImage(0, 0, LinesLayerImage(lines));
        QCOMPARE(picture, expected);
    }

    // The shapes that SVG, PDF, print and large pictures are drawn from are
    // the window's scene, pixel for pixel at one pixel per unit.
    void sceneShapesAreTheWindowsPixels_data() { pictureIsTheSceneWithTheCoreLines_data(); }

    void sceneShapesAreTheWindowsPixels()
    {
        QFETCH(SceneSettings, settings);
        const QImage shapes = ShapesPicture(780, 640, DrawingAreaScene(settings), 1);
        QCOMPARE(shapes.convertToFormat(QImage::Format_RGB32), Beneath(settings).convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(DrawingAreaPictureTest)
#include "DrawingAreaPictureTest.moc"
