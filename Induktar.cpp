#include "window/Unit1.h"
#include "window/WindowLook.h"

#include <QApplication>
#include <QScreen>

namespace {

// The stored bounds are taller than many screens. Keep the window's normal
// place on the screen, so that it is reachable when it is restored and where
// no window manager maximises it.
void KeepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    QRect bounds = window.geometry();
    bounds.setSize(bounds.size().boundedTo(available.size()));
    bounds.moveLeft(std::clamp(bounds.left(), available.left(), available.right() - bounds.width() + 1));
    bounds.moveTop(std::clamp(bounds.top(), available.top(), available.bottom() - bounds.height() + 1));
    window.setGeometry(bounds);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(RegularFont());
    TForm1 form;
    KeepOnScreen(form);
    form.showMaximized();
    return QApplication::exec();
}
