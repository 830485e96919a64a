// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/TimeCourseDescription.h"

#include "texts/CourseFigures.h"
#include "texts/CourseReadout.h"
#include "texts/CourseUnits.h"
#include "texts/NumberText.h"
#include "texts/TimeCourseTexts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace induktar {

namespace {

class Describer {
public:
    Describer(const TimeCourse& course, const Translation& translation)
        : course_(course), translation_(translation), units_(UnitsOf(course))
    {
    }

    std::string Number(double value) const { return RoundedText(value, ReadoutDigits, translation_.Separator()); }

    // tau and the course's length are whole milliseconds.
    static std::string WholeMilliseconds(double seconds)
    {
        return std::to_string(std::lround(Milliseconds.perSi * seconds));
    }

    std::string In(double value, DisplayUnit unit) const
    {
        return Number(unit.perSi * value) + " " + std::string(unit.symbol);
    }

    void Sentence(std::string_view german, std::initializer_list<std::string_view> arguments = {})
    {
        if (!text_.empty()) {
            text_ += ' ';
        }
        text_ += Filled(translation_(german), arguments);
    }

    void Setting(double shown)
    {
        const ExperimentSettings& settings = course_.experiment.Settings();
        Sentence(settings.SwitchOn ? SwitchOnSentence : SwitchOffSentence,
                 {translation_(RingText(settings.Ring)), std::to_string(settings.MagnetPosition),
                  WholeMilliseconds(course_.experiment.Tau())});
        if (settings.Reversed) {
            Sentence(ReversedSentence);
        }
        Sentence(GraphsSentence, {WholeMilliseconds(shown)});
        if (course_.experiment.RingMoves()) {
            Sentence(DisplacementSentence);
        }
    }

    void Summary()
    {
        if (course_.response == RingResponse::Unmoved) {
            Sentence(NoCurrentSentence);
            return;
        }
        Sentence(PeakSentence, {Number(course_.peakCurrent), Number(Milliseconds.perSi * course_.peakTime)});
        Sentence(ImpulseSentence, {In(course_.impulse, units_.impulse), translation_(ResponseText(course_.response))});
        const CourseEnergies energies = EnergiesOf(course_, translation_);
        Sentence(EnergySentence, {energies.supplied, energies.heat, energies.magnetic});
        if (course_.swing) {
            Sentence(KineticSentence, {energies.kinetic});
        }
        if (course_.note != CourseNote::None) {
            Sentence(NoteText(course_.note));
        }
    }

    void AtCursor(double cursorTime)
    {
        const TimeSample s = ReadoutAt(course_, cursorTime);
        Sentence(CursorSentence,
                 {Number(Milliseconds.perSi * s.time), Number(100 * s.coilCurrent), In(s.magnetFlux, units_.flux),
                  In(s.ringFlux, units_.flux), Number(s.ringCurrent), In(s.force, units_.force)});
    }

    std::string Text() && { return std::move(text_); }

private:
    const TimeCourse& course_;
    const Translation& translation_;
    CourseUnits units_;
    std::string text_;
};

} // namespace

std::string TimeCourseDescription(const TimeCourse& course, double cursorTime, const Translation& translation,
                                  std::optional<double> shown)
{
    Describer describer(course, translation);
    describer.Setting(shown.value_or(course.experiment.Duration()));
    describer.Summary();
    describer.AtCursor(cursorTime);
    return std::move(describer).Text();
}

} // namespace induktar
