// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/CurrentMarkers.h"
#include "model/SceneSettings.h"

#include <QString>
#include <QStringList>

#include <variant>

// The output's extension picks the format.
enum class PictureFormat { Png, Svg, Pdf };

inline constexpr int MaxScale = 8;

struct RenderOptions {
    induktar::SceneSettings settings;
    induktar::CurrentConvention convention = induktar::CurrentConvention::ElectronFlow;
    bool linesOnly = false;
    int scale = 1; // device pixels per pixel of a PNG
    PictureFormat format = PictureFormat::Png;
    QString output;
};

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
