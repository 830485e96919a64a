// The snapshot of the drawing area in PictureBuffer, the info page over it and
// the copy to the clipboard.
#include "window/DrawingArea.h"
#include "window/Unit1.h"

#include "model/SceneGeometry.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QPainter>

QImage TForm1::SnapshotDrawingArea()
{
    // Rendered from the window rather than grabbed from the screen, so the
    // snapshot has exactly one pixel per drawing-area pixel at any scale.
    QImage snapshot(induktar::AreaWidth, induktar::AreaHeight, QImage::Format_RGB32);
    snapshot.setDevicePixelRatio(1);
    snapshot.fill(palette().color(QPalette::Window));
    QPainter painter(&snapshot);
    render(&painter, QPoint(0, 0), QRegion(PaintBox1->geometry()), DrawWindowBackground | DrawChildren);
    return snapshot;
}

void TForm1::Button6Click()
{
    PictureBuffer = SnapshotDrawingArea();
    Panel9->show();
}

void TForm1::Button5Click()
{
    Panel9->hide();
    // The picture comes back only after the events already waiting have run.
    QMetaObject::invokeMethod(
        this, [this] { PaintBox1->DrawPicture(PictureBuffer); }, Qt::QueuedConnection);
}

void TForm1::Button7Click()
{
    PaintBox1->DrawFrame(induktar::Black);
    PictureBuffer = SnapshotDrawingArea();
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setImage(PictureBuffer);
    }
}
