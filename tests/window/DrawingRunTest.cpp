// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The drawing run in the window: driven from the event loop, and what the
// controls do to a run that is still drawing.
#include "FormTesting.h"
#include "window/FormProbe.h"

#include "window/DrawingArea.h"
#include "window/DrawingRun.h"
#include "window/PictureWidget.h"
#include "window/ShapeWidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using induktar::ColorScheme;
using induktar::SceneSettings;
using induktar::StartPoints;

Q_DECLARE_METATYPE(induktar::SceneSettings)

namespace {

// A pace slow enough that a run is surely still drawing when the test acts.
constexpr int SlowPace = 4000;

bool StartSlowRun(TForm1& form)
{
    form.SetStepsPerSecond(SlowPace);
    UserClick(form.Button1);
    return QTest::qWaitFor([&form] { return form.Run().Tracer().StepsTaken() > 300; }, 20000) && form.RunActive();
}

SceneSettings With(void (*change)(SceneSettings&))
{
    SceneSettings settings;
    change(settings);
    return settings;
}

} // namespace

class DrawingRunTest : public QObject {
    Q_OBJECT

private slots:
    void paceIsAProperty()
    {
        TForm1 form;
        QCOMPARE(form.property("stepsPerSecond").toInt(), 20000);
        QVERIFY(form.setProperty("stepsPerSecond", 0));
        QCOMPARE(form.StepsPerSecond(), 0);
    }

    // The click returns at once; the event loop draws the run, which ends with
    // the same lines as the core's own run and a snapshot of them.
    void windowRunMatchesTheCore_data()
    {
        QTest::addColumn<SceneSettings>("settings");
        QTest::newRow("start state") << SceneSettings{};
        QTest::newRow("ring, two colours") << With([](SceneSettings& s) {
            s.StartSet = StartPoints::Ring;
            s.ColorMode = ColorScheme::TwoColors;
        });
        QTest::newRow("ring, added, off, black, 100") << With([](SceneSettings& s) {
            s.StartSet = StartPoints::Ring;
            s.AddFields = true;
            s.SwitchOn = false;
            s.BlackBackground = true;
            s.MagnetPosition = 100;
        });
        QTest::newRow("magnet, added, klein, single, 0") << With([](SceneSettings& s) {
            s.AddFields = true;
            s.LargeDbDt = false;
            s.ColorMode = ColorScheme::Single;
            s.MagnetPosition = 0;
        });
    }

    void windowRunMatchesTheCore()
    {
        QFETCH(SceneSettings, settings);
        auto form = ShownForm();
        QVERIFY(form);
        FormProbe(*form).ApplySettings(settings);
        QCOMPARE(form->CurrentSettings(), settings);

        UserClick(form->Button1);
        QVERIFY(form->RunActive());
        QCOMPARE(form->Run().Tracer().StepsTaken(), 0L);
        QVERIFY(QTest::qWaitFor([&] { return !form->RunActive(); }, 60000));

        QCOMPARE(form->PaintBox1->Layer(), LinesLayerImage(CoreRun(settings)));
        QCOMPARE(FormProbe(*form).PictureBuffer(), form->SnapshotDrawingArea());
    }

    void cancelEndsEveryLineAfterOneStep()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(StartSlowRun(*form));
        const long stepsBefore = form->Run().Tracer().StepsTaken();
        const long pixelsBefore = LinePixels(form->PaintBox1->Layer());

        UserClick(form->Button4);
        QVERIFY(!form->RunActive());
        QVERIFY(form->Run().Tracer().CancelRequested());
        // At most one step for each of the 32 lines, each with its point and mirror.
        const long extraSteps = form->Run().Tracer().StepsTaken() - stepsBefore;
        QVERIFY2(extraSteps >= 1 && extraSteps <= 32, qPrintable(QString::number(extraSteps)));
        QVERIFY(LinePixels(form->PaintBox1->Layer()) - pixelsBefore <= 2 * extraSteps);
        QCOMPARE(FormProbe(*form).PictureBuffer(), form->SnapshotDrawingArea());

        // What was drawn is part of the full picture (where later lines cross,
        // their shade may differ).
        const QImage full = LinesLayerImage(CoreRun(SceneSettings{}));
        const QImage& layer = form->PaintBox1->Layer();
        for (int y = 0; y < layer.height(); ++y) {
            for (int x = 0; x < layer.width(); ++x) {
                if (qAlpha(layer.pixel(x, y)) != 0 && qAlpha(full.pixel(x, y)) == 0) {
                    QFAIL(qPrintable(QString("pixel %1,%2 is not in the full picture").arg(x).arg(y)));
                }
            }
        }
    }

    void secondZeichnenIsIgnored()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(StartSlowRun(*form));
        UserClick(form->RadioButton8);
        const long steps = form->Run().Tracer().StepsTaken();
        UserClick(form->Button1);
        QVERIFY(form->RunActive());
        QVERIFY(form->Run().Tracer().StepsTaken() >= steps);
        QCOMPARE(form->Run().Tracer().Setup().settings.StartSet, StartPoints::Electromagnet);
        QVERIFY(form->Image5->isHidden()); // the ring's markers would have come with a new run
    }

    // Start set, added fields and colouring belong to the next run.
    void selectionsDuringARunApplyToTheNext()
    {
        auto form = ShownForm();
        QVERIFY(form);
        UserClick(form->RadioButton8);
        UserClick(form->RadioButton9);
        const SceneSettings started = form->CurrentSettings();
        QVERIFY(StartSlowRun(*form));

        UserClick(form->RadioButton3);
        UserClick(form->CheckBox1);
        UserClick(form->RadioButton4);
        QVERIFY(form->RunActive());
        QCOMPARE(form->Run().Tracer().Setup().settings, started);
        form->SetStepsPerSecond(0);
        QVERIFY(QTest::qWaitFor([&] { return !form->RunActive(); }, 60000));
        QCOMPARE(form->PaintBox1->Layer(), LinesLayerImage(CoreRun(started)));

        UserClick(form->Button1);
        QCOMPARE(form->Run().Tracer().Setup().settings, form->CurrentSettings());
        QCOMPARE(form->Run().Tracer().Setup().settings.StartSet, StartPoints::Electromagnet);
    }

    void clearingControlCancelsTheRun_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("control");
        QTest::newRow("ausschalten") << QStringList{"CheckBox1"} << "RadioButton2";
        QTest::newRow("klein") << QStringList{"CheckBox1"} << "RadioButton7";
        QTest::newRow("umpolen") << QStringList{"CheckBox1"} << "CheckBox2";
        QTest::newRow("schwarzer Hintergrund") << QStringList{} << "CheckBox3";
        QTest::newRow("slider") << QStringList{} << "ScrollBar1";
        QTest::newRow("Loeschen") << QStringList{} << "Button3";
    }

    void clearingControlCancelsTheRun()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, control);
        auto form = ShownForm();
        QVERIFY(form);
        for (const QString& name : before) {
            UserClick(Control(*form, name));
        }
        QVERIFY(StartSlowRun(*form));
        const int coreBefore = form->Shape1->x();

        UserClick(Control(*form, control));
        QVERIFY(!form->RunActive());
        QVERIFY(form->Run().Tracer().CancelRequested());
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), 0L);
        // The cancelled run's lines went into the snapshot before the clearing.
        QVERIFY(FormProbe(*form).PictureBuffer() != form->SnapshotDrawingArea());
        QCOMPARE(form->Shape1->x() != coreBefore, control == "ScrollBar1");

        // The timer that drove the run draws nothing more.
        QTest::qWait(50);
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), 0L);
    }

    void endDuringARunClosesAtOnce()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(StartSlowRun(*form));
        UserClick(form->Button2);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->RunActive());
    }

    void closingTheWindowDuringARunEndsIt()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(StartSlowRun(*form));
        QVERIFY(form->close());
        QVERIFY(!form->RunActive());
    }
};

QTEST_MAIN(DrawingRunTest)
#include "DrawingRunTest.moc"
