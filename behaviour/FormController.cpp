// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/FormController.h"

#include "drawing/RunPace.h"
#include "layout/WindowLayout.h"
#include "picture/SceneShapes.h"

#include <algorithm>
#include <utility>

namespace induktar {

namespace {

bool IsButton(ControlRole role)
{
    switch (role) {
    case ControlRole::Draw:
    case ControlRole::End:
    case ControlRole::Clear:
    case ControlRole::Cancel:
    case ControlRole::BackToProgram:
    case ControlRole::Info:
    case ControlRole::Copy:
    case ControlRole::TimeCourse:
    case ControlRole::Play:
        return true;
    default:
        return false;
    }
}

// The controls of the companion window.
bool IsCompanions(ControlRole role)
{
    const std::span<const ControlLayout> companion = CompanionControls();
    return std::any_of(companion.begin(), companion.end(), [role](const ControlLayout& c) { return c.role == role; });
}

} // namespace

FormController::FormController(std::string language, CurrentConvention convention)
    : language_(std::move(language)),
      convention_(convention),
      stepsPerSecond_(DefaultStepsPerSecond),
      companion_(language_, controls_)
{
}

void FormController::Create()
{
    Emit(command::ClearArea{});
    PlaceElectromagnet();
    Describe();
}

FormController::Update FormController::TakeUpdate()
{
    Update update{std::move(commands_), controls_.TakeChanged()};
    commands_.clear();
    return update;
}

void FormController::Operate(ControlRole role, int value)
{
    if (closed_ || role == ControlRole::None) {
        return;
    }
    // The control shows what the behaviour made of it, which need not be
    // what the user did to it.
    controls_.Touch(ControlFor(role)->id);
    if (IsCompanions(role)) {
        OperateCompanion(role, value);
    } else if (IsButton(role)) {
        Press(role);
    } else {
        Choose(role, value);
    }
}

void FormController::Press(ControlRole role)
{
    switch (role) {
    case ControlRole::Draw:
        Draw();
        break;
    case ControlRole::End:
        Close();
        Emit(command::CloseWindow{});
        break;
    case ControlRole::Clear:
        Clear();
        break;
    case ControlRole::Cancel:
        CancelRun();
        break;
    case ControlRole::BackToProgram:
        // The lines stayed in the drawing area beneath the info page and
        // went on growing there: lifting the page shows the area as it is now.
        infoShown_ = false;
        controls_.SetVisible(ControlId::Panel9, false);
        break;
    case ControlRole::Info:
        Emit(command::TakeSnapshot{});
        infoShown_ = true;
        controls_.SetVisible(ControlId::Panel9, true);
        break;
    case ControlRole::Copy:
        Emit(command::DrawFrame{});
        Emit(command::TakeSnapshot{});
        Emit(command::CopyToClipboard{});
        break;
    case ControlRole::TimeCourse: {
        // An open companion only comes to the front.
        const bool opening = !companion_.IsOpen();
        companion_.Open(settings_, commands_);
        if (opening) {
            ShowSwitchingPanel();
            FollowSettings();
            Describe();
        }
        break;
    }
    default:
        break;
    }
}

// The ring, the instant and playing: the drawing area follows the instant.
void FormController::OperateCompanion(ControlRole role, int value)
{
    if (companion_.Operate(role, value, Following() && !RunActive(), commands_)) {
        FollowSettings();
        Describe();
    }
}

void FormController::WindowClosed()
{
    Close();
}

void FormController::Close()
{
    if (closed_) {
        return;
    }
    closed_ = true;
    CancelRun();
    StopFollowing();
    if (companion_.IsOpen()) {
        companion_.Closed(commands_);
        Emit(command::CloseCompanion{});
    }
}

void FormController::CompanionClosed()
{
    if (closed_ || !companion_.IsOpen()) {
        return;
    }
    companion_.Closed(commands_);
    ShowSwitchingPanel();
    Describe();
    // The last picture stays until it is cleared; the lines follow the
    // selections again only with "Linien mitführen".
    if (!follow_) {
        StopFollowing();
    }
}

// Switching on or off is the main window's to choose, also for the time
// course, whose picture always adds the fields.
void FormController::ShowSwitchingPanel()
{
    controls_.SetVisible(ControlId::Panel7, settings_.AddFields || companion_.IsOpen());
}

// The radio buttons, check boxes and the slider as the selections stand.
void FormController::ShowSelections()
{
    const auto check = [this](ControlRole role, bool checked) { controls_.SetChecked(ControlFor(role)->id, checked); };
    check(ControlRole::StartAtMagnet, settings_.StartSet == StartPoints::Electromagnet);
    check(ControlRole::StartAtRing, settings_.StartSet == StartPoints::Ring);
    check(ControlRole::AddFields, settings_.AddFields);
    check(ControlRole::SwitchOn, settings_.SwitchOn);
    check(ControlRole::SwitchOff, !settings_.SwitchOn);
    check(ControlRole::Reverse, settings_.Reversed);
    check(ControlRole::LargeDbDt, settings_.LargeDbDt);
    check(ControlRole::SmallDbDt, !settings_.LargeDbDt);
    check(ControlRole::SingleColour, settings_.ColorMode == ColorScheme::Single);
    check(ControlRole::GreyLevels, settings_.ColorMode == ColorScheme::GreyLevels);
    check(ControlRole::TwoColours, settings_.ColorMode == ColorScheme::TwoColors);
    check(ControlRole::BlackBackground, settings_.BlackBackground);
    check(ControlRole::FollowLines, follow_);
    controls_.SetValue(ControlFor(ControlRole::MagnetPosition)->id, settings_.MagnetPosition);
}

// Applies a selection; false when it changes nothing, as a radio button that
// is already selected or a check box set to the state it has.
bool FormController::Select(ControlRole role, int value)
{
    const SceneSettings before = settings_;
    const bool on = value != 0;
    switch (role) {
    case ControlRole::StartAtMagnet:
        settings_.StartSet = StartPoints::Electromagnet;
        break;
    case ControlRole::StartAtRing:
        settings_.StartSet = StartPoints::Ring;
        break;
    case ControlRole::AddFields:
        settings_.AddFields = on;
        break;
    case ControlRole::SwitchOn:
    case ControlRole::SwitchOff:
        settings_.SwitchOn = role == ControlRole::SwitchOn;
        break;
    case ControlRole::Reverse:
        settings_.Reversed = on;
        break;
    case ControlRole::LargeDbDt:
    case ControlRole::SmallDbDt:
        settings_.LargeDbDt = role == ControlRole::LargeDbDt;
        break;
    case ControlRole::SingleColour:
        settings_.ColorMode = ColorScheme::Single;
        break;
    case ControlRole::GreyLevels:
        settings_.ColorMode = ColorScheme::GreyLevels;
        break;
    case ControlRole::TwoColours:
        settings_.ColorMode = ColorScheme::TwoColors;
        break;
    case ControlRole::BlackBackground:
        settings_.BlackBackground = on;
        break;
    case ControlRole::MagnetPosition:
        settings_.MagnetPosition = std::clamp(value, MinMagnetPosition, MaxMagnetPosition);
        break;
    case ControlRole::FollowLines:
        if (follow_ == on) {
            return false;
        }
        follow_ = on;
        return true;
    default:
        return false;
    }
    return !(settings_ == before);
}

void FormController::Choose(ControlRole role, int value)
{
    if (!Select(role, value)) {
        return;
    }
    ShowSelections();
    switch (role) {
    case ControlRole::AddFields:
        ShowSwitchingPanel();
        break;
    case ControlRole::SwitchOn:
    case ControlRole::SwitchOff:
    case ControlRole::LargeDbDt:
    case ControlRole::SmallDbDt:
        ClearForChange();
        break;
    case ControlRole::Reverse:
        ShowPoleLabels();
        Clear();
        break;
    case ControlRole::BlackBackground:
        ShowBackground();
        ClearForChange();
        break;
    case ControlRole::MagnetPosition:
        ClearForChange();
        PlaceElectromagnet();
        break;
    case ControlRole::FollowLines:
        if (!Following()) {
            StopFollowing();
            Describe();
            return;
        }
        break;
    default:
        // The start set and the colouring are read when a run starts; choosing
        // them keeps the picture, so lines of both start sets can share one.
        break;
    }
    companion_.Follow(settings_, commands_);
    // Following the lines comes after what the control itself changed, so it sees
    // the selections, the labels and the magnet as they left them.
    FollowSettings();
    Describe();
}

void FormController::Draw()
{
    if (RunActive()) {
        return;
    }
    if (Following()) {
        // The lesson's growing run, from an empty area: with the companion
        // open, the lines of its instant.
        StopFollowing();
        ClearDrawingArea();
    }
    UpdateCurrentMarkers();
    const std::optional<InstantStep> instant = companion_.InstantShown();
    NoteLinesDrawn(settings_, instant.has_value());
    currentRun_ = ++lastRun_;
    runCancelled_ = false;
    runAbandoned_ = false;
    runState_ = RunState::Running;
    Emit(command::StartRun{currentRun_, settings_, instant, stepsPerSecond_});
    Describe();
}

void FormController::Clear()
{
    StopFollowing();
    ClearDrawingArea();
    ShowMarkers(MarkerPair::None);
    Describe();
}

void FormController::CancelRun()
{
    if (RunActive()) {
        runCancelled_ = true;
        Emit(command::CancelRun{currentRun_});
    }
}

void FormController::AbandonRun()
{
    if (currentRun_ != 0 && !runAbandoned_) {
        runCancelled_ = true;
        runAbandoned_ = true;
        Emit(command::AbandonRun{currentRun_});
    }
    runState_ = RunState::Idle;
}

void FormController::RunFinished(int run)
{
    if (run != currentRun_ || run == 0) {
        return;
    }
    currentRun_ = 0;
    if (runAbandoned_) {
        return;
    }
    runState_ = RunState::Done;
    Emit(command::TakeSnapshot{});
}

void FormController::ClearDrawingArea()
{
    // The picture as it stands when the run is cancelled is the run's snapshot.
    if (RunActive()) {
        AbandonRun();
        Emit(command::TakeSnapshot{});
    } else {
        AbandonRun();
    }
    Emit(command::ClearArea{});
    drawnLines_.clear();
}

// The controls whose choice changes the lines clear the picture, unless the
// lines follow: then the next complete picture replaces this one whole, and
// clearing first would only make the lines flicker.
void FormController::ClearForChange()
{
    if (Following()) {
        AbandonRun();
        return;
    }
    ClearDrawingArea();
}

void FormController::FollowSettings()
{
    if (!Following()) {
        return;
    }
    AbandonRun();
    UpdateCurrentMarkers();
    restedExact_ = false;
    live_.Request(settings_, companion_.InstantShown(), false, commands_);
    settling_ = true;
    Emit(command::StartTimer{Timer::Settle, SettleMilliseconds});
}

void FormController::StopFollowing()
{
    if (settling_) {
        settling_ = false;
        Emit(command::StopTimer{Timer::Settle});
    }
    live_.Stop(commands_);
    restedExact_ = false;
    companion_.PicturesStopped(commands_);
}

void FormController::TimerDue(Timer timer)
{
    if (timer == Timer::Play) {
        // Cursor, values and picture show one instant: playing moves on once
        // the drawing area shows the picture of the instant it stands at.
        const bool pictureFollows = Following() && !RunActive();
        if (pictureFollows && !live_.Idle()) {
            companion_.Wait(commands_);
            return;
        }
        if (companion_.Tick(pictureFollows, commands_)) {
            FollowSettings();
            Describe();
        }
        return;
    }
    if (!settling_) {
        return;
    }
    settling_ = false;
    if (Following()) {
        live_.Request(settings_, companion_.InstantShown(), true, commands_);
    }
}

void FormController::PictureDone(int serial, bool drawn)
{
    const std::optional<LivePictures::Job> job = live_.Done(serial, drawn);
    if (job && Following() && !RunActive()) {
        Emit(command::ShowPicture{serial});
        drawnLines_.clear();
        NoteLinesDrawn(job->settings, job->instant.has_value());
        restedExact_ = job->exact;
        if (job->exact) {
            Emit(command::TakeSnapshot{});
        }
        // Playing that waited for this picture asks for the next at once.
        const bool nextDue = job->instant && companion_.PictureShown(job->instant->step, commands_);
        if (nextDue && companion_.Tick(true, commands_)) {
            FollowSettings();
        }
        Describe();
    }
    live_.Next(commands_);
}

void FormController::ChooseConvention(CurrentConvention convention)
{
    if (convention == convention_) {
        return;
    }
    convention_ = convention;
    // The markers on show tell of the run that drew the picture; the same
    // current in the other convention is the other symbol at each place.
    ShowMarkers(InOtherConvention(markers_));
    Emit(command::ConventionChosen{convention});
    Describe();
}

void FormController::ChooseLanguage(std::string language)
{
    language_ = std::move(language);
    // The view has set its captions in the language; the words the behaviour
    // chose go over them again.
    controls_.TouchAll();
    companion_.ChooseLanguage(language_, commands_);
    Describe();
}

LiveState FormController::Live() const
{
    if (!Following()) {
        return LiveState::Off;
    }
    return restedExact_ && !settling_ && live_.Idle() ? LiveState::Rested : LiveState::Following;
}

void FormController::ShowPoleLabels()
{
    const PoleWords poles = PolesOf(settings_.Reversed);
    controls_.SetText(ControlId::Label1, std::string(poles.left));
    controls_.SetText(ControlId::Label2, std::string(poles.right));
}

void FormController::ShowBackground()
{
    controls_.SetVisible(ControlId::Image6, settings_.BlackBackground);
    controls_.SetVisible(ControlId::Image1, !settings_.BlackBackground);
}

void FormController::PlaceElectromagnet()
{
    for (const ControlLayout& control : WindowControls()) {
        if (control.followsMagnet) {
            controls_.SetLeft(control.id, LeftAt(control, settings_.MagnetPosition));
        }
    }
}

void FormController::ShowMarkers(MarkerPair markers)
{
    if (markers == markers_) {
        return;
    }
    markers_ = markers;
    // Cross on top comes with the dot at the bottom, and the other way round.
    controls_.SetVisible(ControlId::Image5, markers == MarkerPair::CrossOnTop);
    controls_.SetVisible(ControlId::Image4, markers == MarkerPair::CrossOnTop);
    controls_.SetVisible(ControlId::Image2, markers == MarkerPair::DotOnTop);
    controls_.SetVisible(ControlId::Image3, markers == MarkerPair::DotOnTop);
    Describe();
}

void FormController::UpdateCurrentMarkers()
{
    ShowMarkers(companion_.IsOpen() ? companion_.Markers(convention_) : MarkersFor(settings_, convention_));
}

// The experiment at an instant always adds the fields.
void FormController::NoteLinesDrawn(const SceneSettings& settings, bool instant)
{
    const DrawnLines lines{settings.StartSet, settings.AddFields || instant, settings.ColorMode};
    if (std::find(drawnLines_.begin(), drawnLines_.end(), lines) == drawnLines_.end()) {
        drawnLines_.push_back(lines);
    }
}

PictureContents FormController::Contents() const
{
    PictureContents contents;
    contents.lines = drawnLines_;
    contents.magnetPosition = settings_.MagnetPosition;
    contents.reversed = settings_.Reversed;
    contents.switchOn = settings_.SwitchOn;
    contents.blackBackground = settings_.BlackBackground;
    contents.markers = markers_;
    contents.convention = convention_;
    if (companion_.IsOpen()) {
        contents.ringField = companion_.RingField();
    }
    return contents;
}

void FormController::Describe()
{
    controls_.SetDescription(ControlId::PaintBox1, DescribePicture(Contents(), language_));
}

} // namespace induktar
