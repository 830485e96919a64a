// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/PartWords.h"

#include <cstring>

namespace induktar::web {

namespace {

constexpr std::uint32_t Plotted = 1;
constexpr std::uint32_t FirstStep = 2;

void PutDouble(std::vector<std::uint32_t>& words, double value)
{
    // memcpy: the WebAssembly build's C++ library has no std::bit_cast.
    std::uint64_t bits = 0;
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

private:
    std::span<const std::uint32_t> words_;
    std::size_t next_ = 0;
};

} // namespace

std::vector<std::uint32_t> WordsOfPart(const std::vector<RecordingSurface>& lines)
{
    std::vector<std::uint32_t> words;
    for (const RecordingSurface& line : lines) {
        words.push_back(static_cast<std::uint32_t>(line.points.size()));
        words.push_back(static_cast<std::uint32_t>(line.steps.size()));
        for (const PlottedPoint& p : line.points) {
            words.push_back(static_cast<std::uint32_t>(p.px) | (static_cast<std::uint32_t>(p.py) << 16));
            words.push_back(p.color);
        }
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

std::vector<RecordingSurface> PartOfWords(std::span<const std::uint32_t> words)
{
    std::vector<RecordingSurface> lines;
    Reader in(words);
    while (!in.AtEnd()) {
        RecordingSurface& line = lines.emplace_back();
        line.points.resize(in.Word());
        line.steps.resize(in.Word());
        for (PlottedPoint& p : line.points) {
            const std::uint32_t at = in.Word();
            p = {static_cast<int>(at & 0xFFFF), static_cast<int>(at >> 16), in.Word()};
        }
        for (TracedStep& s : line.steps) {
            s.x = in.Double();
            s.y = in.Double();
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
