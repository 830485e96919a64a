#include "drawing/ParallelRun.h"
#include "drawing/Raster.h"
#include "tools/LinesImage.h"
#include "tools/RenderOptions.h"
#include "tools/RenderOutput.h"

#include <QGuiApplication>
#include <QTextStream>

#include <thread>

namespace {

QImage RenderPicture(const RenderOptions& options)
{
    const induktar::SceneSettings& settings = options.settings;
    induktar::Raster raster(settings.BlackBackground ? induktar::Black : induktar::White);
    induktar::DrawRun(settings, raster, std::max(1U, std::thread::hardware_concurrency()));
    if (options.linesOnly) {
        return LinesOnlyImage(raster);
    }
    QImage image(induktar::AreaWidth, induktar::AreaHeight, QImage::Format_RGB32);
    for (int py = 0; py < induktar::AreaHeight; ++py) {
        for (int px = 0; px < induktar::AreaWidth; ++px) {
            image.setPixel(px, py, ToQRgb(raster.At(px, py)));
        }
    }
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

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
