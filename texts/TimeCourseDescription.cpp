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

// Collects translated sentences in text_. TimeCourseDescription calls Setting, Summary and
// AtCursor in that order, which fixes the order the sentences are read in, and then moves the text
// out.
class Describer {
public:
    // The display units are chosen once from the course and used by every sentence that states a
    // flux, force, impulse or displacement.
    Describer(const TimeCourse& course, const Translation& translation)
        : course_(course), translation_(translation), units_(UnitsOf(course))
    {
    }

    // Every number is rounded to ReadoutDigits significant digits with the translation's decimal
    // separator, so it reads like the on-screen readout.
    std::string Number(double value) const { return RoundedText(value, ReadoutDigits, translation_.Separator()); }

    // tau and the course's length are whole milliseconds.
    static std::string WholeMilliseconds(double seconds)
    {
        // Converts by the factor of the Milliseconds unit and rounds half away from zero to a
        // whole number.
        return std::to_string(std::lround(Milliseconds.perSi * seconds));
    }

    std::string In(double value, DisplayUnit unit) const
    {
        // Scales the SI value into the display unit and appends its symbol after a space.
        return Number(unit.perSi * value) + " " + std::string(unit.symbol);
    }

    void Sentence(std::string_view german, std::initializer_list<std::string_view> arguments = {})
    {
        // Sentences are joined by single spaces, with none before the first.
        if (!text_.empty()) {
            text_ += ' ';
        }
        // The German sentence is translated first and its %1, %2, ... are then filled in argument
        // order.
        text_ += Filled(translation_(german), arguments);
    }

    void Setting(double shown)
    {
        const ExperimentSettings& settings = course_.experiment.Settings();
        const std::string ring = translation_(RingText(settings.Ring));
        const std::string position = std::to_string(settings.MagnetPosition);
        // Alternating drive states the frequency instead of tau, and its placeholders come in a
        // different order from the switching sentences.
        if (settings.Drive == CoilDrive::Alternating) {
            Sentence(AlternatingSentence, {std::to_string(settings.Frequency), ring, position});
        } else {
            Sentence(settings.SwitchOn ? SwitchOnSentence : SwitchOffSentence,
                     {ring, position, WholeMilliseconds(course_.experiment.Tau())});
        }
        if (settings.Reversed) {
            Sentence(ReversedSentence);
        }
        // RingMoves is asked twice so that the hanging sentence comes before the graphs sentence
        // and the fifth graph is mentioned after it.
        if (course_.experiment.RingMoves()) {
            Sentence(HangsFreeSentence);
        }
        // The time axis runs over the shown part, which is the whole course unless the caller gave
        // less.
        Sentence(GraphsSentence, {WholeMilliseconds(shown)});
        if (course_.experiment.RingMoves()) {
            Sentence(DisplacementSentence);
        }
    }

    // A single switching: the ring current's peak and the impulse.
    void Switching()
    {
        Sentence(PeakSentence, {Number(course_.peakCurrent), Number(Milliseconds.perSi * course_.peakTime)});
        // The impulse is stated in the course's own unit, followed by the translated reaction.
        Sentence(ImpulseSentence, {In(course_.impulse, units_.impulse), translation_(ResponseText(course_.response))});
    }

    // Alternating current: amplitude and lag, which make the mean force.
    void Alternating(const AlternatingFigures& ac)
    {
        Sentence(AlternatingCurrentSentence, {Number(ac.amplitude), Number(ac.lag), Number(ac.phase)});
        // Zero mean force counts as pushed away, since only a negative force selects "angezogen".
        const std::string_view response =
            ac.meanForce >= 0 ? ResponseText(RingResponse::PushedAway) : ResponseText(RingResponse::PulledIn);
        // With a swinging ring the distance changes, so the sentence restricts the mean force to
        // the last period.
        Sentence(course_.swing ? LastPeriodMeanForceSentence : MeanForceSentence,
                 {In(ac.meanForce, units_.force), translation_(response)});
    }

    void Swing(const SwingFigures& swing)
    {
        // The top speed is scaled by 100 for the sentence's cm/s, and the time of the farthest
        // swing is given as is, in seconds.
        Sentence(SwingSentence,
                 {In(swing.farthest, units_.displacement), Number(swing.farthestTime), Number(1e2 * swing.topSpeed)});
    }

    void Summary()
    {
        // A course where the ring does not move gets only the no-current sentence: no figures,
        // energies or note follow.
        if (course_.response == RingResponse::Unmoved) {
            Sentence(NoCurrentSentence);
            return;
        }
        if (course_.alternating) {
            Alternating(*course_.alternating);
        } else {
            Switching();
        }
        if (course_.swing) {
            Swing(*course_.swing);
        }
        // EnergiesOf returns already formatted texts, which become the sentence's arguments as
        // they are.
        const CourseEnergies energies = EnergiesOf(course_, translation_);
        Sentence(EnergySentence, {energies.supplied, energies.heat, energies.magnetic});
        if (course_.swing) {
            // Kinetic energy is mentioned only for a swinging ring.
            Sentence(KineticSentence, {energies.kinetic});
        }
        // CourseNote::None is skipped here because NoteText would give an empty sentence for it.
        if (course_.note != CourseNote::None) {
            Sentence(NoteText(course_.note));
        }
    }

    void AtCursor(double cursorTime)
    {
        const TimeSample s = ReadoutAt(course_, cursorTime);
        // The coil current is multiplied by 100 to become the percentage of its final value or
        // amplitude that the sentence names.
        Sentence(course_.alternating ? AlternatingCursorSentence : CursorSentence,
                 {Number(Milliseconds.perSi * s.time), Number(100 * s.coilCurrent), In(s.magnetFlux, units_.flux),
                  In(s.ringFlux, units_.flux), Number(s.ringCurrent), In(s.force, units_.force)});
    }

    // Callable only on an expiring Describer, so the text can be moved out instead of copied.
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
    // Without `shown`, the whole duration of the experiment is the length of the graphs.
    describer.Setting(shown.value_or(course.experiment.Duration()));
    describer.Summary();
    describer.AtCursor(cursorTime);
    return std::move(describer).Text();
}

} // namespace induktar
