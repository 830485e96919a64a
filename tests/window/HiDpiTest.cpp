// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window on a screen with two device pixels per pixel (QT_SCALE_FACTOR=2):
// lines one device pixel wide where the lines run, a sharp scene, and the
// snapshot and saved picture as on any other screen.
#include "FormTesting.h"
#include "window/FormProbe.h"

#include "reference/PlainRun.h"
#include "tests/SettingsFor.h"
#include "window/DrawingArea.h"
#include "window/PictureWidget.h"
#include "window/ShapeWidget.h"

#include <QTest>

using induktar::AreaHeight;
using induktar::AreaWidth;

namespace {

constexpr int DeviceScale = 2;

// The drawing area as the screen shows it, in device pixels.
QImage OnScreen(TForm1& form)
{
    return form.grab(form.PaintBox1->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void screenHasTwoDevicePixelsPerPixel()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QCOMPARE(form->devicePixelRatioF(), double(DeviceScale));
        QCOMPARE(OnScreen(*form).size(), QSize(AreaWidth, AreaHeight) * DeviceScale);
    }

    // Where an independent run's lines lie, the window's lines cover about two
    // device pixels per pixel of length; blowing the pixels up would give four.
    void linesAreOneDevicePixelWide()
    {
        const induktar::SceneSettings settings = induktar::test::SettingsFor(
            induktar::StartPoints::Electromagnet, true, true, 30, induktar::ColorScheme::TwoColors);
        auto form = ShownForm();
        QVERIFY(form);
        FormProbe(*form).ApplySettings(settings);
        const QImage sceneOnScreen = OnScreen(*form);
        const QImage sceneInSnapshot = Rgb(form->SnapshotDrawingArea());
        QVERIFY(DrawThroughEventLoop(*form));
        const QImage linesOnScreen = OnScreen(*form);
        const QImage linesInSnapshot = Rgb(FormProbe(*form).PictureBuffer());

        const plain::PlainPicture reference = plain::PlainDrawRun(settings);
        long devicePixels = 0;
        long pixels = 0;
        for (int y = 0; y < AreaHeight; ++y) {
            for (int x = 0; x < AreaWidth; ++x) {
                if (!reference.Plotted(x, y)) {
                    continue;
                }
                pixels += linesInSnapshot.pixel(x, y) != sceneInSnapshot.pixel(x, y);
                for (int dy = 0; dy < DeviceScale; ++dy) {
                    for (int dx = 0; dx < DeviceScale; ++dx) {
                        const QPoint at(DeviceScale * x + dx, DeviceScale * y + dy);
                        devicePixels += linesOnScreen.pixel(at) != sceneOnScreen.pixel(at);
                    }
                }
            }
        }
        QVERIFY(pixels > 10000);
        const double ratio = static_cast<double>(devicePixels) / static_cast<double>(pixels);
        qInfo("device pixels per line pixel at scale 2: %.3f", ratio);
        QVERIFY2(ratio >= 1.5 && ratio <= 2.6, qPrintable(QString("device pixels per pixel: %1").arg(ratio)));
    }

    // The markers drawn from their shapes: a circle at twice the size has
    // edges that no pixel-for-pixel enlargement of the 29 x 14 picture has.
    void markersAreDrawnAtTheDevicesResolution()
    {
        auto form = ShownForm();
        QVERIFY(form);
        form->ShowTopCrossMarkers();
        const QImage marker = Rgb(form->grab(form->Image5->geometry()).toImage());
        QCOMPARE(marker.size(), QSize(29, 14) * DeviceScale);
        long unevenBlocks = 0;
        for (int y = 0; y < marker.height(); y += DeviceScale) {
            for (int x = 0; x < marker.width(); x += DeviceScale) {
                const QRgb corner = marker.pixel(x, y);
                unevenBlocks += marker.pixel(x + 1, y) != corner || marker.pixel(x, y + 1) != corner ||
                                marker.pixel(x + 1, y + 1) != corner;
            }
        }
        QVERIFY(unevenBlocks > 20);
    }

    // Qt lays a brush's hatching in device pixels; the coil's windings must
    // keep their spacing of 8 pixels, 16 device pixels, and be 2 device pixels wide.
    void coilWindingsKeepTheirSpacing()
    {
        auto form = ShownForm();
        QVERIFY(form);
        const QImage coil = Rgb(form->grab(form->Shape2->geometry()).toImage());
        const int row = coil.height() / 2;
        QList<int> black;
        for (int x = DeviceScale; x < coil.width() - DeviceScale; ++x) {
            if ((coil.pixel(x, row) & 0xFFFFFF) == 0) {
                black << x;
            }
        }
        QCOMPARE(black.size(), 16 * DeviceScale);
        QCOMPARE(black.value(0), 4 * DeviceScale);
        QCOMPARE(black.value(2), 12 * DeviceScale);
    }

    // Saving and copying keep the 780 x 640 pixels of the drawing area.
    void snapshotStaysAtItsPixels()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(DrawThroughEventLoop(*form));
        QCOMPARE(form->SnapshotDrawingArea().size(), QSize(AreaWidth, AreaHeight));
        QCOMPARE(FormProbe(*form).PictureBuffer().size(), QSize(AreaWidth, AreaHeight));
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), CoreRun(form->CurrentSettings()).PlottedCount());
    }
};

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
