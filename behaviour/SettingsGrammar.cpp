// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/SettingsGrammar.h"

#include "model/InductionExperiment.h"
#include "model/RingCircuit.h"
#include "texts/NumberText.h"
#include "texts/Translatable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace induktar {

namespace {

using Words = std::initializer_list<std::string_view>;

// One setting: its name, the words it accepts, how a value is read into the
// settings and how the settings write it back (nothing at its default).
struct Option {
    std::string_view name;
    std::string_view valueName; // empty: a switch
    const char* description;
    bool (*read)(std::string_view word, LessonSettings& settings);
    // nullopt leaves the option out of a link; a switch returns an empty string, which marks it
    // present, and a valued option returns its word.
    std::optional<std::string> (*write)(const LessonSettings& settings);
    const char* allowed = nullptr; // what a message says it accepts, where the value name says too little
};

// Compares the word exactly, case included, with each name in turn; on no match the target stays
// as it was, and false lets Parse refuse the value.
template <typename T, std::size_t N>
bool Choose(std::string_view word, const std::array<std::pair<std::string_view, T>, N>& choices, T& target)
{
    for (const auto& [name, value] : choices) {
        if (word == name) {
            target = value;
            return true;
        }
    }
    return false;
}

template <typename T, std::size_t N>
std::optional<std::string> Name(const std::array<std::pair<std::string_view, T>, N>& choices, T value)
{
    // The first choice is the default, which a link leaves out.
    if (value == choices.front().second) {
        return std::nullopt;
    }
    for (const auto& [name, v] : choices) {
        if (v == value) {
            return std::string(name);
        }
    }
    // A value that none of the choices names is left out too, just as the default is.
    return std::nullopt;
}

std::optional<std::string> Switch(bool on)
{
    // An empty string rather than nullopt marks a switch that is on; CommandLineOf and AddressOf
    // then write its name alone, since its valueName is empty.
    return on ? std::optional<std::string>("") : std::nullopt;
}

// Each table puts the value at its default first, because Name leaves out exactly that first
// entry.
constexpr std::array Starts{std::pair{std::string_view("magnet"), StartPoints::Electromagnet},
                            std::pair{std::string_view("ring"), StartPoints::Ring}};
constexpr std::array Switching{std::pair{std::string_view("on"), true}, std::pair{std::string_view("off"), false}};
constexpr std::array Rates{std::pair{std::string_view("large"), true}, std::pair{std::string_view("small"), false}};
// Grey comes first though the value name lists single first: the first entry is what Name leaves
// out, and the description gives grey as the default.
constexpr std::array Colours{std::pair{std::string_view("grey"), ColorScheme::GreyLevels},
                             std::pair{std::string_view("single"), ColorScheme::Single},
                             std::pair{std::string_view("two"), ColorScheme::TwoColors}};
// The default first, as the companion opens.
constexpr std::array RingFields{std::pair{std::string_view("still"), RingFieldStrength::AsInStillPictures},
                                std::pair{std::string_view("scale"), RingFieldStrength::ToScale}};
// The build fails unless the first entry is DefaultRingFieldStrength, the value Name leaves out of
// a link.
static_assert(RingFields.front().second == DefaultRingFieldStrength);
// Electrons first: the writer below treats a convention of none like electrons, so both leave the
// option out.
constexpr std::array Currents{std::pair{std::string_view("electrons"), CurrentConvention::ElectronFlow},
                              std::pair{std::string_view("conventional"), CurrentConvention::Conventional}};

bool Digits(std::string_view word, std::size_t most)
{
    // Only ASCII digits, at least one and at most `most`: no sign, space, point or exponent, so
    // the stoi and stod calls below see nothing but digits.
    return !word.empty() && word.size() <= most &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number from Min- to MaxMagnetPosition, written plainly.
bool ReadPosition(std::string_view word, LessonSettings& s)
{
    // Example: "40" passes; "-5", "+5", "1e2" and "1000" fail on form before any conversion, and
    // three digits keep stoi far below int's limit.
    if (!Digits(word, 3)) {
        return false;
    }
    const int position = std::stoi(std::string(word));
    // Bounds are inclusive; an out-of-range number leaves the position as it was.
    if (position < MinMagnetPosition || position > MaxMagnetPosition) {
        return false;
    }
    s.scene.MagnetPosition = position;
    return true;
}

// Milliseconds written plainly ("12", "0.5"), kept as seconds.
bool ReadTime(std::string_view word, LessonSettings& s)
{
    // Example: "12" has no point, so the fraction is "0" and 12 ms become 0.012 s; "2.5" splits
    // into "2" and "5" and becomes 0.0025 s; ".5" and "5." fail because one side is empty, and
    // "1.2.3" fails because its fraction holds a point.
    const std::size_t point = word.find('.');
    const std::string_view whole = word.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "0" : word.substr(point + 1);
    if (!Digits(whole, 6) || !Digits(fraction, 6)) {
        return false;
    }
    s.time = std::stod(std::string(word)) / 1000;
    return true;
}

std::optional<std::string> WriteTime(const LessonSettings& s)
{
    if (!s.time) {
        return std::nullopt;
    }
    std::string text = DecimalText(*s.time * 1000, 6, '.');
    // Trailing zeros go, then a lone trailing point: 12.000000 becomes 12, 2.500000 becomes 2.5
    // and 0.000000 becomes 0.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Whole hertz from Min- to MaxDriveFrequency, written plainly.
bool ReadFrequency(std::string_view word, LessonSettings& s)
{
    // Up to four digits, so up to 9999 passes the form and the range check below decides.
    if (!Digits(word, 4)) {
        return false;
    }
    const int frequency = std::stoi(std::string(word));
    if (frequency < MinDriveFrequency || frequency > MaxDriveFrequency) {
        return false;
    }
    s.frequency = frequency;
    return true;
}

// The frequency only counts for alternating current, and a link holds it only there.
std::optional<std::string> WriteFrequency(const LessonSettings& s)
{
    return s.drive == CoilDrive::Alternating && s.frequency != DefaultDriveFrequency
               ? std::optional<std::string>(std::to_string(s.frequency))
               : std::nullopt;
}

// A ring without a mass of its own, the superconducting one, stays held.
bool CanHangFree(RingMaterial ring)
{
    return RingMass(ring).has_value();
}

bool ReadLanguage(std::string_view word, LessonSettings& s)
{
    // Only a language SpokenLanguages names, compared exactly, is taken; any other word leaves the
    // language as it was.
    const std::vector<std::string> spoken = SpokenLanguages();
    if (std::find(spoken.begin(), spoken.end(), word) == spoken.end()) {
        return false;
    }
    s.language = word;
    return true;
}

// In the order a link and a command line write them.
const std::vector<Option>& Options()
{
    // Built once on first use; Find, Help, CommandLineOf and AddressOf all walk it, so its order
    // is the order of words in a link and in help. A switch's reader returns the true it assigns,
    // so a switch never fails to read, and each valued reader assigns only when the word is
    // accepted.
    static const std::vector<Option> options{
        {"start", "magnet|ring",
         QT_TRANSLATE_NOOP("Settings", "Wo die Feldlinien beginnen: magnet oder ring (Vorgabe magnet)."),
         [](std::string_view w, LessonSettings& s) { return Choose(w, Starts, s.scene.StartSet); },
         [](const LessonSettings& s) { return Name(Starts, s.scene.StartSet); }},
        {"add", "", QT_TRANSLATE_NOOP("Settings", "Die Felder von Ring und Elektromagnet addieren."),
         [](std::string_view, LessonSettings& s) { return s.scene.AddFields = true; },
         [](const LessonSettings& s) { return Switch(s.scene.AddFields); }},
        {"switch", "on|off",
         QT_TRANSLATE_NOOP("Settings", "Den Magneten ein- oder ausschalten: on oder off (Vorgabe on)."),
         [](std::string_view w, LessonSettings& s) { return Choose(w, Switching, s.scene.SwitchOn); },
         [](const LessonSettings& s) { return Name(Switching, s.scene.SwitchOn); }},
        {"dbdt", "large|small",
         QT_TRANSLATE_NOOP("Settings",
                           "Wie schnell sich das Feld des Magneten ändert: large oder small (Vorgabe large)."),
         [](std::string_view w, LessonSettings& s) { return Choose(w, Rates, s.scene.LargeDbDt); },
         [](const LessonSettings& s) { return Name(Rates, s.scene.LargeDbDt); }},
        {"colour", "single|grey|two",
         QT_TRANSLATE_NOOP("Settings", "Färbung der Linien: single, grey oder two (Vorgabe grey)."),
         [](std::string_view w, LessonSettings& s) { return Choose(w, Colours, s.scene.ColorMode); },
         [](const LessonSettings& s) { return Name(Colours, s.scene.ColorMode); }},
        {"black", "", QT_TRANSLATE_NOOP("Settings", "Auf schwarzem Hintergrund zeichnen."),
         [](std::string_view, LessonSettings& s) { return s.scene.BlackBackground = true; },
         [](const LessonSettings& s) { return Switch(s.scene.BlackBackground); }},
        {"reverse", "", QT_TRANSLATE_NOOP("Settings", "Den Elektromagneten umpolen."),
         [](std::string_view, LessonSettings& s) { return s.scene.Reversed = true; },
         [](const LessonSettings& s) { return Switch(s.scene.Reversed); }},
        {"position", "0..100", QT_TRANSLATE_NOOP("Settings", "Stellung des Elektromagneten, 0 bis 100 (Vorgabe 40)."),
         ReadPosition,
         [](const LessonSettings& s) {
             // Only a position that differs from DefaultMagnetPosition is written, as the plain
             // number ReadPosition reads back.
             return s.scene.MagnetPosition == DefaultMagnetPosition
                        ? std::nullopt
                        : std::optional<std::string>(std::to_string(s.scene.MagnetPosition));
         }},
        {"current", "electrons|conventional",
         QT_TRANSLATE_NOOP("Settings", "Was die Zeichen am Ring zeigen: electrons, die Elektronenflussrichtung, oder "
                                       "conventional, die technische Stromrichtung (Vorgabe electrons)."),
         [](std::string_view w, LessonSettings& s) {
             // A local takes the choice so that an unknown word leaves the convention untouched; a
             // known word turns the stored-convention none into an explicit choice, even when that
             // choice is electrons, which the writer then leaves out.
             CurrentConvention convention{};
             const bool known = Choose(w, Currents, convention);
             s.convention = known ? std::optional(convention) : s.convention;
             return known;
         },
         [](const LessonSettings& s) { return Name(Currents, s.convention.value_or(Currents.front().second)); }},
        {"language", "LANGUAGE",
         QT_TRANSLATE_NOOP("Settings", "Sprache der Beschriftung, der Hilfe und der Meldungen (Vorgabe: die "
                                       "Sprache des Systems)."),
         ReadLanguage,
         [](const LessonSettings& s) {
             // An empty language, the system's, writes nothing; LinkText clears it before writing.
             return s.language.empty() ? std::nullopt : std::optional<std::string>(s.language);
         }},
        {"lines-follow", "", QT_TRANSLATE_NOOP("Settings", "„Linien mitführen“: jede Änderung zeigt das ganze Bild."),
         [](std::string_view, LessonSettings& s) { return s.followLines = true; },
         [](const LessonSettings& s) { return Switch(s.followLines); }},
        {"time-course", "", QT_TRANSLATE_NOOP("Settings", "Das Fenster „Zeitverlauf“ öffnen."),
         [](std::string_view, LessonSettings& s) { return s.timeCourse = true; },
         [](const LessonSettings& s) { return Switch(s.timeCourse); }},
        {"ring", "RING",
         QT_TRANSLATE_NOOP("Settings", "Der Ring im zeitlichen Verlauf: aluminium, copper, cold-aluminium (in "
                                       "flüssigem Stickstoff), superconducting oder slotted (geschlitzt) (Vorgabe "
                                       "aluminium)."),
         [](std::string_view w, LessonSettings& s) {
             // RingMaterialNamed gives none for an unknown word; the ring then stays as it was and
             // false reports the word.
             const std::optional<RingMaterial> ring = RingMaterialNamed(w);
             s.ring = ring.value_or(s.ring);
             return ring.has_value();
         },
         [](const LessonSettings& s) {
             // The default ring is left out; any other is written by RingMaterialName, the
             // counterpart of the name read above.
             return s.ring == DefaultRingMaterial ? std::nullopt : std::optional<std::string>(RingMaterialName(s.ring));
         },
         QT_TRANSLATE_NOOP("Settings", "aluminium, copper, cold-aluminium, superconducting oder slotted")},
        {"drive", "dc|ac",
         QT_TRANSLATE_NOOP("Settings", "Der Strom der Spule im zeitlichen Verlauf: dc, Gleichstrom, ein- oder "
                                       "ausgeschaltet, oder ac, Wechselstrom (Vorgabe dc)."),
         [](std::string_view w, LessonSettings& s) {
             // As with the ring: an unknown word keeps the drive and is refused.
             const std::optional<CoilDrive> drive = CoilDriveNamed(w);
             s.drive = drive.value_or(s.drive);
             return drive.has_value();
         },
         [](const LessonSettings& s) {
             // Direct drive is the default and writes nothing, so a link holds "drive=ac" only for
             // alternating current.
             return s.drive == CoilDrive::Direct ? std::nullopt : std::optional<std::string>(CoilDriveName(s.drive));
         }},
        {"frequency", "HZ",
         QT_TRANSLATE_NOOP("Settings",
                           "Die Frequenz des Wechselstroms in Hz, 10 bis 1000 (Vorgabe 50); nur mit --drive ac."),
         ReadFrequency, WriteFrequency, QT_TRANSLATE_NOOP("Settings", "eine ganze Zahl von Hertz von 10 bis 1000")},
        {"ring-free", "",
         QT_TRANSLATE_NOOP("Settings", "Der Ring hängt frei an einem 1 m langen Faden, statt festgehalten zu werden; "
                                       "der Verlauf dauert 2 s."),
         [](std::string_view, LessonSettings& s) { return s.ringFree = true; },
         [](const LessonSettings& s) { return Switch(s.ringFree && CanHangFree(s.ring)); }},
        {"ring-field", "still|scale",
         QT_TRANSLATE_NOOP("Settings", "Wie stark das Bild eines Zeitpunkts das Feld des Rings zeichnet: still, wie "
                                       "in den Standbildern, seinem Stromverlauf folgend, oder scale, maßstäblich "
                                       "(Vorgabe still)."),
         [](std::string_view w, LessonSettings& s) { return Choose(w, RingFields, s.ringField); },
         [](const LessonSettings& s) { return Name(RingFields, s.ringField); }},
        {"time", "MS",
         QT_TRANSLATE_NOOP("Settings", "Das Bild zu diesem Zeitpunkt nach dem Schalten, in Millisekunden vom Anfang "
                                       "bis zum Ende des Verlaufs (10 τ mit τ = 10 ms bei large, 20 ms bei small; 10 "
                                       "Perioden bei ac; 2 s mit --ring-free), das Feld des Rings wie --ring-field "
                                       "sagt."),
         ReadTime, WriteTime, QT_TRANSLATE_NOOP("Settings", "eine Zahl von Millisekunden, etwa 12 oder 2.5")},
    };
    return options;
}

// A linear search by exact name over all settings; nullptr for a name no setting has. It ignores
// without_, which Includes adds on top.
const Option* Find(std::string_view name)
{
    for (const Option& option : Options()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::string ValueName(const Option& option)
{
    // The list is built from SpokenLanguages on each call and joined by '|', as in "magnet|ring",
    // so help and messages name the languages the program has.
    if (option.name == "language") { // the languages the program speaks
        std::string names;
        for (const std::string& language : SpokenLanguages()) {
            names += (names.empty() ? "" : "|") + language;
        }
        return names;
    }
    return std::string(option.valueName);
}

// A byte of an address as %XX; a malformed escape stays as it is.
std::string PercentDecoded(std::string_view text)
{
    // Gives 0 to 15 for a hex digit of either case and -1 otherwise; the cast to unsigned char
    // keeps isxdigit defined for bytes above 127.
    const auto hex = [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0 ? (c <= '9' ? c - '0' : (std::tolower(c) - 'a') + 10)
                                                                 : -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Example: "time=2%2E5" decodes to "time=2.5", while "%2" at the end and "%zz" are copied
        // as they stand.
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The duration of the time course for these settings, in milliseconds.
double DurationMs(const LessonSettings& s)
{
    // Builds the whole experiment from the settings just to ask its length, so the limit follows
    // ring, drive, frequency and suspension as read.
    return InductionExperiment(ExperimentOf(s)).Duration() * 1000;
}

// The part of this name among those taken; nullptr for none.
const SettingPart* Taken(const std::vector<const SettingPart*>& taken, std::string_view name)
{
    // Only parts that were read successfully are in taken, so a frequency refused for a bad value
    // is not counted again here.
    const auto found =
        std::find_if(taken.begin(), taken.end(), [name](const SettingPart* p) { return p->name == name; });
    return found != taken.end() ? *found : nullptr;
}

} // namespace

SettingsGrammar::SettingsGrammar(std::vector<OwnOption> own, std::vector<std::string_view> without, Translation texts)
    : own_(std::move(own)), without_(std::move(without)), texts_(std::move(texts))
{
}

bool SettingsGrammar::Includes(std::string_view name) const
{
    // A name counts only if it is a setting and this program has not left it out; its own options
    // are checked apart through Own.
    return Find(name) != nullptr && std::find(without_.begin(), without_.end(), name) == without_.end();
}

const OwnOption* SettingsGrammar::Own(std::string_view name) const
{
    const auto found = std::find_if(own_.begin(), own_.end(), [&](const OwnOption& o) { return o.name == name; });
    return found != own_.end() ? &*found : nullptr;
}

ParsedSettings SettingsGrammar::ParseCommandLine(std::span<const std::string> words) const
{
    std::vector<SettingPart> parts;
    std::vector<Refusal> refused;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Every setting has a long name; a word like -platform or -reverse is
        // an option of Qt's or another program's. One letter is a short option.
        const bool longName = word.starts_with("--") && word.size() > 2;
        // Example: "-r" is short; "--" alone and "-reverse" are neither, so "-reverse" is refused
        // as unknown and a word without '-', such as "ring", as stray.
        const bool shortName = word.size() == 2 && word[0] == '-' && word[1] != '-';
        if (!longName && !shortName) {
            refused.push_back({word.starts_with('-') ? Refusal::Kind::Unknown : Refusal::Kind::Stray, word, "", ""});
            continue;
        }
        const std::string body = word.substr(longName ? 2 : 1);
        const std::size_t equals = body.find('=');
        // Without '=', substr with npos takes the whole body as the name.
        SettingPart part{body.substr(0, equals), std::nullopt};
        if (equals != std::string::npos) {
            part.value = body.substr(equals + 1);
        } else {
            // Only without '=' does a valued option take the next word, whatever it is: "--start
            // ring" reads ring, but "--start --black" would take "--black" as the value. At the
            // last word nothing is taken, and Parse reports the value missing.
            const Option* option = Includes(part.name) ? Find(part.name) : nullptr;
            const OwnOption* own = Own(part.name);
            const bool valued =
                (option != nullptr && !option->valueName.empty()) || (own != nullptr && !own->valueName.empty());
            if (valued && i + 1 < words.size()) {
                part.value = words[++i];
            }
        }
        // An unknown name has taken no next word, so that word is judged on its own; the refusal
        // shows the word up to any '='.
        if (!Includes(part.name) && Own(part.name) == nullptr) {
            refused.push_back({Refusal::Kind::Unknown, word.substr(0, word.find('=')), "", ""});
            continue;
        }
        parts.push_back(std::move(part));
    }
    return Parse(std::move(parts), std::move(refused));
}

ParsedSettings SettingsGrammar::ParseAddress(std::string_view fragment) const
{
    std::vector<SettingPart> parts;
    std::vector<Refusal> refused;
    while (!fragment.empty()) {
        // find gives npos for the last part; min bounds it to the size so that substr and
        // remove_prefix stay in range.
        const std::size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view raw = fragment.substr(0, end);
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
        // Empty parts, from "&&" or a trailing '&', are skipped without a refusal.
        if (raw.empty()) {
            continue;
        }
        const std::string text = PercentDecoded(raw);
        // The length is judged on the raw, still encoded text, so each %XX escape counts three
        // bytes; the refusal shows the decoded text.
        if (raw.size() > LongestAddressPart) {
            refused.push_back({Refusal::Kind::TooLong, text, "", ""});
            continue;
        }
        const std::size_t equals = text.find('=');
        SettingPart part{text.substr(0, equals), std::nullopt};
        if (equals != std::string::npos) {
            part.value = text.substr(equals + 1);
        }
        if (!Includes(part.name) && Own(part.name) == nullptr) {
            // Unlike the command line, the refusal carries the value given after '='.
            refused.push_back({Refusal::Kind::Unknown, part.name, part.value.value_or(""), ""});
            continue;
        }
        parts.push_back(std::move(part));
    }
    return Parse(std::move(parts), std::move(refused));
}

ParsedSettings SettingsGrammar::Parse(std::vector<SettingPart> parts, std::vector<Refusal> refused) const
{
    ParsedSettings parsed;
    parsed.refused = std::move(refused);
    std::vector<std::string> seen;
    std::vector<const SettingPart*> taken;
    for (SettingPart& part : parts) {
        const Option* option = Find(part.name);
        const OwnOption* own = Own(part.name);
        // Every part here passed Includes or Own, so option is not null when own is null; where
        // both know a name, the own option wins.
        const std::string_view valueName = own != nullptr ? own->valueName : option->valueName;
        // The text a message gives as accepted: the option's own allowed text, translated, else
        // the value name, which for the language lists the spoken languages.
        const std::string allowed = own != nullptr               ? std::string(own->valueName)
                                    : option->allowed != nullptr ? texts_(option->allowed)
                                                                 : ValueName(*option);
        const std::string value = part.value.value_or("");
        // The first part with a name counts: seen records it before its value is checked, so a
        // repeat is refused even when the first was refused for its value.
        if (std::find(seen.begin(), seen.end(), part.name) != seen.end()) {
            parsed.refused.push_back({Refusal::Kind::Repeated, part.name, value, allowed});
            continue;
        }
        seen.push_back(part.name);
        if (valueName.empty() && part.value) {
            parsed.refused.push_back({Refusal::Kind::NeedsNoValue, part.name, value, allowed});
        } else if (!valueName.empty() && !part.value) {
            parsed.refused.push_back({Refusal::Kind::MissingValue, part.name, value, allowed});
        } else if (own != nullptr) {
            parsed.own.push_back(std::move(part));
        } else if (!option->read(value, parsed.settings)) {
            parsed.refused.push_back({Refusal::Kind::BadValue, part.name, value, allowed});
        } else {
            // taken points into parts, which stays unchanged for the rest of this call, so the
            // pointers hold through the checks below.
            taken.push_back(&part);
        }
    }
    LessonSettings& s = parsed.settings;
    // The frequency belongs to the alternating current, and the superconducting
    // ring stays held.
    if (const SettingPart* frequency = Taken(taken, "frequency"); frequency && s.drive != CoilDrive::Alternating) {
        parsed.refused.push_back({Refusal::Kind::OnlyWith, "frequency", *frequency->value, "drive=ac"});
        s.frequency = DefaultDriveFrequency;
    }
    // Reset after the refusal, so the settings never hold a free superconducting ring.
    if (s.ringFree && !CanHangFree(s.ring)) {
        parsed.refused.push_back(
            {Refusal::Kind::NotFor, "ring-free", "",
             texts_(QT_TRANSLATE_NOOP("Settings", "den supraleitenden Ring: seine Masse bleibt offen"))});
        s.ringFree = false;
    }
    // The instant lies within the time course of the settings as read.
    if (s.time && *s.time * 1000 > DurationMs(s)) {
        parsed.refused.push_back(
            {Refusal::Kind::TooLate, "time", *WriteTime(s),
             Filled(texts_(QT_TRANSLATE_NOOP("Settings", "0 bis %1 ms")), {SignificantText(DurationMs(s), 6)})});
        s.time.reset();
    }
    return parsed;
}

std::vector<std::string> SettingsGrammar::CommandLineOf(const LessonSettings& settings) const
{
    std::vector<std::string> words;
    for (const Option& option : Options()) {
        // A setting this program leaves out writes nothing; a switch is "--name" alone, a valued
        // option "--name" and its value as two words.
        const std::optional<std::string> value = Includes(option.name) ? option.write(settings) : std::nullopt;
        if (value) {
            words.push_back("--" + std::string(option.name));
            if (!option.valueName.empty()) {
                words.push_back(*value);
            }
        }
    }
    return words;
}

std::string SettingsGrammar::AddressOf(const LessonSettings& settings) const
{
    std::string fragment;
    for (const Option& option : Options()) {
        // As the command line, but joined by '&' and '=', with the values put in as the writers
        // give them.
        const std::optional<std::string> value = Includes(option.name) ? option.write(settings) : std::nullopt;
        if (value) {
            fragment += (fragment.empty() ? "" : "&") + std::string(option.name);
            if (!option.valueName.empty()) {
                fragment += "=" + *value;
            }
        }
    }
    return fragment;
}

std::vector<SettingOptionHelp> SettingsGrammar::Help() const
{
    std::vector<SettingOptionHelp> help;
    for (const Option& option : Options()) {
        // Settings left out by without_ are not listed; own options never are.
        if (Includes(option.name)) {
            help.push_back({option.name, ValueName(option), option.description});
        }
    }
    return help;
}

std::string LinkText(LessonSettings settings)
{
    // Cleared on the copy taken by value; the default grammar has no own options and leaves
    // nothing out, so every setting is written.
    settings.language.clear();
    const SettingsGrammar grammar;
    const std::string fragment = grammar.AddressOf(settings);
    // Example: settings that differ only by the switch being off give "induktar.html#switch=off"
    // and, on the next line, "induktar --switch off"; at all defaults the address has no '#' and
    // the command line is "induktar" alone.
    std::string text = "induktar.html" + (fragment.empty() ? "" : "#" + fragment) + "\ninduktar";
    for (const std::string& word : grammar.CommandLineOf(settings)) {
        text += " " + word;
    }
    return text;
}

} // namespace induktar
