// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "web/PartWords.h"
#include "web/StepNumbers.h"

#include "drawing/DrawingSurface.h"
#include "picture/ScaledLines.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace induktar::web {

// Pixels as the page reads them, two words a pixel: px | py << 16, then the
// colour 0x00BBGGRR.
class PixelWords final : public DrawingSurface {
public:
    void SetPixel(int px, int py, Color color) override
    {
        words_.push_back(static_cast<std::uint32_t>(px) | (static_cast<std::uint32_t>(py) << 16));
        words_.push_back(color);
    }
    void Append(const std::vector<std::uint32_t>& words) { words_.insert(words_.end(), words.begin(), words.end()); }
    void Clear() { words_.clear(); }
    const std::uint32_t* Data() const { return words_.data(); }
    int Count() const { return static_cast<int>(words_.size() / 2); }

private:
    std::vector<std::uint32_t> words_;
};

// Collects what a slice of the run plots: the area's own pixels, and the same
// lines one device pixel wide at the screen's resolution, and its steps for
// the page's SVG picture. Every step is also kept with the steps since the
// area was last cleared, from which the lines are drawn anew when the
// resolution changes. A complete picture's steps wait apart until the page
// shows the picture: one given up on its way must not become the area's.
class PlottedPixels final : public DrawingSurface {
public:
    void SetPixel(int px, int py, Color color) override { area_.SetPixel(px, py, color); }
    void StepTraced(const TracedStep& step) override
    {
        (holding_ ? picture_ : shown_).push_back(step);
        AppendStep(steps_, step);
        device_->StepTraced(step);
    }
    // The steps from now on are a complete picture's, until EndPicture().
    void BeginPicture()
    {
        picture_.clear();
        holding_ = true;
    }
    void EndPicture() { holding_ = false; }
    // A line of a complete picture whose pixels were drawn elsewhere, after the lines before it.
    void AddPictureLine(const web::PictureLine& line)
    {
        area_.Append(line.area);
        devicePixels_.Append(line.device);
        picture_.insert(picture_.end(), line.steps.begin(), line.steps.end());
        for (const TracedStep& step : line.steps) {
            AppendStep(steps_, step);
        }
    }
    // The page shows the last complete picture: its lines replace every line before them.
    void KeepPicture() { std::swap(shown_, picture_); }
    // The pixels and steps handed to the page go.
    void Clear()
    {
        area_.Clear();
        devicePixels_.Clear();
        steps_.clear();
    }
    void ClearLines() { shown_.clear(); }
    // Every step since the area was cleared, drawn at `scale` device pixels a pixel.
    void Rescale(double scale)
    {
        devicePixels_.Clear();
        scale_ = scale;
        device_.emplace(scale, devicePixels_);
        Replay(*device_);
    }
    double Scale() const { return scale_; }
    int DeviceWidth() const { return device_->Width(); }
    int DeviceHeight() const { return device_->Height(); }
    const PixelWords& Area() const { return area_; }
    const PixelWords& Device() const { return devicePixels_; }
    // The steps traced since Clear(), as StepNumbers writes them.
    const std::vector<double>& Steps() const { return steps_; }

private:
    void Replay(DrawingSurface& surface) const
    {
        for (const TracedStep& step : shown_) {
            surface.StepTraced(step);
        }
    }

    PixelWords area_;
    PixelWords devicePixels_;
    double scale_ = 1.0;
    std::optional<ScaledLines> device_{std::in_place, scale_, devicePixels_};
    std::vector<TracedStep> shown_;   // since the area was last cleared
    std::vector<TracedStep> picture_; // the last complete picture, until the page shows it
    std::vector<double> steps_;       // since Clear(), for the page's SVG picture
    bool holding_ = false;
};

} // namespace induktar::web
