// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/Unit1.h"

#include "behaviour/Overloaded.h"
#include "window/ContentScaling.h"
#include "window/CopiedNote.h"
#include "window/DrawingArea.h"
#include "window/DrawingRun.h"
#include "window/GraphsWidget.h"
#include "window/InfoPage.h"
#include "window/LessonLink.h"
#include "window/LivePicture.h"
#include "window/PictureWidget.h"
#include "window/QtColor.h"
#include "window/ShapeWidget.h"
#include "window/Unit2.h"
#include "window/WindowLook.h"

#include "layout/WindowLayout.h"
#include "translations/Translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

using induktar::ControlKind;
using induktar::ControlLayout;
using induktar::ControlRole;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), controller_(InstalledLanguage().toStdString()), lastFrame_(std::make_unique<LiveFrame>())
{
    setObjectName("Form1");
    setWindowTitle(TranslatedText(induktar::TranslationContext, induktar::WindowCaption));
    setGeometry(195, 333, 1111, 1052);
    ApplyWindowLook(this);

    CreateControls();
    SharpenScenePictures();
    scaling_ = new ContentScaling(*this, {induktar::ContentWidth, induktar::ContentHeight}, 1.0);
    run_ = new DrawingRun(*PaintBox1, this);
    connect(run_, &DrawingRun::Finished, this,
            [this] { Dispatch([this, run = runId_] { controller_.RunFinished(run); }); });
    live_ = new LivePicture(this);
    connect(live_, &LivePicture::Done, this, [this](int serial, bool drawn) {
        *lastFrame_ = live_->TakeFrame();
        Dispatch([this, serial, drawn] { controller_.PictureDone(serial, drawn); });
    });
    settle_ = new QTimer(this);
    play_ = new QTimer(this);
    // The frames of the slow motion follow one another evenly.
    play_->setTimerType(Qt::PreciseTimer);
    for (const induktar::Timer timer : {induktar::Timer::Settle, induktar::Timer::Play}) {
        TimerFor(timer)->setSingleShot(true);
        connect(TimerFor(timer), &QTimer::timeout, this,
                [this, timer] { Dispatch([this, timer] { controller_.TimerDue(timer); }); });
    }
    for (const ControlLayout& control : induktar::WindowControls()) {
        ConnectControl(control);
    }
    CreatePictureActions();
    AddLinkAction(*this);
    CreateConventionActions();
    PaintBox1->setAccessibleName(tr("Feldlinienbild"));
    Image7->setAccessibleName(InfoPageTitle());
    Image7->setAccessibleDescription(InfoPageText());
    PictureBuffer = QImage(Image1->size(), SnapshotFormat);
    PictureBuffer.fill(Qt::white);
    Dispatch([this] { controller_.Create(); });
}

TForm1::~TForm1() = default;

QWidget* TForm1::Control(induktar::ControlId id)
{
    if (controls_[id] == nullptr) {
        Companion();
    }
    return controls_[id];
}

TForm2& TForm1::Companion()
{
    if (Form2 == nullptr) {
        BuildCompanion();
    }
    return *Form2;
}

// Most lessons never open "Zeitverlauf": its graphs and widgets are built when
// it is first needed, and its controls then show the states they missed.
void TForm1::BuildCompanion()
{
    Form2 = new TForm2(this);
    controls_.Add(Form2->Controls());
    connect(Form2, &TForm2::Closed, this, [this] {
        GiveBackPlace();
        Dispatch([this] { controller_.CompanionClosed(); });
    });
    for (const ControlLayout& control : induktar::CompanionControls()) {
        ConnectControl(control);
        ShowControl(control.id, controller_.Controls()[control.id]);
    }
    CreateCompanionActions();
}

// A radio button is operated when it becomes selected, a check box on every
// change of its state, the slider on every change of its position.
void TForm1::ConnectControl(const ControlLayout& control)
{
    const ControlRole role = control.role;
    if (role == ControlRole::None) {
        return;
    }
    QWidget* widget = controls_[control.id];
    const auto operate = [this, role](int value) {
        ++operations_;
        Dispatch([this, role, value] { controller_.Operate(role, value); });
    };
    switch (control.kind) {
    case ControlKind::Button:
        connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this, [operate] { operate(1); });
        break;
    case ControlKind::RadioButton:
        connect(static_cast<QRadioButton*>(widget), &QRadioButton::toggled, this, [operate](bool checked) {
            if (checked) {
                operate(1);
            }
        });
        break;
    case ControlKind::CheckBox:
        connect(static_cast<QCheckBox*>(widget), &QCheckBox::toggled, this,
                [operate](bool checked) { operate(checked ? 1 : 0); });
        break;
    case ControlKind::Slider:
        connect(static_cast<QScrollBar*>(widget), &QScrollBar::valueChanged, this, operate);
        break;
    default:
        break;
    }
}

// The behaviour is never asked while it is being answered: an event that a
// command raises (a cancelled run ends there and then) waits until the
// commands in hand are carried out and the controls show their states.
void TForm1::Dispatch(std::function<void()> event)
{
    pending_.push_back(std::move(event));
    if (dispatching_) {
        return;
    }
    dispatching_ = true;
    while (!pending_.empty()) {
        const std::function<void()> next = std::move(pending_.front());
        pending_.pop_front();
        next();
        const induktar::FormController::Update update = controller_.TakeUpdate();
        // The commands first: a snapshot they ask for sees the area as the event found it.
        for (const induktar::Command& command : update.commands) {
            Carry(command);
        }
        for (const induktar::ControlId id : update.controls) {
            ShowControl(id, controller_.Controls()[id]);
        }
    }
    dispatching_ = false;
}

void TForm1::Carry(const induktar::Command& command)
{
    namespace c = induktar::command;
    std::visit(Overloaded{
                   [this](const c::ClearArea&) { PaintBox1->Clear(); },
                   [this](const c::StartRun& what) {
                       runId_ = what.run;
                       run_->SetStepsPerSecond(what.stepsPerSecond);
                       run_->Start(induktar::SetupOf(what.settings, what.instant));
                   },
                   // The cancel rule costs next to nothing here: the run ends at once.
                   [this](const c::CancelRun&) { run_->Cancel(); },
                   [this](const c::AbandonRun&) { run_->Cancel(); },
                   [this](const c::DrawPicture& what) {
                       live_->Draw(what.serial, induktar::SetupOf(what.settings, what.instant), what.exact);
                   },
                   [this](const c::GiveUpPicture& what) { live_->GiveUp(what.serial); },
                   [this](const c::ShowPicture&) { ShowLiveFrame(*lastFrame_); },
                   [this](const c::StartTimer& what) { TimerFor(what.timer)->start(what.milliseconds); },
                   [this](const c::StopTimer& what) { TimerFor(what.timer)->stop(); },
                   [this](const c::TakeSnapshot&) { SnapshotInto(PictureBuffer); },
                   [this](const c::DrawFrame&) { PaintBox1->DrawFrame(); },
                   [this](const c::CopyToClipboard&) {
                       if (QClipboard* clipboard = QGuiApplication::clipboard()) {
                           clipboard->setImage(PictureBuffer);
                           ShowCopiedNote(PaintBox1);
                       }
                   },
                   [this](const c::CloseWindow&) { close(); },
                   [this](const c::ShowCompanion&) { ShowCompanion(true); },
                   [this](const c::CloseCompanion&) { ShowCompanion(false); },
                   // The shapes are the companion's graphs, which come as it opens.
                   [this](const c::ShowShapes& what) {
                       Companion();
                       static_cast<GraphsWidget*>(controls_[what.control])->SetLayer(what.layer, what.shapes);
                   },
                   [this](const c::ConventionChosen& what) { ShowConvention(what.convention); },
               },
               command);
}

// The control as its state says; what already shows so is left alone, and
// nothing set here comes back as the user's event. The controls of a
// companion not yet built wait for it.
void TForm1::ShowControl(induktar::ControlId id, const induktar::ControlState& state)
{
    QWidget* widget = controls_[id];
    if (widget == nullptr) {
        return;
    }
    const QSignalBlocker quiet(widget);
    if (widget->isHidden() == state.visible) {
        widget->setVisible(state.visible);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button != nullptr && button->isCheckable() && button->isChecked() != state.checked) {
        button->setChecked(state.checked);
    }
    if (auto* bar = qobject_cast<QScrollBar*>(widget); bar != nullptr && bar->value() != state.value) {
        bar->setValue(state.value);
    }
    if (widget->window() == this) {
        scaling_->MoveTo(widget, state.left);
    }
    if (state.text) {
        SetCaption(widget, QString::fromStdString(*state.text));
    }
    if (const QString description = QString::fromStdString(state.description);
        widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

// A label's or a button's words, which a screen reader says as its name.
void TForm1::SetCaption(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && label->text() != text) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr && button->text() != text) {
        button->setText(text);
    }
    if (control->accessibleName() != text.simplified()) {
        control->setAccessibleName(text.simplified());
    }
}

QTimer* TForm1::TimerFor(induktar::Timer timer) const
{
    return timer == induktar::Timer::Play ? play_ : settle_;
}

void TForm1::ShowLiveFrame(LiveFrame& frame)
{
    PaintBox1->ShowPicture(frame.layer, frame.steps);
    // The drawing area holds the lines now.
    frame = LiveFrame{};
}

bool TForm1::RunActive() const
{
    return controller_.RunActive();
}

void TForm1::FinishRun()
{
    run_->RunToEnd();
}

int TForm1::StepsPerSecond() const
{
    return controller_.StepsPerSecond();
}

// The runs started from now on take the pace, and so does the one drawing,
// so that a test or a probe can let it end at once.
void TForm1::SetStepsPerSecond(int stepsPerSecond)
{
    controller_.SetStepsPerSecond(stepsPerSecond);
    run_->SetStepsPerSecond(stepsPerSecond);
}

void TForm1::HideCurrentMarkers()
{
    Dispatch([this] { controller_.ShowMarkers(induktar::MarkerPair::None); });
}

void TForm1::ShowTopCrossMarkers()
{
    Dispatch([this] { controller_.ShowMarkers(induktar::MarkerPair::CrossOnTop); });
}

void TForm1::UpdateCurrentMarkers()
{
    Dispatch([this] { controller_.UpdateCurrentMarkers(); });
}

void TForm1::SetConvention(induktar::CurrentConvention convention)
{
    Dispatch([this, convention] { controller_.ChooseConvention(convention); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closed by the title bar or by "Ende": the behaviour ends what is in
    // flight and takes the companion along; a closing window is not given
    // its place back.
    formerPlace_.reset();
    Dispatch([this] { controller_.WindowClosed(); });
    event->accept();
}
