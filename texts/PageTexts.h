// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "texts/Translatable.h"

#include <array>
#include <string_view>

namespace induktar {

// What the page says besides the window's captions: its menu, its messages and
// what it tells screen readers. Where the desktop window says the same, the
// text is the window's own, in the window's context. The page knows each by
// its key.
struct PageText {
    std::string_view key;
    std::string_view context;
    std::string_view german;
};

inline constexpr std::string_view PageContext = "Page";

inline constexpr std::array PageTexts{
    PageText{"area", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Feldlinienbild")},
    PageText{"save", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Bild speichern …")},
    PageText{"saveKeys", PageContext, QT_TRANSLATE_NOOP("Page", "Strg+S")},
    PageText{"saveSvg", PageContext, QT_TRANSLATE_NOOP("Page", "Bild als SVG speichern …")},
    PageText{"copy", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Bild kopieren")},
    PageText{"print", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Drucken …")},
    PageText{"copyLink", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Link zu dieser Einstellung kopieren")},
    PageText{"noClipboardLink", PageContext,
             QT_TRANSLATE_NOOP("Page", "Der Browser lässt den Link nicht in die Zwischenablage. Hier ist er zum "
                                       "Kopieren von Hand:")},
    PageText{"printKeys", PageContext, QT_TRANSLATE_NOOP("Page", "Strg+P")},
    PageText{"electronFlow", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Elektronenflussrichtung")},
    PageText{"conventional", "TForm1", QT_TRANSLATE_NOOP("TForm1", "technische Stromrichtung")},
    PageText{"pictureName", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Feldlinien.png")},
    PageText{"vectorPictureName", PageContext, QT_TRANSLATE_NOOP("Page", "Feldlinien.svg")},
    // Each language's name for itself, as the menu offers it.
    PageText{"languageName", PageContext, QT_TRANSLATE_NOOP("Page", "Deutsch")},
    PageText{"rotate", PageContext,
             QT_TRANSLATE_NOOP("Page", "Drehen Sie das Gerät: Quer gehalten wird das Bild größer.")},
    PageText{"rotateUpright", PageContext,
             QT_TRANSLATE_NOOP("Page", "Drehen Sie das Gerät: Hochkant gehalten wird das Bild größer.")},
    PageText{"drawing", PageContext, QT_TRANSLATE_NOOP("Page", "Feldlinien werden gezeichnet")},
    PageText{"finished", PageContext, QT_TRANSLATE_NOOP("Page", "Feldlinienbild fertig")},
    PageText{"ended", PageContext,
             QT_TRANSLATE_NOOP("Page", "Induktar ist beendet. Sie können dieses Fenster jetzt schließen.")},
    PageText{"restart", PageContext, QT_TRANSLATE_NOOP("Page", "Neu starten")},
    PageText{"failed", PageContext,
             QT_TRANSLATE_NOOP("Page", "Beim Zeichnen ist ein Fehler aufgetreten. Bitte laden Sie die Seite neu.")},
    PageText{"noClipboard", PageContext,
             QT_TRANSLATE_NOOP("Page", "Der Browser lässt das Bild nicht in die Zwischenablage. Sie können es "
                                       "stattdessen als Datei speichern.")},
    PageText{"ok", PageContext, QT_TRANSLATE_NOOP("Page", "OK")},
    PageText{"cancel", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Abbrechen")},
    // The companion window "Zeitverlauf" and its graphs' menu.
    PageText{"close", PageContext, QT_TRANSLATE_NOOP("Page", "Schließen")},
    PageText{"saveGraphs", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Diagramme speichern …")},
    PageText{"saveGraphsSvg", PageContext, QT_TRANSLATE_NOOP("Page", "Diagramme als SVG speichern …")},
    PageText{"saveTable", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Tabelle speichern …")},
    PageText{"copyGraphs", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Diagramme kopieren")},
    PageText{"printGraphs", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Diagramme drucken …")},
    PageText{"copied", "TForm1", QT_TRANSLATE_NOOP("TForm1", "In die Zwischenablage kopiert.")},
};

// Why the page cannot run. A browser without WebAssembly cannot ask the core,
// so web/pack.py writes these into the page from the .ts files, each known by
// its comment; once the core runs (a browser that refuses the page its
// worker), the core says the same.
struct StartText {
    std::string_view german;
    std::string_view key;
};

inline constexpr std::string_view StartContext = "PageStart";

inline constexpr std::array StartTexts{
    StartText QT_TRANSLATE_NOOP3("PageStart", "Induktar kann in diesem Browser nicht laufen.", "title"),
    StartText QT_TRANSLATE_NOOP3("PageStart", "Der Browser führt kein WebAssembly aus, oder es ist abgeschaltet.",
                                 "noWebAssembly"),
    StartText QT_TRANSLATE_NOOP3("PageStart", "Der Browser erlaubt der Seite keinen Hintergrundprozess (Web Worker).",
                                 "noWorker"),
    StartText QT_TRANSLATE_NOOP3("PageStart", "Im Browser sind Skripte abgeschaltet.", "noScripts"),
    StartText QT_TRANSLATE_NOOP3("PageStart", "Beim Start ist ein Fehler aufgetreten.", "failed"),
    StartText QT_TRANSLATE_NOOP3("PageStart",
                                 "Öffnen Sie die Datei in einem anderen aktuellen Browser (Firefox, Chrome, Edge oder "
                                 "Safari), oder nutzen Sie das Desktop-Programm Induktar.",
                                 "advice"),
};

} // namespace induktar
