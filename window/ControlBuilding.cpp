// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// A window's controls, built from a layout table of the core: names, places,
// sizes, captions, fonts and colours. Positions are absolute, in logical
// pixels.
#include "window/ControlBuilding.h"

#include "translations/CoreText.h"
#include "window/DrawingArea.h"
#include "window/GraphsWidget.h"
#include "window/InfoPage.h"
#include "window/PictureWidget.h"
#include "window/QtColor.h"
#include "window/ShapeWidget.h"
#include "window/WindowLook.h"

#include "translations/Translations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

using induktar::ControlKind;
using induktar::ControlLayout;

namespace {

// The captions of a window, translated in the window's context.
struct WindowTexts {
    std::string_view context;
    QString Caption(const ControlLayout& layout) const { return TranslatedText(context, layout.caption); }
};

QColor ColorOf(induktar::Color color)
{
    return QColor::fromRgb(ToQRgb(color));
}

void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// Qt turns a scroll bar's keys round, so that Page Up and the wheel move a
// vertical one upwards; on a horizontal one that makes the Left key move the
// electromagnet right. The two arrow keys go the way they point, and on a
// slider that behaves as the page's, Page Up moves towards the end.
class ArrowKeysAlongTheBar : public QObject {
    Q_OBJECT

public:
    ArrowKeysAlongTheBar(QScrollBar* bar, bool pagesForward) : QObject(bar), bar_(bar), pagesForward_(pagesForward) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != bar_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left) {
            bar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        }
        if (key == Qt::Key_Right) {
            bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
        if (pagesForward_ && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
            bar_->triggerAction(key == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepAdd
                                                      : QAbstractSlider::SliderPageStepSub);
            return true;
        }
        return false;
    }

private:
    QScrollBar* bar_;
    bool pagesForward_;
};

// A click in the trough moves the slider there, as a page's slider does,
// rather than a page towards the click.
class TroughClickGoesThere : public QProxyStyle {
public:
    explicit TroughClickGoesThere(QObject* owner) : QProxyStyle(nullptr) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The designer's panel: a grey surface with a raised one-pixel bevel and no caption.
QFrame* Panel(QWidget* parent, const ControlLayout& layout)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ColorOf(layout.background.value_or(induktar::PanelColor)));
    palette.setColor(QPalette::Light, BevelLight);
    palette.setColor(QPalette::Dark, BevelShadow);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// Captions sit at the top-left corner of their box, as the designer's labels do.
QLabel* Label(QWidget* parent, const ControlLayout& layout, const WindowTexts& texts)
{
    auto* label = new QLabel(texts.Caption(layout), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(layout.wordWrap);
    if (layout.background) {
        label->setAutoFillBackground(true);
        Paint(label, QPalette::Window, ColorOf(*layout.background));
    }
    return label;
}

ShapeWidget* Shape(QWidget* parent, const ControlLayout& layout)
{
    return new ShapeWidget(parent, induktar::ShapesOf(layout));
}

PictureWidget* Picture(QWidget* parent, const ControlLayout& layout)
{
    // The one JPEG, the info page, goes through the program's own decoder.
    if (layout.picture.ends_with(".jpg")) {
        return new PictureWidget(parent, LoadInfoPicture);
    }
    // A missing resource gives a null picture, which shows nothing.
    const QString resource = ":/assets/" + CoreText(layout.picture);
    return new PictureWidget(parent, [resource](double /*scale*/) { return QImage(resource); });
}

QScrollBar* Slider(QWidget* parent, const ControlLayout& layout)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(layout.range.minimum, layout.range.maximum);
    bar->setSingleStep(1);
    bar->setPageStep(layout.range.pageStep);
    if (layout.range.pageLike) {
        bar->setStyle(new TroughClickGoesThere(bar));
    }
    bar->setValue(layout.range.value);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->installEventFilter(new ArrowKeysAlongTheBar(bar, layout.range.pageLike));
    return bar;
}

template <typename Button>
Button* Checkable(QWidget* parent, const ControlLayout& layout, const WindowTexts& texts)
{
    auto* button = new Button(texts.Caption(layout), parent);
    button->setChecked(layout.checked);
    return button;
}

QWidget* Control(QWidget* parent, const ControlLayout& layout, const WindowTexts& texts)
{
    switch (layout.kind) {
    case ControlKind::Picture:
        return Picture(parent, layout);
    case ControlKind::Shape:
        return Shape(parent, layout);
    case ControlKind::Label:
        return Label(parent, layout, texts);
    case ControlKind::PaintBox:
        return new DrawingArea(parent);
    case ControlKind::Panel:
        return Panel(parent, layout);
    case ControlKind::Button:
        return new QPushButton(texts.Caption(layout), parent);
    case ControlKind::RadioButton:
        return Checkable<QRadioButton>(parent, layout, texts);
    case ControlKind::CheckBox:
        return Checkable<QCheckBox>(parent, layout, texts);
    case ControlKind::Slider:
        return Slider(parent, layout);
    case ControlKind::Graphs:
        return new GraphsWidget(parent);
    }
    return nullptr;
}

// The window's font unless the control asks for another face or size.
void SetFace(QWidget* control, const ControlLayout& layout)
{
    if (layout.face == induktar::CaptionFace::Pole) {
        control->setFont(PoleFont());
    } else if (layout.face == induktar::CaptionFace::Regular || layout.fontPixels != induktar::FormFontPixels) {
        control->setFont(FaceAt(layout.fontPixels, layout.face == induktar::CaptionFace::Bold));
    }
}

// A label is as wide as its caption, as the designer's labels size
// themselves; the stored widths are those of the German captions, and a
// longer translation widens the label to the right.
void GrowToCaption(QWidget* control, const ControlLayout& layout, const WindowTexts& texts)
{
    if (layout.kind != ControlKind::Label || layout.wordWrap) {
        return;
    }
    const int needed = QFontMetrics(control->font()).horizontalAdvance(texts.Caption(layout));
    control->resize(std::max(control->width(), needed), control->height());
}

// A screen reader says a control's caption, without the designer's stray
// blanks; a control without one is named by the label beside it.
void NameForScreenReaders(QWidget* control, const ControlLayout& layout, const QHash<QString, QWidget*>& created,
                          const WindowTexts& texts)
{
    if (!layout.caption.empty()) {
        control->setAccessibleName(texts.Caption(layout).simplified());
    } else if (QWidget* label = created.value(CoreText(layout.labelledBy)); label != nullptr) {
        control->setAccessibleName(label->accessibleName());
        if (auto* buddy = qobject_cast<QLabel*>(label)) {
            buddy->setBuddy(control);
        }
    }
}

} // namespace

ControlWidgets BuildControls(QWidget* window, const induktar::WindowTable& table)
{
    const WindowTexts texts{table.context};
    ControlWidgets widgets;
    QHash<QString, QWidget*> parents{{CoreText(table.name), window}};
    for (const ControlLayout& layout : table.controls) {
        QWidget* control = Control(parents.value(CoreText(layout.parent)), layout, texts);
        control->setObjectName(CoreText(layout.name));
        control->setGeometry(layout.bounds.left, layout.bounds.top, layout.bounds.width, layout.bounds.height);
        SetFace(control, layout);
        GrowToCaption(control, layout, texts);
        if (!layout.visible) {
            control->hide();
        }
        NameForScreenReaders(control, layout, parents, texts);
        parents.insert(control->objectName(), control);
        widgets.Set(layout.id, control);
    }
    // Explicit groups: left to its parent, a radio button would also count the
    // buttons of nested panels as its own (the dB/dt pair within Panel7).
    for (const auto& members : table.radioGroups) {
        auto* group = new QButtonGroup(window);
        for (const std::string_view name : members) {
            group->addButton(qobject_cast<QRadioButton*>(parents.value(CoreText(name))));
        }
    }
    for (std::size_t i = 1; i < table.tabOrder.size(); ++i) {
        QWidget::setTabOrder(parents.value(CoreText(table.tabOrder[i - 1])),
                             parents.value(CoreText(table.tabOrder[i])));
    }
    return widgets;
}

#include "ControlBuilding.moc"
