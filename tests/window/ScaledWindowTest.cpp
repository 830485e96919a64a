// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The main window made smaller than its content: the content scaled with it,
// the lines traced one device pixel wide at that size, the pictures it hands
// on as at full size, and everything back in its place at full size.
#include "FormTesting.h"
#include "window/FormProbe.h"

#include "layout/WindowPlacement.h"
#include "tests/SettingsFor.h"
#include "window/DrawingArea.h"
#include "window/DrawingAreaPicture.h"
#include "window/ShapeWidget.h"

#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QTest>

using induktar::AreaHeight;
using induktar::AreaWidth;

namespace {

// Every control's place in the window, by name.
QMap<QString, QRect> Places(TForm1& form)
{
    QMap<QString, QRect> places;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control->window() == &form) {
            places.insert(control->objectName(), QRect(control->mapTo(&form, QPoint(0, 0)), control->size()));
        }
    }
    return places;
}

void ResizeToScale(TForm1& form, double scale)
{
    form.resize(qRound(induktar::MainContent.width * scale), qRound(induktar::MainContent.height * scale));
}

QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

const induktar::SceneSettings TwoColours =
    induktar::test::SettingsFor(induktar::StartPoints::Electromagnet, true, true, 30, induktar::ColorScheme::TwoColors);

} // namespace

class ScaledWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theContentFollowsTheWindow_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("two thirds") << 2.0 / 3;
        QTest::newRow("half") << 0.5;
        QTest::newRow("a fifth") << 0.2;
    }

    void theContentFollowsTheWindow()
    {
        QFETCH(double, scale);
        auto form = ShownForm();
        QVERIFY(form);
        const QMap<QString, QRect> designed = Places(*form);
        const int captionPixels = QFontInfo(form->Label8->font()).pixelSize();
        ResizeToScale(*form, scale);
        // As near the scale asked for as whole pixels of the window allow.
        scale = induktar::ScaleToFit({form->width(), form->height()}, induktar::MainContent);
        const QMap<QString, QRect> scaled = Places(*form);
        for (auto place = designed.cbegin(); place != designed.cend(); ++place) {
            const QRect expected(qRound(place->left() * scale), qRound(place->top() * scale),
                                 qRound((place->left() + place->width()) * scale) - qRound(place->left() * scale),
                                 qRound((place->top() + place->height()) * scale) - qRound(place->top() * scale));
            QCOMPARE(scaled.value(place.key()), expected);
        }
        QVERIFY(std::abs(QFontInfo(form->Label8->font()).pixelSize() - captionPixels * scale) <= 1);
        // Full size again: every control exactly where the designer put it.
        ResizeToScale(*form, 1);
        QCOMPARE(Places(*form), designed);
        QCOMPARE(QFontInfo(form->Label8->font()).pixelSize(), captionPixels);
    }

    // The magnet moved while the window is small sits where it belongs at full size.
    void theMagnetMovedWhileScaledIsInItsPlaceAtFullSize()
    {
        auto form = ShownForm();
        QVERIFY(form);
        ResizeToScale(*form, 0.5);
        form->ScrollBar1->setValue(85);
        ResizeToScale(*form, 1);
        auto fresh = ShownForm();
        QVERIFY(fresh);
        fresh->ScrollBar1->setValue(85);
        QCOMPARE(Places(*form), Places(*fresh));
    }

    void linesAreTracedOneDevicePixelWideAtTheWindowsScale_data()
    {
        QTest::addColumn<bool>("drawnAtFullSize");
        QTest::newRow("drawn in the scaled window") << false;
        QTest::newRow("drawn at full size, then scaled") << true;
    }

    // At half size a line one device pixel wide keeps the colours of the run,
    // and half its pixels; the full-size layer shrunk would blend them with
    // the scene or break the lines up.
    void linesAreTracedOneDevicePixelWideAtTheWindowsScale()
    {
        QFETCH(bool, drawnAtFullSize);
        auto form = ShownForm();
        QVERIFY(form);
        FormProbe(*form).ApplySettings(TwoColours);
        ResizeToScale(*form, 0.5);
        const QImage scene = Rgb(form->grab(form->PaintBox1->geometry()).toImage());
        if (drawnAtFullSize) {
            ResizeToScale(*form, 1);
        }
        QVERIFY(DrawThroughEventLoop(*form));
        ResizeToScale(*form, 0.5);
        const QImage lines = Rgb(form->grab(form->PaintBox1->geometry()).toImage());
        QCOMPARE(lines.size(), QSize(AreaWidth / 2, AreaHeight / 2));
        QSet<QRgb> runColours;
        long linePixels = 0;
        const QImage& layer = form->PaintBox1->Layer();
        for (int y = 0; y < AreaHeight; ++y) {
            for (int x = 0; x < AreaWidth; ++x) {
                if (qAlpha(layer.pixel(x, y)) == 255) {
                    runColours.insert(layer.pixel(x, y) | 0xFF000000U);
                    ++linePixels;
                }
            }
        }
        long changed = 0;
        long inRunColours = 0;
        for (int y = 0; y < lines.height(); ++y) {
            for (int x = 0; x < lines.width(); ++x) {
                if (lines.pixel(x, y) != scene.pixel(x, y)) {
                    ++changed;
                    inRunColours += runColours.contains(lines.pixel(x, y));
                }
            }
        }
        qInfo("device pixels per line pixel at half size: %.3f",
              static_cast<double>(changed) / static_cast<double>(linePixels));
        QVERIFY(changed > 2000);
        // A line's length halves with the window; shrunk pixel for pixel it would break up, a quarter left.
        QVERIFY(5 * changed > 2 * linePixels && 20 * changed < 13 * linePixels);
        QVERIFY2(20 * inRunColours > 19 * changed, qPrintable(QString("%1 of %2").arg(inRunColours).arg(changed)));
    }

    // What is copied, saved and printed does not depend on the window's size.
    void theSnapshotIsTheFullSizePicture()
    {
        auto form = ShownForm();
        QVERIFY(form);
        FormProbe(*form).ApplySettings(TwoColours);
        ResizeToScale(*form, 0.6);
        QVERIFY(DrawThroughEventLoop(*form));
        QCOMPARE(FormProbe(*form).PictureBuffer(), RenderDrawingArea(TwoColours, form->Convention()));
    }
};

QTEST_MAIN(ScaledWindowTest)
#include "ScaledWindowTest.moc"
