// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "behaviour/Command.h"
#include "behaviour/Companion.h"
#include "behaviour/ControlState.h"
#include "behaviour/LivePictures.h"
#include "layout/ControlRole.h"
#include "texts/PictureDescription.h"

#include <string>
#include <vector>

namespace induktar {

// What a drawing run is doing, as the views show it to whoever watches.
enum class RunState { Idle, Running, Done };
// "Linien mitführen": off, following the selections, or at rest with the
// run's own pixels shown and nothing more asked for.
enum class LiveState { Off, Following, Rested };

// The main window's behaviour, the same for the desktop window and the page:
// it holds the selections, the run's state, the lines that follow, the
// convention and the language, and decides what every event means. The views
// tell it what happened, then take what follows (TakeUpdate()): they carry
// out its commands in order, then show the controls it changed as Controls()
// says; the commands first, so that a snapshot asked for sees the area as the
// event found it. Time reaches it only as timers that are due, so it never
// waits and never reads a clock. An event that means nothing in the state it
// arrives in is ignored.
// How long the selections must stay unchanged before the run's own pixels
// replace the preview: longer than the pause between two key repeats or two
// wheel steps, short enough to feel immediate.
inline constexpr int SettleMilliseconds = 150;

class FormController {
public:
    explicit FormController(std::string language = "de",
                            CurrentConvention convention = CurrentConvention::ElectronFlow);

    // The window has been created: the magnet is placed and the empty
    // drawing area described.
    void Create();

    // A control was operated (ControlRole says how value reads).
    void Operate(ControlRole role, int value = 1);
    void TimerDue(Timer timer);
    // The run has drawn its last pixels.
    void RunFinished(int run);
    // The picture asked for by DrawPicture is done: drawn, or given up.
    void PictureDone(int serial, bool drawn);
    void ChooseConvention(CurrentConvention convention);
    // The user closed the companion window "Zeitverlauf".
    void CompanionClosed();
    // The main window was closed, by "Ende" or otherwise: what is in flight
    // stops, and the companion goes with it. Its controls mean nothing afterwards.
    void WindowClosed();
    // The reader chose another of the program's languages: the description
    // is said anew in it; the view sets its own captions.
    void ChooseLanguage(std::string language);
    // The markers for the selections as they stand, as "Zeichnen" shows them.
    void UpdateCurrentMarkers();
    // Shows the pair, hiding the other.
    void ShowMarkers(MarkerPair markers);
    // Steps a second of the growing runs started from now on; 0 draws as fast as can be.
    void SetStepsPerSecond(int stepsPerSecond) { stepsPerSecond_ = stepsPerSecond; }

    // What follows from the events since the last call: the commands, oldest
    // first, and the controls whose state changed or which the user operated.
    struct Update {
        std::vector<Command> commands;
        std::vector<ControlId> controls;
    };
    Update TakeUpdate();
    // What every control shows.
    const ControlStates& Controls() const { return controls_; }

    const SceneSettings& Settings() const { return settings_; }
    bool FollowingLines() const { return follow_; }
    const Companion& TimeCourse() const { return companion_; }
    bool InfoShown() const { return infoShown_; }
    MarkerPair Markers() const { return markers_; }
    CurrentConvention Convention() const { return convention_; }
    const std::string& Language() const { return language_; }
    int StepsPerSecond() const { return stepsPerSecond_; }
    RunState Run() const { return runState_; }
    // A run is in flight until it has been cancelled or has finished.
    bool RunActive() const { return currentRun_ != 0 && !runCancelled_; }
    LiveState Live() const;
    // No picture is being drawn or waited for.
    bool LinesAtRest() const { return !settling_ && live_.Idle(); }
    // Every set of lines drawn since the area was last cleared, and the rest
    // of what the area shows, as its description says it.
    PictureContents Contents() const;

private:
    void Press(ControlRole role);
    void OperateCompanion(ControlRole role, int value);
    // The drawing area follows the selections: "Linien mitführen", or the
    // instant of the companion window while it is open.
    bool Following() const { return follow_ || companion_.IsOpen(); }
    void ShowSwitchingPanel();
    void ShowSelections();
    void Close();
    void Choose(ControlRole role, int value);
    bool Select(ControlRole role, int value);

    void Draw();
    void Clear();
    void CancelRun();
    void AbandonRun();
    void ClearDrawingArea();
    void ClearForChange();
    void FollowSettings();
    void StopFollowing();
    void ShowPoleLabels();
    void ShowBackground();
    void PlaceElectromagnet();
    void NoteLinesDrawn(const SceneSettings& settings, bool instant);
    void Describe();

    template <class C>
    void Emit(C command)
    {
        commands_.emplace_back(std::move(command));
    }

    std::string language_;
    CurrentConvention convention_;
    SceneSettings settings_;
    bool follow_ = false;
    bool infoShown_ = false;
    MarkerPair markers_ = MarkerPair::None;
    std::vector<DrawnLines> drawnLines_;
    int stepsPerSecond_;

    int lastRun_ = 0;
    int currentRun_ = 0; // the run whose end is awaited; 0: none
    bool runCancelled_ = false;
    bool runAbandoned_ = false;
    RunState runState_ = RunState::Idle;
    bool settling_ = false;
    bool restedExact_ = false;
    bool closed_ = false;
    ControlStates controls_;
    LivePictures live_;
    Companion companion_;

    std::vector<Command> commands_;
};

} // namespace induktar
