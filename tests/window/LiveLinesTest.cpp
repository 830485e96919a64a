// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// "Linien mitführen": after every change the drawing area shows the complete
// picture of the selections, and once they rest the very pixels "Zeichnen"
// ends with.
#include "FormTesting.h"
#include "window/FormProbe.h"

#include "window/DrawingArea.h"
#include "window/PictureWidget.h"

#include "model/SceneGeometry.h"
#include "reference/PlainRun.h"
#include "window/QtColor.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Long enough for an exact picture on a slow, busy machine and a sanitised
// build; the tests wait for the picture, never for the clock.
constexpr int PatienceMilliseconds = 60000;

bool WaitUntilSettled(TForm1& form)
{
    return QTest::qWaitFor([&form] { return FormProbe(form).LinesSettled(); }, PatienceMilliseconds);
}

void ClickAll(TForm1& form, const QStringList& controls)
{
    for (const QString& name : controls) {
        UserClick(Control(form, name));
    }
}

// The plain one-thread tracer's picture as the drawing area's layer holds it.
QImage PlainLayer(const induktar::SceneSettings& settings)
{
    const plain::PlainPicture picture = plain::PlainDrawRun(settings);
    QImage layer(induktar::AreaWidth, induktar::AreaHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    for (int py = 0; py < induktar::AreaHeight; ++py) {
        for (int px = 0; px < induktar::AreaWidth; ++px) {
            if (picture.Plotted(px, py)) {
                layer.setPixel(px, py, ToQRgb(picture.ColourAt(px, py)));
            }
        }
    }
    return layer;
}

} // namespace

class LiveLinesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row: the controls clicked after "Linien mitführen" is checked. The
    // same clicks and "Zeichnen" in a second window give the picture to match,
    // lines, markers and scene.
    void restedPictureIsTheRunsPicture_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("just checked") << QStringList{};
        QTest::newRow("slider") << QStringList{"ScrollBar1", "ScrollBar1", "ScrollBar1"};
        QTest::newRow("ring, added, switched off")
            << QStringList{"RadioButton8", "CheckBox1", "RadioButton2", "ScrollBar1"};
        QTest::newRow("reversed, small dB/dt, black")
            << QStringList{"CheckBox1", "CheckBox2", "RadioButton7", "CheckBox3"};
        QTest::newRow("two colours") << QStringList{"RadioButton8", "RadioButton9"};
        QTest::newRow("one colour") << QStringList{"RadioButton4"};
    }

    void restedPictureIsTheRunsPicture()
    {
        QFETCH(QStringList, clicks);
        auto drawn = ShownForm();
        QVERIFY(drawn);
        ClickAll(*drawn, clicks);
        QVERIFY(DrawThroughEventLoop(*drawn));

        auto following = ShownForm();
        QVERIFY(following);
        UserClick(following->CheckBox4);
        ClickAll(*following, clicks);
        QVERIFY(WaitUntilSettled(*following));

        QCOMPARE(following->PaintBox1->Layer(), drawn->PaintBox1->Layer());
        QCOMPARE(FormProbe(*following).PictureBuffer(), FormProbe(*drawn).PictureBuffer());
        QCOMPARE(following->PaintBox1->Lines().size(), drawn->PaintBox1->Lines().size());
    }

    // Ten clicks on the slider's right arrow, 40 to 50: the area ends up with
    // the plain tracer's picture for 50 and not one pixel of the positions between.
    void tenArrowClicksLeaveOnlyTheLastPosition()
    {
        auto form = ShownForm();
        QVERIFY(form);
        UserClick(form->CheckBox4);
        for (int click = 0; click < 10; ++click) {
            UserClick(form->ScrollBar1);
        }
        QCOMPARE(form->ScrollBar1->value(), 50);
        QVERIFY(WaitUntilSettled(*form));

        induktar::SceneSettings settings;
        settings.MagnetPosition = 50;
        QCOMPARE(form->PaintBox1->Layer(), PlainLayer(settings));
    }

    // While the lines follow, "Zeichnen" still lets them grow from an empty area.
    void drawingStillGrows()
    {
        auto form = ShownForm();
        QVERIFY(form);
        UserClick(form->CheckBox4);
        QVERIFY(WaitUntilSettled(*form));
        const QImage complete = form->PaintBox1->Layer();

        form->SetStepsPerSecond(20000);
        UserClick(form->Button1);
        QVERIFY(form->RunActive());
        QVERIFY(LinePixels(form->PaintBox1->Layer()) < LinePixels(complete) / 2);
        FormProbe(*form).FinishRun();
        QCOMPARE(form->PaintBox1->Layer(), complete);
    }

    // Unchecked, or checked and unchecked again, a change clears the picture
    // and nothing arrives later.
    void uncheckedTheSliderClears_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::newRow("never checked") << QStringList{};
        QTest::newRow("checked and unchecked") << QStringList{"CheckBox4", "ScrollBar1", "CheckBox4"};
    }

    void uncheckedTheSliderClears()
    {
        QFETCH(QStringList, before);
        auto form = ShownForm();
        QVERIFY(form);
        ClickAll(*form, before);
        QVERIFY(WaitUntilSettled(*form));
        QVERIFY(DrawThroughEventLoop(*form));
        QVERIFY(LinePixels(form->PaintBox1->Layer()) > 0);

        UserClick(form->ScrollBar1);
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), 0L);
        QVERIFY(WaitUntilSettled(*form));
        QTest::qWait(300);
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), 0L);
    }

    // "Löschen" empties the area for good, even with a picture on its way.
    void clearingWinsOverAPictureOnItsWay()
    {
        auto form = ShownForm();
        QVERIFY(form);
        UserClick(form->CheckBox4);
        UserClick(form->ScrollBar1);
        UserClick(form->Button3);
        QVERIFY(WaitUntilSettled(*form));
        QTest::qWait(300);
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), 0L);
        QVERIFY(form->Image2->isHidden() && form->Image5->isHidden());
    }
};

QTEST_MAIN(LiveLinesTest)
#include "LiveLinesTest.moc"
