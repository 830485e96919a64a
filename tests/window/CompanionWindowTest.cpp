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
#include "model/CourseRange.h"
#include "picture/CaptionedGraphs.h"
#include "picture/TimeCourseGraphs.h"
#include "texts/TimeCourseTexts.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int PatienceMilliseconds = 60000;

bool WaitUntilSettled(TForm1& form)
{
    return QTest::qWaitFor([&form] { return FormProbe(form).LinesSettled(); }, PatienceMilliseconds);
}

// The picture of the experiment at the slider's step, as the renderer draws it.
QImage InstantPicture(TForm1& form, induktar::RingMaterial ring,
                      induktar::RingFieldStrength ringField = induktar::DefaultRingFieldStrength)
{
    const induktar::SceneSettings settings = form.CurrentSettings();
    induktar::InstantStep step{ring, form.Companion().ScrollBar2->value()};
    step.ringField = ringField;
    const induktar::InductionExperiment experiment(induktar::ExperimentFrom(settings, ring));
    // The slider covers the beginning of the event, which the window shows first.
    const double shown = induktar::ShownDuration(induktar::ComputeTimeCourse(induktar::ExperimentFrom(settings, ring)),
                                                 induktar::CourseRange::Beginning);
    const double time = shown * form.Companion().ScrollBar2->value() / induktar::TimeSteps;
    return RenderDrawingArea(induktar::SetupOf(settings, step),
                             induktar::MarkersAt(experiment, time, form.Convention()),
                             ring == induktar::RingMaterial::Slotted);
}

} // namespace

class CompanionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithItsGraphsAndFigures()
    {
        auto form = ShownForm();
        // Built only when first opened, with the states it missed.
        QCOMPARE(form->Form2, nullptr);
        UserClick(form->Button8);
        QVERIFY(form->Companion().isVisible());
        QCOMPARE(form->Companion().windowTitle(), QString("Zeitverlauf"));
        QVERIFY(form->Companion().PaintBox2->Shapes().size() > 100);
        QCOMPARE(form->Companion().Label10->text(), QString("Kraftstoß J = 0,360 mN·s: abgestoßen"));
        QVERIFY(form->Companion().Label11->text().contains("L/R = 0,630 ms"));
        QVERIFY(form->Companion().PaintBox2->accessibleDescription().contains("23,1 A, nach 1,86 ms"));
        // Switching on or off is chosen in the main window, also without added fields.
        QVERIFY(form->Panel7->isVisible());
    }

    // As the program starts with "Zeitverlauf" open: asked before the window
    // shows, the companion opens once it does.
    void opensOnceTheWindowShows()
    {
        TForm1 form;
        form.OpenTimeCourse();
        QVERIFY(form.Companion().isHidden());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(QTest::qWaitFor([&form] { return form.Companion().isVisible(); }, PatienceMilliseconds));
        QCOMPARE(form.Companion().Label10->text(), QString("Kraftstoß J = 0,360 mN·s: abgestoßen"));
    }

    // Each instant's picture comes at once; the one the slider rests at is the exact one.
    // The steps are those of the page's test against the renderer's --step,
    // over the beginning of the event that the slider covers first.
    void drawingAreaFollowsTheInstant_data()
    {
        QTest::addColumn<QString>("ring");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("switchOff");
        QTest::newRow("aluminium at the peak") << "RadioButton10" << 62 << false;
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
        form->Companion().ScrollBar2->setValue(step);
        QVERIFY(WaitUntilSettled(*form));
        const induktar::RingMaterial material =
            static_cast<induktar::RingMaterial>(ring.mid(QString("RadioButton").size()).toInt() - 10);
        QCOMPARE(FormProbe(*form).PictureBuffer(), InstantPicture(*form, material));
    }

    // "Ringfeld maßstäblich" draws the instant as the renderer's --ring-field
    // scale, unchecked as its --ring-field still, one colour fading with the
    // coil current; the bar beside the drawing area says which.
    void drawingAreaDrawsTheRingFieldChosen_data()
    {
        QTest::addColumn<bool>("toScale");
        QTest::addColumn<QString>("colouring");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("words");
        QTest::newRow("as in the still pictures, one colour, 1 ms")
            << false << "RadioButton4" << 33 << "Ringfeld verstärkt, wie in den Standbildern";
        QTest::newRow("to scale, one colour, 1 ms") << true << "RadioButton4" << 33 << "Ringfeld maßstäblich";
        QTest::newRow("to scale, grey levels, 30 ms") << true << "RadioButton5" << 1000 << "Ringfeld maßstäblich";
    }

    void drawingAreaDrawsTheRingFieldChosen()
    {
        QFETCH(bool, toScale);
        QFETCH(QString, colouring);
        QFETCH(int, step);
        QFETCH(QString, words);
        auto form = ShownForm();
        UserClick(Control(*form, colouring));
        UserClick(form->RadioButton2);
        UserClick(form->Button8);
        auto* label = qobject_cast<QLabel*>(Control(*form, "Label19"));
        QVERIFY(label->isVisible());
        if (toScale) {
            UserClick(Control(*form, "CheckBox5"));
        }
        QCOMPARE(label->text(), words);
        form->Companion().ScrollBar2->setValue(step);
        QVERIFY(WaitUntilSettled(*form));
        const induktar::RingFieldStrength strength =
            toScale ? induktar::RingFieldStrength::ToScale : induktar::RingFieldStrength::AsInStillPictures;
        QCOMPARE(FormProbe(*form).PictureBuffer(), InstantPicture(*form, induktar::RingMaterial::Aluminium, strength));
        form->Companion().close();
        QVERIFY(QTest::qWaitFor([&] { return !label->isVisible(); }, PatienceMilliseconds));
    }

    void playsTheEventToItsEnd()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        UserClick(form->Companion().Button9);
        QCOMPARE(form->Companion().Button9->text(), QString("Anhalten"));
        QVERIFY(QTest::qWaitFor([&] { return form->Companion().ScrollBar2->value() > 0; }, PatienceMilliseconds));
        QVERIFY(QTest::qWaitFor([&] { return form->Companion().ScrollBar2->value() == induktar::TimeSteps; },
                                PatienceMilliseconds));
        QCOMPARE(form->Companion().Button9->text(), QString("Abspielen"));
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
        UserClick(form->Companion().Button9);
        QScrollBar* slider = form->Companion().ScrollBar2;
        QVERIFY(QTest::qWaitFor([&] { return slider->value() >= 40; }, PatienceMilliseconds));
        slider->setValue(500);
        QCOMPARE(form->Companion().Button9->text(), QString("Abspielen"));
        UserClick(form->Companion().Button9);
        QVERIFY(QTest::qWaitFor([&] { return slider->value() >= 540; }, PatienceMilliseconds));
        QCOMPARE(FormProbe(*form).Operations() - before, 4);
        form->close();
        QVERIFY(form->Companion().isHidden());
        const int stopped = slider->value();
        QTest::qWait(200);
        QCOMPARE(slider->value(), stopped);
    }

    // The last picture stays; afterwards the window behaves as it did before.
    void closingLeavesThePicture()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        form->Companion().ScrollBar2->setValue(19);
        QVERIFY(WaitUntilSettled(*form));
        const QImage instant = form->SnapshotDrawingArea();
        form->Companion().close();
        QVERIFY(form->Panel7->isHidden());
        QCOMPARE(form->SnapshotDrawingArea(), instant);
        UserClick(form->ScrollBar1);
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), 0L);
    }

    // The time slider: an arrow key one step, Page Up and Page Down a tenth of
    // the course, Home and End its ends, a click in the trough goes there.
    void timeSliderSteps_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("right") << int(Qt::Key_Right) << 501;
        QTest::newRow("left") << int(Qt::Key_Left) << 499;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 600;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 400;
        QTest::newRow("home") << int(Qt::Key_Home) << 0;
        QTest::newRow("end") << int(Qt::Key_End) << induktar::TimeSteps;
    }

    void timeSliderSteps()
    {
        QFETCH(int, key);
        QFETCH(int, expected);
        auto form = ShownForm();
        UserClick(form->Button8);
        QScrollBar* bar = form->Companion().ScrollBar2;
        bar->setValue(500);
        bar->setFocus();
        QTest::keyClick(bar, static_cast<Qt::Key>(key));
        QCOMPARE(bar->value(), expected);
    }

    void aClickInTheTroughGoesThere()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        QScrollBar* bar = form->Companion().ScrollBar2;
        QVERIFY(QTest::qWaitForWindowExposed(&form->Companion()));
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, bar->height() / 2));
        // Near three quarters (the arrow buttons take some of the width), not a page from the start.
        QVERIFY2(bar->value() > 700 && bar->value() < 850, qPrintable(QString::number(bar->value())));
    }

    // "ganzer Verlauf" spreads the slider over the ten time constants, "Anfang" over the beginning.
    void theRangeIsAChoice()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        // The cursor and its description wait for the picture of the slider's instant.
        form->Companion().ScrollBar2->setValue(1000);
        QVERIFY(!Control(*form, "PaintBox2")->accessibleDescription().contains("Bei t = 30,0 ms"));
        QVERIFY(QTest::qWaitFor(
            [&form] { return Control(*form, "PaintBox2")->accessibleDescription().contains("Bei t = 30,0 ms"); },
            PatienceMilliseconds));
        UserClick(Control(*form, "RadioButton20"));
        QVERIFY(Control(*form, "PaintBox2")->accessibleDescription().contains("Bei t = 100 ms"));
        UserClick(Control(*form, "RadioButton19"));
        QVERIFY(Control(*form, "PaintBox2")->accessibleDescription().contains("von 0 bis 30 ms"));
    }

    // Alternating current and the ring set free: the graphs gain the
    // displacement, the range shows the swing and says so, and the figures
    // give the energies; held, the force graph shows its mean.
    void alternatingCurrentAndTheFreeRingShowTheirGraphs()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        const auto texts = [&form] {
            QStringList found;
            for (const induktar::SceneShape& shape : form->Companion().PaintBox2->Shapes()) {
                if (const auto* label = std::get_if<induktar::Label>(&shape)) {
                    found << QString::fromStdString(label->text);
                }
            }
            return found;
        };
        const QString displacement = QString::fromUtf8(induktar::DisplacementTitle.data(),
                                                       static_cast<qsizetype>(induktar::DisplacementTitle.size()));
        QVERIFY(!texts().contains(displacement));
        UserClick(Control(*form, "RadioButton16"));
        UserClick(Control(*form, "RadioButton18"));
        const QStringList free = texts();
        QVERIFY(free.contains(displacement));
        QVERIFY(qobject_cast<QRadioButton*>(Control(*form, "RadioButton20"))->isChecked());
        QVERIFY(!qobject_cast<QRadioButton*>(Control(*form, "RadioButton19"))->isChecked());
        QVERIFY(free.contains("2,0 s"));
        QVERIFY2(form->Companion().Label12->text().startsWith("Energie vom Magneten "),
                 qPrintable(form->Companion().Label12->text()));
        QVERIFY(form->Companion().Label12->text().contains("½mv² höchstens "));
        QVERIFY(Control(*form, "PaintBox2")->accessibleDescription().contains("Auslenkung des Rings"));
        // Held again: no displacement, the steady mean force, and the beginning of three periods.
        UserClick(Control(*form, "RadioButton17"));
        const QStringList held = texts();
        QVERIFY(!held.contains(displacement));
        QVERIFY(std::any_of(held.begin(), held.end(), [](const QString& t) { return t.startsWith("⟨F⟩ = "); }));
        QVERIFY(qobject_cast<QRadioButton*>(Control(*form, "RadioButton19"))->isChecked());
        QVERIFY(held.contains("60 ms"));
    }

    // Escape closes it from any of its controls, as the close button does.
    void escapeClosesIt()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        form->Companion().ScrollBar2->setFocus();
        QTest::keyClick(form->Companion().ScrollBar2, Qt::Key_Escape);
        QVERIFY(form->Companion().isHidden());
        QVERIFY(form->Panel7->isHidden());
        UserClick(form->Button8);
        QVERIFY(form->Companion().isVisible());
    }

    // "Diagramme kopieren" puts the captioned graphs on the clipboard and says so.
    void copiesItsGraphsAndSaysSo()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        auto* copy = form->Companion().findChild<QAction*>("CopyGraphsAction");
        QVERIFY(copy != nullptr);
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().size(),
                 QSize(2 * induktar::CaptionedGraphsWidth, 2 * induktar::CaptionedGraphsHeight));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("In die Zwischenablage kopiert."));
        QVERIFY(form->Companion().findChild<QAction*>("PrintGraphsAction") != nullptr);
    }

    void savesItsTableAndGraphs()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        QTemporaryDir folder;
        QString error;
        form->Companion().ScrollBar2->setValue(62);
        QVERIFY(QTest::qWaitFor(
            [&form] { return Control(*form, "PaintBox2")->accessibleDescription().contains("Bei t = 1,86 ms"); },
            PatienceMilliseconds));
        QVERIFY(form->SaveCompanionTo(folder.filePath("course.csv"), &error));
        QFile table(folder.filePath("course.csv"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        // The caption, then the German header with the units and ';' between the fields.
        const QString caption = QString::fromUtf8(
            "Aluminiumring, Einschalten, dB/dt groß, Abstand 40 mm, nicht umgepolt, festgehalten, t = 1,86 ms");
        QCOMPARE(QString::fromUtf8(table.readLine().trimmed()), "\"" + caption + "\"");
        QVERIFY(table.readLine().startsWith("Zeit t (s);Spulenstrom i (Anteil);"));
        QCOMPARE(table.readLine().split(';').size(), 6);
        QVERIFY(form->SaveCompanionTo(folder.filePath("graphs.svg"), &error));
        QFile svg(folder.filePath("graphs.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(svg.readAll()).contains(caption.left(40)));
        QVERIFY(form->SaveCompanionTo(folder.filePath("graphs.png"), &error));
        QCOMPARE(QImage(folder.filePath("graphs.png")).size(),
                 QSize(2 * induktar::CaptionedGraphsWidth, 2 * induktar::CaptionedGraphsHeight));
        QVERIFY(!form->SaveCompanionTo(folder.filePath("no-such-folder/graphs.png"), &error));
        QVERIFY(!error.isEmpty());
    }

    // A printed picture of the drawing area at an instant says beneath it
    // what it shows, the ring field it draws included.
    void printsThePictureWithItsCaption()
    {
        auto form = ShownForm();
        UserClick(form->Button8);
        form->Form2->ScrollBar2->setValue(62);
        QVERIFY(QTest::qWaitFor(
            [&form] { return Control(*form, "PaintBox2")->accessibleDescription().contains("Bei t = 1,86 ms"); },
            PatienceMilliseconds));
        QTemporaryDir folder;
        const QString path = folder.filePath("druck.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QVERIFY(form->PrintPictureTo(printer));
        QProcess text;
        text.start("pdftotext", {path, "-"});
        QVERIFY(text.waitForFinished(60000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(printed.contains(QString::fromUtf8("Aluminiumring, Einschalten, dB/dt groß, Abstand 40 mm, nicht "
                                                    "umgepolt, festgehalten, t = 1,86 ms, Ringfeld verstärkt, wie in "
                                                    "den Standbildern")),
                 qPrintable(printed));
    }
};

QTEST_MAIN(CompanionWindowTest)
#include "CompanionWindowTest.moc"
