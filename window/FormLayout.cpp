// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window's controls, built from the layout table of the core: names,
// places, sizes, captions, fonts and colours. Positions are absolute, in
// logical pixels.
#include "window/DrawingArea.h"
#include "window/InfoPage.h"
#include "window/PictureWidget.h"
#include "window/QtColor.h"
#include "window/ShapeWidget.h"
#include "window/Unit1.h"
#include "window/WindowLook.h"

#include "layout/WindowLayout.h"
#include "translations/Translations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

using induktar::ControlKind;
using induktar::ControlLayout;

namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Caption(const ControlLayout& layout)
{
    return TranslatedText(induktar::TranslationContext, layout.caption);
}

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
// electromagnet right. The two arrow keys go the way they point.
class ArrowKeysAlongTheBar : public QObject {
    Q_OBJECT

public:
    explicit ArrowKeysAlongTheBar(QScrollBar* bar) : QObject(bar), bar_(bar) {}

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
        return false;
    }

private:
    QScrollBar* bar_;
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
QLabel* Label(QWidget* parent, const ControlLayout& layout)
{
    auto* label = new QLabel(Caption(layout), parent);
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
    const QString resource = ":/assets/" + Text(layout.picture);
    return new PictureWidget(parent, [resource] { return QImage(resource); });
}

QScrollBar* Slider(QWidget* parent)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(induktar::MinMagnetPosition, induktar::MaxMagnetPosition);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(induktar::DefaultMagnetPosition);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->installEventFilter(new ArrowKeysAlongTheBar(bar));
    return bar;
}

template <typename Button>
Button* Checkable(QWidget* parent, const ControlLayout& layout)
{
    auto* button = new Button(Caption(layout), parent);
    button->setChecked(layout.checked);
    return button;
}

QWidget* Control(QWidget* parent, const ControlLayout& layout)
{
    switch (layout.kind) {
    case ControlKind::Picture:
        return Picture(parent, layout);
    case ControlKind::Shape:
        return Shape(parent, layout);
    case ControlKind::Label:
        return Label(parent, layout);
    case ControlKind::PaintBox:
        return new DrawingArea(parent);
    case ControlKind::Panel:
        return Panel(parent, layout);
    case ControlKind::Button:
        return new QPushButton(Caption(layout), parent);
    case ControlKind::RadioButton:
        return Checkable<QRadioButton>(parent, layout);
    case ControlKind::CheckBox:
        return Checkable<QCheckBox>(parent, layout);
    case ControlKind::Slider:
        return Slider(parent);
    }
    return nullptr;
}

void SetFace(QWidget* control, induktar::CaptionFace face)
{
    if (face == induktar::CaptionFace::Regular) {
        control->setFont(RegularFont());
    } else if (face == induktar::CaptionFace::Pole) {
        control->setFont(PoleFont());
    }
}

// A label is as wide as its caption, as the designer's labels size
// themselves; the stored widths are those of the German captions, and a
// longer translation widens the label to the right.
void GrowToCaption(QWidget* control, const ControlLayout& layout)
{
    if (layout.kind != ControlKind::Label || layout.wordWrap) {
        return;
    }
    const int needed = QFontMetrics(control->font()).horizontalAdvance(Caption(layout));
    control->resize(std::max(control->width(), needed), control->height());
}

// A screen reader says a control's caption, without the designer's stray
// blanks; a control without one is named by the label beside it.
void NameForScreenReaders(QWidget* control, const ControlLayout& layout, const QHash<QString, QWidget*>& created)
{
    if (!layout.caption.empty()) {
        control->setAccessibleName(Caption(layout).simplified());
    } else if (QWidget* label = created.value(Text(layout.labelledBy)); label != nullptr) {
        control->setAccessibleName(label->accessibleName());
        if (auto* buddy = qobject_cast<QLabel*>(label)) {
            buddy->setBuddy(control);
        }
    }
}

template <typename Typed>
void Bind(const QWidget* form, Typed*& member, const char* name)
{
    member = form->findChild<Typed*>(QString::fromLatin1(name));
}

} // namespace

void TForm1::CreateControls()
{
    QHash<QString, QWidget*> parents{{Text(induktar::WindowName), this}};
    for (const ControlLayout& layout : induktar::WindowControls()) {
        QWidget* control = Control(parents.value(Text(layout.parent)), layout);
        control->setObjectName(Text(layout.name));
        control->setGeometry(layout.bounds.left, layout.bounds.top, layout.bounds.width, layout.bounds.height);
        SetFace(control, layout.face);
        GrowToCaption(control, layout);
        if (!layout.visible) {
            control->hide();
        }
        NameForScreenReaders(control, layout, parents);
        parents.insert(control->objectName(), control);
    }
    BindControls();
    GroupRadioButtons();
    SetTabOrder();
}

void TForm1::BindControls()
{
    Bind(this, Image6, "Image6");
    Bind(this, Image1, "Image1");
    Bind(this, Shape1, "Shape1");
    Bind(this, Label1, "Label1");
    Bind(this, Label2, "Label2");
    Bind(this, Label3, "Label3");
    Bind(this, Shape3, "Shape3");
    Bind(this, Shape2, "Shape2");
    Bind(this, Image2, "Image2");
    Bind(this, Image3, "Image3");
    Bind(this, Image4, "Image4");
    Bind(this, Image5, "Image5");
    Bind(this, PaintBox1, "PaintBox1");
    Bind(this, Panel4, "Panel4");
    Bind(this, Label4, "Label4");
    Bind(this, RadioButton3, "RadioButton3");
    Bind(this, RadioButton8, "RadioButton8");
    Bind(this, Panel6, "Panel6");
    Bind(this, CheckBox1, "CheckBox1");
    Bind(this, Panel5, "Panel5");
    Bind(this, Label8, "Label8");
    Bind(this, Button2, "Button2");
    Bind(this, Button6, "Button6");
    Bind(this, ScrollBar1, "ScrollBar1");
    Bind(this, Panel8, "Panel8");
    Bind(this, Panel7, "Panel7");
    Bind(this, Label7, "Label7");
    Bind(this, RadioButton1, "RadioButton1");
    Bind(this, RadioButton2, "RadioButton2");
    Bind(this, CheckBox2, "CheckBox2");
    Bind(this, Panel3, "Panel3");
    Bind(this, Label6, "Label6");
    Bind(this, RadioButton6, "RadioButton6");
    Bind(this, RadioButton7, "RadioButton7");
    Bind(this, Panel2, "Panel2");
    Bind(this, Label5, "Label5");
    Bind(this, Button1, "Button1");
    Bind(this, Button3, "Button3");
    Bind(this, Button4, "Button4");
    Bind(this, RadioButton4, "RadioButton4");
    Bind(this, RadioButton5, "RadioButton5");
    Bind(this, RadioButton9, "RadioButton9");
    Bind(this, CheckBox3, "CheckBox3");
    Bind(this, CheckBox4, "CheckBox4");
    Bind(this, Button7, "Button7");
    Bind(this, Panel9, "Panel9");
    Bind(this, Image7, "Image7");
    Bind(this, Button5, "Button5");
}

void TForm1::GroupRadioButtons()
{
    // Explicit groups: left to its parent, a radio button would also count the
    // buttons of nested panels as its own (the dB/dt pair within Panel7).
    for (const auto& members : induktar::RadioGroups()) {
        auto* group = new QButtonGroup(this);
        for (const std::string_view name : members) {
            group->addButton(findChild<QRadioButton*>(Text(name)));
        }
    }
}

void TForm1::SetTabOrder()
{
    const std::span<const std::string_view> chain = induktar::TabOrder();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(findChild<QWidget*>(Text(chain[i - 1])), findChild<QWidget*>(Text(chain[i])));
    }
}

#include "FormLayout.moc"
