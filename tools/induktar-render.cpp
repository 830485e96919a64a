// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderOptions.h"
#include "tools/RenderOutput.h"
#include "tools/RenderPicture.h"
#include "translations/Translations.h"
#include "window/OffscreenPlatform.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

QtMessageHandler startupHandler = nullptr;

// Qt's remarks on the environment while the platform starts (a missing runtime
// folder, for one) are no concern of the renderer, whose stderr carries only its
// own one-line messages; critical and fatal ones still go out.
void KeepSeriousMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (startupHandler != nullptr && (type == QtCriticalMsg || type == QtFatalMsg)) {
        startupHandler(type, context, message);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Qt sees only the program's name: left to it, it would take options such
    // as -platform, -style or -reverse for its own, and abort on some of them.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    PreferOffscreenPlatform();
    startupHandler = qInstallMessageHandler(KeepSeriousMessages);
    QGuiApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(startupHandler);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // The help, the messages and the label on the core speak the language
    // asked for; a language the program does not speak is the parser's to
    // refuse, in the system's language.
    const QString chosen = ProgramLanguage(LanguageArgument(arguments));
    InstallTranslations(chosen.isEmpty() ? ProgramLanguage() : chosen);
    const RenderRequest request = ParseRenderArguments(arguments);
    switch (request.kind) {
    case RenderRequest::Kind::Help:
    case RenderRequest::Kind::Version:
        out << request.text << Qt::endl;
        return 0;
    case RenderRequest::Kind::UsageError:
        err << "induktar-render: " << request.text << Qt::endl;
        return 2;
    case RenderRequest::Kind::Render:
        break;
    }

    const QString failure = WriteOutput(RenderPicture(request.options), request.options.output);
    if (!failure.isEmpty()) {
        err << "induktar-render: " << failure << Qt::endl;
        return 1;
    }
    return 0;
}
