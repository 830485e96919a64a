// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/TimeCourseCsv.h"

#include "texts/NumberText.h"

namespace induktar {

namespace {

constexpr int CsvDigits = 9;

void AppendRow(std::string& out, const TimeSample& s, bool withPosition)
{
    bool first = true;
    for (const double value : {s.time, s.coilCurrent, s.magnetFlux, s.ringFlux, s.ringCurrent, s.force}) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += SignificantText(value, CsvDigits);
    }
    if (withPosition) {
        out += ',';
        out += SignificantText(s.position, CsvDigits);
    }
    out += '\n';
}

} // namespace

std::string TimeCourseCsv(const TimeCourse& course)
{
    const bool withPosition = course.experiment.RingMoves();
    std::string out(TimeCourseCsvHeader);
    if (withPosition) {
        out += ',';
        out += RingPositionCsvColumn;
    }
    out += '\n';
    for (const TimeSample& sample : course.samples) {
        AppendRow(out, sample, withPosition);
    }
    return out;
}

} // namespace induktar
