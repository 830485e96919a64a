// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The companion window "Zeitverlauf": its graphs and figures, the drawing area
// that follows its instant, playing the event, closing it, and its files.
#include "FormTesting.h"

#include "window/DrawingArea.h"
#include "window/DrawingAreaPicture.h"
#include "window/FormProbe.h"
#include "window/GraphsWidget.h"
#include "window/Unit2.h"

#include "drawing/InstantStep.h"
#include "layout/WindowLayout.h"
#include "picture/TimeCourseGraphs.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int PatienceMilliseconds = 60000;

bool WaitUntilSettled(TForm1& form)
{
    return QTest::qWaitFor([&form] { return FormProbe(form).LinesSettled(); }, PatienceMilliseconds);
}

// The picture of the experiment at the slider's step, as the renderer draws it.
QImage InstantPicture(TForm1& form, induktar::RingMaterial ring)
{
    const induktar::SceneSettings settings = form.CurrentSettings();
    const induktar::InstantStep step{ring, form.Form2->ScrollBar2->value()};
    const induktar::InductionExperiment experiment(induktar::ExperimentFrom(settings, ring));
    return RenderDrawingArea(
        induktar::SetupOf(settings, step),
        induktar::MarkersAt(experiment, induktar::InstantOf(settings, step).time, form.Convention()));
}

} // namespace

class CompanionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithItsGraphsAndFigures()
    {
        auto form = ShownForm();
        QVERIFY(form->Form2->isHidden());
        UserClick(form->Button8);
        QVERIFY(form->Form2->isVisible());
        QCOMPARE(form->Form2->windowTitle(), QString("Zeitverlauf"));
        QVERIFY(form->Form2->PaintBox2->Shapes().size() > 100);
        QCOMPARE(form->Form2->Label10->text(), QString("Kraftstoß J = 0,360 mN·s: abgestoßen"));
        QVERIFY(form->Form2->Label11->text().contains("L/R = 0,630 ms"));
        QVERIFY(form->Form2->PaintBox2->accessibleDescription().contains("23,1 A, nach 1,86 ms"));
        // Switching on or off is chosen in the main window, also without added fields.
        QVERIFY(form->Panel7->isVisible());
    }

    // As the program starts with "Zeitverlauf" open: asked before the window
    // shows, the companion opens once it does.
    void opensOnceTheWindowShows()
    {
        TForm1 form;
        form.OpenTimeCourse();
        QVERIFY(form.Form2->isHidden());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(QTest::qWaitFor([&form] { return form.Form2->isVisible(); }, PatienceMilliseconds));
        QCOMPARE(form.Form2->Label10->text(), QString("Kraftstoß J = 0,360 mN·s: abgestoßen"));
    }

    // Each instant's picture comes at once; the one the slider rests at is the exact one.
    // The steps are those of the page's test against the renderer's --step; at
    // 19, 37 and 7 the time rounded to whole microseconds is another number.
    void drawingAreaFollowsTheInstant_data()
    {
        QTest::addColumn<QString>("ring");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("switchOff");
        QTest::newRow("aluminium at the peak") << "RadioButton10" << 19 << false;
        QTest::newRow("copper switching off") << "RadioButton11" << 40 << true;
        QTest::newRow("superconducting at the end") << "RadioButton13" << 1000 << false;
        QTest::newRow("slotted") << "RadioButton14" << 300 << false;
        QTest::newRow("superconducting switching off") << "RadioButton13" << 37 << true;
        QTest::newRow("cold aluminium early") << "RadioButton12" << 7 << false;
    }

    void drawingAreaFollowsTheInstant()
    {
        QFETCH(QString, ring);
        QFETCH(int, step);
        QFETCH(bool, switchOff);
        auto form = ShownForm();
        UserClick(form->Button8);
        if (switchOff) {
            UserClick(form->RadioButton2);
        }
        UserClick(Control(*form, ring));
        form->Form2->ScrollBar2->setValue(step);
        QVERIFY(WaitUntilSettled(*form));
        const induktar::RingMaterial material =
            static_cast<induktar::RingMaterial>(ring.mid(QString("RadioButton").size()).toInt() - 10);
        QCOMPARE(FormProbe(*form).PictureBuffer(), InstantPicture(*form, material));
    }

    void playsTheEventToItsEnd()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        UserClick(form->Form2->Button9);
        QCOMPARE(form->Form2->Button9->text(), QString("Anhalten"));
        QVERIFY(QTest::qWaitFor([&] { return form->Form2->ScrollBar2->value() > 0; }, PatienceMilliseconds));
        QVERIFY(QTest::qWaitFor([&] { return form->Form2->ScrollBar2->value() == induktar::TimeSteps; },
                                PatienceMilliseconds));
        QCOMPARE(form->Form2->Button9->text(), QString("Abspielen"));
        QVERIFY(WaitUntilSettled(*form));
        QCOMPARE(FormProbe(*form).PictureBuffer(), InstantPicture(*form, induktar::RingMaterial::Aluminium));
    }

    // While playing the behaviour moves the slider; only the user's own moves
    // reach it as operations, and closing the main window stops the play.
    void movingTheSliderWhilePlayingTellsTheBehaviourOnlyTheUsersMoves()
    {
        auto form = ShownForm();
        const int before = FormProbe(*form).Operations();
        UserClick(form->Button8);
        UserClick(form->Form2->Button9);
        QScrollBar* slider = form->Form2->ScrollBar2;
        QVERIFY(QTest::qWaitFor([&] { return slider->value() >= 40; }, PatienceMilliseconds));
        slider->setValue(500);
        QCOMPARE(form->Form2->Button9->text(), QString("Abspielen"));
        UserClick(form->Form2->Button9);
        QVERIFY(QTest::qWaitFor([&] { return slider->value() >= 540; }, PatienceMilliseconds));
        QCOMPARE(FormProbe(*form).Operations() - before, 4);
        form->close();
        QVERIFY(form->Form2->isHidden());
        const int stopped = slider->value();
        QTest::qWait(200);
        QCOMPARE(slider->value(), stopped);
    }

    // The last picture stays; afterwards the window behaves as it did before.
    void closingLeavesThePicture()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        form->Form2->ScrollBar2->setValue(19);
        QVERIFY(WaitUntilSettled(*form));
        const QImage instant = form->SnapshotDrawingArea();
        form->Form2->close();
        QVERIFY(form->Panel7->isHidden());
        QCOMPARE(form->SnapshotDrawingArea(), instant);
        UserClick(form->ScrollBar1);
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), 0L);
    }

    void savesItsTableAndGraphs()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        QTemporaryDir folder;
        QString error;
        QVERIFY(form->SaveCompanionTo(folder.filePath("course.csv"), &error));
        QFile table(folder.filePath("course.csv"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        QCOMPARE(table.readLine().trimmed(),
                 QByteArray("t_s,coil_current,magnet_flux_Wb,ring_flux_Wb,ring_current_A,force_N"));
        QVERIFY(form->SaveCompanionTo(folder.filePath("graphs.svg"), &error));
        QVERIFY(form->SaveCompanionTo(folder.filePath("graphs.png"), &error));
        QCOMPARE(QImage(folder.filePath("graphs.png")).size(),
                 QSize(2 * induktar::GraphsWidth, 2 * induktar::GraphsHeight));
        QVERIFY(!form->SaveCompanionTo(folder.filePath("no-such-folder/graphs.png"), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(CompanionWindowTest)
#include "CompanionWindowTest.moc"
