// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/PictureDescription.h"

#include <QCoreApplication>
#include <QStringList>

using induktar::ColorScheme;
using induktar::CurrentConvention;
using induktar::MarkerPair;
using induktar::StartPoints;

namespace {

// Looks up text under the context "PictureDescription", the same one the QT_TRANSLATE_NOOP markers
// name, so extracted strings and lookups match.
QString Tr(const char* text)
{
    return QCoreApplication::translate("PictureDescription", text);
}

QString Scene(const PictureContents& contents)
{
    // The slider's position is the distance of the pole face from the ring's
    // plane in millimetres.
    const QString scene =
        contents.reversed
            ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "Ring und Elektromagnet im Abstand von %1 mm, Südpol links."))
            : Tr(QT_TRANSLATE_NOOP("PictureDescription",
                                   "Ring und Elektromagnet im Abstand von %1 mm, Nordpol links."));
    // With magnetPosition 40 and reversed false this gives "Ring und Elektromagnet im Abstand von
    // 40 mm, Nordpol links."
    return scene.arg(contents.magnetPosition);
}

QString Field(const DrawnLines& lines)
{
    // Four wordings come from two choices: which source the lines start at, and whether the fields
    // are added.
    if (!lines.added) {
        return lines.start == StartPoints::Ring
                   ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "Feld des Ringstroms"))
                   : Tr(QT_TRANSLATE_NOOP("PictureDescription", "Feld des Elektromagneten"));
    }
    return lines.start == StartPoints::Ring
               ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "beide Felder addiert, vom Ring aus"))
               : Tr(QT_TRANSLATE_NOOP("PictureDescription", "beide Felder addiert, vom Elektromagneten aus"));
}

QString Colouring(const DrawnLines& lines)
{
    switch (lines.colouring) {
    case ColorScheme::Single:
        return Tr(QT_TRANSLATE_NOOP("PictureDescription", "grau"));
    case ColorScheme::GreyLevels:
        return Tr(QT_TRANSLATE_NOOP("PictureDescription", "in Graustufen nach der Feldstärke"));
    case ColorScheme::TwoColors:
        // Only the two-colour scheme depends on where the lines start; this case leaves the switch
        // for the return below, which gives red for the ring and blue for the electromagnet.
        break;
    }
    return lines.start == StartPoints::Ring ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "rot"))
                                            : Tr(QT_TRANSLATE_NOOP("PictureDescription", "blau"));
}

QString Lines(const PictureContents& contents)
{
    // A picture with no sets gets a sentence of its own instead of an empty list.
    if (contents.lines.empty()) {
        return Tr(QT_TRANSLATE_NOOP("PictureDescription", "Keine Feldlinien gezeichnet."));
    }
    QStringList sets;
    for (const DrawnLines& lines : contents.lines) {
        sets << Tr(QT_TRANSLATE_NOOP("PictureDescription", "%1, %2")).arg(Field(lines), Colouring(lines));
    }
    const QString drawn = contents.switchOn
                              ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "Feldlinien beim Einschalten: %1."))
                              : Tr(QT_TRANSLATE_NOOP("PictureDescription", "Feldlinien beim Ausschalten: %1."));
    // Each set reads "field, colour", and the sets are joined by "; " into one sentence; a ring
    // set in two colours when switching on gives "Feldlinien beim Einschalten: Feld des
    // Ringstroms, rot."
    return drawn.arg(sets.join(QStringLiteral("; ")));
}

QString Markers(const PictureContents& contents)
{
    // The empty result tells DescribePicture to leave this sentence out.
    if (contents.markers == MarkerPair::None) {
        return {};
    }
    const QString convention = contents.convention == CurrentConvention::ElectronFlow
                                   ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "Elektronenflussrichtung"))
                                   : Tr(QT_TRANSLATE_NOOP("PictureDescription", "technische Stromrichtung"));
    const QString pair = contents.markers == MarkerPair::CrossOnTop
                             ? Tr(QT_TRANSLATE_NOOP("PictureDescription", "oben Kreuz, unten Punkt"))
                             : Tr(QT_TRANSLATE_NOOP("PictureDescription", "oben Punkt, unten Kreuz"));
    // With the technical direction and the cross on top this gives "Zeichen am Ring (technische
    // Stromrichtung): oben Kreuz, unten Punkt."
    return Tr(QT_TRANSLATE_NOOP("PictureDescription", "Zeichen am Ring (%1): %2.")).arg(convention, pair);
}

} // namespace

QString DescribePicture(const PictureContents& contents)
{
    // The sentences come in a fixed order (scene, black background if set, lines, markers if any)
    // and are joined by single spaces.
    QStringList sentences{Scene(contents)};
    if (contents.blackBackground) {
        sentences << Tr(QT_TRANSLATE_NOOP("PictureDescription", "Schwarzer Hintergrund."));
    }
    sentences << Lines(contents);
    if (const QString markers = Markers(contents); !markers.isEmpty()) {
        sentences << markers;
    }
    return sentences.join(u' ');
}
