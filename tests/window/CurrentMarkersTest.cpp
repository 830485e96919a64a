// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The dot and cross markers that "Zeichnen" puts on the ring's cross-sections.
#include "FormTesting.h"

#include "window/DrawingArea.h"
#include "window/FormProbe.h"
#include "window/PictureWidget.h"
#include "window/StoredConvention.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using induktar::CurrentConvention;

namespace {

// Names the two valid marker pairs and the empty state; Shown maps the four marker images onto
// these values.
enum class Markers { None, CrossOnTop, DotOnTop };

Markers Shown(TForm1& form)
{
    const bool topDot = form.Image2->isVisible();
    const bool bottomCross = form.Image3->isVisible();
    const bool bottomDot = form.Image4->isVisible();
    const bool topCross = form.Image5->isVisible();
    // A pair counts only when exactly its two images are visible and the other two are hidden.
    if (topCross && bottomDot && !topDot && !bottomCross) {
        return Markers::CrossOnTop;
    }
    if (topDot && bottomCross && !topCross && !bottomDot) {
        return Markers::DotOnTop;
    }
    if (!topDot && !bottomCross && !bottomDot && !topCross) {
        return Markers::None;
    }
    // Any other mix, such as dots on both sections, yields a value outside the enum, so a QCOMPARE
    // against any expected Markers fails.
    return static_cast<Markers>(-1);
}

// The entry of the drawing area's context menu with this text.
QAction* ConventionAction(TForm1& form, const QString& text)
{
    // Returns the first action whose text matches exactly, or nullptr. Callers look up the German
    // menu texts.
    for (QAction* action : form.PaintBox1->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

// Registering Markers lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Markers)

class CurrentMarkersTest : public QObject {
    Q_OBJECT

private slots:
    // The table of the electrons' flow; the conventional current shows every
    // pair the other way round.
    void markers_data()
    {
        QTest::addColumn<bool>("added");
        QTest::addColumn<bool>("ring");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("conventional");
        QTest::addColumn<Markers>("expected");
        // rows adds each case twice, once per convention. The "technisch" row expects the pair
        // swapped, for example CrossOnTop becomes DotOnTop, while None stays None.
        const auto rows = [](const QString& tag, bool added, bool ring, bool reversed, bool switchOn,
                             Markers electrons) {
            const Markers conventional = electrons == Markers::CrossOnTop ? Markers::DotOnTop
                                         : electrons == Markers::DotOnTop ? Markers::CrossOnTop
                                                                          : Markers::None;
            QTest::newRow(qPrintable(tag + ", Elektronen"))
                << added << ring << reversed << switchOn << false << electrons;
            QTest::newRow(qPrintable(tag + ", technisch"))
                << added << ring << reversed << switchOn << true << conventional;
        };
        // Without added fields the switching and polarity buttons do not count.
        for (bool reversed : {false, true}) {
            for (bool switchOn : {false, true}) {
                const QString tag = QString("%1, %2").arg(reversed ? "umpolen" : "-", switchOn ? "ein" : "aus");
                rows("Ring, " + tag, false, true, reversed, switchOn, Markers::CrossOnTop);
                rows("Elektromagnet, " + tag, false, false, reversed, switchOn, Markers::None);
            }
        }
        // With added fields, the ring and the electromagnet agree: ein gives crosses on top, aus
        // gives dots on top, and umpolen swaps each of these. This loop makes 16 more rows.
        for (bool ring : {false, true}) {
            const QString set = ring ? "added, Ring, " : "added, Elektromagnet, ";
            rows(set + "ein", true, ring, false, true, Markers::CrossOnTop);
            rows(set + "aus", true, ring, false, false, Markers::DotOnTop);
            rows(set + "umpolen, ein", true, ring, true, true, Markers::DotOnTop);
            rows(set + "umpolen, aus", true, ring, true, false, Markers::CrossOnTop);
        }
    }

    void markers()
    {
        QFETCH(bool, added);
        QFETCH(bool, ring);
        QFETCH(bool, reversed);
        QFETCH(bool, switchOn);
        QFETCH(bool, conventional);
        QFETCH(Markers, expected);
        auto form = ShownForm();
        QVERIFY(form);
        // ApplySettings brings in the switch and polarity states. CheckBox1, the start-set radio
        // button and the convention are then set directly on the widgets, after the probe.
        induktar::SceneSettings settings;
        settings.AddFields = true;
        settings.Reversed = reversed;
        settings.SwitchOn = switchOn;
        FormProbe(*form).ApplySettings(settings);
        form->CheckBox1->setChecked(added);
        (ring ? form->RadioButton8 : form->RadioButton3)->setChecked(true);
        form->SetConvention(conventional ? CurrentConvention::Conventional : CurrentConvention::ElectronFlow);

        // The markers are chosen as "Zeichnen" is pressed; the run itself does not matter.
        UserClick(form->Button1);
        // Abbrechen (Button4) stops the run right after it starts, so only the markers chosen at
        // the start are checked.
        UserClick(form->Button4);
        QCOMPARE(Shown(*form), expected);
    }

    // The markers sit exactly on the caps of the ring and show their pictures.
    void markersCoverTheCaps()
    {
        auto form = ShownForm();
        QVERIFY(form);
        // Positions are (236, 113) for the top marker and (236, 514) for the bottom one, in the
        // drawing area's coordinates, plus 8 to reach window coordinates. Each marker is 29 × 14.
        form->ShowTopCrossMarkers();
        QCOMPARE(form->Image5->geometry(), QRect(8 + 236, 8 + 113, 29, 14));
        QCOMPARE(form->Image4->geometry(), QRect(8 + 236, 8 + 514, 29, 14));
        QCOMPARE(form->Image5->Picture().size(), QSize(29, 14));
        QCOMPARE(form->Image4->Picture().size(), QSize(29, 14));
        // Grabbing the window at Image5's rectangle and comparing both sides in RGB32 shows the
        // marker is really painted, ignoring alpha. The last check requires the top and bottom
        // pictures to differ.
        const QImage shown = form->grab(form->Image5->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, form->Image5->Picture().convertToFormat(QImage::Format_RGB32));
        QVERIFY(form->Image5->Picture() != form->Image4->Picture());
    }

    void markersStayUntilLoeschen()
    {
        auto form = ShownForm();
        QVERIFY(form);
        UserClick(form->RadioButton8);
        QVERIFY(DrawThroughEventLoop(*form));
        QCOMPARE(Shown(*form), Markers::CrossOnTop);
        // The slider and the black background clear the lines but must keep the markers. Only
        // Loeschen (Button3) hides them.
        UserClick(form->ScrollBar1);
        UserClick(form->CheckBox3);
        QCOMPARE(Shown(*form), Markers::CrossOnTop);
        UserClick(form->Button3);
        QCOMPARE(Shown(*form), Markers::None);
    }

    // The drawing area's context menu offers the two conventions, one checked.
    void contextMenuOffersTheConventions()
    {
        auto form = ShownForm();
        QVERIFY(form);
        // Electron flow is checked at the start. Triggering the other entry unchecks it, so
        // exactly one of the two is checked at a time.
        QAction* electrons = ConventionAction(*form, "Elektronenflussrichtung");
        QAction* conventional = ConventionAction(*form, "technische Stromrichtung");
        QVERIFY(electrons != nullptr && conventional != nullptr);
        QVERIFY(electrons->isCheckable() && conventional->isCheckable());
        QVERIFY(electrons->isChecked());
        QVERIFY(!conventional->isChecked());
        conventional->trigger();
        QCOMPARE(form->Convention(), CurrentConvention::Conventional);
        QVERIFY(!electrons->isChecked());
        // Choosing the checked one again changes nothing.
        conventional->trigger();
        QVERIFY(conventional->isChecked());
        QCOMPARE(form->Convention(), CurrentConvention::Conventional);
    }

    // Switching the convention turns the markers on show into the other
    // symbols, leaves the lines as they are, and holds for the next run.
    void switchingTheConventionKeepsThePicture()
    {
        auto form = ShownForm();
        QVERIFY(form);
        UserClick(form->RadioButton8);
        QVERIFY(DrawThroughEventLoop(*form));
        QCOMPARE(Shown(*form), Markers::CrossOnTop);
        const QImage lines = form->PaintBox1->Layer();
        QVERIFY(LinePixels(lines) > 0);
        // The spy counts ConventionChanged. Each of the two real switches below must add exactly
        // one emission.
        QSignalSpy changes(form.get(), &TForm1::ConventionChanged);

        // Switching swaps the markers on show, while the layer stays equal to the copy taken
        // before. The next run keeps the new convention.
        ConventionAction(*form, "technische Stromrichtung")->trigger();
        QCOMPARE(Shown(*form), Markers::DotOnTop);
        QCOMPARE(form->PaintBox1->Layer(), lines);
        QCOMPARE(changes.count(), 1);
        QVERIFY(DrawThroughEventLoop(*form));
        QCOMPARE(Shown(*form), Markers::DotOnTop);

        ConventionAction(*form, "Elektronenflussrichtung")->trigger();
        QCOMPARE(Shown(*form), Markers::CrossOnTop);
        QCOMPARE(changes.count(), 2);

        // Without markers there is nothing to turn round.
        UserClick(form->Button3);
        ConventionAction(*form, "technische Stromrichtung")->trigger();
        QCOMPARE(Shown(*form), Markers::None);
    }

    // The choice is kept from one start to the next, in a configuration
    // folder of the test's own.
    void theConventionIsRemembered()
    {
        // setPath points user-scope native settings into a temporary folder that QTemporaryDir
        // removes afterwards, so the test neither reads nor overwrites the user's own stored
        // choice.
        const QTemporaryDir configuration;
        QVERIFY(configuration.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuration.path());
        // With nothing stored yet, the stored convention is electron flow.
        QCOMPARE(StoredConvention(), CurrentConvention::ElectronFlow);
        {
            // After RememberConvention, the form starts with the stored value, and the choice made
            // in the block is stored by the time the form is destroyed.
            TForm1 form;
            RememberConvention(form);
            QCOMPARE(form.Convention(), CurrentConvention::ElectronFlow);
            ConventionAction(form, "technische Stromrichtung")->trigger();
        }
        QCOMPARE(StoredConvention(), CurrentConvention::Conventional);
        // The file lies at induktar/induktar.conf in the folder, matching the organisation and
        // application names "induktar" used below.
        QVERIFY(QFileInfo::exists(configuration.filePath("induktar/induktar.conf")));
        {
            auto form = ShownForm();
            QVERIFY(form);
            RememberConvention(*form);
            // The second form starts with the stored conventional choice, its menu entry checked,
            // and a ring run then shows dots on top.
            QCOMPARE(form->Convention(), CurrentConvention::Conventional);
            QVERIFY(ConventionAction(*form, "technische Stromrichtung")->isChecked());
            UserClick(form->RadioButton8);
            UserClick(form->Button1);
            UserClick(form->Button4);
            QCOMPARE(Shown(*form), Markers::DotOnTop);
            ConventionAction(*form, "Elektronenflussrichtung")->trigger();
        }
        QCOMPARE(StoredConvention(), CurrentConvention::ElectronFlow);
        // A value nobody wrote, from a hand-edited file, means the default.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "induktar", "induktar")
            .setValue("markers/current", "sideways");
        QCOMPARE(StoredConvention(), CurrentConvention::ElectronFlow);
    }
};

QTEST_MAIN(CurrentMarkersTest)
#include "CurrentMarkersTest.moc"
