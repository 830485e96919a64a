// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "tests/SettingsFor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace induktar::test {

// One of the sixteen geometries the program can draw: start set x fields
// added x switching x dB/dt. Colour and background do not change a line's path.
struct Geometry {
    int index; // its place among all sixteen
    StartPoints startSet;
    bool addFields;
    bool switchOn;
    bool largeDbDt;

    std::string Name() const
    {
        return std::string(startSet == StartPoints::Ring ? "Ring" : "Magnet") + (addFields ? "Added" : "Alone") +
               (switchOn ? "On" : "Off") + (largeDbDt ? "Large" : "Small");
    }

    SceneSettings At(int position) const
    {
        return SettingsFor(startSet, addFields, switchOn, position, ColorScheme::GreyLevels, false, largeDbDt);
    }
};

inline void PrintTo(const Geometry& g, std::ostream* os)
{
    *os << g.Name();
}

inline std::vector<Geometry> AllGeometries()
{
    std::vector<Geometry> all;
    for (const StartPoints s : {StartPoints::Electromagnet, StartPoints::Ring}) {
        for (const bool add : {false, true}) {
            for (const bool on : {true, false}) {
                for (const bool large : {true, false}) {
                    all.push_back({static_cast<int>(all.size()), s, add, on, large});
                }
            }
        }
    }
    return all;
}

inline std::string GeometryName(const testing::TestParamInfo<Geometry>& row)
{
    return row.param.Name();
}

} // namespace induktar::test
