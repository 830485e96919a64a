// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "layout/ControlRole.h"
#include "model/CurrentMarkers.h"
#include "model/InductionExperiment.h"
#include "model/RingFieldStrength.h"
#include "model/RingMaterial.h"
#include "model/SceneSettings.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace induktar {

class FormController;

// The settings a lesson starts from, as a link or a command line gives them:
// the selections, the convention, the language, the lines that follow, and
// the experiment in time with its ring, drive, suspension and instant, and
// how strong its picture draws the ring's field.
struct LessonSettings {
    SceneSettings scene;
    // What the markers show; none keeps the one stored where the program runs.
    std::optional<CurrentConvention> convention;
    std::string language; // empty: the system's or the browser's
    bool followLines = false;
    bool timeCourse = false;
    RingMaterial ring = DefaultRingMaterial;
    CoilDrive drive = CoilDrive::Direct;
    int frequency = DefaultDriveFrequency; // Hz, of the alternating current
    bool ringFree = false;
    RingFieldStrength ringField = DefaultRingFieldStrength;
    std::optional<double> time; // seconds after the switching; opens the time course

    bool operator==(const LessonSettings&) const = default;
};

// The experiment in time these settings describe.
ExperimentSettings ExperimentOf(const LessonSettings& settings);

// The controls a user would operate, in order, to reach the settings from the
// window's defaults: the main window's selections first, then "Linien
// mitführen", then the time course with its ring, drive, frequency,
// suspension and instant. Convention and language are chosen apart from the
// controls.
std::vector<std::pair<ControlRole, int>> OperationsFor(const LessonSettings& lesson);

// What the window shows now, as settings; the language is the controller's.
LessonSettings LessonOf(const FormController& controller);

} // namespace induktar
