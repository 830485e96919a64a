// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// What each control does to the picture and to the window, one row per control.
#include "FormTesting.h"

#include "window/DrawingArea.h"
#include "window/PictureWidget.h"
#include "window/ShapeWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "drawing/ParallelRun.h"
#include "picture/Raster.h"

// Each slot makes its own window, with ShownForm or a plain TForm1, and acts on it the way a user
// would. Controls are found by object names such as CheckBox1, and rows are tagged with the German
// captions of the controls.
class ControlHandlersTest : public QObject {
    Q_OBJECT

private slots:
    // Every control the user can operate on the open window, starting from a
    // window with lines in its picture: which ones clear the picture.
    void clearsThePicture_data()
    {
        // "before" lists the controls clicked first to reach the starting state, "control" is the
        // one under test, and "clears" says whether its click must remove the lines.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("clears");
        // The rows about switching, polarity and the gross/klein pair first turn CheckBox1 on, so
        // the control under test acts while fields are added.
        const QStringList added{"CheckBox1"};
        QTest::newRow("Ring") << QStringList{} << "RadioButton8" << false;
        QTest::newRow("Elektromagnet") << QStringList{"RadioButton8"} << "RadioButton3" << false;
        QTest::newRow("Felder addieren on") << QStringList{} << "CheckBox1" << false;
        // With CheckBox1 already on from "before", clicking it again turns the added fields off,
        // and that keeps the lines too.
        QTest::newRow("Felder addieren off") << added << "CheckBox1" << false;
        // Clicking a radio button that is already selected must keep the lines. Choosing the other
        // one of the pair, or coming back to the first, clears them.
        QTest::newRow("einschalten, already selected") << added << "RadioButton1" << false;
        QTest::newRow("ausschalten") << added << "RadioButton2" << true;
        // Two clicks in "before" make RadioButton1 a real change here, unlike the "already
        // selected" row, so the picture must go.
        QTest::newRow("einschalten again") << QStringList{"CheckBox1", "RadioButton2"} << "RadioButton1" << true;
        QTest::newRow("umpolen on") << added << "CheckBox2" << true;
        QTest::newRow("umpolen off") << QStringList{"CheckBox1", "CheckBox2"} << "CheckBox2" << true;
        QTest::newRow("gross, already selected") << added << "RadioButton6" << false;
        QTest::newRow("klein") << added << "RadioButton7" << true;
        QTest::newRow("gross again") << QStringList{"CheckBox1", "RadioButton7"} << "RadioButton6" << true;
        // Colour choices keep the lines. For Graustufen, RadioButton9 is chosen first so that
        // clicking RadioButton5 is an actual change.
        QTest::newRow("einfarbig") << QStringList{} << "RadioButton4" << false;
        QTest::newRow("Graustufen") << QStringList{"RadioButton9"} << "RadioButton5" << false;
        QTest::newRow("zweifarbig") << QStringList{} << "RadioButton9" << false;
        QTest::newRow("schwarzer Hintergrund on") << QStringList{} << "CheckBox3" << true;
        QTest::newRow("schwarzer Hintergrund off") << QStringList{"CheckBox3"} << "CheckBox3" << true;
        // A single click on ScrollBar1 moves the magnet one step (see sliderStepsByFourPixels),
        // and that clears.
        QTest::newRow("slider") << QStringList{} << "ScrollBar1" << true;
        QTest::newRow("Loeschen") << QStringList{} << "Button3" << true;
        // Abbrechen, Info, Zwischenablage and Zeichnen keep the lines. For Zeichnen, the test
        // waits for the run to end, and the red test pixel must outlast it.
        QTest::newRow("Abbrechen") << QStringList{} << "Button4" << false;
        QTest::newRow("Info") << QStringList{} << "Button6" << false;
        QTest::newRow("Zwischenablage") << QStringList{} << "Button7" << false;
        QTest::newRow("Zeichnen") << QStringList{} << "Button1" << false;
    }

    void clearsThePicture()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, control);
        QFETCH(bool, clears);
        // ShownForm can come back empty, which is why each slot checks it with QVERIFY before use.
        auto form = ShownForm();
        QVERIFY(form);
        for (const QString& name : before) {
            UserClick(Control(*form, name));
        }
        // A red pixel at (100, 100) stands for existing lines. It is flushed into the layer before
        // the control is clicked.
        form->PaintBox1->SetPixel(100, 100, induktar::Red);
        form->PaintBox1->FlushUpdates();

        UserClick(Control(*form, control));
        // Some controls start a run, so the test waits up to 60000 ms for it to finish. A control
        // that starts no run passes this wait at once.
        QVERIFY(QTest::qWaitFor([&] { return !form->RunActive(); }, 60000));
        // A clearing control must leave no line pixels and remove the red mark. A keeping one must
        // leave line pixels and the red mark itself.
        QCOMPARE(LinePixels(form->PaintBox1->Layer()) == 0, clears);
        QCOMPARE(form->PaintBox1->Layer().pixel(100, 100) == qRgb(255, 0, 0), !clears);
    }

    void addedFieldsShowTheSwitchingPanel()
    {
        auto form = ShownForm();
        QVERIFY(form);
        // While Panel7 is shown, RadioButton1 is the child at window point (900, 180). Once
        // CheckBox1 hides it again, the same point falls to Panel8 itself.
        UserClick(form->CheckBox1);
        QVERIFY(form->Panel7->isVisible());
        QVERIFY(form->Panel8->isVisible());
        QCOMPARE(form->childAt(900, 180)->objectName(), QString("RadioButton1"));
        UserClick(form->CheckBox1);
        QVERIFY(form->Panel7->isHidden());
        QCOMPARE(form->childAt(900, 180), form->Panel8);
    }

    void blackBackgroundSwapsTheScene()
    {
        auto form = ShownForm();
        QVERIFY(form);
        // CheckBox3 swaps the background images Image1 and Image6. The window pixel at (100, 100)
        // then shows black with Image6 and white with Image1.
        UserClick(form->CheckBox3);
        QVERIFY(form->Image6->isVisible());
        QVERIFY(form->Image1->isHidden());
        QCOMPARE(WindowPixel(*form, 100, 100), QRgb(0x000000));
        UserClick(form->CheckBox3);
        QVERIFY(form->Image1->isVisible());
        QVERIFY(form->Image6->isHidden());
        QCOMPARE(WindowPixel(*form, 100, 100), QRgb(0xFFFFFF));
    }

    void sliderMovesTheElectromagnet_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("core");
        QTest::addColumn<int>("coil");
        QTest::addColumn<int>("north");
        QTest::addColumn<int>("south");
        // Every x column grows by 4 per position, so the core is at 258 + 4 × position: for 39
        // that gives 258 + 156 = 414. The coil is 134 to the right of the core, the north labels
        // 30, and the south label 334.
        QTest::newRow("0") << 0 << 258 << 392 << 288 << 592;
        QTest::newRow("1") << 1 << 262 << 396 << 292 << 596;
        QTest::newRow("39") << 39 << 414 << 548 << 444 << 748;
        QTest::newRow("40") << 40 << 418 << 552 << 448 << 752;
        QTest::newRow("99") << 99 << 654 << 788 << 684 << 988;
        QTest::newRow("100") << 100 << 658 << 792 << 688 << 992;
    }

    void sliderMovesTheElectromagnet()
    {
        QFETCH(int, position);
        QFETCH(int, core);
        QFETCH(int, coil);
        QFETCH(int, north);
        QFETCH(int, south);
        // A plain, unshown TForm1 is enough here. setValue by itself must move the shapes and
        // labels, with no click and no event loop.
        TForm1 form;
        form.ScrollBar1->setValue(position);
        // Only x follows the slider; every y stays fixed, and Shape2 and Shape3 share one place.
        QCOMPARE(form.Shape1->pos(), QPoint(core, 276));
        QCOMPARE(form.Shape2->pos(), QPoint(coil, 256));
        QCOMPARE(form.Shape3->pos(), QPoint(coil, 256));
        QCOMPARE(form.Label1->pos(), QPoint(north, 312));
        QCOMPARE(form.Label3->pos(), QPoint(north, 360));
        QCOMPARE(form.Label2->pos(), QPoint(south, 312));
    }

    void sliderStepsByFourPixels()
    {
        auto form = ShownForm();
        QVERIFY(form);
        // Starting from 0, each of the 100 clicks must raise the value by exactly one and move
        // Shape1 4 pixels to the right.
        form->ScrollBar1->setValue(0);
        for (int position = 1; position <= 100; ++position) {
            const int before = form->Shape1->x();
            UserClick(form->ScrollBar1);
            QCOMPARE(form->ScrollBar1->value(), position);
            QCOMPARE(form->Shape1->x() - before, 4);
        }
        // A 101st click is past the end of the range, so Shape1 must stay at 258 + 400 = 658.
        UserClick(form->ScrollBar1);
        QCOMPARE(form->Shape1->x(), 658);
    }

    void reversingThePolarity()
    {
        auto form = ShownForm();
        QVERIFY(form);
        // A ring run without added fields shows the crosses on top, with Image5 as the top cross.
        UserClick(form->RadioButton8);
        QVERIFY(DrawThroughEventLoop(*form));
        QVERIFY(form->Image5->isVisible());

        // Adding fields and then reversing swaps the pole labels to S above N, clears the lines,
        // and hides all four marker images until the next run.
        UserClick(form->CheckBox1);
        UserClick(form->CheckBox2);
        QCOMPARE(form->Label1->text(), QString("S"));
        QCOMPARE(form->Label2->text(), QString("N"));
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), 0L);
        for (QWidget* marker : {form->Image2, form->Image3, form->Image4, form->Image5}) {
            QVERIFY(marker->isHidden());
        }

        // The next run shows the reversed pair: dot on top.
        QVERIFY(DrawThroughEventLoop(*form));
        QVERIFY(form->Image2->isVisible());
        QVERIFY(form->Image3->isVisible());
        QVERIFY(LinePixels(form->PaintBox1->Layer()) > 0);

        // Reversing back restores N above S, clears again, and takes the shown markers with it.
        UserClick(form->CheckBox2);
        QCOMPARE(form->Label1->text(), QString("N"));
        QCOMPARE(form->Label2->text(), QString("S"));
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), 0L);
        QVERIFY(form->Image2->isHidden());
    }

    // Choosing the start set keeps the picture, so both sets of lines end up in one.
    void bothStartSetsInOnePicture()
    {
        auto form = ShownForm();
        QVERIFY(form);
        // With zweifarbig chosen, the first run uses the window's starting set and the second the
        // ring set (RadioButton8). The expected picture is then rebuilt by running the core once
        // for each set.
        UserClick(form->RadioButton9);
        QVERIFY(DrawThroughEventLoop(*form));
        UserClick(form->RadioButton8);
        QVERIFY(DrawThroughEventLoop(*form));

        // After the second run, the settings name the ring as start set. The same settings with
        // StartSet changed to Electromagnet stand for the first run.
        induktar::SceneSettings settings = form->CurrentSettings();
        induktar::Raster ring;
        induktar::DrawRun(settings, ring, 1);
        settings.StartSet = induktar::StartPoints::Electromagnet;
        induktar::Raster magnet;
        induktar::DrawRun(settings, magnet, 1);

        const QImage& layer = form->PaintBox1->Layer();
        long blue = 0;
        for (int y = 0; y < induktar::AreaHeight; ++y) {
            for (int x = 0; x < induktar::AreaWidth; ++x) {
                // A ring pixel must be red even where the magnet run also plotted, because the
                // later run is drawn over the earlier one. A pixel plotted by neither run stays
                // fully transparent.
                const QRgb expected = ring.Plotted(x, y)     ? qRgb(255, 0, 0)
                                      : magnet.Plotted(x, y) ? qRgb(0, 0, 255)
                                                             : qRgba(0, 0, 0, 0);
                QCOMPARE(layer.pixel(x, y), expected);
                blue += expected == qRgb(0, 0, 255) ? 1 : 0;
            }
        }
        // At least one blue pixel shows that the first run's lines were kept rather than wiped or
        // fully covered.
        QVERIFY(blue > 0);
    }

    void endClosesTheWindow()
    {
        auto form = ShownForm();
        QVERIFY(form);
        // Button2 must leave the window hidden; only its visibility is checked.
        UserClick(form->Button2);
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(ControlHandlersTest)
#include "ControlHandlersTest.moc"
