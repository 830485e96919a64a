// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/PartWords.h"

#include "picture/ScaledLines.h"

#include <cstring>

namespace induktar::web {

namespace {

// Bits of a step's flag word. Both may be set: 3 means plotted and first step.
constexpr std::uint32_t Plotted = 1;
constexpr std::uint32_t FirstStep = 2;

std::uint32_t At(int px, int py)
{
    // px fills the low 16 bits and py the high 16, so (3,5) becomes 0x00050003. Only coordinates
    // from 0 to 65535 keep the two fields apart.
    return static_cast<std::uint32_t>(px) | (static_cast<std::uint32_t>(py) << 16);
}

class Words final : public DrawingSurface {
public:
    explicit Words(std::vector<std::uint32_t>& words) : words_(words) {}
    // Each pixel drawn appends two words, the packed position and then the colour, the same layout
    // as the area's pixels.
    void SetPixel(int px, int py, Color color) override
    {
        words_.push_back(At(px, py));
        words_.push_back(color);
    }

private:
    std::vector<std::uint32_t>& words_;
};

void PutDouble(std::vector<std::uint32_t>& words, double value)
{
    // memcpy: the WebAssembly build's C++ library has no std::bit_cast.
    std::uint64_t bits = 0;
    // The low 32 bits are pushed first and the high 32 second; Reader::Double reassembles them in
    // that order.
    std::memcpy(&bits, &value, sizeof bits);
    words.push_back(static_cast<std::uint32_t>(bits));
    words.push_back(static_cast<std::uint32_t>(bits >> 32));
}

// Reads the words in order.
class Reader {
public:
    explicit Reader(std::span<const std::uint32_t> words) : words_(words) {}
    bool AtEnd() const { return next_ == words_.size(); }
    std::uint32_t Word() { return words_[next_++]; }
    int Int() { return static_cast<int>(Word()); }
    double Double()
    {
        const std::uint64_t low = Word();
        const std::uint64_t high = Word();
        const std::uint64_t bits = low | (high << 32);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    void Take(std::vector<std::uint32_t>& into)
    {
        // Copies as many words as `into` already holds, so the caller must size it first. subspan
        // requires that many words to remain.
        const std::span<const std::uint32_t> taken = words_.subspan(next_, into.size());
        std::copy(taken.begin(), taken.end(), into.begin());
        next_ += into.size();
    }

private:
    std::span<const std::uint32_t> words_;
    std::size_t next_ = 0;
};

} // namespace

std::vector<PictureLine> PictureLinesOf(const std::vector<RecordingSurface>& lines, double scale)
{
    // The area words come straight from the recorded points. The device words come from replaying
    // the line's steps through ScaledLines at `scale`, onto a Words surface that appends to
    // out[n].device.
    std::vector<PictureLine> out(lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        for (const PlottedPoint& p : lines[n].points) {
            out[n].area.push_back(At(p.px, p.py));
            out[n].area.push_back(p.color);
        }
        Words device(out[n].device);
        ScaledLines scaled(scale, device);
        for (const TracedStep& step : lines[n].steps) {
            scaled.StepTraced(step);
        }
        out[n].steps = lines[n].steps;
    }
    return out;
}

std::vector<std::uint32_t> WordsOfPart(const std::vector<PictureLine>& lines)
{
    std::vector<std::uint32_t> words;
    for (const PictureLine& line : lines) {
        // The three counts are written before the data they describe, which is how PartOfWords
        // knows how many words to take for each part. Each step then takes 8 words: 2 for x, 2 for
        // y, px, py, colour and flags.
        words.push_back(static_cast<std::uint32_t>(line.area.size()));
        words.push_back(static_cast<std::uint32_t>(line.device.size()));
        words.push_back(static_cast<std::uint32_t>(line.steps.size()));
        words.insert(words.end(), line.area.begin(), line.area.end());
        words.insert(words.end(), line.device.begin(), line.device.end());
        for (const TracedStep& s : line.steps) {
            PutDouble(words, s.x);
            PutDouble(words, s.y);
            words.push_back(static_cast<std::uint32_t>(s.pixel.px));
            words.push_back(static_cast<std::uint32_t>(s.pixel.py));
            words.push_back(s.color);
            words.push_back((s.plotted ? Plotted : 0) | (s.firstStep ? FirstStep : 0));
        }
    }
    return words;
}

std::vector<PictureLine> PartOfWords(std::span<const std::uint32_t> words)
{
    std::vector<PictureLine> lines;
    Reader in(words);
    // Lines are read until every word is used; every line begins with its three counts. The
    // vectors are resized before Take and before the step loop because both fill as many elements
    // as the vector already holds.
    while (!in.AtEnd()) {
        PictureLine& line = lines.emplace_back();
        line.area.resize(in.Word());
        line.device.resize(in.Word());
        line.steps.resize(in.Word());
        in.Take(line.area);
        in.Take(line.device);
        for (TracedStep& s : line.steps) {
            s.x = in.Double();
            s.y = in.Double();
            // Int casts each word back to int, reversing the unsigned cast in WordsOfPart.
            s.pixel.px = in.Int();
            s.pixel.py = in.Int();
            s.color = in.Word();
            const std::uint32_t flags = in.Word();
            s.plotted = (flags & Plotted) != 0;
            s.firstStep = (flags & FirstStep) != 0;
        }
    }
    return lines;
}

} // namespace induktar::web
