// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <string>
#include <vector>

// Worst, 99th percentile and median of a set of durations in milliseconds,
// printed as key=value lines that bench/benchmark_report.py reads.
struct SampleSummary {
    std::size_t count = 0;
    double worst = 0.0;
    double p99 = 0.0;
    double median = 0.0;
};

// Nearest-rank percentiles; an empty set gives zeros.
SampleSummary Summarise(std::vector<double> samples);

void PrintFigure(const std::string& key, double value);
void PrintFigure(const std::string& key, const std::string& value);
void PrintCount(const std::string& key, long count);
void PrintSummary(const std::string& key, const SampleSummary& summary);
