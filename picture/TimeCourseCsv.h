// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/TimeCourse.h"
#include "texts/Translation.h"

#include <string>
#include <string_view>

namespace induktar {

inline constexpr std::string_view TimeCourseCsvHeader =
    "t_s,coil_current,magnet_flux_Wb,ring_flux_Wb,ring_current_A,force_N";

// The column a ring hanging free adds at the end: x, m, away from the magnet.
inline constexpr std::string_view RingPositionCsvColumn = "ring_position_m";

// The table of a time course for spreadsheets: the header, then one line per
// sample with nine significant digits, '.' as the decimal point in every
// locale; for a ring that moves, its position as the last column.
std::string TimeCourseCsv(const TimeCourse& course);

// The table as the companion window saves it, for a spreadsheet opened by a
// double click: the caption (ExportCaption) in the first line, then the
// header and the rows. Where the language writes a decimal comma, the fields
// are separated by ';' and the header names each column with its unit
// ("Zeit t (s);…"); in English it is the machine table above.
std::string TimeCourseTable(const TimeCourse& course, const std::string& caption, const Translation& translation);

} // namespace induktar
