// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Schools teach the direction of a current both ways: as the electrons flow,
// and as the conventional ("technische") current, the opposite way. The
// drawing area's context menu lets the teacher choose which the markers show.
#include "window/DrawingArea.h"
#include "window/Unit1.h"

#include <QAction>
#include <QActionGroup>

using induktar::CurrentConvention;

void TForm1::CreateConventionActions()
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const auto choice = [this, group](const QString& text, const char* name, CurrentConvention convention) {
        auto* action = group->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(convention == Convention());
        connect(action, &QAction::triggered, this, [this, convention] { SetConvention(convention); });
        return action;
    };
    electronFlowAction_ = choice(tr("Elektronenflussrichtung"), "ElectronFlowAction", CurrentConvention::ElectronFlow);
    conventionalCurrentAction_ =
        choice(tr("technische Stromrichtung"), "ConventionalCurrentAction", CurrentConvention::Conventional);

    auto* separator = new QAction(this);
    separator->setSeparator(true);
    PaintBox1->addActions({separator, electronFlowAction_, conventionalCurrentAction_});
}

void TForm1::ShowConvention(CurrentConvention convention)
{
    (convention == CurrentConvention::ElectronFlow ? electronFlowAction_ : conventionalCurrentAction_)
        ->setChecked(true);
    emit ConventionChanged(convention);
}
