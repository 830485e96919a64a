// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/TimeCourseCsv.h"

#include "texts/NumberText.h"

namespace induktar {

namespace {

constexpr int CsvDigits = 9;

void AppendRow(std::string& out, const TimeSample& s)
{
    bool first = true;
    for (const double value : {s.time, s.coilCurrent, s.magnetFlux, s.ringFlux, s.ringCurrent, s.force}) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += SignificantText(value, CsvDigits);
    }
    out += '\n';
}

} // namespace

std::string TimeCourseCsv(const TimeCourse& course)
{
    std::string out(TimeCourseCsvHeader);
    out += '\n';
    for (const TimeSample& sample : course.samples) {
        AppendRow(out, sample);
    }
    return out;
}

} // namespace induktar
