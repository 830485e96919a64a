// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/TimeCourseCsv.h"

#include "texts/NumberText.h"
#include "texts/Translatable.h"

#include <array>
#include <string_view>

namespace induktar {

namespace {

// Every number in both tables carries this many significant digits.
constexpr int CsvDigits = 9;

// The columns' names with their units; their English is the machine header's.
constexpr std::array<std::string_view, 6> ColumnNames{
    QT_TRANSLATE_NOOP("TimeCourse", "Zeit t (s)"),
    QT_TRANSLATE_NOOP("TimeCourse", "Spulenstrom i (Anteil)"),
    QT_TRANSLATE_NOOP("TimeCourse", "Fluss des Magneten Φm (Wb)"),
    QT_TRANSLATE_NOOP("TimeCourse", "Gesamtfluss Φ (Wb)"),
    QT_TRANSLATE_NOOP("TimeCourse", "Ringstrom I (A)"),
    QT_TRANSLATE_NOOP("TimeCourse", "Kraft F (N)"),
};
constexpr std::string_view RingPositionColumnName = QT_TRANSLATE_NOOP("TimeCourse", "Lage des Rings x (m)");

// Formats with SignificantText, then turns each '.' into the given separator, so one formatting
// serves both the machine table (decimal '.') and a localised one (for example ',').
std::string Number(double value, char decimal)
{
    std::string text = SignificantText(value, CsvDigits);
    for (char& c : text) {
        c = c == '.' ? decimal : c;
    }
    return text;
}

// Writes the six fields in the order of the header and of ColumnNames, putting a separator before
// each field except the first; the position goes last only when the header got its column too.
void AppendRow(std::string& out, const TimeSample& s, char field, char decimal, bool withPosition)
{
    bool first = true;
    for (const double value : {s.time, s.coilCurrent, s.magnetFlux, s.ringFlux, s.ringCurrent, s.force}) {
        if (!first) {
            out += field;
        }
        first = false;
        out += Number(value, decimal);
    }
    if (withPosition) {
        out += field;
        out += Number(s.position, decimal);
    }
    out += '\n';
}

// A field in quotes, its own quotes doubled, as spreadsheets read them.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

} // namespace

std::string TimeCourseCsv(const TimeCourse& course)
{
    // The header and every row take this flag, so that each line has the same number of columns.
    const bool withPosition = course.experiment.RingMoves();
    std::string out(TimeCourseCsvHeader);
    if (withPosition) {
        out += ',';
        out += RingPositionCsvColumn;
    }
    out += '\n';
    for (const TimeSample& sample : course.samples) {
        AppendRow(out, sample, ',', '.', withPosition);
    }
    return out;
}

std::string TimeCourseTable(const TimeCourse& course, const std::string& caption, const Translation& translation)
{
    const char decimal = translation.Separator();
    // With a decimal comma the fields must be split by ';', or each number's comma would split it
    // in two.
    const char field = decimal == ',' ? ';' : ',';
    const bool withPosition = course.experiment.RingMoves();
    // Quoted so that a comma or semicolon in the caption keeps it one field; a caption a"b is
    // written as "a""b".
    std::string out = Quoted(caption) + "\n";
    for (std::size_t k = 0; k < ColumnNames.size(); ++k) {
        out += (k > 0 ? std::string(1, field) : std::string()) + translation(ColumnNames[k]);
    }
    if (withPosition) {
        out += field + translation(RingPositionColumnName);
    }
    out += '\n';
    // The rows use the header's field separator and the translation's decimal separator.
    for (const TimeSample& sample : course.samples) {
        AppendRow(out, sample, field, decimal, withPosition);
    }
    return out;
}

} // namespace induktar
