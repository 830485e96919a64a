// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/SettingsRefusal.h"

#include "texts/Translatable.h"

#include <algorithm>
#include <cstddef>

namespace induktar {

namespace {

// Parts of an address shown in its note, at most; the rest are counted.
constexpr std::size_t PartsNamed = 3;
// Characters of a part that its note quotes.
constexpr std::size_t QuotedLength = 24;

// Outside text as a message may hold it: printable ASCII only, so that it
// can neither break the line nor pass for anything but text.
std::string Printable(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        out += c >= ' ' && c <= '~' ? c : '?';
    }
    return out;
}

std::string Quoted(const Refusal& r)
{
    // A switch refused for carrying a value is shown with its '=' even when the value is empty, so
    // "verbose=" stays visible as such; other kinds add "=value" only when a value was given, e.g.
    // name "position", value "900" gives "position=900".
    const std::string given =
        r.kind == Refusal::Kind::NeedsNoValue || !r.value.empty() ? r.name + "=" + r.value : r.name;
    // The cut counts raw bytes before Printable runs, so a multi-byte character split at byte 24
    // ends in '?'; a 30-byte part shows its first 24 bytes and then "…".
    std::string text = Printable(given.substr(0, QuotedLength));
    if (given.size() > QuotedLength) {
        text += "…";
    }
    return text;
}

std::string NoteItem(const Refusal& r, const Translation& texts)
{
    const std::string quoted = Quoted(r);
    // The parenthesised reason differs by kind; r.allowed is inserted without Printable because it
    // is the program's own text in the shown language, not outside input.
    switch (r.kind) {
    case Refusal::Kind::Unknown:
    case Refusal::Kind::Stray:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "„%1“ (unbekannt)")), {quoted});
    case Refusal::Kind::Repeated:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "„%1“ (doppelt)")), {quoted});
    case Refusal::Kind::NeedsNoValue:
        // For a switch the note names the bare option as its only accepted form, e.g. "„verbose=“
        // (nur „verbose“)".
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "„%1“ (nur „%2“)")), {quoted, Printable(r.name)});
    case Refusal::Kind::TooLong:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "„%1“ (zu lang)")), {quoted});
    case Refusal::Kind::OnlyWith:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "„%1“ (nur mit „%2“)")), {quoted, r.allowed});
    case Refusal::Kind::NotFor:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "„%1“ (nicht für %2)")), {quoted, r.allowed});
    case Refusal::Kind::MissingValue:
    case Refusal::Kind::BadValue:
    case Refusal::Kind::TooLate:
        break;
    }
    // MissingValue, BadValue and TooLate break out of the switch to this note, as does any value
    // outside the listed kinds.
    return Filled(texts(QT_TRANSLATE_NOOP("Settings", "„%1“ (erlaubt %2)")), {quoted, r.allowed});
}

// "drive=ac" as a command line writes it: "drive ac".
std::string AsWords(std::string part)
{
    std::replace(part.begin(), part.end(), '=', ' ');
    return part;
}

} // namespace

std::string CommandLineMessage(const Refusal& r, const Translation& texts)
{
    // Only name and value come from outside and are made printable; allowed is used as it stands.
    const std::string name = Printable(r.name);
    const std::string value = Printable(r.value);
    switch (r.kind) {
    case Refusal::Kind::Unknown:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "Unbekannte Option '%1' (siehe --help)")), {name});
    case Refusal::Kind::Stray:
        return Filled(texts(QT_TRANSLATE_NOOP(
                          "Settings", "unerwartetes Wort „%1“: jede Einstellung ist eine Option (siehe --help)")),
                      {name});
    case Refusal::Kind::Repeated:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "--%1 ist mehrfach angegeben")), {name});
    case Refusal::Kind::MissingValue:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "Wert fehlt: --%1 erlaubt %2")), {name, r.allowed});
    case Refusal::Kind::NeedsNoValue:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "--%1 ist ein Schalter ohne Wert")), {name});
    case Refusal::Kind::TooLong:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "„%1“ ist zu lang")), {name});
    case Refusal::Kind::TooLate:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "--%1 erlaubt %2")), {name, r.allowed});
    case Refusal::Kind::OnlyWith:
        // allowed holds name=value, so "drive=ac" reads "--x gilt nur mit --drive ac".
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "--%1 gilt nur mit --%2")), {name, AsWords(r.allowed)});
    case Refusal::Kind::NotFor:
        return Filled(texts(QT_TRANSLATE_NOOP("Settings", "--%1 gilt nicht für %2")), {name, r.allowed});
    case Refusal::Kind::BadValue:
        break;
    }
    // BadValue: value "sideways", name "current", allowed "electrons|conventional" gives the
    // header's example line.
    return Filled(texts(QT_TRANSLATE_NOOP("Settings", "ungültiger Wert „%1“: --%2 erlaubt %3")),
                  {value, name, r.allowed});
}

std::string AddressNote(std::span<const Refusal> refused, const Translation& texts)
{
    // No refused parts means no note at all, not a note with an empty list.
    if (refused.empty()) {
        return {};
    }
    std::string items;
    // At most PartsNamed items, joined by "; ".
    for (std::size_t i = 0; i < std::min(refused.size(), PartsNamed); ++i) {
        items += (i == 0 ? "" : "; ") + NoteItem(refused[i], texts);
    }
    // The remainder is counted: five refusals name three and append " und 2 weitere".
    if (refused.size() > PartsNamed) {
        items += Filled(texts(QT_TRANSLATE_NOOP("Settings", " und %1 weitere")),
                        {std::to_string(refused.size() - PartsNamed)});
    }
    return Filled(texts(QT_TRANSLATE_NOOP("Settings", "Aus der Adresse nicht übernommen: %1.")), {items});
}

} // namespace induktar
