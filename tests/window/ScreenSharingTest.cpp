// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The main window and "Zeitverlauf" on a real X server, one screen of a
// classroom each run (tests/window/on-x-server.sh), with a window manager or
// without: both whole and apart, a click in the main window leaving the
// companion in view, resizing, and the main window's place given back.
// INDUKTAR_SCREENSHOT names a PNG file for the screen with both windows open.
#include "FormTesting.h"

#include "window/FormProbe.h"
#include "window/StartUp.h"
#include "window/Unit2.h"

#include "layout/WindowPlacement.h"
#include "model/SceneGeometry.h"
#include "picture/TimeCourseGraphs.h"
#include "window/DrawingArea.h"
#include "window/GraphsWidget.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {

constexpr int PatienceMilliseconds = 20000;

// As the program starts: the stored bounds kept on the screen, maximised.
std::unique_ptr<TForm1> StartedForm()
{
    auto form = std::make_unique<TForm1>();
    form->SetStepsPerSecond(0);
    KeepOnScreen(*form);
    form->showMaximized();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return nullptr;
    }
    return form;
}

// The window manager places and frames windows in its own time: waits until
// neither window has moved for a while.
bool Settled(const QList<QWidget*>& windows)
{
    QList<QRect> last;
    int still = 0;
    return QTest::qWaitFor(
        [&] {
            QList<QRect> now;
            for (const QWidget* window : windows) {
                now << window->frameGeometry() << window->geometry();
            }
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 6;
        },
        PatienceMilliseconds);
}

std::unique_ptr<TForm1> WithCompanion()
{
    auto form = StartedForm();
    if (!form) {
        return nullptr;
    }
    form->OpenTimeCourse();
    if (!QTest::qWaitForWindowExposed(&form->Companion()) || !Settled({form.get(), &form->Companion()})) {
        return nullptr;
    }
    return form;
}

QRect Available(const QWidget& window)
{
    return window.screen()->availableGeometry();
}

// Every control that shows lies inside its window's content.
QStringList ControlsCutOff(QWidget& window)
{
    QStringList cut;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() == &window && control->isVisible() &&
            !window.rect().contains(QRect(control->mapTo(&window, QPoint(0, 0)), control->size()))) {
            cut << control->objectName();
        }
    }
    return cut;
}

double ScaleOf(const TForm1& form)
{
    return form.PaintBox1->width() / static_cast<double>(induktar::AreaWidth);
}

double ScaleOf(const TForm2& companion)
{
    return companion.PaintBox2->width() / static_cast<double>(induktar::GraphsWidth);
}

QImage ScreenPart(const QRect& part)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, part.x(), part.y(), part.width(), part.height()).toImage();
}

// A real click through the X server, which the window manager sees.
bool ClickOnScreen(QPoint point)
{
    return QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(point.x()), QString::number(point.y()),
                                         "click", "1"}) == 0;
}

} // namespace

class ScreenSharingTest : public QObject {
    Q_OBJECT

private slots:
    void bothWholeApartAndAsLargeAsTheScreenAllows()
    {
        auto form = WithCompanion();
        QVERIFY(form);
        const QRect available = Available(*form);
        const QRect main = form->frameGeometry();
        const QRect companion = form->Companion().frameGeometry();
        qInfo() << "screen" << available << "main" << main << "companion" << companion << "scale" << ScaleOf(*form);
        QVERIFY(available.contains(main));
        QVERIFY(available.contains(companion));
        QVERIFY(!main.intersects(companion));
        QCOMPARE(ControlsCutOff(*form), QStringList());
        QCOMPARE(ControlsCutOff(*&form->Companion()), QStringList());
        // Scaled together, and only as far as the screen needs.
        QVERIFY(std::abs(ScaleOf(*form) - ScaleOf(*&form->Companion())) < 0.01);
        const QRect both = main.united(companion);
        if (ScaleOf(*form) < 1) {
            QVERIFY2(both.width() >= available.width() - 3 || both.height() >= available.height() - 3,
                     "smaller than the screen needs");
        }
        if (const QString file = qEnvironmentVariable("INDUKTAR_SCREENSHOT"); !file.isEmpty()) {
            QVERIFY(QTest::qWaitFor([&] { return FormProbe(*form).LinesSettled(); }, PatienceMilliseconds));
            QTest::qWait(500);
            QVERIFY(ScreenPart(form->screen()->geometry()).save(file));
        }
    }

    // Even laid over the main window by the user, the companion stays above it.
    void aClickInTheMainWindowLeavesTheCompanionInView()
    {
        auto form = WithCompanion();
        QVERIFY(form);
        const QRect main = form->geometry();
        form->Companion().move(main.center().x(), main.top());
        QVERIFY(Settled({form.get(), &form->Companion()}));
        QTest::qWait(300);
        // Its content: the frame's colours change with the focus.
        const QRect companion = form->Companion().geometry() & form->screen()->geometry();
        const QImage before = ScreenPart(companion);
        // The window's margin, beside the scene: nothing there to operate.
        QVERIFY(ClickOnScreen(form->mapToGlobal(QPoint(3, form->height() / 2))));
        QTest::qWait(500);
        QVERIFY(form->Companion().isVisible());
        QCOMPARE(ScreenPart(companion), before);
    }

    void eitherWindowResizedItsContentFollows()
    {
        auto form = WithCompanion();
        QVERIFY(form);
        for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(&form->Companion())}) {
            const QSize half = window->size() / 2;
            window->resize(half);
            QVERIFY(QTest::qWaitFor([&] { return window->size() == half; }, PatienceMilliseconds));
            QCOMPARE(ControlsCutOff(*window), QStringList());
        }
        const double mainScale = ScaleOf(*form);
        const double companionScale = ScaleOf(*&form->Companion());
        QVERIFY2(mainScale < 0.6 && companionScale < 0.6, "the content did not shrink with its window");
        // Still filling the window, proportions kept.
        QVERIFY(std::abs(form->width() - induktar::MainContent.width * mainScale) < 3 ||
                std::abs(form->height() - induktar::MainContent.height * mainScale) < 3);
    }

    void closingTheCompanionGivesTheMainWindowBackItsPlace()
    {
        auto form = StartedForm();
        QVERIFY(form);
        QVERIFY(Settled({form.get()}));
        const Qt::WindowStates state = form->windowState();
        const QRect place = form->geometry();
        form->OpenTimeCourse();
        QVERIFY(QTest::qWaitForWindowExposed(&form->Companion()));
        QVERIFY(Settled({form.get(), &form->Companion()}));
        form->Companion().close();
        QVERIFY(Settled({form.get()}));
        QCOMPARE(form->windowState(), state);
        QCOMPARE(form->geometry(), place);
        QCOMPARE(ScaleOf(*form), 1.0);
    }
};

QTEST_MAIN(ScreenSharingTest)
#include "ScreenSharingTest.moc"
