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
constexpr double TitleRow = 22; // from a panel's top to its plot's
constexpr double PanelGap = 8;  // from a plot's bottom to the next panel's top
constexpr double LastPlotBottom = 510;
// At 1920 x 1080 the page shows its two windows side by side at 1920/1929 of
// their size: 15 units give 14.9 pixels there, readable from the back of a
// classroom.
constexpr int TextSize = 15;
constexpr int TickTextSize = 15;
constexpr double TickLength = 4;
constexpr double CurveWidth = 1.5;
constexpr double DashLength = 6;
constexpr double DashGap = 4;
// Plots lower than this get fewer ticks, so that their labels keep apart.
constexpr double TallPlot = 90;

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
constexpr Color MeanGreen = Rgb(0, 70, 0);
constexpr Color SwingBrown = Rgb(140, 80, 0);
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
    double height;
    Axis axis;
    std::string unit; // with its leading space, empty for a pure number

    double Y(double value) const { return top + height * (axis.highest - value) / (axis.highest - axis.lowest); }
};

// A curve's name in a legend, in the curve's colour.
struct LegendEntry {
    std::string_view text;
    Color color;
};

// One graph's curve: the quantity shown, in the panel's unit.
using Quantity = std::function<double(const TimeSample&)>;

class GraphsBuilder {
public:
    GraphsBuilder(const TimeCourse& course, double cursorTime, const Translation& translation,
                  std::optional<double> shown)
        : alternating_(course.experiment.Settings().Drive == CoilDrive::Alternating),
          moves_(course.experiment.RingMoves()),
          panelCount_(moves_ ? 5 : 4),
          plotHeight_((LastPlotBottom - FirstPanelTop - panelCount_ * TitleRow - (panelCount_ - 1) * PanelGap) /
                      panelCount_),
          meanForce_(course.alternating && !moves_ ? std::optional<double>(course.alternating->meanForce)
                                                   : std::nullopt),
          inductance_(course.experiment.Circuit().inductance),
          shown_(shown.value_or(course.experiment.Duration())),
          samples_(SamplesOver(course, shown_)),
          cursor_(ReadoutAt(course, std::min(cursorTime, shown_))),
          translation_(translation),
          units_(UnitsOf(course)),
          timeUnit_(TimeUnit(shown_)),
          time_(RoundAxis(0, timeUnit_.perSi * shown_, 5)),
          largestCurrent_(LargestCurrent(samples_))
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
        if (moves_) {
            DisplacementGraph();
        }
        TimeAxis();
        Cursor();
        return {std::move(shapes_), std::move(cursorShapes_)};
    }

private:
    double PanelTop(int index) const { return FirstPanelTop + index * (TitleRow + plotHeight_ + PanelGap); }

    static double LargestCurrent(const std::vector<TimeSample>& samples)
    {
        double largest = 0;
        for (const TimeSample& s : samples) {
            largest = std::max(largest, std::abs(s.ringCurrent));
        }
        return largest;
    }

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

    // The free ring's swing of seconds in s, the rest in ms.
    static DisplayUnit TimeUnit(double shown) { return shown >= 1 ? DisplayUnit{1, "s"} : Milliseconds; }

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
        const int intervals = plotHeight_ >= TallPlot ? 5 : 3;
        return {PanelTop(index) + TitleRow, plotHeight_, RoundAxis(lowest, highest, intervals), std::move(unit)};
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
        const double bottom = panel.top + panel.height;
        for (double t = time_.step; t < time_.highest; t += time_.step) {
            VerticalLine(X(t / timeUnit_.perSi), panel.top, bottom, GridGrey);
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

    // The coil current as a share of its final value or amplitude, and the
    // ring current relative to its largest magnitude over the part shown: on
    // one axis the ring current's lag behind the coil current shows, 90 deg +
    // phi under alternating current.
    void CoilGraph()
    {
        const Quantity coil = [](const TimeSample& s) { return s.coilCurrent; };
        const double largest = largestCurrent_;
        const Quantity ring = [largest](const TimeSample& s) { return s.ringCurrent / largest; };
        const LegendEntry coilEntry{alternating_ ? AlternatingCoilCurrentLegend : CoilCurrentLegend, MagnetBlue};
        // The alternating coil current swings from -1 to +1 of its amplitude.
        const Panel panel = largest > 0 ? PanelOf(0, {coil, ring}, "") : MakePanel(0, alternating_ ? -1 : 0, 1, "");
        Plot(panel);
        Draw(panel, coil, MagnetBlue);
        if (largest > 0) {
            Draw(panel, ring, RingRed);
            Legend(0, {coilEntry, {RelativeRingCurrentLegend, RingRed}});
        } else {
            Legend(0, {coilEntry});
        }
        CursorValue(0, "i = " + Number(cursor_.coilCurrent));
    }

    void FluxGraph()
    {
        const double perSi = units_.flux.perSi;
        const std::string unit = UnitAfterNumber(units_.flux.symbol);
        const Quantity magnet = [perSi](const TimeSample& s) { return perSi * s.magnetFlux; };
        const Quantity total = [perSi](const TimeSample& s) { return perSi * s.ringFlux; };
        // The ring's own flux L I = Phi - Phi_m: what holds Phi back behind Phi_m.
        const double inductance = inductance_;
        const Quantity own = [perSi, inductance](const TimeSample& s) { return perSi * inductance * s.ringCurrent; };
        const bool current = largestCurrent_ > 0;
        const Panel panel = current ? PanelOf(1, {magnet, total, own}, unit) : PanelOf(1, {magnet, total}, unit);
        Plot(panel);
        Draw(panel, magnet, MagnetBlue);
        Draw(panel, total, TotalOrange);
        if (current) {
            Draw(panel, own, RingRed);
            Legend(1, {{MagnetFluxLegend, MagnetBlue}, {TotalFluxLegend, TotalOrange}, {RingFluxLegend, RingRed}});
        } else {
            Legend(1, {{MagnetFluxLegend, MagnetBlue}, {TotalFluxLegend, TotalOrange}});
        }
        // The unit once, after both: the row holds the legend too.
        CursorValue(1, "Φm = " + Number(magnet(cursor_)) + "; Φ = " + Number(total(cursor_)) + unit);
    }

    // In place of a title, a short stroke in each curve's colour before its name.
    void Legend(int index, std::initializer_list<LegendEntry> entries)
    {
        constexpr double Swatch = 16;
        constexpr double Gap = 8;
        const double middle = std::floor(PanelTop(index) + 0.55 * TextSize) + 0.5;
        double left = PlotLeft;
        for (const auto& [text, color] : entries) {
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
        if (meanForce_) {
            MeanLine(panel, perSi * *meanForce_);
        }
        Title(3, ForceTitle);
        CursorValue(3, "F = " + Number(force(cursor_)) + panel.unit);
    }

    // Under alternating current the force swings at twice the frequency; what
    // moves the ring is its mean <F>, dashed across the plot and labelled
    // above it, or below it where it runs along the plot's top. Only for the
    // held ring, whose mean is steady: the free ring's follows its distance.
    void MeanLine(const Panel& panel, double mean)
    {
        const double row = std::floor(panel.Y(mean)) + 0.5;
        for (double left = PlotLeft; left < PlotRight; left += DashLength + DashGap) {
            shapes_.push_back(Bar{left, row, std::min(left + DashLength, PlotRight), row, CurveWidth, MeanGreen});
        }
        const std::string text = Filled(translation_(MeanForceLabel), {Number(mean) + panel.unit});
        const double above = row - 1.3 * TextSize;
        const double top = above >= panel.top ? above : row + 2;
        // On white, so that the force's swings do not hide it.
        constexpr double Margin = 2;
        shapes_.push_back(
            FilledBox{{PlotLeft + 4 - Margin, top, LabelWidth(text, TextSize) + 2 * Margin, 1.2 * TextSize}, White});
        Text(PlotLeft + 4, top, text, TextSize, MeanGreen);
    }

    // The free ring's displacement x, positive away from the magnet.
    void DisplacementGraph()
    {
        const DisplayUnit unit = units_.displacement;
        const double perSi = unit.perSi;
        const Quantity position = [perSi](const TimeSample& s) { return perSi * s.position; };
        const int index = panelCount_ - 1;
        const Panel panel = PanelOf(index, {position}, UnitAfterNumber(unit.symbol));
        Plot(panel);
        Draw(panel, position, SwingBrown);
        Title(index, DisplacementTitle);
        CursorValue(index, "x = " + Number(position(cursor_)) + panel.unit);
    }

    void TimeAxis()
    {
        const std::string unit = UnitAfterNumber(timeUnit_.symbol);
        // Only the ticks within the part shown: a length of whole periods need
        // not end on a round step.
        const int ticks = static_cast<int>(std::floor(timeUnit_.perSi * shown_ / time_.step + 1e-9));
        for (int k = 0; k <= ticks; ++k) {
            const double value = k * time_.step;
            const double x = X(value / timeUnit_.perSi);
            shapes_.push_back(
                Bar{std::floor(x) + 0.5, LastPlotBottom, std::floor(x) + 0.5, LastPlotBottom + TickLength, 1, Black});
            const std::string label = DecimalText(value, time_.decimals, translation_.Separator()) + unit;
            Text(x - LabelWidth(label, TickTextSize) / 2, LastPlotBottom + TickLength + 2, label, TickTextSize, Black);
        }
        const double row = LastPlotBottom + 27;
        Text(PlotLeft, row, translation_(TimeAxisTitle), TextSize, Black);
        CursorText(PlotRight, row, "t = " + Number(timeUnit_.perSi * cursor_.time) + unit);
    }

    // Through each plot, not through the titles between them.
    void Cursor()
    {
        const double column = std::floor(X(cursor_.time)) + 0.5;
        for (int index = 0; index < panelCount_; ++index) {
            const double top = PanelTop(index) + TitleRow;
            cursorShapes_.push_back(Bar{column, top, column, top + plotHeight_, 1, CursorPurple});
        }
        cursorShapes_.insert(cursorShapes_.end(), cursorPoints_.begin(), cursorPoints_.end());
    }

    bool alternating_;
    bool moves_;
    int panelCount_;
    double plotHeight_;
    std::optional<double> meanForce_; // N, under alternating current, the ring held
    double inductance_;
    double shown_;
    std::vector<TimeSample> samples_;
    TimeSample cursor_;
    const Translation& translation_;
    CourseUnits units_;
    DisplayUnit timeUnit_;
    Axis time_;
    double largestCurrent_; // the largest |I| over the part shown, A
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
