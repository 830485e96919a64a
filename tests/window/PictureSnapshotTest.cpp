// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// PictureBuffer, the info page over the drawing area and the clipboard copy.
#include "FormTesting.h"
#include "window/FormProbe.h"

#include "window/DrawingArea.h"
#include "window/InfoPicture.h"
#include "window/PictureWidget.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

namespace {

QByteArray InfoJpeg()
{
    QFile file(":/assets/info.jpg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Uniform(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != colour) {
                return false;
            }
        }
    }
    return true;
}

// Where the info picture lies within the drawing area.
const QRect InfoPictureInArea(40, 32, 699, 550);

} // namespace

class PictureSnapshotTest : public QObject {
    Q_OBJECT

private slots:
    void snapshotIsTheAreaPixelForPixel()
    {
        auto form = ShownForm();
        QVERIFY(form);
        const QImage snapshot = form->SnapshotDrawingArea();
        QCOMPARE(snapshot.size(), QSize(780, 640));
        QCOMPARE(snapshot.devicePixelRatio(), 1.0);
        // The scene picture fills the area; the core begins at area column 410.
        QCOMPARE(snapshot.convertToFormat(QImage::Format_RGB32).copy(0, 0, 400, 640),
                 form->Image1->Picture().convertToFormat(QImage::Format_RGB32).copy(0, 0, 400, 640));
        QCOMPARE(snapshot.pixel(410, 300) & 0xFFFFFF, QRgb(0x000000));
        QCOMPARE(snapshot.pixel(420, 300) & 0xFFFFFF, QRgb(0x808080));
    }

    void infoThenBackBringsTheLinesBack()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(DrawThroughEventLoop(*form));
        const QImage drawn = form->SnapshotDrawingArea();

        UserClick(form->Button6);
        QVERIFY(form->Panel9->isVisible());
        QCOMPARE(FormProbe(*form).PictureBuffer(), drawn);
        QVERIFY(form->SnapshotDrawingArea() != drawn);

        UserClick(form->Button5);
        QVERIFY(form->Panel9->isHidden());
        QCOMPARE(form->SnapshotDrawingArea(), drawn);
    }

    void loeschenBeforeInfoKeepsTheAreaEmpty()
    {
        auto form = ShownForm();
        QVERIFY(form);
        const QImage bare = form->SnapshotDrawingArea();
        QVERIFY(DrawThroughEventLoop(*form));
        UserClick(form->Button3);
        UserClick(form->Button6);
        UserClick(form->Button5);
        QCOMPARE(form->SnapshotDrawingArea(), bare);
    }

    // A second "Info" snapshots the info page itself, but the info page never
    // lands in the drawing area: lifting it shows the area as it is.
    void infoTwiceKeepsTheInfoPageOutOfTheArea()
    {
        auto form = ShownForm();
        QVERIFY(form);
        const QImage bare = form->SnapshotDrawingArea();
        UserClick(form->Button6);
        const QImage infoPage = form->SnapshotDrawingArea();
        QCOMPARE(infoPage.copy(InfoPictureInArea), form->Image7->Picture().convertToFormat(infoPage.format()));
        UserClick(form->Button6);
        QCOMPARE(FormProbe(*form).PictureBuffer(), infoPage);
        UserClick(form->Button5);
        QVERIFY(form->Panel9->isHidden());
        QCOMPARE(form->SnapshotDrawingArea(), bare);
        QCOMPARE(LinePixels(form->PaintBox1->Layer()), 0L);
    }

    // What changes while the info page shows is what the area shows on return:
    // the other background, and the lines of a run drawn beneath the page.
    void changesBeneathTheInfoPageShowOnReturn()
    {
        auto form = ShownForm();
        QVERIFY(form);
        UserClick(form->Button6);
        UserClick(form->CheckBox3);
        QVERIFY(DrawThroughEventLoop(*form));
        const QImage underInfo = form->SnapshotDrawingArea();
        UserClick(form->Button5);
        const QImage shown = form->SnapshotDrawingArea();
        QVERIFY(shown != underInfo);
        QVERIFY(LinePixels(form->PaintBox1->Layer()) > 0);
        // The black scene's corner, not the white one's, and no info page.
        QCOMPARE(shown.pixel(2, 2) & 0xFFFFFF, QRgb(0x000000));
        QVERIFY(shown.copy(InfoPictureInArea) != form->Image7->Picture().convertToFormat(shown.format()));
    }

    void infoPictureIsTheInfoPage()
    {
        TForm1 form;
        QCOMPARE(form.Image7->Picture().size(), QSize(699, 550));
    }

    // A damaged JPEG gives no picture; the info page shows an empty area and
    // everything else goes on working.
    void damagedInfoPictureLeavesTheAreaEmpty_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        const QByteArray good = InfoJpeg();
        QVERIFY(!good.isEmpty());
        QByteArray scrambled = good;
        for (qsizetype i = 200; i < scrambled.size(); i += 7) {
            scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
        }
        QTest::newRow("cut off") << good.left(good.size() / 3);
        QTest::newRow("scrambled") << scrambled;
        QTest::newRow("not a JPEG") << QByteArray("GIF89a this is no picture");
    }

    void damagedInfoPictureLeavesTheAreaEmpty()
    {
        QFETCH(QByteArray, jpeg);
        auto form = ShownForm();
        QVERIFY(form);
        form->Image7->SetPicture(DecodeJpeg(jpeg));
        QVERIFY(form->Image7->Picture().isNull());

        UserClick(form->Button6);
        QVERIFY(Uniform(form->SnapshotDrawingArea().copy(InfoPictureInArea), 0x404040));
        UserClick(form->Button5);
        QVERIFY(form->Panel9->isHidden());
        QVERIFY(DrawThroughEventLoop(*form));
        QVERIFY(LinePixels(form->PaintBox1->Layer()) > 0);
    }

    void clipboardHoldsTheFramedPicture()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard != nullptr);
        clipboard->clear();
        auto form = ShownForm();
        QVERIFY(form);
        const QImage bare = form->SnapshotDrawingArea();

        UserClick(form->Button7);
        const QImage copied = clipboard->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.size(), QSize(780, 640));
        QCOMPARE(copied, FormProbe(*form).PictureBuffer().convertToFormat(QImage::Format_RGB32));
        for (int x = 0; x < 780; ++x) {
            QCOMPARE(copied.pixel(x, 0) & 0xFFFFFF, QRgb(0));
            QCOMPARE(copied.pixel(x, 639) & 0xFFFFFF, QRgb(0));
        }
        for (int y = 0; y < 640; ++y) {
            QCOMPARE(copied.pixel(0, y) & 0xFFFFFF, QRgb(0));
            QCOMPARE(copied.pixel(779, y) & 0xFFFFFF, QRgb(0));
        }
        // Inside the frame: the bare scene.
        QCOMPARE(copied.copy(1, 1, 778, 638), bare.copy(1, 1, 778, 638).convertToFormat(QImage::Format_RGB32));
        // The frame stays on the screen.
        QCOMPARE(form->SnapshotDrawingArea(), FormProbe(*form).PictureBuffer());
    }
};

QTEST_MAIN(PictureSnapshotTest)
#include "PictureSnapshotTest.moc"
