// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Which language the program speaks for the system's languages and --language.
#include "texts/LanguageChoice.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace induktar {
namespace {

// Every case chooses from German and English only. In the rows, a system whose languages match
// neither (French, "C" or none at all) gets "en".
const std::vector<std::string> GermanAndEnglish{"de", "en"};

// One row gives the system's languages, the --language value ("" when none is given) and the
// expected choice. std::nullopt means the request is refused: a request must name an offered
// language exactly, with no country and in lower case.
struct LanguageCase {
    const char* name;
    std::vector<std::string> preferred; // as Qt lists the system's UI languages
    const char* requested;
    std::optional<std::string> chosen;
};

// GoogleTest prints a parameter through PrintTo; printing only the name keeps a failing row's
// message short.
void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

class LanguageRule : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageRule, ChoosesTheLanguage)
{
    const LanguageCase& c = GetParam();
    // Both sides are std::optional<std::string>, so a refused request must be std::nullopt on both
    // sides, not an empty string.
    EXPECT_EQ(ChooseLanguage(c.preferred, GermanAndEnglish, c.requested), c.chosen);
}

// The rows are the lists Qt makes of LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageRule,
    testing::Values(LanguageCase{"German", {"de", "de-Latn-DE", "de-DE"}, "", "de"},
                    LanguageCase{"GermanOfGermany", {"de-DE", "de-Latn-DE", "de"}, "", "de"},
                    LanguageCase{"GermanOfAustria", {"de-AT", "de-Latn-AT"}, "", "de"},
                    LanguageCase{"GermanOfSwitzerland", {"de-CH", "de-Latn-CH"}, "", "de"},
                    LanguageCase{"GermanFromALocaleName", {"de_DE.UTF-8"}, "", "de"},
                    LanguageCase{"English", {"en", "en-Latn-US", "en-US"}, "", "en"},
                    LanguageCase{"EnglishOfBritain", {"en-GB", "en-Latn-GB"}, "", "en"},
                    LanguageCase{"FrenchHasNoTranslation", {"fr-FR", "fr-Latn-FR", "fr"}, "", "en"},
                    LanguageCase{"FrenchThenGerman", {"fr", "fr-FR", "de", "de-DE"}, "", "de"},
                    LanguageCase{"EnglishThenGerman", {"en-US", "de-DE"}, "", "en"},
                    LanguageCase{"TheCLocale", {"C"}, "", "en"}, LanguageCase{"NothingSet", {}, "", "en"},
                    LanguageCase{"RequestedEnglishOnAGermanSystem", {"de-DE"}, "en", "en"},
                    LanguageCase{"RequestedGermanOnAFrenchSystem", {"fr-FR"}, "de", "de"},
                    LanguageCase{"RequestedFrench", {"de-DE"}, "fr", std::nullopt},
                    LanguageCase{"RequestedWithACountry", {"de-DE"}, "de-AT", std::nullopt},
                    LanguageCase{"RequestedInCapitals", {"de-DE"}, "EN", std::nullopt}),
    test::CaseName{});

// LanguageOf keeps the part before '-', '_' or '@' and lowers its case, so "DE_ch.UTF-8" gives
// "de"; an empty tag gives an empty language.
TEST(LanguageOf, TakesTheLanguageOfATag)
{
    EXPECT_EQ(LanguageOf("de-AT"), "de");
    EXPECT_EQ(LanguageOf("DE_ch.UTF-8"), "de");
    EXPECT_EQ(LanguageOf("sr@latin"), "sr");
    EXPECT_EQ(LanguageOf("en"), "en");
    EXPECT_EQ(LanguageOf(""), "");
}

// German pictures keep the plain name. Other languages insert "-" and the language before the
// extension, or append it when there is no extension.
TEST(PictureIn, NamesThePictureOfALanguage)
{
    EXPECT_EQ(PictureIn("info.jpg", "de"), "info.jpg");
    EXPECT_EQ(PictureIn("info.jpg", "en"), "info-en.jpg");
    EXPECT_EQ(PictureIn("info", "en"), "info-en");
}

} // namespace
} // namespace induktar
