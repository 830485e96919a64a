// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/Unit1.h"

#include "drawing/WindowLayout.h"

#include "window/DrawingArea.h"
#include "window/DrawingRun.h"
#include "window/InfoPage.h"
#include "window/PictureWidget.h"
#include "window/ShapeWidget.h"
#include "window/WindowLook.h"

#include "drawing/WindowLayout.h"
#include "translations/Translations.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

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

void TForm1::RunFinished()
{
    SnapshotInto(PictureBuffer);
}

void TForm1::Button1Click()
{
    if (RunActive()) {
        return;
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
    ClearDrawingArea();
    HideCurrentMarkers();
}

void TForm1::Button4Click()
{
    CancelRun();
}

void TForm1::RadioButton1Click()
{
    ClearDrawingArea();
}

void TForm1::RadioButton2Click()
{
    ClearDrawingArea();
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
    ClearDrawingArea();
}

void TForm1::RadioButton7Click()
{
    ClearDrawingArea();
}

void TForm1::CheckBox3Click()
{
    const bool black = CheckBox3->isChecked();
    Image6->setVisible(black);
    Image1->setVisible(!black);
    ClearDrawingArea();
}

void TForm1::ScrollBar1Change()
{
    ClearDrawingArea();
    PlaceElectromagnet();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    CancelRun();
    event->accept();
}
