// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// "Bild speichern …" and "Bild kopieren": the saved file is the clipboard's
// picture, the dialog offers the right place, name and types, and a failed
// save says so and leaves no file behind.
#include "FormTesting.h"
#include "window/FormProbe.h"

#include "window/DrawingArea.h"
#include "window/PictureSaving.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>

namespace {

// The tests' own home folder, so the dialog never looks into the real one.
QTemporaryDir& TestHome()
{
    // A function-local static, so it is created on first use and, with QTemporaryDir's default
    // auto-removal, deleted along with its contents when the program ends; initMain calls it
    // before the application exists, so every test sees the same home.
    static QTemporaryDir home;
    return home;
}

QString PicturesFolder()
{
    // Only builds the path: init creates the folder before each test, and one row of
    // dialogOpensInThePicturesFolder removes it again.
    return TestHome().filePath("Pictures");
}

QImage Rgb(const QImage& image)
{
    // Brings images from the screen, the clipboard, files and renderers into one format, so
    // comparisons go by pixel colour and ignore alpha and storage format.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Everything in the folder, hidden files included.
QStringList Entries(const QString& folder)
{
    // Hidden and system entries are listed too, so a dot-file or other leftover from a failed save
    // shows up in the comparisons with the earlier listing.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file yields an empty array, so comparing it with earlier contents
    // fails instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While it lives, no file may grow beyond `bytes`, as on a full disk: a longer
// write fails instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old soft and hard limits are kept so the destructor can put back exactly what was
        // there.
        getrlimit(RLIMIT_FSIZE, &previous_);
        // By default SIGXFSZ ends the process when a write passes RLIMIT_FSIZE; ignoring it makes
        // that write fail with EFBIG, which the save code then has to handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; the hard limit stays as it was, because an unprivileged
        // process cannot raise a lowered hard limit again.
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // Copying is deleted so the limit and the handler are restored exactly once, by the one object
    // that changed them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

QAction* Action(TForm1& form, const QString& name)
{
    // Finds the child by object name and returns null when no child has that name.
    return form.findChild<QAction*>(name);
}

// Ctrl+S as the user presses it, with the focus on a control of the window.
QFileDialog* PressCtrlS(TForm1& form)
{
    // The shortcut only reaches the form through an active window, so the window is activated and
    // awaited; on timeout the caller gets null, and its QVERIFY fails.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        return nullptr;
    }
    // The key goes to a child control rather than to the form itself, so the shortcut must work
    // from inside the window.
    form.ScrollBar1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // Finds the dialog only if it is a child of the form and exists once keyClick returns; with
    // several, the first one found.
    return form.findChild<QFileDialog*>();
}

// As the dialog's button does it; the file dialog keeps accept() protected.
void Accept(QDialog& dialog)
{
    // accept() is public on QDialog, so the call compiles through this reference, and as a virtual
    // call it still reaches QFileDialog's own accept().
    dialog.accept();
}

// The dialog's box of file types.
QComboBox* TypeBox(QFileDialog& dialog)
{
    // The type box is recognised by its first entry; only a widget-based dialog has such a child,
    // and if none matches the result is null.
    for (auto* box : dialog.findChildren<QComboBox*>()) {
        if (box->count() > 0 && box->itemText(0) == "PNG-Bild (*.png)") {
            return box;
        }
    }
    return nullptr;
}

// Right-clicks the window at `at`, as the platform reports it to whatever
// control lies there. The menu that opens goes to `use`, which must close it;
// when no menu opens, `use` is not called.
void WithContextMenu(QWidget& window, QPoint at, const std::function<void(QMenu&)>& use)
{
    // Polls every 10 ms for an open popup; the poll can only fire while sendEvent below is still
    // running, that is, inside a nested event loop such as the one a menu runs while it is open.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            poll.stop();
            use(*menu);
        }
    });
    poll.start(10);
    // childAt gives the deepest visible child at `at` in window coordinates; with none there, the
    // event goes to the window itself.
    QWidget* target = window.childAt(at);
    if (target == nullptr) {
        target = &window;
    }
    // The event's local position is in the target's coordinates and its global position comes from
    // the window, as a real right-click would report them.
    QContextMenuEvent click(QContextMenuEvent::Mouse, target->mapFrom(&window, at), window.mapToGlobal(at));
    QCoreApplication::sendEvent(target, &click);
    // Stops the timer even when no menu opened, so it cannot fire later against a `use` that no
    // longer exists.
    poll.stop();
}

QStringList Texts(const QList<QAction*>& actions)
{
    QStringList texts;
    // Separators have empty text, which is why the expected menu list contains an empty string.
    for (const QAction* action : actions) {
        texts << action->text();
    }
    return texts;
}

QAction* EntryNamed(QMenu& menu, const QString& text)
{
    // The match is exact and returns the first such action, so the ellipsis character in "Bild
    // speichern …" must be the same character as in the menu.
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

// QTEST_MAIN creates one object of this class and runs each private slot as a test; slots ending
// in _data supply the rows for the slot of the same name.
class SavePictureTest : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application, so HOME and XDG_CONFIG_HOME
    // point into the test home before Qt reads them, and the settings it writes stay there too.
    static void initMain()
    {
        qputenv("HOME", QFile::encodeName(TestHome().path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(TestHome().filePath(".config")));
    }

private slots:
    // init runs before every test function and every data row, so each starts with an empty
    // Pictures folder.
    void init()
    {
        QDir(PicturesFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(PicturesFolder()));
    }

    // The file read back is the picture "Bild kopieren" puts on the clipboard,
    // and saving leaves the screen and PictureBuffer as they were.
    void savedFileIsTheClipboardPicture_data()
    {
        // "then" names the controls clicked after drawing, in order; after each click the test
        // waits until the run is no longer active.
        QTest::addColumn<bool>("draw");
        QTest::addColumn<QStringList>("then");
        QTest::newRow("bare scene") << false << QStringList{};
        QTest::newRow("lines drawn") << true << QStringList{};
        QTest::newRow("black background") << true << QStringList{"CheckBox3", "Button1"};
        QTest::newRow("info page over the area") << true << QStringList{"Button6"};
        QTest::newRow("after a clipboard copy") << true << QStringList{"Button7"};
    }

    void savedFileIsTheClipboardPicture()
    {
        QFETCH(bool, draw);
        QFETCH(QStringList, then);
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard != nullptr);
        auto form = ShownForm();
        QVERIFY(form);
        if (draw) {
            QVERIFY(DrawThroughEventLoop(*form));
        }
        for (const QString& name : then) {
            UserClick(Control(*form, name));
            QVERIFY(QTest::qWaitFor([&form] { return !form->RunActive(); }));
        }
        // The screen, buffer and layer are captured before saving so the comparisons after the
        // save show that saving changed none of them.
        const QImage screen = form->SnapshotDrawingArea();
        const QImage buffer = FormProbe(*form).PictureBuffer();
        const QImage layer = form->PaintBox1->Layer();

        QTemporaryDir folder;
        const QString path = folder.filePath("bild.png");
        QString error;
        QVERIFY2(form->SavePictureTo(path, &error), qPrintable(error));
        QCOMPARE(form->SnapshotDrawingArea(), screen);
        QCOMPARE(FormProbe(*form).PictureBuffer(), buffer);
        QCOMPARE(form->PaintBox1->Layer(), layer);

        const QImage saved(path);
        // 780 × 640 is the saved size the tests expect, here and in every format checked below.
        QCOMPARE(saved.size(), QSize(780, 640));
        // Clearing first means an image left on the clipboard by an earlier row cannot make the
        // comparison pass.
        clipboard->clear();
        Action(*form, "CopyPictureAction")->trigger();
        QCOMPARE(Rgb(saved), Rgb(clipboard->image()));
        // What the clipboard got is the area as the screen now shows it.
        QCOMPARE(Rgb(form->SnapshotDrawingArea()), Rgb(FormProbe(*form).PictureBuffer()));
    }

    void dialogOpensInThePicturesFolder_data()
    {
        QTest::addColumn<bool>("picturesFolderExists");
        QTest::addColumn<QString>("expectedFolder");
        QTest::newRow("pictures folder") << true << PicturesFolder();
        // With no Pictures folder the dialog starts in the home folder, and the check at the end
        // also shows that opening the dialog did not create that folder.
        QTest::newRow("no pictures folder, home") << false << TestHome().path();
    }

    void dialogOpensInThePicturesFolder()
    {
        QFETCH(bool, picturesFolderExists);
        QFETCH(QString, expectedFolder);
        if (!picturesFolderExists) {
            QVERIFY(QDir(PicturesFolder()).removeRecursively());
        }
        auto form = ShownForm();
        QVERIFY(form);
        // This listing is taken before the dialog opens, so the comparison after cancelling shows
        // that nothing was written.
        const QStringList before = Entries(expectedFolder);

        QPointer<QFileDialog> dialog = PressCtrlS(*form);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("Bild speichern"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->directory().absolutePath(), expectedFolder);
        QCOMPARE(dialog->nameFilters(), QStringList({"PNG-Bild (*.png)", "JPEG-Bild (*.jpg *.jpeg)", "BMP-Bild (*.bmp)",
                                                     "SVG-Bild (*.svg)", "PDF-Dokument (*.pdf)"}));
        QCOMPARE(dialog->selectedNameFilter(), QString("PNG-Bild (*.png)"));
        QCOMPARE(dialog->selectedFiles(), QStringList{QDir(expectedFolder).filePath("Feldlinien.png")});

        dialog->reject();
        // The QPointer becomes null only once the dialog object is deleted, so this expects the
        // dialog to delete itself after closing.
        QTRY_VERIFY(dialog.isNull());
        // Lets any work queued by closing the dialog run before the folder is checked.
        QCoreApplication::processEvents();
        QCOMPARE(Entries(expectedFolder), before);
        QCOMPARE(QFileInfo::exists(PicturesFolder()), picturesFolderExists);
    }

    // The name the user accepts, with the type chosen in the dialog, decides
    // the file and its format; PNG unless the user says otherwise.
    void dialogSavesTheChosenFile_data()
    {
        // typeSteps is the number of Down presses in the type box; in the filter order checked
        // above, 1 reaches JPEG and 2 reaches BMP.
        QTest::addColumn<int>("typeSteps");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expectedFile");
        QTest::addColumn<QByteArray>("expectedFormat");
        QTest::newRow("proposed name") << 0 << ""
                                       << "Feldlinien.png" << QByteArray("png");
        QTest::newRow("bare name") << 0 << "Versuch"
                                   << "Versuch.png" << QByteArray("png");
        QTest::newRow("bare name, JPEG chosen") << 1 << "Versuch"
                                                << "Versuch.jpg" << QByteArray("jpeg");
        QTest::newRow("bare name, BMP chosen") << 2 << "Versuch"
                                               << "Versuch.bmp" << QByteArray("bmp");
        QTest::newRow("the name's suffix wins") << 0 << "Versuch.BMP"
                                                << "Versuch.BMP" << QByteArray("bmp");
        QTest::newRow("jpeg suffix") << 0 << "Versuch.jpeg"
                                     << "Versuch.jpeg" << QByteArray("jpeg");
        // ".2" is no picture suffix, so ".png" is appended: "Versuch 1.2" becomes "Versuch
        // 1.2.png", as in suffixRule's row "not a picture suffix".
        QTest::newRow("dot within a bare name") << 0 << "Versuch 1.2"
                                                << "Versuch 1.2.png" << QByteArray("png");
    }

    void dialogSavesTheChosenFile()
    {
        QFETCH(int, typeSteps);
        QFETCH(QString, typed);
        QFETCH(QString, expectedFile);
        QFETCH(QByteArray, expectedFormat);
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(DrawThroughEventLoop(*form));

        QFileDialog* dialog = PressCtrlS(*form);
        QVERIFY(dialog);
        QComboBox* types = TypeBox(*dialog);
        QVERIFY(types);
        for (int step = 0; step < typeSteps; ++step) {
            QTest::keyClick(types, Qt::Key_Down);
        }
        if (!typed.isEmpty()) {
            // An empty name leaves the proposed "Feldlinien.png" in the name field.
            dialog->selectFile(typed);
        }
        Accept(*dialog);

        const QString path = QDir(PicturesFolder()).filePath(expectedFile);
        // QTRY because the file may be written only after accept() has returned, from the event
        // loop.
        QTRY_VERIFY(QFileInfo::exists(path));
        // Exactly one entry, so neither a second file nor a leftover temporary file may remain.
        QCOMPARE(Entries(PicturesFolder()), QStringList{expectedFile});
        QImageReader reader(path);
        QCOMPARE(reader.format(), expectedFormat);
        const QImage saved = Rgb(reader.read());
        const QImage framed = Rgb(form->FramedSnapshot());
        QCOMPARE(saved.size(), QSize(780, 640));
        if (expectedFormat != "jpeg") {
            QCOMPARE(saved, framed);
            return;
        }
        // JPEG is lossy: close to the picture, not equal to it.
        qint64 difference = 0;
        for (int y = 0; y < saved.height(); ++y) {
            for (int x = 0; x < saved.width(); ++x) {
                difference += qAbs(qGray(saved.pixel(x, y)) - qGray(framed.pixel(x, y)));
            }
        }
        // The limit is an average difference below 2 grey levels per pixel: 780 × 640 × 2 =
        // 998,400 summed over 499,200 pixels.
        QVERIFY2(difference < 780L * 640 * 2, qPrintable(QString::number(difference)));
    }

    // SVG and PDF hold the framed picture as vectors: drawn by librsvg and
    // poppler at one pixel per unit they show what the saved PNG shows, the
    // lines antialiased rather than pixel for pixel.
    void vectorFilesShowTheFramedPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // IN is replaced by the saved file and OUT by the same path, so each tool writes its
        // rendering to that path with ".png" added, which is where it is read from below.
        QTest::newRow("svg") << "bild.svg"
                             << "rsvg-convert" << QStringList{"-o", "OUT.png", "IN"};
        QTest::newRow("pdf") << "bild.pdf"
                             << "pdftoppm" << QStringList{"-r", "72", "-png", "-singlefile", "IN", "OUT"};
    }

    void vectorFilesShowTheFramedPicture()
    {
        QFETCH(QString, name);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        auto form = ShownForm();
        QVERIFY(form);
        UserClick(Control(*form, "RadioButton9"));
        UserClick(Control(*form, "RadioButton8"));
        QVERIFY(DrawThroughEventLoop(*form));
        const QImage framed = Rgb(form->FramedSnapshot());

        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QString error;
        QVERIFY2(form->SavePictureTo(path, &error), qPrintable(error));
        QProcess process;
        process.start(program, arguments.replaceInStrings("IN", path).replaceInStrings("OUT", path));
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QImage drawn = Rgb(QImage(path + ".png"));
        QCOMPARE(drawn.size(), framed.size());

        long unlike = 0;
        long redInPng = 0;
        long redDrawn = 0;
        // A pixel counts as red when it is strongly red with little green and blue.
        const auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 128 && qBlue(p) < 128; };
        for (int y = 0; y < framed.height(); ++y) {
            for (int x = 0; x < framed.width(); ++x) {
                const QRgb a = framed.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                // A pixel counts as unlike when any one channel differs by more than 96.
                unlike +=
                    std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))}) > 96;
                redInPng += red(a);
                redDrawn += red(b);
            }
        }
        // 780 × 640 / 30 = 16,640 pixels, about 3.3 % of the picture, may differ that much.
        QVERIFY2(unlike < 780L * 640 / 30, qPrintable(QString::number(unlike)));
        // Antialiased lines lose some fully red pixels, so 80 % is enough: with 1,000 red pixels
        // in the PNG, more than 800 must be red in the rendering.
        QVERIFY2(redDrawn > redInPng * 8 / 10, qPrintable(QString("%1 of %2").arg(redDrawn).arg(redInPng)));
        for (const QPoint corner : {QPoint(0, 0), QPoint(779, 0), QPoint(0, 639), QPoint(779, 639)}) {
            // All four corners must be black, so the rendering fills exactly the 780 × 640 the
            // frame takes up.
            QCOMPARE(drawn.pixel(corner) & 0xFFFFFF, QRgb(0));
        }
    }

    // "Drucken …" as a PDF printer gets it: one page, the picture as vectors
    // (no image in it), as wide as the page allows and centred, proportions kept.
    void printsTheFramedPictureOnThePage()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(DrawThroughEventLoop(*form));
        QTemporaryDir folder;
        const QString path = folder.filePath("druck.pdf");
        // An A4 page rendered at 72 dpi comes out as 595 × 842 pixels, which is checked below.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(form->PrintPictureTo(printer));

        QProcess images;
        images.start("pdfimages", {"-list", path});
        QVERIFY(images.waitForFinished(60000));
        // pdfimages -list prints a two-line table heading and one row per image; one newline after
        // trimming means the heading and no images.
        QCOMPARE(QString::fromUtf8(images.readAllStandardOutput()).trimmed().count('\n'), 1); // the header alone
        QProcess page;
        page.start("pdftoppm", {"-r", "72", "-png", "-singlefile", path, path});
        QVERIFY(page.waitForFinished(60000));
        const QImage printed = Rgb(QImage(path + ".png"));
        QCOMPARE(printed.size(), QSize(595, 842));
        // The frame's black edges bound the picture.
        QRect picture;
        for (int y = 0; y < printed.height(); ++y) {
            for (int x = 0; x < printed.width(); ++x) {
                if (qGray(printed.pixel(x, y)) < 60) {
                    // QRect's |= unites the rectangles, so picture grows from empty into the
                    // bounding box of every dark pixel.
                    picture |= QRect(x, y, 1, 1);
                }
            }
        }
        // In points the printable area matches the 72 dpi rendering pixel for pixel.
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
        QVERIFY2(qAbs(picture.width() - printable.width()) <= 2, qPrintable(QString::number(picture.width())));
        // Proportions kept: a picture 500 pixels wide must be about 500 × 640 / 780 ≈ 410 high,
        // give or take 2.
        QVERIFY2(qAbs(picture.width() * 640.0 / 780.0 - picture.height()) <= 2,
                 qPrintable(QString("%1 x %2").arg(picture.width()).arg(picture.height())));
        QVERIFY(qAbs(picture.center().y() - printable.center().y()) <= 2);
    }

    void failedSaveLeavesNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folderAtPath");
        QTest::addColumn<int>("fileSizeLimit");
        // A fileSizeLimit of 0 means no limit; 4096 bytes is less than a saved PNG, as
        // failedSaveKeepsTheOldFile checks.
        QTest::newRow("missing folder") << "fehlt/bild.png" << false << 0;
        QTest::newRow("path is a folder") << "bild.png" << true << 0;
        QTest::newRow("no picture suffix") << "bild.txt" << false << 0;
        QTest::newRow("disk full") << "bild.png" << false << 4096;
    }

    void failedSaveLeavesNoFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, folderAtPath);
        QFETCH(int, fileSizeLimit);
        auto form = ShownForm();
        QVERIFY(form);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (folderAtPath) {
            QVERIFY(QDir().mkpath(path));
        }
        const QStringList before = Entries(folder.path());

        QString error;
        bool saved = true;
        {
            // The limit exists only in the "disk full" row, and the inner block ends it before the
            // checks below, which may write test output.
            std::optional<FileSizeLimit> limit;
            if (fileSizeLimit > 0) {
                limit.emplace(static_cast<rlim_t>(fileSizeLimit));
            }
            saved = form->SavePictureTo(path, &error);
        }
        QVERIFY(!saved);
        // The message has to name the path in the platform's separators.
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QCOMPARE(Entries(folder.path()), before);
        // In the "path is a folder" row the folder must still be there, and still empty.
        QCOMPARE(QFileInfo(path).isDir(), folderAtPath);
        if (folderAtPath) {
            QVERIFY(Entries(path).isEmpty());
        }
    }

    // A save that fails half-way over an earlier picture leaves that picture whole.
    void failedSaveKeepsTheOldFile()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QTemporaryDir folder;
        const QString path = folder.filePath("bild.png");
        QString error;
        QVERIFY2(form->SavePictureTo(path, &error), qPrintable(error));
        const QByteArray old = Contents(path);
        constexpr rlim_t limit = 4096;
        // If the old PNG fit into 4096 bytes, the limited save could succeed and the test would
        // prove nothing.
        QVERIFY(old.size() > qsizetype{limit});

        // Drawing changes the picture, so the new save would write different content over the old
        // file.
        QVERIFY(DrawThroughEventLoop(*form));
        {
            const FileSizeLimit full(limit);
            QVERIFY(!form->SavePictureTo(path, &error));
        }
        // The old bytes must be untouched, so the failed save may not have truncated or partly
        // overwritten the file in place.
        QCOMPARE(Contents(path), old);
        QCOMPARE(Entries(folder.path()), QStringList{"bild.png"});
    }

    void failedSaveFromTheDialogSaysSo()
    {
        auto form = ShownForm();
        QVERIFY(form);
        QFileDialog* dialog = PressCtrlS(*form);
        QVERIFY(dialog);
        QMessageBox* message = nullptr;
        {
            // The limit has to last until the message appears, because the save runs from the
            // event loop after Accept returns.
            const FileSizeLimit full(4096);
            Accept(*dialog);
            QTRY_VERIFY((message = form->findChild<QMessageBox*>()) != nullptr);
        }
        QVERIFY(message->isVisible());
        QCOMPARE(message->icon(), QMessageBox::Warning);
        // The text starts with the proposed file's full path and may go on after it.
        const QString expected = QString("Das Bild konnte nicht gespeichert werden: „%1“")
                                     .arg(QDir(PicturesFolder()).filePath("Feldlinien.png"));
        QVERIFY2(message->text().startsWith(expected), qPrintable(message->text()));
        QVERIFY(Entries(PicturesFolder()).isEmpty());
        // Closes the message box so it does not outlive the test.
        message->accept();
    }

    void contextMenuSavesAndCopies()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard != nullptr);
        clipboard->clear();
        auto form = ShownForm();
        QVERIFY(form);
        QVERIFY(DrawThroughEventLoop(*form));
        const QImage framed = form->FramedSnapshot();

        QStringList entries;
        // (300, 200) in the drawing area, mapped into the form's coordinates; when "Bild kopieren"
        // is missing the menu is closed so sendEvent returns and the comparisons report it.
        WithContextMenu(*form, form->PaintBox1->mapTo(form.get(), QPoint(300, 200)), [&entries](QMenu& menu) {
            entries = Texts(menu.actions());
            QAction* copy = EntryNamed(menu, "Bild kopieren");
            if (copy == nullptr) {
                menu.close();
                return;
            }
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(copy).center());
        });
        // The empty string is a separator.
        QCOMPARE(entries, QStringList({"Bild speichern …", "Bild kopieren", "Drucken …", "Druckvorschau …",
                                       "Link zu dieser Einstellung kopieren", "", "Elektronenflussrichtung",
                                       "technische Stromrichtung"}));
        QCOMPARE(Rgb(clipboard->image()), Rgb(framed));
        // Copying leaves the buffer and the screen equal to the framed picture.
        QCOMPARE(FormProbe(*form).PictureBuffer(), framed);
        QCOMPARE(form->SnapshotDrawingArea(), framed);

        WithContextMenu(*form, form->PaintBox1->mapTo(form.get(), QPoint(600, 500)), [](QMenu& menu) {
            QAction* save = EntryNamed(menu, "Bild speichern …");
            if (save == nullptr) {
                menu.close();
                return;
            }
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(save).center());
        });
        // QTRY because the dialog may only appear once the menu has closed and events have run.
        QTRY_VERIFY(form->findChild<QFileDialog*>() != nullptr);
    }

    void suffixRule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare") << "/a/bild"
                              << "png"
                              << "/a/bild.png";
        QTest::newRow("bare, JPEG") << "/a/bild"
                                    << "jpg"
                                    << "/a/bild.jpg";
        QTest::newRow("png kept") << "/a/bild.png"
                                  << "jpg"
                                  << "/a/bild.png";
        QTest::newRow("upper case kept") << "/a/bild.JPEG"
                                         << "png"
                                         << "/a/bild.JPEG";
        QTest::newRow("bmp kept") << "/a/bild.bmp"
                                  << "png"
                                  << "/a/bild.bmp";
        // "txt" is not one of the picture suffixes, so the offered one is appended after it
        // instead of replacing it.
        QTest::newRow("not a picture suffix") << "/a/notiz.txt"
                                              << "png"
                                              << "/a/notiz.txt.png";
        // A trailing dot does not produce a double dot: "/a/bild." becomes "/a/bild.png".
        QTest::newRow("trailing dot") << "/a/bild."
                                      << "png"
                                      << "/a/bild.png";
        // Only the file name is searched for a suffix, so the dot in "a.b" does not count.
        QTest::newRow("dot in the folder only") << "/a.b/bild"
                                                << "bmp"
                                                << "/a.b/bild.bmp";
    }

    void suffixRule()
    {
        QFETCH(QString, path);
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        // Compares the path WithOfferedSuffix returns, given the picture file filters and the
        // offered suffix, with the expected one.
        QCOMPARE(WithOfferedSuffix(path, PictureFileFilters(), suffix), expected);
    }
};

// The moc output is included here because the class with Q_OBJECT is declared in this file.
QTEST_MAIN(SavePictureTest)
#include "SavePictureTest.moc"
