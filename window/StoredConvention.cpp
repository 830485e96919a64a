// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/StoredConvention.h"

#include "window/Unit1.h"

#include <QSettings>

using induktar::CurrentConvention;

namespace {

// The stored value sits under the "markers" group of the program's settings.
const QString Key = QStringLiteral("markers/current");
// The words of induktar-render's --current.
const QString Electrons = QStringLiteral("electrons");
const QString Conventional = QStringLiteral("conventional");

QSettings Settings()
{
    // A new settings object each call, with the same format, scope, organisation and application,
    // so reads and writes reach one store.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("induktar"),
                     QStringLiteral("induktar"));
}

} // namespace

CurrentConvention StoredConvention()
{
    // Anything else, a hand-edited file for one, means the default.
    return Settings().value(Key).toString() == Conventional ? CurrentConvention::Conventional
                                                            : CurrentConvention::ElectronFlow;
}

void StoreConvention(CurrentConvention convention)
{
    // Stored in the same words as the render option, so the file and the command line use one
    // spelling.
    Settings().setValue(Key, convention == CurrentConvention::Conventional ? Conventional : Electrons);
}

void RememberConvention(TForm1& form)
{
    // The stored value is given before the connection is made, so only choices after it reach
    // `StoreConvention`.
    form.SetConvention(StoredConvention());
    // The form is the context, so the connection ends with the window.
    QObject::connect(&form, &TForm1::ConventionChanged, &form, &StoreConvention);
}
