// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The drawing area's line layer: lines stay until the area is cleared, and
// clearing brings back what lies beneath.
#include "FormTesting.h"

#include "window/DrawingArea.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Each slot opens its own shown form and reads the drawing area through SnapshotDrawingArea or a
// grab of the window.
class DrawingAreaTest : public QObject {
    Q_OBJECT

private slots:
    // Snapshots a finished run, then covers the area with Panel9, shrinks the window and brings it
    // back to 1111 by 1052. The area must keep every line and show them unchanged on screen.
    void linesSurviveCoveringAndResizing()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(DrawThroughEventLoop(*form));
        const QImage drawn = form->SnapshotDrawingArea();

        form->Panel9->show();
        // Each short wait lets the event loop handle the show, hide or resize and repaint before
        // the next step.
        QTest::qWait(20);
        form->Panel9->hide();
        form->resize(600, 400);
        QTest::qWait(20);
        form->resize(1111, 1052);
        QTest::qWait(20);
        QCOMPARE(form->SnapshotDrawingArea(), drawn);
        // A grab is in device pixels, so the logical snapshot is scaled by the device pixel ratio
        // first. Converting both to RGB32 keeps format differences out of the comparison.
        QCOMPARE(form->grab(form->PaintBox1->geometry()).toImage().convertToFormat(QImage::Format_RGB32),
                 drawn.scaled(drawn.size() * form->devicePixelRatio()).convertToFormat(QImage::Format_RGB32));
    }

    // Clearing shows the scene, the electromagnet and the markers that are up.
    void clearingShowsWhatLiesBeneath()
    {
        // The reference never runs a drawing and shows its top markers itself, so its snapshot is
        // what must lie beneath once the lines are gone.
        auto reference = ShownForm();
        QVERIFY(reference);
        UserClick(reference->CheckBox1);
        UserClick(reference->RadioButton7);
        reference->ShowTopCrossMarkers();
        const QImage beneath = reference->SnapshotDrawingArea();

        auto form = ShownForm();
        QVERIFY(form);
        UserClick(form->CheckBox1);
        QVERIFY(DrawThroughEventLoop(*form));
        // Without lines that change the picture, the final comparison would pass even if nothing
        // were cleared.
        QVERIFY(form->SnapshotDrawingArea() != beneath);
        UserClick(form->RadioButton7);
        QCOMPARE(form->SnapshotDrawingArea(), beneath);
    }

    void plottedPixelsShowInTheirColour_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<uint>("colour");
        QTest::newRow("red, top-left corner") << QPoint(0, 0) << uint(0x0000FF);
        QTest::newRow("blue, bottom-right corner") << QPoint(779, 639) << uint(0xFF0000);
        QTest::newRow("grey, on the core") << QPoint(500, 300) << uint(0x404040);
        // Distinct bytes catch swapped channels: 0x123456 must show as red 0x56, green 0x34 and
        // blue 0x12.
        QTest::newRow("BGR order") << QPoint(300, 200) << uint(0x123456);
    }

    void plottedPixelsShowInTheirColour()
    {
        QFETCH(QPoint, pixel);
        QFETCH(uint, colour);
        auto form = ShownForm();
        QVERIFY(form);
        form->PaintBox1->SetPixel(pixel.x(), pixel.y(), colour);
        form->PaintBox1->FlushUpdates();
        // Masking drops the alpha byte, so only red, green and blue are compared.
        const QRgb shown = form->SnapshotDrawingArea().pixel(pixel) & 0xFFFFFF;
        QCOMPARE(shown, qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                             static_cast<int>((colour >> 16) & 0xFF)) &
                            0xFFFFFF);
    }
};

QTEST_MAIN(DrawingAreaTest)
#include "DrawingAreaTest.moc"
