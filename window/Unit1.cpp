// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/Unit1.h"

#include "layout/WindowLayout.h"

#include "window/DrawingArea.h"
#include "window/DrawingRun.h"
#include "window/FormProbe.h"
#include "window/InfoPage.h"
#include "window/LivePicture.h"
#include "window/PictureWidget.h"
#include "window/ShapeWidget.h"
#include "window/WindowLook.h"

#include "layout/WindowLayout.h"
#include "translations/Translations.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// How long the selections must stay unchanged before the run's own pixels
// replace the preview: longer than the pause between two key repeats or two
// wheel steps, short enough to feel immediate.
constexpr int SettleMilliseconds = 150;

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form1");
    setWindowTitle(TranslatedText(induktar::TranslationContext, induktar::WindowCaption));
    setGeometry(195, 333, 1111, 1052);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, FormColor);
    palette.setColor(QPalette::WindowText, CaptionColor);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(FormFont());

    CreateControls();
    SharpenScenePictures();
    run_ = new DrawingRun(*PaintBox1, this);
    connect(run_, &DrawingRun::Finished, this, &TForm1::RunFinished);
    live_ = new LivePicture(this);
    connect(live_, &LivePicture::Drawn, this, &TForm1::ShowLiveFrame);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(SettleMilliseconds);
    connect(settle_, &QTimer::timeout, this, [this] {
        if (FollowingLines()) {
            live_->Request(CurrentSettings(), true);
        }
    });
    ConnectHandlers();
    CreatePictureActions();
    CreateConventionActions();
    PaintBox1->setAccessibleName(tr("Feldlinienbild"));
    Image7->setAccessibleName(InfoPageTitle());
    Image7->setAccessibleDescription(InfoPageText());
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers()
{
    // A radio button's handler runs only when the button becomes selected, a
    // check box's on every change of its state.
    const auto whenSelected = [this](QRadioButton* button, void (TForm1::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) {
                (this->*handler)();
            }
        });
    };
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    whenSelected(RadioButton1, &TForm1::RadioButton1Click);
    whenSelected(RadioButton2, &TForm1::RadioButton2Click);
    whenSelected(RadioButton3, &TForm1::RadioButton3Click);
    whenSelected(RadioButton5, &TForm1::RadioButton5Click);
    whenSelected(RadioButton6, &TForm1::RadioButton6Click);
    whenSelected(RadioButton7, &TForm1::RadioButton7Click);
    whenSelected(RadioButton8, &TForm1::RadioButton8Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TForm1::CheckBox3Click);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(CheckBox4, &QCheckBox::toggled, this, &TForm1::CheckBox4Click);

    // Following the lines comes after each control's own handler, so it sees
    // the selections, the labels and the magnet as the handler left them.
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3}) {
        connect(box, &QCheckBox::toggled, this, &TForm1::FollowSettings);
    }
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
                                 RadioButton7, RadioButton8, RadioButton9}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                FollowSettings();
            }
        });
    }
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::FollowSettings);
}

void TForm1::FormCreate()
{
    PictureBuffer = QImage(Image1->size(), SnapshotFormat);
    PictureBuffer.fill(Qt::white);
    PaintBox1->Clear();
    PlaceElectromagnet();
}

void TForm1::PlaceElectromagnet()
{
    const int position = ScrollBar1->value();
    for (const induktar::ControlLayout& control : induktar::WindowControls()) {
        if (control.followsMagnet) {
            QWidget* part = findChild<QWidget*>(QString::fromLatin1(control.name.data(), control.name.size()));
            part->move(induktar::LeftAt(control, position), part->y());
        }
    }
    UpdateDescription();
}

bool TForm1::RunActive() const
{
    return run_->Running();
}

void TForm1::FinishRun()
{
    run_->RunToEnd();
}

int TForm1::StepsPerSecond() const
{
    return run_->StepsPerSecond();
}

void TForm1::SetStepsPerSecond(int stepsPerSecond)
{
    run_->SetStepsPerSecond(stepsPerSecond);
}

void TForm1::CancelRun()
{
    run_->Cancel();
}

void TForm1::ClearDrawingArea()
{
    // A run would otherwise keep drawing into the freshly cleared picture.
    CancelRun();
    PaintBox1->Clear();
    drawnLines_.clear();
    UpdateDescription();
}

// The controls whose choice changes the lines clear the picture, unless the
// lines follow: then the next complete picture replaces this one whole, and
// clearing first would only make the lines flicker.
void TForm1::ClearForChange()
{
    if (FollowingLines()) {
        CancelRun();
        return;
    }
    ClearDrawingArea();
}

bool TForm1::FollowingLines() const
{
    return CheckBox4->isChecked();
}

void TForm1::FollowSettings()
{
    if (!FollowingLines()) {
        return;
    }
    CancelRun();
    UpdateCurrentMarkers();
    live_->Request(CurrentSettings(), false);
    settle_->start();
}

void TForm1::StopFollowing()
{
    settle_->stop();
    live_->Stop();
}

void TForm1::ShowLiveFrame(const LiveFrame& frame)
{
    if (!FollowingLines() || RunActive()) {
        return;
    }
    PaintBox1->ShowPicture(frame.layer, frame.steps);
    drawnLines_.clear();
    NoteLinesDrawn(frame.settings);
    if (frame.exact) {
        SnapshotInto(PictureBuffer);
    }
}

void TForm1::RunFinished()
{
    SnapshotInto(PictureBuffer);
}

void TForm1::Button1Click()
{
    if (RunActive()) {
        return;
    }
    if (FollowingLines()) {
        // The lesson's growing run, from an empty area.
        StopFollowing();
        ClearDrawingArea();
    }
    UpdateCurrentMarkers();
    const induktar::SceneSettings settings = CurrentSettings();
    NoteLinesDrawn(settings);
    run_->Start(settings);
}

void TForm1::Button2Click()
{
    CancelRun();
    close();
}

void TForm1::Button3Click()
{
    StopFollowing();
    ClearDrawingArea();
    HideCurrentMarkers();
}

void TForm1::Button4Click()
{
    CancelRun();
}

void TForm1::RadioButton1Click()
{
    ClearForChange();
}

void TForm1::RadioButton2Click()
{
    ClearForChange();
}

// The start set and the colour mode are read from the buttons when a run
// starts; choosing them leaves the picture as it is, so lines of both start
// sets can be drawn into one picture.
void TForm1::RadioButton3Click()
{
}

void TForm1::RadioButton8Click()
{
}

void TForm1::RadioButton5Click()
{
}

void TForm1::CheckBox1Click()
{
    Panel7->setVisible(CheckBox1->isChecked());
}

void TForm1::CheckBox2Click()
{
    const bool reversed = CheckBox2->isChecked();
    Label1->setText(reversed ? "S" : "N");
    Label2->setText(reversed ? "N" : "S");
    Label1->setAccessibleName(Label1->text());
    Label2->setAccessibleName(Label2->text());
    Button3->click();
}

void TForm1::RadioButton6Click()
{
    ClearForChange();
}

void TForm1::RadioButton7Click()
{
    ClearForChange();
}

void TForm1::CheckBox3Click()
{
    const bool black = CheckBox3->isChecked();
    Image6->setVisible(black);
    Image1->setVisible(!black);
    ClearForChange();
}

void TForm1::CheckBox4Click()
{
    if (FollowingLines()) {
        FollowSettings();
    } else {
        StopFollowing();
    }
}

void TForm1::ScrollBar1Change()
{
    ClearForChange();
    PlaceElectromagnet();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    CancelRun();
    StopFollowing();
    event->accept();
}

bool FormProbe::LinesSettled() const
{
    return !form_.settle_->isActive() && form_.live_->Idle();
}
