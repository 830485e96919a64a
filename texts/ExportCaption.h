// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/InductionExperiment.h"
#include "model/RingFieldStrength.h"
#include "texts/Translation.h"

#include <optional>
#include <string>
#include <string_view>

namespace induktar {

// What a saved, copied or printed picture or table of the experiment in time
// shows, in one line: ring, drive, position, polarity, held or free and, where
// there is one, the instant: "Aluminiumring, Einschalten, dB/dt groß,
// Abstand 40 mm, nicht umgepolt, festgehalten, t = 1,86 ms". Under
// alternating current the drive is its frequency, and that switching and
// dB/dt do not apply. A picture of the drawing area also says which ring
// field it draws (`ringField`); the graphs and the table leave it out.
std::string ExportCaption(const ExperimentSettings& settings, std::optional<double> time,
                          const Translation& translation, std::optional<RingFieldStrength> ringField = std::nullopt);

// The name a file of the experiment in time is offered under: what it holds,
// the ring and the drive, "Zeitverlauf-Kupfer-aus.csv",
// "Zeitverlauf-Kupfer-Wechselstrom-50Hz.csv", and "-frei" for the ring that
// hangs free. `extension` without its dot.
std::string ExportFileName(const ExperimentSettings& settings, std::string_view extension,
                           const Translation& translation);

} // namespace induktar
