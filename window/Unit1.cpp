// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/Unit1.h"

#include "window/DrawingArea.h"
#include "window/DrawingRun.h"
#include "window/FormProbe.h"
#include "window/GraphsWidget.h"
#include "window/InfoPage.h"
#include "window/LivePicture.h"
#include "window/Overloaded.h"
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
#include <QScreen>
#include <QScrollBar>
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
    run_ = new DrawingRun(*PaintBox1, this);
    connect(run_, &DrawingRun::Finished, this,
            [this] { Dispatch([this, run = runId_] { controller_.RunFinished(run); }); });
    live_ = new LivePicture(this);
    connect(live_, &LivePicture::Done, this, [this](int serial, bool drawn, const LiveFrame& frame) {
        *lastFrame_ = frame;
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
    Form2 = new TForm2(this);
    controls_.Add(Form2->Controls());
    connect(Form2, &TForm2::Closed, this, [this] { Dispatch([this] { controller_.CompanionClosed(); }); });
    for (const auto& table : {induktar::WindowControls(), induktar::CompanionControls()}) {
        for (const ControlLayout& control : table) {
            ConnectControl(control);
        }
    }
    CreatePictureActions();
    CreateConventionActions();
    CreateCompanionActions();
    PaintBox1->setAccessibleName(tr("Feldlinienbild"));
    Image7->setAccessibleName(InfoPageTitle());
    Image7->setAccessibleDescription(InfoPageText());
    PictureBuffer = QImage(Image1->size(), SnapshotFormat);
    PictureBuffer.fill(Qt::white);
    Dispatch([this] { controller_.Create(); });
}

TForm1::~TForm1() = default;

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

// The behaviour is never asked while it is being answered: an event that an
// effect raises (a cancelled run ends there and then) waits until the effects
// in hand are carried out.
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
        for (const induktar::Effect& effect : controller_.TakeEffects()) {
            Apply(effect);
        }
    }
    dispatching_ = false;
}

void TForm1::Apply(const induktar::Effect& effect)
{
    namespace e = induktar::effect;
    std::visit(
        Overloaded{
            [this](const e::Show& what) { controls_[what.control]->setVisible(what.visible); },
            [this](const e::SetValue& what) {
                static_cast<QScrollBar*>(controls_[what.control])->setValue(what.value);
            },
            [this](const e::SetText& what) { SetCaption(controls_[what.control], QString::fromStdString(what.text)); },
            [this](const e::MoveTo& what) {
                QWidget* part = controls_[what.control];
                part->move(what.left, part->y());
            },
            [this](const e::ClearArea&) { PaintBox1->Clear(); },
            [this](const e::StartRun& what) {
                runId_ = what.run;
                run_->SetStepsPerSecond(what.stepsPerSecond);
                run_->Start(induktar::SetupOf(what.settings, what.instant));
            },
            // The cancel rule costs next to nothing here: the run ends at once.
            [this](const e::CancelRun&) { run_->Cancel(); },
            [this](const e::AbandonRun&) { run_->Cancel(); },
            [this](const e::DrawPicture& what) {
                live_->Draw(what.serial, induktar::SetupOf(what.settings, what.instant), what.exact);
            },
            [this](const e::GiveUpPicture& what) { live_->GiveUp(what.serial); },
            [this](const e::ShowPicture&) { ShowLiveFrame(*lastFrame_); },
            [this](const e::StartTimer& what) { TimerFor(what.timer)->start(what.milliseconds); },
            [this](const e::StopTimer& what) { TimerFor(what.timer)->stop(); },
            [this](const e::TakeSnapshot&) { SnapshotInto(PictureBuffer); },
            [this](const e::DrawFrame&) { PaintBox1->DrawFrame(induktar::Black); },
            [this](const e::CopyToClipboard&) {
                if (QClipboard* clipboard = QGuiApplication::clipboard()) {
                    clipboard->setImage(PictureBuffer);
                }
            },
            [this](const e::CloseWindow&) { close(); },
            [this](const e::ShowCompanion&) { ShowCompanion(); },
            [this](const e::Describe& what) {
                controls_[what.control]->setAccessibleDescription(QString::fromStdString(what.text));
            },
            [this](const e::ShowShapes& what) {
                static_cast<GraphsWidget*>(controls_[what.control])->SetLayer(what.layer, what.shapes);
            },
            [this](const e::ConventionChosen& what) { ShowConvention(what.convention); },
        },
        effect);
}

// A label's or a button's words, which a screen reader says as its name.
void TForm1::SetCaption(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    }
    control->setAccessibleName(text.simplified());
}

QTimer* TForm1::TimerFor(induktar::Timer timer) const
{
    return timer == induktar::Timer::Play ? play_ : settle_;
}

// The first time beside the main window, where the screen has room for it,
// and over its right part where it has not; later where the user left it.
void TForm1::ShowCompanion()
{
    if (!Form2->isVisible() && !Form2->property("placed").toBool()) {
        const QRect screen = this->screen() != nullptr ? this->screen()->availableGeometry() : geometry();
        const int left = std::min(frameGeometry().right() + 1, screen.right() - Form2->frameGeometry().width());
        Form2->move(std::max(screen.left(), left), std::max(screen.top(), geometry().top()));
        Form2->setProperty("placed", true);
    }
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::ShowLiveFrame(const LiveFrame& frame)
{
    PaintBox1->ShowPicture(frame.layer, frame.steps);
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
    // Closed by its own button, the window ends what is in flight as "Ende"
    // does, and takes its companion along.
    run_->Cancel();
    settle_->stop();
    play_->stop();
    Form2->close();
    event->accept();
}

bool FormProbe::LinesSettled() const
{
    return form_.controller_.LinesAtRest();
}
