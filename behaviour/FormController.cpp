// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/FormController.h"

#include "drawing/RunPace.h"
#include "layout/WindowLayout.h"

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
      companion_(language_)
{
}

void FormController::Create()
{
    Emit(effect::ClearArea{});
    PlaceElectromagnet();
    Describe();
}

std::vector<Effect> FormController::TakeEffects()
{
    std::vector<Effect> taken;
    taken.swap(effects_);
    return taken;
}

void FormController::Operate(ControlRole role, int value)
{
    if (IsCompanions(role)) {
        OperateCompanion(role, value);
    } else if (IsButton(role)) {
        Press(role);
    } else if (role != ControlRole::None) {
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
        CancelRun();
        StopFollowing();
        Emit(effect::CloseWindow{});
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
        Emit(effect::Show{"Panel9", false});
        break;
    case ControlRole::Info:
        Emit(effect::TakeSnapshot{});
        infoShown_ = true;
        Emit(effect::Show{"Panel9", true});
        break;
    case ControlRole::Copy:
        Emit(effect::DrawFrame{});
        Emit(effect::TakeSnapshot{});
        Emit(effect::CopyToClipboard{});
        break;
    case ControlRole::TimeCourse: {
        // An open companion only comes to the front.
        const bool opening = !companion_.IsOpen();
        companion_.Open(settings_, effects_);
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
    if (companion_.Operate(role, value, effects_)) {
        FollowSettings();
        Describe();
    }
}

void FormController::CompanionClosed()
{
    if (!companion_.IsOpen()) {
        return;
    }
    companion_.Closed(effects_);
    ShowSwitchingPanel();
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
    Emit(effect::Show{"Panel7", settings_.AddFields || companion_.IsOpen()});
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
    companion_.Follow(settings_, effects_);
    // Following the lines comes after the control's own effects, so it sees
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
    Emit(effect::StartRun{currentRun_, settings_, instant, stepsPerSecond_});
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
        Emit(effect::CancelRun{currentRun_});
    }
}

void FormController::AbandonRun()
{
    if (currentRun_ != 0 && !runAbandoned_) {
        runCancelled_ = true;
        runAbandoned_ = true;
        Emit(effect::AbandonRun{currentRun_});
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
    Emit(effect::TakeSnapshot{});
}

void FormController::ClearDrawingArea()
{
    // The picture as it stands when the run is cancelled is the run's snapshot.
    if (RunActive()) {
        AbandonRun();
        Emit(effect::TakeSnapshot{});
    } else {
        AbandonRun();
    }
    Emit(effect::ClearArea{});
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
    live_.Request(settings_, companion_.InstantShown(), false, effects_);
    settling_ = true;
    Emit(effect::StartTimer{Timer::Settle, SettleMilliseconds});
}

void FormController::StopFollowing()
{
    if (settling_) {
        settling_ = false;
        Emit(effect::StopTimer{Timer::Settle});
    }
    live_.Stop(effects_);
    restedExact_ = false;
}

void FormController::TimerDue(Timer timer)
{
    if (timer == Timer::Play) {
        // Cursor, values and picture show one instant: playing moves on once
        // the drawing area shows the picture of the instant it stands at.
        const bool pictureFollows = Following() && !RunActive();
        if (pictureFollows && !live_.Idle()) {
            companion_.Wait(effects_);
            return;
        }
        if (companion_.Tick(pictureFollows, effects_)) {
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
        live_.Request(settings_, companion_.InstantShown(), true, effects_);
    }
}

void FormController::PictureDone(int serial, bool drawn)
{
    const std::optional<LivePictures::Job> job = live_.Done(serial, drawn);
    if (job && Following() && !RunActive()) {
        Emit(effect::ShowPicture{serial});
        drawnLines_.clear();
        NoteLinesDrawn(job->settings, job->instant.has_value());
        restedExact_ = job->exact;
        if (job->exact) {
            Emit(effect::TakeSnapshot{});
        }
        // Playing that waited for this picture asks for the next at once.
        const bool nextDue = job->instant && companion_.PictureShown(job->instant->step, effects_);
        if (nextDue && companion_.Tick(true, effects_)) {
            FollowSettings();
        }
        Describe();
    }
    live_.Next(effects_);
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
    Emit(effect::ConventionChosen{convention});
    Describe();
}

void FormController::ChooseLanguage(std::string language)
{
    language_ = std::move(language);
    companion_.ChooseLanguage(language_, effects_);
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
    Emit(effect::SetText{"Label1", settings_.Reversed ? "S" : "N"});
    Emit(effect::SetText{"Label2", settings_.Reversed ? "N" : "S"});
}

void FormController::ShowBackground()
{
    Emit(effect::Show{"Image6", settings_.BlackBackground});
    Emit(effect::Show{"Image1", !settings_.BlackBackground});
}

void FormController::PlaceElectromagnet()
{
    for (const ControlLayout& control : WindowControls()) {
        if (control.followsMagnet) {
            Emit(effect::MoveTo{control.name, LeftAt(control, settings_.MagnetPosition)});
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
    Emit(effect::Show{"Image5", markers == MarkerPair::CrossOnTop});
    Emit(effect::Show{"Image4", markers == MarkerPair::CrossOnTop});
    Emit(effect::Show{"Image2", markers == MarkerPair::DotOnTop});
    Emit(effect::Show{"Image3", markers == MarkerPair::DotOnTop});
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
    return contents;
}

void FormController::Describe()
{
    std::string description = DescribePicture(Contents(), language_);
    if (description != description_) {
        description_ = description;
        Emit(effect::Describe{"PaintBox1", std::move(description)});
    }
}

} // namespace induktar
