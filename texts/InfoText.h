// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "texts/Translatable.h"

#include <array>
#include <string_view>

namespace induktar {

// The text of the info page, in the German original and marked for the
// translation tools. The picture generator sets it on the page in every
// language; a front end hands it to screen readers, which cannot read the
// picture.

inline constexpr std::string_view InfoContext = "InfoPage";

inline constexpr std::string_view InfoTitle = QT_TRANSLATE_NOOP("InfoPage", "Der Ringversuch zur Lenzschen Regel");

struct InfoSection {
    std::string_view heading;
    std::string_view text;
};

// The no-break space in „Felder addieren“ keeps the caption on one line.
inline constexpr std::array InfoSections{
    InfoSection{
        QT_TRANSLATE_NOOP("InfoPage", "Der Versuch"),
        QT_TRANSLATE_NOOP("InfoPage",
                          "Ein Aluminiumring hängt vor dem Eisenkern eines Elektromagneten. Beim Einschalten bewegt "
                          "er sich vom Kern weg, beim Ausschalten zum Magneten hin; Umpolen ändert daran nichts."),
    },
    InfoSection{
        QT_TRANSLATE_NOOP("InfoPage", "Die Erklärung: Lenzsche Regel"),
        QT_TRANSLATE_NOOP("InfoPage",
                          "Das sich aufbauende Magnetfeld induziert im Ring einen Strom, dessen Magnetfeld dem Feld "
                          "des Elektromagneten entgegengerichtet ist: Ring und Magnet stoßen sich ab. Bricht das Feld "
                          "beim Ausschalten zusammen, so unterstützt das Feld des induzierten Stroms das Feld des "
                          "Magneten: Der Ring wird angezogen."),
    },
    InfoSection{
        QT_TRANSLATE_NOOP("InfoPage", "Was das Programm zeigt"),
        QT_TRANSLATE_NOOP("InfoPage",
                          "Das Programm zeichnet die Feldlinien des Rings und des Elektromagneten und, mit „Felder "
                          "addieren“, ihre Überlagerung: Sie zeigt, wie der Ring beim Einschalten abgestoßen und "
                          "beim Ausschalten angezogen wird."),
    },
    InfoSection{
        QT_TRANSLATE_NOOP("InfoPage", "Zeitverlauf"),
        QT_TRANSLATE_NOOP("InfoPage",
                          "„Zeitverlauf …“ zeigt Spulenstrom, Fluss, Ringstrom und Kraft maßstabsgerecht für fünf "
                          "Ringe; das Bild zeigt die Feldlinien im gewählten Augenblick, „Abspielen“ den Vorgang in "
                          "Zeitlupe."),
    },
    InfoSection{
        QT_TRANSLATE_NOOP("InfoPage", "Die Zeichen am Ring"),
        QT_TRANSLATE_NOOP("InfoPage",
                          "Punkt und Kreuz auf den Querschnitten zeigen die Richtung des induzierten Stroms "
                          "(Kontextmenü des Bildes): als Elektronenfluss (Linke-Hand-Regel) oder technische "
                          "Stromrichtung (Rechte-Hand-Regel)."),
    },
};

inline constexpr std::string_view DotMeaning =
    QT_TRANSLATE_NOOP("InfoPage", "Punkt: Der Strom fließt auf den Betrachter zu.");
inline constexpr std::string_view CrossMeaning =
    QT_TRANSLATE_NOOP("InfoPage", "Kreuz: Der Strom fließt vom Betrachter weg.");

} // namespace induktar
