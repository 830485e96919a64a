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
#include <QWindow>

#include <functional>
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
        Form2->hide();
        GiveBackPlace();
        return;
    }
    if (!Form2->isVisible()) {
        MakeRoomForCompanion();
    }
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

// The companion's frame is taken to be the main window's: the window manager
// has not framed it yet.
void TForm1::MakeRoomForCompanion()
{
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const induktar::FrameMargins frame = FrameOf(*this);
    const induktar::WindowPlacement placed = induktar::PlaceTogether(
        AreaOf(screen->availableGeometry()), frame, {induktar::ContentWidth, induktar::ContentHeight},
        {induktar::CompanionWidth, induktar::CompanionHeight});
    if (!formerPlace_) {
        formerPlace_.emplace(windowState(), normalGeometry());
    }
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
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
