// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/make-assets/InfoPage.h"
#include "tools/make-assets/MarkerPictures.h"
#include "tools/make-assets/ScenePictures.h"

#include "texts/LanguageChoice.h"
#include "translations/Translations.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The committed pictures must be what the generator draws today; a change to the
// drawing code without regenerating assets/ shows up here.
struct GeneratedPicture {
    const char* name;
    const char* path;
    QImage (*draw)(double scale);
};

void PrintTo(const GeneratedPicture& picture, std::ostream* out)
{
    *out << picture.name;
}

class CommittedPicture : public testing::TestWithParam<GeneratedPicture> {};

TEST_P(CommittedPicture, MatchesTheGenerator)
{
    const QImage committed(QString::fromUtf8(GetParam().path));
    ASSERT_FALSE(committed.isNull());
    EXPECT_EQ(committed.convertToFormat(QImage::Format_RGB32),
              GetParam().draw(1).convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Assets, CommittedPicture,
                         testing::Values(GeneratedPicture{"SceneOnWhite", ":/assets/scene-white.png", SceneOnWhite},
                                         GeneratedPicture{"SceneOnBlack", ":/assets/scene-black.png", SceneOnBlack},
                                         GeneratedPicture{"DotMarker", ":/assets/marker-dot.png", DotMarker},
                                         GeneratedPicture{"CrossMarker", ":/assets/marker-cross.png", CrossMarker}),
                         [](const testing::TestParamInfo<GeneratedPicture>& test) {
                             return std::string(test.param.name);
                         });

// The info page of each language, byte for byte: its text comes from the
// translations, so a changed translation must come with a regenerated page.
class CommittedInfoPage : public testing::TestWithParam<const char*> {};

TEST_P(CommittedInfoPage, MatchesTheGenerator)
{
    const QString language = QString::fromLatin1(GetParam());
    InstallTranslations(language);
    const std::optional<QImage> page = InfoPage(DotMarker(), CrossMarker());
    InstallTranslations(QStringLiteral("de"));
    ASSERT_TRUE(page.has_value());
    QFile committed(QStringLiteral(":/assets/") +
                    QString::fromStdString(induktar::PictureIn("info.jpg", language.toStdString())));
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << committed.fileName().toStdString();
    EXPECT_TRUE(committed.readAll() == InfoPageJpeg(*page));
}

INSTANTIATE_TEST_SUITE_P(Assets, CommittedInfoPage, testing::Values("de", "en"),
                         [](const testing::TestParamInfo<const char*>& test) { return std::string(test.param); });

} // namespace
