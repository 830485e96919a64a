// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The renderer's picture of the drawing area: the window's own scene with the
// core's lines over it.
#include "FormTesting.h"

#include "window/DrawingAreaPicture.h"
#include "window/FormProbe.h"
#include "window/ScenePainting.h"

#include "translations/Translations.h"

#include <QPainter>
#include <QPushButton>
#include <QTest>

using induktar::ColorScheme;
using induktar::SceneSettings;
using induktar::StartPoints;

// Registering SceneSettings and CurrentConvention lets them serve as QTest data columns.
Q_DECLARE_METATYPE(induktar::SceneSettings)
Q_DECLARE_METATYPE(induktar::CurrentConvention)

namespace {

// The window with these settings and the markers a run would show, before any line.
QImage Beneath(const SceneSettings& settings)
{
    // WA_DontShowOnScreen lets show() lay out the form and make it paintable without a visible
    // window.
    TForm1 form;
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    FormProbe(form).ApplySettings(settings);
    // UpdateCurrentMarkers shows the markers these settings call for, without drawing any lines,
    // so the snapshot is the scene that lies beneath the lines.
    form.UpdateCurrentMarkers();
    return form.SnapshotDrawingArea();
}

// Pixels of the marker's place that show neither the marker nor a line over it.
int MarkerMismatches(const QImage& picture, const QImage& lines, QPoint place, const QImage& marker)
{
    // Only pixels with no line over them, meaning alpha zero in the lines layer, are compared. The
    // colour check masks out the top byte, so only RGB counts. "place" is the marker's top-left
    // corner in area coordinates.
    int mismatches = 0;
    for (int y = 0; y < marker.height(); ++y) {
        for (int x = 0; x < marker.width(); ++x) {
            const QPoint p = place + QPoint(x, y);
            const bool line = qAlpha(lines.pixel(p)) != 0;
            if (!line && (picture.pixel(p) & 0xFFFFFF) != (marker.pixel(x, y) & 0xFFFFFF)) {
                ++mismatches;
            }
        }
    }
    return mismatches;
}

} // namespace

class DrawingAreaPictureTest : public QObject {
    Q_OBJECT

private slots:
    // The renderer draws without a window; what it draws is the window's own
    // picture after "Zeichnen", pixel for pixel.
    void rendererDrawsTheWindowsPicture_data()
    {
        QTest::addColumn<SceneSettings>("settings");
        QTest::addColumn<induktar::CurrentConvention>("convention");
        // row starts from default SceneSettings, lets the lambda change a few fields, and uses
        // electron flow unless told otherwise. Each row therefore states only what differs from
        // the start state.
        const auto row = [](const char* name, void (*change)(SceneSettings&),
                            induktar::CurrentConvention convention = induktar::CurrentConvention::ElectronFlow) {
            SceneSettings settings;
            change(settings);
            QTest::newRow(name) << settings << convention;
        };
        row("start state", [](SceneSettings&) {});
        row("magnet added, off", [](SceneSettings& s) {
            s.AddFields = true;
            s.SwitchOn = false;
        });
        row("magnet added, reversed, small", [](SceneSettings& s) {
            s.AddFields = true;
            s.Reversed = true;
            s.LargeDbDt = false;
        });
        row("magnet single colour at 0", [](SceneSettings& s) {
            s.ColorMode = ColorScheme::Single;
            s.MagnetPosition = 0;
        });
        row("magnet two colours, black, 100", [](SceneSettings& s) {
            s.ColorMode = ColorScheme::TwoColors;
            s.BlackBackground = true;
            s.MagnetPosition = 100;
        });
        row("ring alone", [](SceneSettings& s) { s.StartSet = StartPoints::Ring; });
        row(
            "ring alone, conventional", [](SceneSettings& s) { s.StartSet = StartPoints::Ring; },
            induktar::CurrentConvention::Conventional);
        row("ring added, on, 25", [](SceneSettings& s) {
            s.StartSet = StartPoints::Ring;
            s.AddFields = true;
            s.MagnetPosition = 25;
        });
        row("ring added, off, reversed, black", [](SceneSettings& s) {
            s.StartSet = StartPoints::Ring;
            s.AddFields = true;
            s.SwitchOn = false;
            s.Reversed = true;
            s.BlackBackground = true;
        });
        row("ring two colours, small, 63", [](SceneSettings& s) {
            s.StartSet = StartPoints::Ring;
            s.ColorMode = ColorScheme::TwoColors;
            s.AddFields = true;
            s.LargeDbDt = false;
            s.MagnetPosition = 63;
        });
        row(
            "ring single colour, conventional, 9",
            [](SceneSettings& s) {
                s.StartSet = StartPoints::Ring;
                s.ColorMode = ColorScheme::Single;
                s.AddFields = true;
                s.MagnetPosition = 9;
            },
            induktar::CurrentConvention::Conventional);
        row("magnet grey on black, 88", [](SceneSettings& s) {
            s.BlackBackground = true;
            s.MagnetPosition = 88;
        });
    }

    void rendererDrawsTheWindowsPicture()
    {
        QFETCH(SceneSettings, settings);
        QFETCH(induktar::CurrentConvention, convention);
        // Uses the same hidden-but-shown setup as Beneath, so the window can run and paint without
        // appearing.
        TForm1 form;
        form.setAttribute(Qt::WA_DontShowOnScreen);
        form.show();
        FormProbe(form).ApplySettings(settings);
        form.SetConvention(convention);
        // Zeichnen is clicked with SetStepsPerSecond(0), and FinishRun completes the run, so the
        // comparison sees the finished picture buffer.
        form.SetStepsPerSecond(0);
        form.Button1->click();
        FormProbe(form).FinishRun();
        QCOMPARE(FormProbe(form).PictureBuffer(), RenderDrawingArea(settings, convention));
    }

    void pictureIsTheSceneWithTheCoreLines_data()
    {
        QTest::addColumn<SceneSettings>("settings");
        // These three rows are reused by the next two slots through their _data functions.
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
        // The drawing area picture is 780 × 640 pixels.
        QCOMPARE(picture.size(), QSize(780, 640));

        // The expected picture is built by hand: the core's lines become a layer that is painted
        // over the scene from Beneath. Transparent layer pixels let the scene show through. The
        // temporary QPainter ends painting at the end of its statement, before the comparison.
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
        // Draws the scene's shapes at scale 1 over the area's size. Both sides are converted to
        // RGB32, so only colour is compared, not alpha or format.
        const QImage shapes = ShapesPicture(780, 640, DrawingAreaScene(settings), 1);
        QCOMPARE(shapes.convertToFormat(QImage::Format_RGB32), Beneath(settings).convertToFormat(QImage::Format_RGB32));
    }

    // The scene the window prints and saves comes from the controller's
    // state, not from its widgets: after the settings have been chosen
    // through the controls, both must still show the same picture.
    void windowsSceneIsWhatItsWidgetsShow_data() { pictureIsTheSceneWithTheCoreLines_data(); }

    void windowsSceneIsWhatItsWidgetsShow()
    {
        QFETCH(SceneSettings, settings);
        TForm1 form;
        form.setAttribute(Qt::WA_DontShowOnScreen);
        form.show();
        FormProbe(form).ApplySettings(settings);
        form.UpdateCurrentMarkers();
        // CurrentScene is taken from the form after the settings went in through its controls, and
        // it must match what the widgets actually paint.
        const QImage shapes = ShapesPicture(780, 640, form.CurrentScene(), 1);
        QCOMPARE(shapes.convertToFormat(QImage::Format_RGB32),
                 form.SnapshotDrawingArea().convertToFormat(QImage::Format_RGB32));
    }

    // The marker on the ring's top cross-section, in the area's coordinates.
    void markersFollowTheConvention_data()
    {
        QTest::addColumn<induktar::CurrentConvention>("convention");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        // Under electron flow, the cross is on top and the dot below; the conventional row swaps
        // the two images.
        QTest::newRow("electron flow") << induktar::CurrentConvention::ElectronFlow << "marker-cross.png"
                                       << "marker-dot.png";
        QTest::newRow("conventional current") << induktar::CurrentConvention::Conventional << "marker-dot.png"
                                              << "marker-cross.png";
    }

    void markersFollowTheConvention()
    {
        QFETCH(induktar::CurrentConvention, convention);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        SceneSettings ring;
        ring.StartSet = StartPoints::Ring;
        const QImage picture = RenderDrawingArea(ring, convention);
        const QImage lines = LinesLayerImage(CoreRun(ring));
        // Lines drawn across a marker are excused by MarkerMismatches, so any remaining mismatch
        // means the wrong marker or a misplaced one.
        QCOMPARE(MarkerMismatches(picture, lines, {236, 113}, QImage(":/assets/" + top)), 0);
        QCOMPARE(MarkerMismatches(picture, lines, {236, 514}, QImage(":/assets/" + bottom)), 0);
    }

    // The label on the core speaks the installed language, and nothing else
    // in the picture changes with it.
    void labelFollowsTheLanguage()
    {
        const SceneSettings settings;
        // Translations are installed for the whole process, so "de" is installed again after the
        // English picture for anything that follows.
        InstallTranslations("de");
        const QImage german = RenderDrawingArea(settings);
        InstallTranslations("en");
        const QImage english = RenderDrawingArea(settings);
        InstallTranslations("de");
        QVERIFY(german != english);
        // Label3 "Elektromagnet" / "Electromagnet" at window (448, 360), 87 x 16.
        const QRect label(448 - 8, 360 - 8, 87, 16);
        // Every pixel outside the label's rectangle, which is the window place minus 8 to reach
        // area coordinates, must match between the two languages. The first difference fails with
        // its coordinates.
        for (int y = 0; y < german.height(); ++y) {
            for (int x = 0; x < german.width(); ++x) {
                if (!label.contains(x, y) && german.pixel(x, y) != english.pixel(x, y)) {
                    QFAIL(qPrintable(QString("the pictures differ at %1, %2").arg(x).arg(y)));
                }
            }
        }
    }
};

QTEST_MAIN(DrawingAreaPictureTest)
#include "DrawingAreaPictureTest.moc"
