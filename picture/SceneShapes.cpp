// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/SceneShapes.h"

#include "model/SceneGeometry.h"

// GCC 12 takes the string of a label moved along with its shapes, when the
// vector grows, for uninitialised (a known false alarm with std::variant).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace induktar {

namespace {

// Caps and body are separated by a dark line; on white it is the caps' outline.
const Color NearBlack = GreyLevel(16);
const Color CapFill = GreyLevel(184);
const Color FormGrey = GreyLevel(78);    // the window's colour, behind the pole labels
const Color CoreGrey = GreyLevel(128);   // 0x808080
const Color CoilSilver = GreyLevel(192); // 0xC0C0C0

constexpr int BarLeft = 235;
constexpr int BarRight = 265;

// The window places the drawing area 8 pixels into the window, and the
// electromagnet's parts by window columns.
constexpr int AreaInWindow = 8;

// Inclusive on all four sides, like the rows and columns the artwork is described by.
FilledBox Pixels(int left, int right, int top, int bottom, Color color)
{
    return {{static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
             static_cast<double>(bottom - top + 1)},
            color};
}

FilledBox FullWidth(int top, int bottom, Color color)
{
    return Pixels(BarLeft, BarRight, top, bottom, color);
}

FilledBox Inside(int top, int bottom, Color color)
{
    return Pixels(BarLeft + 1, BarRight - 1, top, bottom, color);
}

FilledBox Background(Color color)
{
    return Pixels(0, AreaWidth - 1, 0, AreaHeight - 1, color);
}

void Append(Shapes& to, const Shapes& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

Shapes Boxes(const std::vector<FilledBox>& boxes)
{
    return {boxes.begin(), boxes.end()};
}

// Left edge in the drawing area of a part whose stored window column is `base`.
double PartLeft(int base, int magnetPosition)
{
    return MagnetLeft(base, magnetPosition) - AreaInWindow;
}

void Caption(Shapes& shapes, Box box, Color background, std::string_view text, int pixelSize, bool bold)
{
    shapes.push_back(FilledBox{box, background});
    shapes.push_back(Label{box, std::string(text), pixelSize, bold, White});
}

// One circle of a marker in a 12-pixel cell. The radii and the cross's width are
// those whose pixel centres give the hand-drawn 12-pixel symbols exactly.
void MarkerCell(Shapes& shapes, MarkerSymbol symbol, double left, double top)
{
    constexpr double Half = 6.0;
    constexpr double CircleMiddle = 5.45;
    constexpr double CircleInner = 5.05;
    constexpr double CircleOuter = 5.85;
    constexpr double DotRadius = 1.85;
    constexpr double CrossReach = 4.0;
    const double cx = left + Half;
    const double cy = top + Half;
    if (symbol == MarkerSymbol::Cross) {
        shapes.push_back(Disc{cx, cy, CircleMiddle, White});
        shapes.push_back(Bar{cx - CrossReach, cy - CrossReach, cx + CrossReach, cy + CrossReach, 1.0, Red});
        shapes.push_back(Bar{cx + CrossReach, cy - CrossReach, cx - CrossReach, cy + CrossReach, 1.0, Red});
    } else {
        shapes.push_back(Disc{cx, cy, DotRadius, Red});
    }
    shapes.push_back(Ring{cx, cy, CircleInner, CircleOuter, Red});
}

} // namespace

Shapes OutlinedShape(const Box& box, std::optional<Color> fill, Color outline, bool windings)
{
    const double right = box.left + box.width - 1;
    const double bottom = box.top + box.height - 1;
    Shapes shapes{
        FilledBox{{box.left, box.top, box.width, 1}, outline}, FilledBox{{box.left, bottom, box.width, 1}, outline},
        FilledBox{{box.left, box.top, 1, box.height}, outline}, FilledBox{{right, box.top, 1, box.height}, outline}};
    if (fill) {
        shapes.push_back(FilledBox{{box.left + 1, box.top + 1, box.width - 2, box.height - 2}, *fill});
    }
    if (windings) {
        constexpr int Spacing = 8;
        constexpr int FirstColumn = 4;
        for (int column = FirstColumn; column < box.width - 1; column += Spacing) {
            shapes.push_back(FilledBox{{box.left + column, box.top + 1, 1, box.height - 2}, Black});
        }
    }
    return shapes;
}

Shapes Backdrop(bool blackBackground)
{
    if (blackBackground) {
        // Row 112 stays black here: on black the outline starts one row lower than on white.
        const Color outline = GreyLevel(217);
        return Boxes({
            Background(Black),
            FullWidth(113, 528, outline),
            Inside(114, 126, CapFill),
            Inside(127, 127, NearBlack),
            Inside(128, 512, GreyLevel(121)),
            Inside(513, 513, NearBlack),
            Inside(514, 527, CapFill),
        });
    }
    return Boxes({
        Background(White),
        FullWidth(112, 127, NearBlack),
        Inside(113, 126, CapFill),
        FullWidth(128, 512, GreyLevel(132)),
        Inside(128, 512, GreyLevel(232)),
        FullWidth(513, 528, NearBlack),
        Inside(514, 527, CapFill),
    });
}

Shapes Electromagnet(int magnetPosition, bool reversed, std::string_view caption)
{
    constexpr int PartsTop = 268; // the core's top edge in the area
    constexpr int PoleSize = 32;
    constexpr int CaptionSize = 13;
    Shapes shapes = OutlinedShape({PartLeft(386, magnetPosition), PartsTop, 383, 104}, CoreGrey, Black, false);
    const PoleWords poles = PolesOf(reversed);
    Caption(shapes, {PartLeft(416, magnetPosition), 304, 26, 37}, FormGrey, poles.left, PoleSize, true);
    Caption(shapes, {PartLeft(720, magnetPosition), 304, 23, 37}, FormGrey, poles.right, PoleSize, true);
    Caption(shapes, {PartLeft(416, magnetPosition), 352, 87, 16}, CoreGrey, caption, CaptionSize, false);
    const Box coil{PartLeft(520, magnetPosition), 248, 129, 144};
    // The windings lie over the coil within the same outline.
    Append(shapes, OutlinedShape(coil, CoilSilver, Black, true));
    return shapes;
}

Shapes Marker(MarkerSymbol symbol, double left, double top)
{
    constexpr double CellTop = 1;
    Shapes shapes;
    shapes.push_back(FilledBox{{left, top, MarkerWidth, MarkerHeight}, CapFill});
    for (const double cellLeft : {1.0, 16.0}) {
        MarkerCell(shapes, symbol, left + cellLeft, top + CellTop);
    }
    return shapes;
}

Shapes RingSlot()
{
    return OutlinedShape(RingSlotBox, RingSlotFill, Black, false);
}

Shapes Frame()
{
    Shapes shapes;
    for (const Box& edge : FrameEdges) {
        shapes.push_back(FilledBox{edge, FrameColor});
    }
    return shapes;
}

Shapes Scene(const SceneView& view, std::string_view caption)
{
    // The markers lie exactly on the fill of the caps.
    constexpr double MarkerLeft = 236;
    constexpr double TopMarker = 113;
    constexpr double BottomMarker = 514;
    Shapes shapes = Backdrop(view.blackBackground);
    if (view.slottedRing) {
        Append(shapes, RingSlot());
    }
    Append(shapes, Electromagnet(view.magnetPosition, view.reversed, caption));
    if (view.markers != MarkerPair::None) {
        const bool topCross = view.markers == MarkerPair::CrossOnTop;
        Append(shapes, Marker(topCross ? MarkerSymbol::Cross : MarkerSymbol::Dot, MarkerLeft, TopMarker));
        Append(shapes, Marker(topCross ? MarkerSymbol::Dot : MarkerSymbol::Cross, MarkerLeft, BottomMarker));
    }
    return shapes;
}

} // namespace induktar
