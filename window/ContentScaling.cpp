// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/ContentScaling.h"

#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

constexpr const char* ScaleProperty = "contentScale";

// The indicators of radio buttons and check boxes, which the style sizes,
// shrink with their window, so that the caption beside them keeps its room.
class ScaledIndicators : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        const double scale = widget != nullptr ? std::min(1.0, ContentScaling::Of(widget)) : 1.0;
        switch (metric) {
        // Less than the captions: a radio button's dot shrunk as far would
        // look like an empty ring beside a full one.
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return std::max(1, Round(size * std::sqrt(scale)));
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return Round(size * scale);
        default:
            return size;
        }
    }
};

// The widgets within `parent`, each before those it holds.
void CollectWidgets(const QObject& parent, QList<QWidget*>& widgets)
{
    for (QObject* child : parent.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            widgets.append(widget);
            CollectWidgets(*widget, widgets);
        }
    }
}

} // namespace

ContentScaling::ContentScaling(QWidget& window, induktar::Extent designed, double largest)
    : QObject(&window), window_(window), designed_(designed), largest_(largest), windowFont_(window.font())
{
    QList<QWidget*> controls;
    CollectWidgets(window, controls);
    // One style for every scaled window's buttons, made with the first.
    static ScaledIndicators* const style = new ScaledIndicators;
    for (QWidget* control : controls) {
        if (control->window() != &window) {
            continue;
        }
        Take(control);
        if (qobject_cast<QRadioButton*>(control) != nullptr || qobject_cast<QCheckBox*>(control) != nullptr) {
            control->setStyle(style);
        }
    }
    window.setProperty(ScaleProperty, 1.0);
    window.installEventFilter(this);
}

void ContentScaling::Take(QWidget* control)
{
    designs_.insert(control, {QRect(control->mapTo(&window_, QPoint(0, 0)), control->size()), control->font(),
                              control->testAttribute(Qt::WA_SetFont)});
}

double ContentScaling::Of(const QWidget* widget)
{
    const QVariant scale = widget->window()->property(ScaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

void ContentScaling::MoveTo(QWidget* control, int left)
{
    const auto design = designs_.find(control);
    if (design == designs_.end()) {
        return;
    }
    QWidget* parent = control->parentWidget();
    const int parentLeft = parent == &window_ ? 0 : designs_.value(parent).bounds.left();
    // A control already there stays as it is: the states shown again change nothing.
    if (design->bounds.left() == parentLeft + left) {
        return;
    }
    design->bounds.moveLeft(parentLeft + left);
    Place(control, *design);
}

bool ContentScaling::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Resize) {
        const QSize size = window_.size();
        Apply(induktar::ContentScale({size.width(), size.height()}, designed_, largest_));
    }
    return false;
}

void ContentScaling::Apply(double scale)
{
    if (scale == scale_ || scale <= 0) {
        return;
    }
    scale_ = scale;
    window_.setProperty(ScaleProperty, scale);
    const auto scaledFont = [this](QFont font) {
        if (scale_ != 1.0) {
            // A fractional size, so that a caption keeps the width of its box.
            font.setPointSizeF(font.pixelSize() * scale_ * 72.0 / window_.logicalDpiY());
        }
        return font;
    };
    window_.setFont(scaledFont(windowFont_));
    for (auto design = designs_.cbegin(); design != designs_.cend(); ++design) {
        if (design->ownFont) {
            design.key()->setFont(scaledFont(design->font));
        }
        Place(design.key(), *design);
    }
    window_.update();
}

// From the edges in the window, so that neighbours stay flush at any scale.
QRect ContentScaling::Scaled(const QRect& bounds) const
{
    const int left = Round(bounds.left() * scale_);
    const int top = Round(bounds.top() * scale_);
    return {left, top, Round((bounds.left() + bounds.width()) * scale_) - left,
            Round((bounds.top() + bounds.height()) * scale_) - top};
}

void ContentScaling::Place(QWidget* control, const Design& design) const
{
    QRect place = Scaled(design.bounds);
    if (QWidget* parent = control->parentWidget(); parent != &window_) {
        place.translate(-Scaled(designs_.value(parent).bounds).topLeft());
    }
    control->setGeometry(place);
}

double DevicePixelsPerUnit(const QPainter& painter)
{
    // The painter's transform holds the screen's device pixels per pixel too.
    return painter.combinedTransform().m11();
}

bool OneDevicePixelPerUnit(const QPainter& painter)
{
    return std::abs(DevicePixelsPerUnit(painter) - 1.0) < 1e-9;
}

double ScaleForContent(QPainter& painter, const QWidget* widget)
{
    const double scale = ContentScaling::Of(widget);
    painter.scale(scale, scale);
    return scale;
}
