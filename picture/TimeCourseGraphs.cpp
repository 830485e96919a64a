// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/TimeCourseGraphs.h"

#include "picture/LabelWidth.h"
#include "texts/CourseReadout.h"
#include "texts/CourseUnits.h"
#include "texts/NumberText.h"
#include "texts/TimeCourseTexts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// GCC 12 takes the string of a label moved along with its shapes, when the
// vector grows, for uninitialised (a known false alarm with std::variant).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace induktar {

namespace {

constexpr double PlotLeft = 84;
constexpr double PlotRight = 612;
constexpr double FirstPanelTop = 6;
constexpr double PanelPitch = 128;
constexpr double TitleRow = 20; // from a panel's top to its plot's
constexpr double PlotHeight = 100;
constexpr int PanelCount = 4;
constexpr double LastPlotBottom = FirstPanelTop + (PanelCount - 1) * PanelPitch + TitleRow + PlotHeight;
constexpr int TextSize = 14;
constexpr int TickTextSize = 14;
constexpr double TickLength = 4;
constexpr double CurveWidth = 1.5;

constexpr Color Rgb(int r, int g, int b)
{
    return static_cast<Color>(r) | static_cast<Color>(g) << 8 | static_cast<Color>(b) << 16;
}

// Magnet blue and ring red, as the field lines of the two have them.
constexpr Color MagnetBlue = Rgb(0, 70, 200);
constexpr Color TotalOrange = Rgb(230, 120, 0);
constexpr Color RingRed = Rgb(200, 0, 0);
constexpr Color ForceGreen = Rgb(0, 130, 0);
constexpr Color CursorPurple = Rgb(150, 0, 150);
const Color GridGrey = GreyLevel(225);
const Color FrameGrey = GreyLevel(170);
const Color ZeroGrey = GreyLevel(110);

// A scale of round steps (1, 2 or 5 times a power of ten) that takes in the
// values and zero.
struct Axis {
    double lowest;
    double highest;
    double step;
    int decimals;
};

// A unit as it follows a number, " ms". Built by appending: GCC 12 warns
// falsely (-Wrestrict) about a literal added to a temporary string.
std::string UnitAfterNumber(std::string_view symbol)
{
    std::string text = " ";
    text += symbol;
    return text;
}

Axis RoundAxis(double lowest, double highest, int intervals)
{
    lowest = std::min(lowest, 0.0);
    highest = std::max(highest, 0.0);
    if (highest - lowest == 0) {
        return {-1, 1, 1, 0};
    }
    const double rough = (highest - lowest) / intervals;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double ratio = rough / power;
    const double step = (ratio <= 1 ? 1 : ratio <= 2 ? 2 : ratio <= 5 ? 5 : 10) * power;
    // A value a hair beyond a step still belongs to it.
    constexpr double Slack = 1e-9;
    return {std::floor(lowest / step + Slack) * step, std::ceil(highest / step - Slack) * step, step,
            std::max(0, -static_cast<int>(std::floor(std::log10(step) + Slack)))};
}

// One graph: where its plot lies, its scale and its unit.
struct Panel {
    double top;
    Axis axis;
    std::string unit; // with its leading space, empty for a pure number

    double Y(double value) const { return top + PlotHeight * (axis.highest - value) / (axis.highest - axis.lowest); }
};

// One graph's curve: the quantity shown, in the panel's unit.
using Quantity = std::function<double(const TimeSample&)>;

class GraphsBuilder {
public:
    GraphsBuilder(const TimeCourse& course, double cursorTime, const Translation& translation,
                  std::optional<double> shown)
        : alternating_(course.experiment.Settings().Drive == CoilDrive::Alternating),
          shown_(shown.value_or(course.experiment.Duration())),
          samples_(SamplesOver(course, shown_)),
          cursor_(ReadoutAt(course, std::min(cursorTime, shown_))),
          translation_(translation),
          units_(UnitsOf(course)),
          time_(RoundAxis(0, Milliseconds.perSi * shown_, 5))
    {
    }

    // The graphs, and apart from them what marks the cursor's instant: the
    // cursor changes far more often than the graphs.
    std::pair<Shapes, Shapes> Build()
    {
        shapes_.push_back(FilledBox{{0, 0, GraphsWidth, GraphsHeight}, White});
        CoilGraph();
        FluxGraph();
        RingCurrentGraph();
        ForceGraph();
        TimeAxis();
        Cursor();
        return {std::move(shapes_), std::move(cursorShapes_)};
    }

private:
    static double PanelTop(int index) { return FirstPanelTop + index * PanelPitch; }

    // The course's own samples where the whole of it is shown; as many over
    // the part shown, from the closed form, where only its beginning is.
    static std::vector<TimeSample> SamplesOver(const TimeCourse& course, double shown)
    {
        if (shown >= course.experiment.Duration()) {
            return course.samples;
        }
        const std::size_t intervals = course.samples.size() - 1;
        std::vector<TimeSample> samples;
        samples.reserve(intervals + 1);
        for (std::size_t k = 0; k <= intervals; ++k) {
            samples.push_back(course.experiment.At(shown * static_cast<double>(k) / static_cast<double>(intervals)));
        }
        return samples;
    }

    double X(double t) const { return PlotLeft + (PlotRight - PlotLeft) * t / shown_; }

    std::string Number(double value) const { return RoundedText(value, ReadoutDigits, translation_.Separator()); }

    void Text(double left, double top, const std::string& text, int size, Color color)
    {
        // Generous boxes: a painter may clip the text to its box.
        const double width = 1.2 * LabelWidth(text, size) + size;
        shapes_.push_back(Label{{left, top, width, 1.4 * size}, text, size, false, color});
    }

    void RightAligned(double right, double top, const std::string& text, int size, Color color)
    {
        Text(right - LabelWidth(text, size), top, text, size, color);
    }

    // A text of the cursor's, among the cursor's shapes.
    void CursorText(double right, double top, const std::string& text)
    {
        const std::size_t before = shapes_.size();
        RightAligned(right, top, text, TextSize, CursorPurple);
        cursorShapes_.insert(cursorShapes_.end(), std::make_move_iterator(shapes_.begin() + before),
                             std::make_move_iterator(shapes_.end()));
        shapes_.resize(before);
    }

    // A one-unit line on whole rows or columns, so that it stays sharp.
    void HorizontalLine(double y, Color color)
    {
        const double row = std::floor(y) + 0.5;
        shapes_.push_back(Bar{PlotLeft, row, PlotRight, row, 1, color});
    }

    void VerticalLine(double x, double top, double bottom, Color color)
    {
        const double column = std::floor(x) + 0.5;
        shapes_.push_back(Bar{column, top, column, bottom, 1, color});
    }

    Panel MakePanel(int index, double lowest, double highest, std::string unit)
    {
        return {PanelTop(index) + TitleRow, RoundAxis(lowest, highest, 5), std::move(unit)};
    }

    Panel PanelOf(int index, std::initializer_list<Quantity> quantities, std::string unit)
    {
        double lowest = 0;
        double highest = 0;
        for (const TimeSample& s : samples_) {
            for (const Quantity& quantity : quantities) {
                lowest = std::min(lowest, quantity(s));
                highest = std::max(highest, quantity(s));
            }
        }
        return MakePanel(index, lowest, highest, std::move(unit));
    }

    void Plot(const Panel& panel)
    {
        const double bottom = panel.top + PlotHeight;
        for (double t = time_.step; t < time_.highest; t += time_.step) {
            VerticalLine(X(t / Milliseconds.perSi), panel.top, bottom, GridGrey);
        }
        const int ticks = static_cast<int>(std::lround((panel.axis.highest - panel.axis.lowest) / panel.axis.step));
        for (int k = 0; k <= ticks; ++k) {
            const double value = panel.axis.lowest + k * panel.axis.step;
            const double y = panel.Y(value);
            HorizontalLine(y, std::abs(value) < 0.5 * panel.axis.step ? ZeroGrey : GridGrey);
            shapes_.push_back(Bar{PlotLeft - TickLength, std::floor(y) + 0.5, PlotLeft, std::floor(y) + 0.5, 1, Black});
            const std::string label = DecimalText(value, panel.axis.decimals, translation_.Separator()) + panel.unit;
            RightAligned(PlotLeft - TickLength - 3, y - 0.6 * TickTextSize, label, TickTextSize, Black);
        }
        VerticalLine(PlotRight, panel.top, bottom, FrameGrey);
        VerticalLine(PlotLeft, panel.top, bottom, Black);
    }

    void Draw(const Panel& panel, const Quantity& quantity, Color color)
    {
        Curve curve{{}, CurveWidth, color};
        curve.points.reserve(samples_.size());
        for (const TimeSample& s : samples_) {
            curve.points.push_back({X(s.time), panel.Y(quantity(s))});
        }
        shapes_.push_back(std::move(curve));
        cursorPoints_.push_back(Disc{X(cursor_.time), panel.Y(quantity(cursor_)), 2.5, color});
    }

    void Title(int index, std::string_view title)
    {
        Text(PlotLeft, PanelTop(index), translation_(title), TextSize, Black);
    }

    void CursorValue(int index, const std::string& text) { CursorText(PlotRight, PanelTop(index), text); }

    void CoilGraph()
    {
        // The alternating coil current swings from -1 to +1 of its amplitude.
        const Panel panel = MakePanel(0, alternating_ ? -1 : 0, 1, "");
        Plot(panel);
        Draw(
            panel, [](const TimeSample& s) { return s.coilCurrent; }, MagnetBlue);
        Title(0, CoilCurrentTitle);
        CursorValue(0, "i = " + Number(cursor_.coilCurrent));
    }

    void FluxGraph()
    {
        const double perSi = units_.flux.perSi;
        const std::string unit = UnitAfterNumber(units_.flux.symbol);
        const Quantity magnet = [perSi](const TimeSample& s) { return perSi * s.magnetFlux; };
        const Quantity total = [perSi](const TimeSample& s) { return perSi * s.ringFlux; };
        const Panel panel = PanelOf(1, {magnet, total}, unit);
        Plot(panel);
        Draw(panel, magnet, MagnetBlue);
        Draw(panel, total, TotalOrange);
        Title(1, FluxTitle);
        Legend(1);
        CursorValue(1, "Φm = " + Number(magnet(cursor_)) + unit + "; Φ = " + Number(total(cursor_)) + unit);
    }

    // A short stroke in each curve's colour before its name, after the title.
    void Legend(int index)
    {
        constexpr double Swatch = 16;
        constexpr double Gap = 8;
        const double middle = std::floor(PanelTop(index) + 0.55 * TextSize) + 0.5;
        double left = PlotLeft + LabelWidth(translation_(FluxTitle), TextSize) + Gap;
        for (const auto& [text, color] :
             {std::pair{MagnetFluxLegend, MagnetBlue}, std::pair{TotalFluxLegend, TotalOrange}}) {
            shapes_.push_back(Bar{left, middle, left + Swatch, middle, 2 * CurveWidth, color});
            left += Swatch + Gap / 2;
            const std::string name = translation_(text);
            Text(left, PanelTop(index), name, TextSize, Black);
            left += LabelWidth(name, TextSize) + Gap;
        }
    }

    void RingCurrentGraph()
    {
        const Quantity current = [](const TimeSample& s) { return s.ringCurrent; };
        const Panel panel = PanelOf(2, {current}, UnitAfterNumber(Amperes.symbol));
        Plot(panel);
        Draw(panel, current, RingRed);
        Title(2, RingCurrentTitle);
        CursorValue(2, "I = " + Number(cursor_.ringCurrent) + panel.unit);
    }

    void ForceGraph()
    {
        const double perSi = units_.force.perSi;
        const Quantity force = [perSi](const TimeSample& s) { return perSi * s.force; };
        const Panel panel = PanelOf(3, {force}, UnitAfterNumber(units_.force.symbol));
        Plot(panel);
        Draw(panel, force, ForceGreen);
        Title(3, ForceTitle);
        CursorValue(3, "F = " + Number(force(cursor_)) + panel.unit);
    }

    void TimeAxis()
    {
        const std::string unit = UnitAfterNumber(Milliseconds.symbol);
        const int ticks = static_cast<int>(std::lround(time_.highest / time_.step));
        for (int k = 0; k <= ticks; ++k) {
            const double ms = k * time_.step;
            const double x = X(ms / Milliseconds.perSi);
            shapes_.push_back(
                Bar{std::floor(x) + 0.5, LastPlotBottom, std::floor(x) + 0.5, LastPlotBottom + TickLength, 1, Black});
            const std::string label = DecimalText(ms, time_.decimals, translation_.Separator()) + unit;
            Text(x - LabelWidth(label, TickTextSize) / 2, LastPlotBottom + TickLength + 2, label, TickTextSize, Black);
        }
        const double row = LastPlotBottom + 27;
        Text(PlotLeft, row, translation_(TimeAxisTitle), TextSize, Black);
        CursorText(PlotRight, row, "t = " + Number(Milliseconds.perSi * cursor_.time) + unit);
    }

    // Through each plot, not through the titles between them.
    void Cursor()
    {
        const double column = std::floor(X(cursor_.time)) + 0.5;
        for (int index = 0; index < PanelCount; ++index) {
            const double top = PanelTop(index) + TitleRow;
            cursorShapes_.push_back(Bar{column, top, column, top + PlotHeight, 1, CursorPurple});
        }
        cursorShapes_.insert(cursorShapes_.end(), cursorPoints_.begin(), cursorPoints_.end());
    }

    bool alternating_;
    double shown_;
    std::vector<TimeSample> samples_;
    TimeSample cursor_;
    const Translation& translation_;
    CourseUnits units_;
    Axis time_;
    Shapes shapes_;
    Shapes cursorPoints_;
    Shapes cursorShapes_;
};

} // namespace

Shapes TimeCourseGraphs(const TimeCourse& course, double cursorTime, const Translation& translation,
                        std::optional<double> shown)
{
    auto [graphs, cursor] = GraphsBuilder(course, cursorTime, translation, shown).Build();
    graphs.insert(graphs.end(), std::make_move_iterator(cursor.begin()), std::make_move_iterator(cursor.end()));
    return graphs;
}

Shapes TimeCourseGraphs(const TimeCourse& course, const Translation& translation, std::optional<double> shown)
{
    return GraphsBuilder(course, 0, translation, shown).Build().first;
}

Shapes TimeCourseCursor(const TimeCourse& course, double cursorTime, const Translation& translation,
                        std::optional<double> shown)
{
    return GraphsBuilder(course, cursorTime, translation, shown).Build().second;
}

} // namespace induktar
