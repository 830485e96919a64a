// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "bench/SampleSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Nearest-rank percentile of an ascending, non-empty vector. The rank is the fraction of the count
// rounded up, so the result is always one of the samples. For 10 samples at 0.99 the rank is
// ceil(9.9) = 10, the largest sample; at 0.5 it is rank 5, the fifth smallest.
double NearestRank(const std::vector<double>& sorted, double fraction)
{
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    // Clamping the rank to 1..size means subtracting 1 can never underflow, even for a fraction of
    // 0, and the index stays within the vector.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

SampleSummary Summarise(std::vector<double> samples)
{
    SampleSummary summary;
    // An empty set returns the default summary, all zeros, before NearestRank could index an empty
    // vector.
    if (samples.empty()) {
        return summary;
    }
    // This sorts the by-value copy, so the caller's order is kept, and after it the last element
    // is the worst.
    std::sort(samples.begin(), samples.end());
    summary.count = samples.size();
    summary.worst = samples.back();
    summary.p99 = NearestRank(samples, 0.99);
    summary.median = NearestRank(samples, 0.5);
    return summary;
}

void PrintFigure(const std::string& key, double value)
{
    std::printf("%s=%.3f\n", key.c_str(), value);
}

void PrintFigure(const std::string& key, const std::string& value)
{
    std::printf("%s=%s\n", key.c_str(), value.c_str());
}

void PrintCount(const std::string& key, long count)
{
    std::printf("%s=%ld\n", key.c_str(), count);
}

void PrintSummary(const std::string& key, const SampleSummary& summary)
{
    PrintCount(key + ".count", static_cast<long>(summary.count));
    PrintFigure(key + ".worst_ms", summary.worst);
    PrintFigure(key + ".p99_ms", summary.p99);
    PrintFigure(key + ".median_ms", summary.median);
}
