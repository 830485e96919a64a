// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

namespace induktar {

// What operating a control means, whatever its designer name. A button is
// pressed; a radio button is operated when it becomes selected; a check box
// with its new state (0 or 1); the slider with its new position.
enum class ControlRole {
    None,
    Draw,            // "Zeichnen"
    End,             // "Ende"
    Clear,           // "Löschen"
    Cancel,          // "Abbrechen"
    BackToProgram,   // "zum Programm"
    Info,            // "Info"
    Copy,            // "Zwischenablage"
    StartAtMagnet,   // "Elektromagnet"
    StartAtRing,     // "Ring "
    AddFields,       // "Felder addieren"
    SwitchOn,        // "einschalten"
    SwitchOff,       // "ausschalten"
    Reverse,         // " umpolen"
    LargeDbDt,       // "groß"
    SmallDbDt,       // "klein"
    SingleColour,    // "einfarbig"
    GreyLevels,      // "Graustufen"
    TwoColours,      // "zweifarbig"
    BlackBackground, // "schwarzer Hintergrund"
    FollowLines,     // "Linien mitführen"
    MagnetPosition,  // the slider
    TimeCourse,      // "Zeitverlauf …": opens the companion window
    // The companion window's controls: the ring, the instant, playing the event.
    RingAluminium,
    RingCopper,
    RingColdAluminium,
    RingSuperconducting,
    RingSlotted,
    TimeSlider,
    Play,
    RangeBeginning,   // "Anfang": the graphs show the beginning of the event
    RangeWhole,       // "ganzer Verlauf": the ten time constants
    DriveDirect,      // "Gleichstrom"
    DriveAlternating, // "Wechselstrom"
    DriveFrequency,   // the frequency's slider, in steps of 10 Hz
    RingHeld,         // "festgehalten"
    RingHangsFree,    // "hängt frei"
    RingFieldToScale, // "Ringfeld maßstäblich": checked to scale, else as in the still pictures
};

} // namespace induktar
