// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "FormTesting.h"

#include "window/DrawingArea.h"

#include "drawing/ParallelRun.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// Returns null when the window is not exposed in time, so each caller has to check the pointer
// before using it; the step rate is set before show() so the rate is in place when the window
// first appears.
std::unique_ptr<TForm1> ShownForm()
{
    auto form = std::make_unique<TForm1>();
    form->SetStepsPerSecond(0);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return nullptr;
    }
    return form;
}

QWidget* Control(TForm1& form, const QString& name)
{
    return form.findChild<QWidget*>(name);
}

void UserClick(QWidget* control)
{
    // Four pixels in from the right edge and halfway down lands on the increment arrow, so one
    // click moves the value by a single step; ten clicks take the magnet position from 40 to 50.
    if (auto* slider = qobject_cast<QScrollBar*>(control)) {
        // The arrow at the right end of a horizontal scroll bar.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, slider->height() / 2));
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr && button->isCheckable()) {
        // On the indicator: a wide box has room beyond the end of its caption.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        return;
    }
    // Any other control is clicked at the centre of its own rectangle.
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

bool DrawThroughEventLoop(TForm1& form)
{
    // click() presses the button without any mouse events. qWaitFor then keeps the event loop
    // running until the run is over, for at most 60 seconds, and returns false if that time runs
    // out.
    form.Button1->click();
    return QTest::qWaitFor([&form] { return !form.RunActive(); }, 60000);
}

long LinePixels(const QImage& layer)
{
    long count = 0;
    for (int y = 0; y < layer.height(); ++y) {
        // The scan line is read as QRgb values, so the layer must be a 32-bit format; a pixel
        // counts as soon as its alpha is non-zero, so each fully transparent pixel is skipped.
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        count += std::count_if(line, line + layer.width(), [](QRgb p) { return qAlpha(p) != 0; });
    }
    return count;
}

QRgb WindowPixel(TForm1& form, int x, int y)
{
    // Only a 1 x 1 rectangle is grabbed, and the mask drops the alpha byte.
    return form.grab(QRect(x, y, 1, 1)).toImage().pixel(0, 0) & 0xFFFFFF;
}

induktar::Raster CoreRun(const induktar::SceneSettings& settings)
{
    // The raster starts in the background colour that the settings choose, so its result can be
    // compared with the window after a run on either background.
    induktar::Raster raster(settings.BlackBackground ? induktar::Black : induktar::White);
    induktar::DrawRun(settings, raster, 2);
    return raster;
}
