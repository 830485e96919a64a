// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/make-assets/MarkerPictures.h"
#include "tools/make-assets/ScenePictures.h"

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

} // namespace
