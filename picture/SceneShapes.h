// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/Color.h"
#include "model/CurrentMarkers.h"
#include "model/SceneGeometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace induktar {

// The scene beneath the field lines as shapes in picture units (the drawing
// area's pixels, x to the right, y downwards, pixel (px, py) covering
// [px, px + 1] x [py, py + 1]), so that every picture of it, from the window's
// pixels to a printed page, is drawn from one description. Filled where a
// pixel's centre lies inside, the shapes give the window's pixels exactly.

struct Box {
    double left;
    double top;
    double width;
    double height;
};

struct FilledBox {
    Box box;
    Color color;
};

struct Disc {
    double cx;
    double cy;
    double radius;
    Color color;
};

// A circle's outline: everything between the two radii.
struct Ring {
    double cx;
    double cy;
    double inner;
    double outer;
    Color color;
};

// A straight stroke with flat ends.
struct Bar {
    double x1;
    double y1;
    double x2;
    double y2;
    double width;
    Color color;
};

struct ShapePoint {
    double x;
    double y;
};

// A line through points, such as a graph's curve: stroked `width` wide with
// round joins. (TracedLines' Polyline is a field line in the run's own units.)
struct Curve {
    std::vector<ShapePoint> points;
    double width;
    Color color;
};

// Text set in SceneFontFamily from the top-left corner of its box.
struct Label {
    Box box;
    std::string text; // UTF-8
    int pixelSize;
    bool bold;
    Color color;
};

using SceneShape = std::variant<FilledBox, Disc, Ring, Bar, Curve, Label>;
using Shapes = std::vector<SceneShape>;

inline constexpr const char* SceneFontFamily = "Liberation Sans";

// What the scene shows: the drawing area's side of the window's state.
struct SceneView {
    bool blackBackground = false;
    int magnetPosition = 40;
    bool reversed = false;
    MarkerPair markers = MarkerPair::None;
    bool slottedRing = false; // the experiment in time shows the ring that is cut through
};

// The big letters on the electromagnet's ends, left and right: reversed
// polarity swaps them. The drawn scene and the window's labels both show these.
struct PoleWords {
    std::string_view left;
    std::string_view right;
};
constexpr PoleWords PolesOf(bool reversed)
{
    constexpr std::string_view North = "N";
    constexpr std::string_view South = "S";
    return reversed ? PoleWords{South, North} : PoleWords{North, South};
}

// A rectangle with a one-pixel outline, filled or not, with or without the
// coil's windings: one-pixel lines every 8 pixels, the first 4 pixels in from
// the left edge, the fill (if any) showing between them. The window's shapes
// and the electromagnet in every picture are drawn from this.
Shapes OutlinedShape(const Box& box, std::optional<Color> fill, Color outline, bool windings);

// The backdrop: the background and the ring seen side-on as a vertical bar.
Shapes Backdrop(bool blackBackground);

// Core, pole labels, caption and coil with its windings, placed by the slider
// position; the caption is given translated by the caller.
Shapes Electromagnet(int magnetPosition, bool reversed, std::string_view caption);

enum class MarkerSymbol { Dot, Cross };
inline constexpr int MarkerWidth = 29;
inline constexpr int MarkerHeight = 14;

// One 29 x 14 marker with its top-left corner at (left, top): two circles on
// the caps' grey, each with a dot (electrons towards the viewer) or a cross
// (away from the viewer).
Shapes Marker(MarkerSymbol symbol, double left, double top);

// Where the slotted ring is cut: across the ring at its middle height, a gap
// of about 2.5 mm at the picture's 4.2 pixels a millimetre, drawn dark
// between the two faces of the cut so that it shows from the back of a class.
inline constexpr Box RingSlotBox{235, 315, 31, 10};
inline constexpr Color RingSlotFill = 0x404040;
Shapes RingSlot();

// The one-pixel frame round the edge of the drawing area, "Zwischenablage"'s
// on the screen and every framed picture's: top, bottom, left and right edge.
inline constexpr std::array<Box, 4> FrameEdges{{{0, 0, AreaWidth, 1},
                                                {0, AreaHeight - 1, AreaWidth, 1},
                                                {0, 0, 1, AreaHeight},
                                                {AreaWidth - 1, 0, 1, AreaHeight}}};
inline constexpr Color FrameColor = Black;
Shapes Frame();

// Everything beneath the lines, in the order the window stacks it, with the
// electromagnet's caption given translated.
Shapes Scene(const SceneView& view, std::string_view caption);

} // namespace induktar
