// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/TimeCourse.h"
#include "texts/Translatable.h"

#include <string_view>

namespace induktar {

// The texts of the experiment in time, in the German original and marked for
// the translation tools: the graphs' titles, the words for rings and
// reactions, the notes beside a superconducting ring, and the sentences of
// the description for screen readers, whose %1, %2, ... take numbers.

inline constexpr std::string_view TimeCourseContext = "TimeCourse";

// The top graph shows both currents, each relative to its own scale, so that
// the ring current's lag behind the coil current is seen.
inline constexpr std::string_view CoilCurrentLegend = QT_TRANSLATE_NOOP("TimeCourse", "i / Endwert");
inline constexpr std::string_view AlternatingCoilCurrentLegend = QT_TRANSLATE_NOOP("TimeCourse", "i / Amplitude");
inline constexpr std::string_view RelativeRingCurrentLegend = QT_TRANSLATE_NOOP("TimeCourse", "I / größter Betrag");
inline constexpr std::string_view MagnetFluxLegend = QT_TRANSLATE_NOOP("TimeCourse", "Φm (Magnet)");
inline constexpr std::string_view TotalFluxLegend = QT_TRANSLATE_NOOP("TimeCourse", "Φ (gesamt)");
// L I = Phi - Phi_m, the ring's own flux, that makes Phi lag behind Phi_m.
inline constexpr std::string_view RingFluxLegend = QT_TRANSLATE_NOOP("TimeCourse", "L·I");
inline constexpr std::string_view MeanForceLabel = QT_TRANSLATE_NOOP("TimeCourse", "⟨F⟩ = %1");
inline constexpr std::string_view DisplacementTitle =
    QT_TRANSLATE_NOOP("TimeCourse", "Auslenkung x des Rings (positiv: vom Magneten weg)");
inline constexpr std::string_view RingCurrentTitle = QT_TRANSLATE_NOOP("TimeCourse", "Ringstrom I");
inline constexpr std::string_view ForceTitle =
    QT_TRANSLATE_NOOP("TimeCourse", "Kraft F auf den Ring (positiv: abgestoßen)");
inline constexpr std::string_view TimeAxisTitle = QT_TRANSLATE_NOOP("TimeCourse", "Zeit t");

// The ring as a list of choices names it.
std::string_view RingText(RingMaterial ring);
// "abgestoßen", "angezogen", or that the cut ring stays where it is.
std::string_view ResponseText(RingResponse response);
// What to say beside the figures of a superconducting ring; empty for the others.
std::string_view NoteText(CourseNote note);

inline constexpr std::string_view SwitchOnSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Einschalten des Elektromagneten: %1, Abstand %2 mm, τ = %3 ms.");
inline constexpr std::string_view SwitchOffSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Ausschalten des Elektromagneten: %1, Abstand %2 mm, τ = %3 ms.");
inline constexpr std::string_view AlternatingSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Wechselstrom von %1 Hz im Elektromagneten: %2, Abstand %3 mm.");
inline constexpr std::string_view HangsFreeSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Der Ring hängt frei an seinem Faden.");
inline constexpr std::string_view ReversedSentence = QT_TRANSLATE_NOOP("TimeCourse", "Der Magnet ist umgepolt.");
inline constexpr std::string_view GraphsSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Vier Diagramme über derselben Zeitachse von 0 bis %1 ms: Spulenstrom, "
                                    "magnetischer Fluss durch den Ring, Ringstrom und Kraft auf den Ring.");
inline constexpr std::string_view PeakSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Der Ringstrom erreicht seinen größten Betrag, %1 A, nach %2 ms.");
inline constexpr std::string_view ImpulseSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Der Ring erhält einen Kraftstoß von %1 und wird %2.");
inline constexpr std::string_view NoCurrentSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Im geschlitzten Ring fließt kein Strom, und auf ihn wirkt keine Kraft.");
// Under alternating current, of the course's last period; the free ring's
// distance changes as it swings, so its sentence says which period it is.
inline constexpr std::string_view AlternatingCurrentSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Der Ringstrom hat die Amplitude %1 A und läuft dem Spulenstrom um %2° nach "
                                    "(φ = %3°).");
inline constexpr std::string_view MeanForceSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Im Mittel wirkt auf den Ring die Kraft %1: Er wird %2.");
inline constexpr std::string_view LastPeriodMeanForceSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "In der letzten Periode wirkt auf den Ring im Mittel die Kraft %1: Er wird %2.");
inline constexpr std::string_view SwingSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Der Ring schwingt am weitesten %1 aus, nach %2 s; er ist höchstens %3 cm/s "
                                    "schnell.");
inline constexpr std::string_view EnergySentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Bis zum Ende gibt der Magnet dem Ring %1 Energie: %2 werden zu Joulescher Wärme, "
                                    "%3 stecken im Magnetfeld des Ringstroms.");
inline constexpr std::string_view KineticSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Die Bewegungsenergie des Rings erreicht höchstens %1.");
inline constexpr std::string_view DisplacementSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Ein fünftes Diagramm zeigt die Auslenkung des Rings.");
inline constexpr std::string_view CursorSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Bei t = %1 ms: Spulenstrom %2 % des Endwerts, Fluss des Magneten %3, "
                                    "Gesamtfluss %4, Ringstrom %5 A, Kraft %6.");
inline constexpr std::string_view AlternatingCursorSentence =
    QT_TRANSLATE_NOOP("TimeCourse", "Bei t = %1 ms: Spulenstrom %2 % der Amplitude, Fluss des Magneten %3, "
                                    "Gesamtfluss %4, Ringstrom %5 A, Kraft %6.");

} // namespace induktar
