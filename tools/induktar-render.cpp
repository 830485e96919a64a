// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/ParallelRun.h"
#include "drawing/Raster.h"
#include "tools/RenderOptions.h"
#include "tools/RenderOutput.h"
#include "translations/Translations.h"
#include "window/DrawingAreaPicture.h"
#include "window/OffscreenPlatform.h"
#include "window/RasterImage.h"

#include <QApplication>
#include <QTextStream>

#include <thread>

namespace {

QImage RenderPicture(const RenderOptions& options)
{
    const induktar::SceneSettings& settings = options.settings;
    if (!options.linesOnly) {
        // The window itself draws the picture, so that the two never disagree.
        return RenderDrawingArea(settings, options.convention);
    }
    induktar::Raster raster(settings.BlackBackground ? induktar::Black : induktar::White);
    induktar::DrawRun(settings, raster, std::max(1U, std::thread::hardware_concurrency()));
    return LinesLayerImage(raster);
}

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
    PreferOffscreenPlatform();
    startupHandler = qInstallMessageHandler(KeepSeriousMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(startupHandler);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // The help, the messages and the label on the core speak the language
    // asked for; a language the program does not speak is the parser's to
    // refuse, in the system's language.
    const QString chosen = ProgramLanguage(LanguageArgument(app.arguments()));
    InstallTranslations(chosen.isEmpty() ? ProgramLanguage() : chosen);
    const RenderRequest request = ParseRenderArguments(app.arguments());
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

    const QString failure = WritePng(RenderPicture(request.options), request.options.output);
    if (!failure.isEmpty()) {
        err << "induktar-render: " << failure << Qt::endl;
        return 1;
    }
    return 0;
}
