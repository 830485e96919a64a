// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/CaptionedGraphs.h"

#include "picture/LabelWidth.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace induktar {

namespace {

// Each caption line starts this far in from the band's left edge, and CaptionLines leaves the same
// margin free on the right, so a line may take up the width minus twice this.
constexpr double Margin = 12;
// At CaptionTextSize 14 a line takes 18.9 units, so two lines take 37.8 of the band's 44.
constexpr double LineHeight = 1.35 * CaptionTextSize;
// The caption on one line where it fits, else broken after the ", " nearest
// its middle that lets both halves fit.
std::vector<std::string> CaptionLines(const std::string& caption, double width)
{
    const double lineWidth = width - 2 * Margin;
    if (LabelWidth(caption, CaptionTextSize) <= lineWidth) {
        return {caption};
    }
    std::size_t best = std::string::npos;
    // This visits every ", " in turn. The first half keeps the comma (it ends at at + 1), and the
    // second half drops both the comma and the space (it starts at at + 2).
    for (std::size_t at = caption.find(", "); at != std::string::npos; at = caption.find(", ", at + 1)) {
        const bool fits = LabelWidth(caption.substr(0, at + 1), CaptionTextSize) <= lineWidth &&
                          LabelWidth(caption.substr(at + 2), CaptionTextSize) <= lineWidth;
        // The middle is counted in bytes, not in widths. The comparison below is strict, so of two
        // breaks equally far from the middle the earlier one is kept.
        const auto middle = static_cast<std::ptrdiff_t>(caption.size() / 2);
        if (fits && (best == std::string::npos || std::abs(static_cast<std::ptrdiff_t>(at) - middle) <
                                                      std::abs(static_cast<std::ptrdiff_t>(best) - middle))) {
            best = at;
        }
    }
    // When no break lets both halves fit, the whole caption stays on one line even though it is
    // wider than the line allows.
    if (best == std::string::npos) {
        return {caption};
    }
    return {caption.substr(0, best + 1), caption.substr(best + 2)};
}

} // namespace

Shapes CaptionedGraphs(const Shapes& graphs, const std::string& caption)
{
    Shapes shapes = graphs;
    // The band starts at GraphsHeight, directly beneath the graphs, which is why
    // CaptionedGraphsHeight adds CaptionBandHeight to GraphsHeight.
    const Shapes band = CaptionBand(GraphsHeight, CaptionedGraphsWidth, caption);
    shapes.insert(shapes.end(), band.begin(), band.end());
    return shapes;
}

Shapes CaptionBand(double bandTop, double width, const std::string& caption)
{
    // The white box comes first so that the labels pushed after it are drawn over it.
    Shapes shapes{FilledBox{{0, bandTop, width, CaptionBandHeight}, White}};
    const std::vector<std::string> lines = CaptionLines(caption, width);
    // This centres the lines vertically in the band. One line starts at bandTop + (44 - 18.9) / 2
    // = bandTop + 12.55; two lines start at bandTop + 3.1.
    double top = bandTop + (CaptionBandHeight - LineHeight * static_cast<double>(lines.size())) / 2;
    for (const std::string& line : lines) {
        const double textWidth = LabelWidth(line, CaptionTextSize);
        // Generous boxes, as the graphs' own: a painter may clip the text to its box.
        shapes.push_back(
            Label{{Margin, top, 1.2 * textWidth + CaptionTextSize, LineHeight}, line, CaptionTextSize, false, Black});
        top += LineHeight;
    }
    return shapes;
}

} // namespace induktar
