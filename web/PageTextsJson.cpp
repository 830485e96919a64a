// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/PageTextsJson.h"

#include "web/JsonText.h"

#include "texts/InfoText.h"
#include "texts/PageTexts.h"
#include "texts/Translation.h"

#include <algorithm>

namespace induktar::web {

namespace {

void Entry(std::string& out, std::string_view key, std::string_view text)
{
    // The comma is chosen from the last character already written: none directly after '{'. So
    // `out` must be non-empty, which every caller ensures by opening an object first.
    out += out.back() == '{' ? "" : ",";
    Key(out, key);
    Quoted(out, text);
}

void Texts(std::string& out, std::string_view language)
{
    out += "\"texts\":{";
    for (const PageText& text : PageTexts) {
        Entry(out, text.key, Translated(text.context, text.german, language));
    }
    out += "},\"start\":{";
    for (const StartText& text : StartTexts) {
        // Start texts all share StartContext, whereas each page text carries its own context.
        Entry(out, text.key, Translated(StartContext, text.german, language));
    }
    out += '}';
}

void Info(std::string& out, std::string_view language)
{
    const auto info = [language](std::string_view german) { return Translated(InfoContext, german, language); };
    out += ",\"info\":{";
    Entry(out, "title", info(InfoTitle));
    out += ",\"sections\":[";
    for (const InfoSection& section : InfoSections) {
        // Section objects are comma-separated, with none after the opening '['. The Entry that
        // follows sees '{' and writes no comma.
        out += out.back() == '[' ? "{" : ",{";
        Entry(out, "heading", info(section.heading));
        Entry(out, "text", info(section.text));
        out += '}';
    }
    out += ']';
    Entry(out, "dot", info(DotMeaning));
    Entry(out, "cross", info(CrossMeaning));
    out += '}';
}

void Languages(std::string& out)
{
    // The result of find_if is dereferenced, so PageTexts must contain an entry keyed
    // "languageName".
    const PageText& name = *std::find_if(PageTexts.begin(), PageTexts.end(),
                                         [](const PageText& text) { return text.key == "languageName"; });
    out += ",\"languages\":[";
    for (const std::string& language : SpokenLanguages()) {
        out += out.back() == '[' ? "{" : ",{";
        Entry(out, "code", language);
        // Each language's name is translated into that same language, so every name in the list is
        // written in its own language, whatever `language` is.
        Entry(out, "name", Translated(name.context, name.german, language));
        out += '}';
    }
    out += ']';
}

} // namespace

std::string PageTextsJson(std::string_view language)
{
    // Texts must run first: Info and Languages each start with a comma that separates them from
    // what came before.
    std::string out = "{";
    Texts(out, language);
    Info(out, language);
    Languages(out);
    out += '}';
    return out;
}

} // namespace induktar::web
