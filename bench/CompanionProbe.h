// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

class EventTimingApplication;
class TForm1;

// The companion window "Zeitverlauf" at the slowest setting for its pictures,
// with the drawing area following its instant: the event played through, then
// its time slider dragged across. Prints, as key=value lines, the pictures the
// drawing area showed a second and the event loop's gaps during each; false
// when the play or the drag never ended.
bool MeasureCompanion(EventTimingApplication& app, TForm1& form);
