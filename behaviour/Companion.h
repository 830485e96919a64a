// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "behaviour/Command.h"
#include "behaviour/ControlState.h"
#include "layout/ControlRole.h"
#include "model/CourseRange.h"
#include "model/TimeCourse.h"
#include "texts/Translation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace induktar {

// The companion window "Zeitverlauf": the experiment in time for the main
// window's selections and the chosen ring, drive and suspension, its graphs
// with a cursor at the chosen instant, the figures that sum it up, and the
// event played in slow motion. The main window's behaviour owns it and lets the drawing area follow
// its instant.
class Companion {
public:
    // Playing takes the course's ten time constants in about five seconds. It
    // asks for 67 instants a second, more than a display shows, so that the
    // pictures come as fast as they can be drawn.
    static constexpr int PlayTickMilliseconds = 15;
    static constexpr int StepsPerTick = 3;

    // Its controls show in `controls`.
    Companion(const std::string& language, ControlStates& controls);

    bool IsOpen() const { return open_; }
    // The instant the drawing area follows while the companion is open: the
    // cursor's, or the one whose picture the cursor waits for (the next while
    // playing, the hand's while it moves the slider).
    std::optional<InstantStep> InstantShown() const;
    const TimeCourse& Course() const { return *course_; }
    // The step of the cursor, and of the slider, which goes ahead of the
    // cursor with the hand while the cursor waits for the hand's picture.
    int Step() const { return step_; }
    int SliderStep() const { return coming_ && !playing_ ? *coming_ : step_; }
    // The part of the course the graphs and the slider cover.
    CourseRange Range() const { return range_; }
    // The ring, the drive and the suspension chosen last, kept while the
    // window is closed.
    RingMaterial Ring() const { return ring_; }
    CoilDrive Drive() const { return drive_; }
    int Frequency() const { return frequency_; } // Hz
    bool RingFree() const { return ringFree_; }
    // How strong the drawing area draws the ring's field.
    RingFieldStrength RingField() const { return ringField_; }
    bool Playing() const { return playing_; }

    // Opens the window for these selections; an open one comes to the front.
    void Open(const SceneSettings& settings, std::vector<Command>& commands);
    // The user closed the window.
    void Closed(std::vector<Command>& commands);
    // The main window's selections changed: the course follows them.
    void Follow(const SceneSettings& settings, std::vector<Command>& commands);
    // One of the companion's own controls; true when the instant shown
    // changed. Where the drawing area follows, the slider's thumb goes with
    // the hand at once, and the cursor, its values and the description wait
    // for the instant's picture (PictureShown), as while playing.
    bool Operate(ControlRole role, int value, bool pictureFollows, std::vector<Command>& commands);
    // The play timer is due; true when the instant shown changed. The ticks
    // waited for since the last move are made up: the event keeps its pace.
    // Where the drawing area follows, the cursor, its values and the
    // description wait for the instant's picture (PictureShown).
    bool Tick(bool pictureFollows, std::vector<Command>& commands);
    // The play timer is due while the picture of the instant shown is not yet
    // on the drawing area.
    void Wait(std::vector<Command>& commands);
    // The drawing area shows the picture of this step. True when playing
    // waited for it: the next instant is due at once. While the hand moves
    // the slider on, the cursor shows the instant of each picture shown on
    // the way.
    bool PictureShown(int step, std::vector<Command>& commands);
    // The drawing area no longer follows: the cursor goes to the instant
    // whose picture it waited for.
    void PicturesStopped(std::vector<Command>& commands);

    // The graphs, figures and the play button's words in another language.
    void ChooseLanguage(const std::string& language, std::vector<Command>& commands);

    // The markers of the ring's current at the instant shown.
    MarkerPair Markers(CurrentConvention convention) const;
    // Whether the drawing area shows the cut of the slotted ring: while the
    // window is open with that ring chosen.
    bool SlotShown() const { return open_ && ring_ == RingMaterial::Slotted; }
    // The graphs with the cursor as they show, for a file or the clipboard.
    Shapes Graphs() const;
    // What a file, the clipboard or a print of the time course says it shows,
    // the instant included, in the window's language.
    std::string Caption() const;
    // The same for a picture of the drawing area at the instant, which also
    // says which ring field it draws.
    std::string PictureCaption() const;
    // The graphs beneath that caption (CaptionedGraphsWidth x CaptionedGraphsHeight).
    Shapes CaptionedGraphs() const;
    // The table to save, with the caption, in the language's spreadsheet format.
    std::string Table() const;
    // The name to offer for a file of the course, `extension` without its dot.
    std::string FileName(std::string_view extension) const;

    // The length of the part of the course shown, in s.
    double Shown() const;

private:
    ExperimentSettings Experiment(const SceneSettings& settings) const;
    bool Choose(ControlRole role, int value);
    int StepShown() const { return coming_.value_or(step_); }
    double Time() const;
    void Recompute(std::vector<Command>& commands);
    void MoveCursor(int step, std::vector<Command>& commands);
    // The cursor at a step the slider already shows.
    void PlaceCursor(int step, std::vector<Command>& commands);
    void ShowCursor(std::vector<Command>& commands);
    void ShowSlot();
    void ShowRingField();
    void ShowRange();
    // True when the cursor went back to the start.
    bool StartPlaying(std::vector<Command>& commands);
    void StopPlaying(std::vector<Command>& commands);
    std::string PlayCaption(bool playing) const;
    void ShowChoices();

    ControlStates& controls_;
    Translation translation_;
    Translation captions_;
    bool open_ = false;
    SceneSettings settings_;
    RingMaterial ring_ = DefaultRingMaterial;
    CourseRange range_ = CourseRange::Beginning;
    CoilDrive drive_ = CoilDrive::Direct;
    int frequency_ = DefaultDriveFrequency; // Hz
    bool ringFree_ = false;
    RingFieldStrength ringField_ = DefaultRingFieldStrength;
    int step_ = 0;
    bool playing_ = false;
    int ticksWaited_ = 0;
    std::optional<int> coming_; // the step whose picture the cursor waits for
    std::optional<TimeCourse> course_;
};

} // namespace induktar
