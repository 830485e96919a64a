// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/PictureDescription.h"

#include "texts/RingFieldText.h"
#include "texts/TimeCourseTexts.h"
#include "texts/Translatable.h"
#include "texts/Translation.h"

namespace induktar {

namespace {

// Builds the description sentence by sentence in one language. Every Tr looks up the German text
// in the "PictureDescription" context, so each wording below is also what the translation tools
// extract.
class Describer {
public:
    explicit Describer(std::string_view language) : language_(language) {}

    // The parts come in a fixed order, each after a single space: scene, background, lines, ring
    // field, markers.
    std::string operator()(const PictureContents& contents) const
    {
        std::string text = Scene(contents);
        if (contents.blackBackground) {
            text += ' ';
            text += Tr(QT_TRANSLATE_NOOP("PictureDescription", "Schwarzer Hintergrund."));
        }
        text += ' ';
        text += Lines(contents);
        if (contents.ringField) {
            text += ' ';
            // RingFieldText returns German text from the "TimeCourse" context, so it is translated
            // there rather than through Tr, and that text has no full stop of its own.
            text += Translated(TimeCourseContext, RingFieldText(*contents.ringField), language_);
            text += '.';
        }
        // Markers is empty when no markers are shown, and then no space is added either.
        if (const std::string markers = Markers(contents); !markers.empty()) {
            text += ' ';
            text += markers;
        }
        return text;
    }

private:
    std::string_view Tr(std::string_view german) const { return Translated("PictureDescription", german, language_); }

    std::string Scene(const PictureContents& contents) const
    {
        // The slider's position is the distance of the pole face from the ring's
        // plane in millimetres.
        const std::string_view scene =
            contents.reversed ? Tr(QT_TRANSLATE_NOOP("PictureDescription",
                                                     "Ring und Elektromagnet im Abstand von %1 mm, Südpol links."))
                              : Tr(QT_TRANSLATE_NOOP("PictureDescription",
                                                     "Ring und Elektromagnet im Abstand von %1 mm, Nordpol links."));
        // The position is written as an integer in millimetres.
        return Filled(scene, {std::to_string(contents.magnetPosition)});
    }

    std::string_view Field(const DrawnLines& lines) const
    {
        // Field names the lines from two choices: whether the fields are added, and where the
        // lines start.
        if (!lines.added) {
            return lines.start == StartPoints::Ring
                       ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "Feld des Ringstroms"))
                       : Tr(QT_TRANSLATE_NOOP("PictureDescription", "Feld des Elektromagneten"));
        }
        return lines.start == StartPoints::Ring
                   ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "beide Felder addiert, vom Ring aus"))
                   : Tr(QT_TRANSLATE_NOOP("PictureDescription", "beide Felder addiert, vom Elektromagneten aus"));
    }

    std::string_view Colouring(const DrawnLines& lines) const
    {
        // TwoColors, and any value not named here, leaves the switch, and the colour then follows
        // where the lines start: red from the ring, blue from the electromagnet.
        switch (lines.colouring) {
        case ColorScheme::Single:
            return Tr(QT_TRANSLATE_NOOP("PictureDescription", "grau"));
        case ColorScheme::GreyLevels:
            return Tr(QT_TRANSLATE_NOOP("PictureDescription", "in Graustufen nach der Feldstärke"));
        case ColorScheme::TwoColors:
            break;
        }
        return lines.start == StartPoints::Ring ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "rot"))
                                                : Tr(QT_TRANSLATE_NOOP("PictureDescription", "blau"));
    }

    // The sets go into one sentence, for example "Feld des Ringstroms, rot; beide Felder addiert,
    // vom Elektromagneten aus, in Graustufen nach der Feldstärke", which is then wrapped in the
    // switch-on or switch-off sentence.
    std::string Lines(const PictureContents& contents) const
    {
        if (contents.lines.empty()) {
            return std::string(Tr(QT_TRANSLATE_NOOP("PictureDescription", "Keine Feldlinien gezeichnet.")));
        }
        std::string sets;
        for (const DrawnLines& lines : contents.lines) {
            // "; " goes before each set except the first.
            if (!sets.empty()) {
                sets += "; ";
            }
            // The pattern "%1, %2" is itself translatable, so a language can reorder or
            // re-punctuate field and colour.
            sets += Filled(Tr(QT_TRANSLATE_NOOP("PictureDescription", "%1, %2")), {Field(lines), Colouring(lines)});
        }
        // Whether the lines show switching on or off holds for every set at once, so it is said
        // only once.
        const std::string_view drawn =
            contents.switchOn ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "Feldlinien beim Einschalten: %1."))
                              : Tr(QT_TRANSLATE_NOOP("PictureDescription", "Feldlinien beim Ausschalten: %1."));
        return Filled(drawn, {sets});
    }

    std::string Markers(const PictureContents& contents) const
    {
        if (contents.markers == MarkerPair::None) {
            return {};
        }
        const std::string_view convention =
            contents.convention == CurrentConvention::ElectronFlow
                ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "Elektronenflussrichtung"))
                : Tr(QT_TRANSLATE_NOOP("PictureDescription", "technische Stromrichtung"));
        // Any pair other than CrossOnTop is described as dot on top and cross below.
        const std::string_view pair = contents.markers == MarkerPair::CrossOnTop
                                          ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "oben Kreuz, unten Punkt"))
                                          : Tr(QT_TRANSLATE_NOOP("PictureDescription", "oben Punkt, unten Kreuz"));
        return Filled(Tr(QT_TRANSLATE_NOOP("PictureDescription", "Zeichen am Ring (%1): %2.")), {convention, pair});
    }

    // Only a view: the caller's language string must outlive the Describer. DescribePicture keeps
    // it only for the one call.
    std::string_view language_;
};

} // namespace

std::string DescribePicture(const PictureContents& contents, std::string_view language)
{
    // A temporary Describer is built for the call and dropped after it.
    return Describer(language)(contents);
}

} // namespace induktar
