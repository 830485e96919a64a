// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Where "Zeitverlauf" opens: the two windows share the screen by the core's
// rule, and the main window gets its place back when the companion closes.
#include "window/Unit1.h"
#include "window/Unit2.h"

#include "layout/WindowLayout.h"
#include "layout/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

induktar::Area AreaOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect RectOf(const induktar::Area& area)
{
    return {area.left, area.top, area.width, area.height};
}

// The window manager's frame round the window; none without a window manager.
induktar::FrameMargins FrameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect content = window.geometry();
    return {content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
            frame.bottom() - content.bottom()};
}

induktar::FrameMargins LargerFrame(const induktar::FrameMargins& a, const induktar::FrameMargins& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// How long a window manager is given to frame the two windows.
constexpr int FramingChecks = 20;
constexpr int FramingCheckMilliseconds = 50;

// Runs `action` once, when the window first shows on its screen.
class OnceExposed : public QObject {
public:
    OnceExposed(QWindow* window, std::function<void()> action) : QObject(window), action_(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            action_();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void TForm1::OpenTimeCourse()
{
    const auto open = [this] { Dispatch([this] { controller_.Operate(induktar::ControlRole::TimeCourse); }); };
    if (windowHandle() != nullptr && windowHandle()->isExposed()) {
        open();
    } else {
        winId();
        new OnceExposed(windowHandle(), open);
    }
}

void TForm1::ShowCompanion(bool visible)
{
    if (!visible) {
        if (Form2 != nullptr) {
            Form2->hide();
        }
        GiveBackPlace();
        return;
    }
    if (!Companion().isVisible()) {
        MakeRoomForCompanion();
    }
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

// The window manager frames a window in its own time, and a maximised window
// often without its borders: the two are placed again while the frames they
// show differ from the ones they were placed for.
void TForm1::MakeRoomForCompanion()
{
    if (!formerPlace_) {
        formerPlace_.emplace(windowState(), normalGeometry());
    }
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    PlaceTogether(LargerFrame(FrameOf(*this), FrameOf(*Form2)));
    auto* watch = new QTimer(Form2);
    auto checks = std::make_shared<int>(0);
    connect(watch, &QTimer::timeout, watch, [this, watch, checks] {
        const induktar::FrameMargins shown = LargerFrame(FrameOf(*this), FrameOf(*Form2));
        if (shown != placedFrame_) {
            PlaceTogether(shown);
        }
        if (++*checks == FramingChecks || !Form2->isVisible()) {
            watch->deleteLater();
        }
    });
    watch->start(FramingCheckMilliseconds);
}

void TForm1::PlaceTogether(const induktar::FrameMargins& frame)
{
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    placedFrame_ = frame;
    const induktar::WindowPlacement placed = induktar::PlaceTogether(AreaOf(screen->availableGeometry()), frame,
                                                                     induktar::MainContent, induktar::CompanionContent);
    setGeometry(RectOf(placed.main));
    Form2->setGeometry(RectOf(placed.companion));
}

void TForm1::GiveBackPlace()
{
    if (!formerPlace_) {
        return;
    }
    const auto [state, bounds] = *formerPlace_;
    formerPlace_.reset();
    setGeometry(bounds);
    setWindowState(state);
}
