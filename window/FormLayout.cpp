// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window's controls as the designer laid them out: names, places, sizes,
// captions and colours. Positions are absolute, in logical pixels.
#include "window/DrawingArea.h"
#include "window/InfoPicture.h"
#include "window/PictureWidget.h"
#include "window/ShapeWidget.h"
#include "window/Unit1.h"
#include "window/WindowLook.h"

#include "model/SceneGeometry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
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
QFrame* Panel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* panel = Place(new QFrame(parent), name, left, top, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, PanelColor);
    palette.setColor(QPalette::Light, BevelLight);
    palette.setColor(QPalette::Dark, BevelShadow);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// Captions sit at the top-left corner of their box, as the designer's labels do.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* label = Place(new QLabel(text, parent), name, left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* PoleLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    QLabel* label = Caption(parent, name, text, left, top, width, height);
    label->setFont(PoleFont());
    label->setAutoFillBackground(true);
    return label;
}

PictureWidget* Picture(QWidget* parent, const char* name, const QString& resource, int left, int top, int width,
                       int height)
{
    // A missing resource gives a null picture, which shows nothing.
    return Place(new PictureWidget(parent, [resource] { return QImage(resource); }), name, left, top, width, height);
}

template <typename Control>
Control* Regular(Control* control)
{
    control->setFont(RegularFont());
    return control;
}

} // namespace

void TForm1::CreateControls()
{
    CreateScene();
    CreateStartPanel();
    CreateBottomPanel();
    CreateSwitchingPanels();
    CreatePicturePanel();
    CreateInfoPanel();
    GroupRadioButtons();
    SetTabOrder();
}

void TForm1::GroupRadioButtons()
{
    // Explicit groups: left to its parent, a radio button would also count the
    // buttons of nested panels as its own (the dB/dt pair within Panel7).
    const std::initializer_list<QRadioButton*> groups[] = {
        {RadioButton3, RadioButton8},
        {RadioButton1, RadioButton2},
        {RadioButton6, RadioButton7},
        {RadioButton4, RadioButton5, RadioButton9},
    };
    for (const auto& members : groups) {
        auto* group = new QButtonGroup(this);
        for (QRadioButton* button : members) {
            group->addButton(button);
        }
    }
}

void TForm1::CreateScene()
{
    using induktar::AreaHeight;
    using induktar::AreaWidth;
    Image6 = Picture(this, "Image6", ":/assets/scene-black.png", 8, 8, AreaWidth, AreaHeight);
    Image6->hide();
    Image1 = Picture(this, "Image1", ":/assets/scene-white.png", 8, 8, AreaWidth, AreaHeight);
    Shape1 = Place(new ShapeWidget(this, CoreColor, Qt::black), "Shape1", 386, 276, 383, 104);
    Label1 = PoleLabel(this, "Label1", "N", 416, 312, 26, 37);
    Label2 = PoleLabel(this, "Label2", "S", 720, 312, 23, 37);
    Label3 = Regular(Caption(this, "Label3", "Elektromagnet", 416, 360, 87, 16));
    Label3->setAutoFillBackground(true);
    Paint(Label3, QPalette::Window, CoreColor);
    Shape3 = Place(new ShapeWidget(this, CoilColor, Qt::black), "Shape3", 520, 256, 129, 144);
    Shape2 = Place(new ShapeWidget(this, QBrush(Qt::black, Qt::VerPattern), Qt::black), "Shape2", 520, 256, 129, 144);
    Image2 = Picture(this, "Image2", ":/assets/marker-dot.png", 244, 121, 29, 14);
    Image3 = Picture(this, "Image3", ":/assets/marker-cross.png", 244, 522, 29, 14);
    Image4 = Picture(this, "Image4", ":/assets/marker-dot.png", 244, 522, 29, 14);
    Image5 = Picture(this, "Image5", ":/assets/marker-cross.png", 244, 121, 29, 14);
    for (PictureWidget* marker : {Image2, Image3, Image4, Image5}) {
        marker->hide();
    }
    PaintBox1 = Place(new DrawingArea(this), "PaintBox1", 8, 8, AreaWidth, AreaHeight);
}

void TForm1::CreateStartPanel()
{
    Panel4 = Panel(this, "Panel4", 792, 8, 225, 121);
    Label4 = Caption(Panel4, "Label4", "Start der Feldlinien", 16, 8, 132, 16);
    RadioButton3 = Place(new QRadioButton("Elektromagnet", Panel4), "RadioButton3", 96, 40, 121, 17);
    RadioButton3->setChecked(true);
    RadioButton8 = Place(new QRadioButton("Ring ", Panel4), "RadioButton8", 24, 40, 57, 17);
    Panel6 = Panel(Panel4, "Panel6", 0, 72, 225, 49);
    CheckBox1 = Place(new QCheckBox("Felder addieren", Panel6), "CheckBox1", 24, 16, 137, 17);
}

void TForm1::CreateBottomPanel()
{
    Panel5 = Panel(this, "Panel5", 8, 652, 1009, 65);
    Label8 = Caption(Panel5, "Label8", "Elektromagneten verschieben", 136, 24, 207, 16);
    Button2 = Place(new QPushButton("Ende", Panel5), "Button2", 904, 16, 73, 25);
    Button6 = Place(new QPushButton("Info", Panel5), "Button6", 816, 16, 73, 25);
    ScrollBar1 = Place(new QScrollBar(Qt::Horizontal, Panel5), "ScrollBar1", 368, 24, 321, 17);
    ScrollBar1->setRange(induktar::MinMagnetPosition, induktar::MaxMagnetPosition);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(1);
    ScrollBar1->setValue(induktar::DefaultMagnetPosition);
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    ScrollBar1->installEventFilter(new ArrowKeysAlongTheBar(ScrollBar1));
}

void TForm1::CreateSwitchingPanels()
{
    Panel8 = Panel(this, "Panel8", 792, 132, 225, 201);
    Panel7 = Panel(this, "Panel7", 792, 132, 225, 201);
    Panel7->hide();
    Label7 = Caption(Panel7, "Label7", "Elektromagnet", 56, 8, 101, 16);
    RadioButton1 = Place(new QRadioButton("einschalten", Panel7), "RadioButton1", 24, 32, 113, 17);
    RadioButton1->setChecked(true);
    RadioButton2 = Place(new QRadioButton("ausschalten", Panel7), "RadioButton2", 24, 56, 113, 17);
    CheckBox2 = Place(new QCheckBox(" umpolen", Panel7), "CheckBox2", 24, 80, 161, 17);
    Panel3 = Panel(Panel7, "Panel3", 0, 112, 225, 89);
    Label6 =
        Regular(Caption(Panel3, "Label6", "Magentfeldänderung dB/dt  beim Ein- und Ausschalten ", 24, 16, 165, 32));
    Label6->setWordWrap(true);
    RadioButton6 = Regular(Place(new QRadioButton("groß", Panel3), "RadioButton6", 32, 56, 57, 17));
    RadioButton6->setChecked(true);
    RadioButton7 = Regular(Place(new QRadioButton("klein", Panel3), "RadioButton7", 96, 56, 65, 17));
}

void TForm1::CreatePicturePanel()
{
    Panel2 = Panel(this, "Panel2", 792, 336, 225, 313);
    Label5 = Caption(Panel2, "Label5", "Feldlinienbild", 56, 8, 95, 16);
    Button1 = Place(new QPushButton("Zeichnen", Panel2), "Button1", 40, 160, 145, 25);
    Button3 = Place(new QPushButton("Löschen", Panel2), "Button3", 40, 232, 145, 25);
    Button4 = Place(new QPushButton("Abbrechen", Panel2), "Button4", 40, 196, 145, 25);
    RadioButton4 = Regular(Place(new QRadioButton("einfarbig", Panel2), "RadioButton4", 40, 40, 113, 17));
    RadioButton5 = Regular(Place(new QRadioButton("Graustufen", Panel2), "RadioButton5", 40, 64, 113, 17));
    RadioButton5->setChecked(true);
    RadioButton9 = Regular(Place(new QRadioButton("zweifarbig", Panel2), "RadioButton9", 40, 88, 113, 17));
    CheckBox3 = Regular(Place(new QCheckBox("schwarzer Hintergrund", Panel2), "CheckBox3", 40, 120, 169, 17));
    Button7 = Place(new QPushButton("Zwischenablager", Panel2), "Button7", 40, 268, 145, 25);
}

void TForm1::CreateInfoPanel()
{
    Panel9 = Panel(this, "Panel9", 8, 8, 780, 709);
    Panel9->hide();
    Image7 = Place(new PictureWidget(Panel9, LoadInfoPicture), "Image7", 40, 32, 699, 550);
    Button5 = Place(new QPushButton("zum Programm", Panel9), "Button5", 312, 624, 161, 41);
}

void TForm1::SetTabOrder()
{
    // Panels in the order Panel2, Panel4, Panel5, Panel7, Panel8, Panel9; within
    // Panel7 the dB/dt panel comes before " umpolen".
    QWidget* const chain[] = {
        Button1,      Button3,      Button4,      RadioButton4, RadioButton5, RadioButton9, CheckBox3,
        Button7,      RadioButton3, RadioButton8, CheckBox1,    Button2,      Button6,      ScrollBar1,
        RadioButton1, RadioButton2, RadioButton6, RadioButton7, CheckBox2,    Button5,
    };
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

#include "FormLayout.moc"
