// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/InductionExperiment.h"
#include "texts/Translation.h"

#include <optional>
#include <string>
#include <string_view>

namespace induktar {

// What a saved, copied or printed picture or table of the experiment in time
// shows, in one line: ring, switching, dB/dt, position, polarity and, where
// there is one, the instant: "Aluminiumring, Einschalten, dB/dt groß,
// Abstand 40 mm, nicht umgepolt, t = 1,86 ms".
std::string ExportCaption(const ExperimentSettings& settings, std::optional<double> time,
                          const Translation& translation);

// The name a file of the experiment in time is offered under: what it holds,
// the ring and the switching, "Zeitverlauf-Kupfer-aus.csv". `extension`
// without its dot.
std::string ExportFileName(const ExperimentSettings& settings, std::string_view extension,
                           const Translation& translation);

} // namespace induktar
