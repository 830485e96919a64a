// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/CurrentMarkers.h"
#include "model/InductionExperiment.h"
#include "model/RingFieldStrength.h"
#include "model/RingMaterial.h"
#include "model/SceneSettings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// The output's extension picks the format: a picture, or the experiment's
// time course as a table.
enum class PictureFormat { Png, Svg, Pdf, Csv };

inline constexpr int MaxScale = 8;

struct RenderOptions {
    induktar::SceneSettings settings;
    induktar::CurrentConvention convention = induktar::CurrentConvention::ElectronFlow;
    bool linesOnly = false;
    int scale = 1; // device pixels per pixel of a PNG
    PictureFormat format = PictureFormat::Png;
    // The experiment in time: the ring, and the instant (seconds from the
    // switching) whose picture is drawn instead of the still one.
    induktar::RingMaterial ring = induktar::DefaultRingMaterial;
    induktar::CoilDrive drive = induktar::CoilDrive::Direct;
    int frequency = induktar::DefaultDriveFrequency; // Hz
    bool ringFree = false;
    induktar::RingFieldStrength ringField = induktar::DefaultRingFieldStrength;
    std::optional<double> time = std::nullopt;
    // The companion's graphs with their caption instead of the field picture.
    bool graphs = false;
    // The instant as the companion's slider step instead, 0 .. TimeSteps.
    std::optional<int> step = std::nullopt;
    QString output;
};

// The experiment in time that the options describe.
induktar::ExperimentSettings ExperimentOf(const RenderOptions& options);

// What the command line asked for instead of a picture.
struct RenderRequest {
    enum class Kind { Render, Help, Version, UsageError };
    Kind kind = Kind::Render;
    RenderOptions options;
    QString text; // the help text, the version, or the one-line error
};

// The whole command line, the program's name first. Qt never parses it: every
// option of Qt's own (-platform, -style, -reverse, ...) is unknown here. The
// texts are in the installed language. --language is checked against the
// languages the program speaks; installing it is the caller's part, before
// parsing, so that the help and the messages speak it.
RenderRequest ParseRenderArguments(const QStringList& arguments);
