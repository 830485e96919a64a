// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// "Zwischenablage" on a platform that has no clipboard of the desktop behind
// Qt's: the frame and PictureBuffer are the same as anywhere else, and the
// window goes on working.
#include "FormTesting.h"
#include "window/FormProbe.h"

#include "window/DrawingArea.h"
#include "window/DrawingRun.h"

#include "model/SceneGeometry.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using induktar::AreaHeight;
using induktar::AreaWidth;

namespace {

enum class Before { Nothing, FinishedRun, RunInFlight, InfoPage, CopiedAlready, BlackBackground };

bool Prepare(TForm1& form, Before before)
{
    switch (before) {
    case Before::Nothing:
        return true;
    case Before::FinishedRun:
        return DrawThroughEventLoop(form);
    case Before::RunInFlight:
        form.SetStepsPerSecond(4000);
        UserClick(form.Button1);
        return QTest::qWaitFor([&form] { return form.Run().Tracer().StepsTaken() > 300; }, 20000) && form.RunActive();
    case Before::InfoPage:
        UserClick(form.Button6);
        return true;
    case Before::CopiedAlready:
        UserClick(form.Button7);
        return true;
    case Before::BlackBackground:
        UserClick(form.CheckBox3);
        return DrawThroughEventLoop(form);
    }
    return false;
}

QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

bool FramedInBlack(const QImage& image)
{
    for (int x = 0; x < AreaWidth; ++x) {
        if ((image.pixel(x, 0) & 0xFFFFFF) != 0 || (image.pixel(x, AreaHeight - 1) & 0xFFFFFF) != 0) {
            return false;
        }
    }
    for (int y = 0; y < AreaHeight; ++y) {
        if ((image.pixel(0, y) & 0xFFFFFF) != 0 || (image.pixel(AreaWidth - 1, y) & 0xFFFFFF) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Before)

class NoSystemClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registered to run where Qt keeps the clipboard to itself.
        QCOMPARE(QGuiApplication::platformName(), QString("minimal"));
    }

    void copyStillFramesAndKeepsThePicture_data()
    {
        QTest::addColumn<Before>("before");
        QTest::newRow("bare scene") << Before::Nothing;
        QTest::newRow("after a run") << Before::FinishedRun;
        QTest::newRow("run in flight") << Before::RunInFlight;
        QTest::newRow("info page shown") << Before::InfoPage;
        QTest::newRow("second copy") << Before::CopiedAlready;
        QTest::newRow("black background") << Before::BlackBackground;
    }

    void copyStillFramesAndKeepsThePicture()
    {
        QFETCH(Before, before);
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(Prepare(*form, before));
        const bool wasRunning = form->RunActive();
        FormProbe(*form).PictureBuffer() = QImage();

        UserClick(form->Button7);

        QVERIFY(FramedInBlack(form->PaintBox1->Layer()));
        QCOMPARE(FormProbe(*form).PictureBuffer().size(), QSize(AreaWidth, AreaHeight));
        QCOMPARE(Rgb(FormProbe(*form).PictureBuffer()), Rgb(form->SnapshotDrawingArea()));
        // Over the info page the copy shows the page that hides the frame.
        QCOMPARE(FramedInBlack(FormProbe(*form).PictureBuffer()), before != Before::InfoPage);
        QCOMPARE(form->RunActive(), wasRunning);
        // Whatever the clipboard took is the framed picture.
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(copied.isNull() || Rgb(copied) == Rgb(FormProbe(*form).PictureBuffer()));

        // The window goes on: the run ends as usual and a new one draws.
        form->SetStepsPerSecond(0);
        QVERIFY(QTest::qWaitFor([&form] { return !form->RunActive(); }, 60000));
        UserClick(form->Button3);
        QVERIFY(DrawThroughEventLoop(*form));
        QVERIFY(LinePixels(form->PaintBox1->Layer()) > 0);
    }
};

QTEST_MAIN(NoSystemClipboardTest)
#include "NoSystemClipboardTest.moc"
