// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/RingFieldText.h"

namespace induktar {

// QT_TRANSLATE_NOOP only marks the German text for extraction, and the caller translates it in the
// "TimeCourse" context.
std::string_view RingFieldText(RingFieldStrength strength)
{
    // Every strength other than ToScale is described as amplified.
    if (strength == RingFieldStrength::ToScale) {
        return QT_TRANSLATE_NOOP("TimeCourse", "Ringfeld maßstäblich");
    }
    return QT_TRANSLATE_NOOP("TimeCourse", "Ringfeld verstärkt, wie in den Standbildern");
}

} // namespace induktar
