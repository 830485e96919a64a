// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/Unit1.h"

#include "window/CopiedNote.h"
#include "window/DrawingArea.h"
#include "window/DrawingRun.h"
#include "window/FormProbe.h"
#include "window/GraphsWidget.h"
#include "window/InfoPage.h"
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
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

using induktar::ControlKind;
using induktar::ControlLayout;
using induktar::ControlRole;

namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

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
    connect(run_, &DrawingRun::Finished, this, [this] { Dispatch([this] { controller_.RunFinished(runId_); }); });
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
    QWidget* widget = findChild<QWidget*>(Text(control.name));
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

void TForm1::Dispatch(const std::function<void()>& event)
{
    event();
    // An effect may make the window report another event at once (a cancelled
    // run ends there and then); its effects are carried out before the rest.
    for (const induktar::Effect& effect : controller_.TakeEffects()) {
        Apply(effect);
    }
}

void TForm1::Apply(const induktar::Effect& effect)
{
    namespace e = induktar::effect;
    std::visit(
        [this](const auto& what) {
            using What = std::decay_t<decltype(what)>;
            if constexpr (std::is_same_v<What, e::Show>) {
                if (what.control == induktar::CompanionName) {
                    ShowCompanion(what.visible);
                } else {
                    findChild<QWidget*>(Text(what.control))->setVisible(what.visible);
                }
            } else if constexpr (std::is_same_v<What, e::SetValue>) {
                findChild<QScrollBar*>(Text(what.control))->setValue(what.value);
            } else if constexpr (std::is_same_v<What, e::SetText>) {
                SetCaption(findChild<QWidget*>(Text(what.control)), QString::fromStdString(what.text));
            } else if constexpr (std::is_same_v<What, e::MoveTo>) {
                QWidget* part = findChild<QWidget*>(Text(what.control));
                part->move(what.left, part->y());
            } else if constexpr (std::is_same_v<What, e::ClearArea>) {
                PaintBox1->Clear();
            } else if constexpr (std::is_same_v<What, e::StartRun>) {
                runId_ = what.run;
                run_->SetStepsPerSecond(what.stepsPerSecond);
                run_->Start(induktar::SetupOf(what.settings, what.instant));
            } else if constexpr (std::is_same_v<What, e::CancelRun> || std::is_same_v<What, e::AbandonRun>) {
                // The cancel rule costs next to nothing here: the run ends at once.
                run_->Cancel();
            } else if constexpr (std::is_same_v<What, e::DrawPicture>) {
                live_->Draw(what.serial, induktar::SetupOf(what.settings, what.instant), what.exact);
            } else if constexpr (std::is_same_v<What, e::GiveUpPicture>) {
                live_->GiveUp(what.serial);
            } else if constexpr (std::is_same_v<What, e::ShowPicture>) {
                ShowLiveFrame(*lastFrame_);
            } else if constexpr (std::is_same_v<What, e::StartTimer>) {
                TimerFor(what.timer)->start(what.milliseconds);
            } else if constexpr (std::is_same_v<What, e::StopTimer>) {
                TimerFor(what.timer)->stop();
            } else if constexpr (std::is_same_v<What, e::TakeSnapshot>) {
                SnapshotInto(PictureBuffer);
            } else if constexpr (std::is_same_v<What, e::DrawFrame>) {
                PaintBox1->DrawFrame(induktar::Black);
            } else if constexpr (std::is_same_v<What, e::CopyToClipboard>) {
                if (QClipboard* clipboard = QGuiApplication::clipboard()) {
                    clipboard->setImage(PictureBuffer);
                    ShowCopiedNote(PaintBox1);
                }
            } else if constexpr (std::is_same_v<What, e::CloseWindow>) {
                close();
            } else if constexpr (std::is_same_v<What, e::Describe>) {
                findChild<QWidget*>(Text(what.control))->setAccessibleDescription(QString::fromStdString(what.text));
            } else if constexpr (std::is_same_v<What, e::ShowShapes>) {
                Form2->PaintBox2->SetLayer(what.layer, what.shapes);
            } else if constexpr (std::is_same_v<What, e::ConventionChosen>) {
                ShowConvention(what.convention);
            }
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
void TForm1::ShowCompanion(bool visible)
{
    if (!visible) {
        Form2->hide();
        return;
    }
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
