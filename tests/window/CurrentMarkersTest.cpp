// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The dot and cross markers that "Zeichnen" puts on the ring's cross-sections.
#include "FormTesting.h"

#include "window/PictureWidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

enum class Markers { None, CrossOnTop, DotOnTop };

Markers Shown(TForm1& form)
{
    const bool topDot = form.Image2->isVisible();
    const bool bottomCross = form.Image3->isVisible();
    const bool bottomDot = form.Image4->isVisible();
    const bool topCross = form.Image5->isVisible();
    if (topCross && bottomDot && !topDot && !bottomCross) {
        return Markers::CrossOnTop;
    }
    if (topDot && bottomCross && !topCross && !bottomDot) {
        return Markers::DotOnTop;
    }
    if (!topDot && !bottomCross && !bottomDot && !topCross) {
        return Markers::None;
    }
    return static_cast<Markers>(-1);
}

} // namespace

Q_DECLARE_METATYPE(Markers)

class CurrentMarkersTest : public QObject {
    Q_OBJECT

private slots:
    void markers_data()
    {
        QTest::addColumn<bool>("added");
        QTest::addColumn<bool>("ring");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<Markers>("expected");
        // Without added fields the switching and polarity buttons do not count.
        for (bool reversed : {false, true}) {
            for (bool switchOn : {false, true}) {
                const QString tag = QString("%1, %2").arg(reversed ? "umpolen" : "-", switchOn ? "ein" : "aus");
                QTest::newRow(qPrintable("Ring, " + tag))
                    << false << true << reversed << switchOn << Markers::CrossOnTop;
                QTest::newRow(qPrintable("Elektromagnet, " + tag))
                    << false << false << reversed << switchOn << Markers::None;
            }
        }
        for (bool ring : {false, true}) {
            const QString set = ring ? "added, Ring, " : "added, Elektromagnet, ";
            QTest::newRow(qPrintable(set + "ein")) << true << ring << false << true << Markers::CrossOnTop;
            QTest::newRow(qPrintable(set + "aus")) << true << ring << false << false << Markers::DotOnTop;
            QTest::newRow(qPrintable(set + "umpolen, ein")) << true << ring << true << true << Markers::DotOnTop;
            QTest::newRow(qPrintable(set + "umpolen, aus")) << true << ring << true << false << Markers::CrossOnTop;
        }
    }

    void markers()
    {
        QFETCH(bool, added);
        QFETCH(bool, ring);
        QFETCH(bool, reversed);
        QFETCH(bool, switchOn);
        QFETCH(Markers, expected);
        auto form = ShownForm();
        QVERIFY(form);
        induktar::SceneSettings settings;
        settings.AddFields = true;
        settings.Reversed = reversed;
        settings.SwitchOn = switchOn;
        form->ApplySettings(settings);
        form->CheckBox1->setChecked(added);
        (ring ? form->RadioButton8 : form->RadioButton3)->setChecked(true);

        // The markers are chosen as "Zeichnen" is pressed; the run itself does not matter.
        UserClick(form->Button1);
        UserClick(form->Button4);
        QCOMPARE(Shown(*form), expected);
    }

    // The markers sit exactly on the caps of the ring and show their pictures.
    void markersCoverTheCaps()
    {
        auto form = ShownForm();
        QVERIFY(form);
        form->ShowTopCrossMarkers();
        QCOMPARE(form->Image5->geometry(), QRect(8 + 236, 8 + 113, 29, 14));
        QCOMPARE(form->Image4->geometry(), QRect(8 + 236, 8 + 514, 29, 14));
        QCOMPARE(form->Image5->Picture().size(), QSize(29, 14));
        QCOMPARE(form->Image4->Picture().size(), QSize(29, 14));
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
        UserClick(form->ScrollBar1);
        UserClick(form->CheckBox3);
        QCOMPARE(Shown(*form), Markers::CrossOnTop);
        UserClick(form->Button3);
        QCOMPARE(Shown(*form), Markers::None);
    }
};

QTEST_MAIN(CurrentMarkersTest)
#include "CurrentMarkersTest.moc"
