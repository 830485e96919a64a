// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/make-assets/InfoPage.h"

#include "texts/InfoText.h"
#include "translations/Translations.h"

#include <QBuffer>
#include <QFont>
#include <QImageWriter>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>

namespace {

// Left and right margin of every block; the title starts 8 pixels above it (at 18) because its
// ascent already leaves white above the letters.
constexpr int Margin = 26;
// The title's ascent leaves white above it, so the same visual margin at the foot is smaller.
constexpr int BottomMargin = 16;
// 699 - 2 * 26 = 647 pixels, the wrapping width of the title, headings and paragraphs; the marker
// row halves it into two columns of 323.
constexpr int TextWidth = InfoPageWidth - 2 * Margin;
// Each marker pixel becomes a 3 x 3 block, with no smoothing, so a 29 x 14 marker is drawn as 87 x
// 42.
constexpr int MarkerScale = 3;
constexpr int MarkerIndent = 14;
constexpr int MarkerGap = 16;
// Lines are set at 110 % of the font's normal line height, applied as a proportional block format
// in TextBlock.
constexpr int LineHeightPercent = 110;

const QColor PageColor(250, 249, 244);
const QColor TextColor(28, 28, 28);
const QColor AccentColor(22, 58, 110);

QFont PageFont(int pixelSize, bool bold)
{
    // The family is asked for by name; make-assets refuses to run unless QFontInfo reports exactly
    // this family, so the line breaks stay the same.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont TitleFont()
{
    return PageFont(28, true);
}
QFont HeadingFont()
{
    return PageFont(17, true);
}
QFont BodyFont()
{
    return PageFont(15, false);
}

// One block of wrapped text. QPainter::drawText has no control over the leading,
// and body text set solid is hard to read from the back of a classroom.
class TextBlock {
public:
    // The document margin is zeroed so that Draw places the text exactly at (left, top) and Height
    // counts only the text. The formats are merged after setPlainText over a whole-document
    // selection, so every paragraph of a multi-line text gets the leading and the colour.
    TextBlock(const QString& text, const QFont& font, const QColor& color, int width)
    {
        document_.setDocumentMargin(0);
        document_.setDefaultFont(font);
        document_.setTextWidth(width);
        document_.setPlainText(text);
        QTextCursor cursor(&document_);
        cursor.select(QTextCursor::Document);
        QTextBlockFormat spacing;
        spacing.setLineHeight(LineHeightPercent, QTextBlockFormat::ProportionalHeight);
        cursor.mergeBlockFormat(spacing);
        QTextCharFormat ink;
        ink.setForeground(color);
        cursor.mergeCharFormat(ink);
    }

    // Rounded up so that a block ending at a fractional height never overlaps the next one.
    int Height() const { return qCeil(document_.size().height()); }

    void Draw(QPainter& painter, int left, int top)
    {
        // save/restore keeps the translation from shifting every later block.
        painter.save();
        painter.translate(left, top);
        document_.drawContents(&painter);
        painter.restore();
    }

private:
    QTextDocument document_;
};

// Lays the page out top to bottom, keeping track of where the next block starts.
class PageWriter {
public:
    // The painter stays active on the page for the writer's whole life; the page is complete only
    // once the writer is destroyed.
    explicit PageWriter(QImage& page) : painter_(&page) { painter_.setRenderHint(QPainter::TextAntialiasing); }

    void Title(const QString& text)
    {
        // Title restarts the layout, so it is called first: 18 + title height, then 3 pixels of
        // air, a 2-pixel rule and 6 pixels below it.
        y_ = Margin - 8;
        Write(TextBlock(text, TitleFont(), AccentColor, TextWidth), Margin);
        y_ += 3;
        painter_.fillRect(Margin, y_, TextWidth, 2, AccentColor);
        y_ += 6;
    }

    void Heading(const QString& text)
    {
        // 4 pixels above a heading and 1 below keep it closer to its own paragraph than to the
        // previous one.
        y_ += 4;
        Write(TextBlock(text, HeadingFont(), AccentColor, TextWidth), Margin);
        y_ += 1;
    }

    void Paragraph(const QString& text) { Write(TextBlock(text, BodyFont(), TextColor, TextWidth), Margin); }

    // The two markers enlarged pixel for pixel, side by side, each with its meaning.
    void MarkerRow(const QImage& leftMarker, const QString& leftText, const QImage& rightMarker,
                   const QString& rightText)
    {
        y_ += 10;
        // 647 / 2 = 323 in integer division; the row's height is that of the taller column.
        constexpr int ColumnWidth = TextWidth / 2;
        const int leftHeight = MarkerWithText(leftMarker, leftText, Margin, ColumnWidth);
        const int rightHeight = MarkerWithText(rightMarker, rightText, Margin + ColumnWidth, ColumnWidth);
        y_ += std::max(leftHeight, rightHeight);
    }

    // Overflow is judged only after drawing, from where the next block would start: y_ may reach
    // 550 - 16 = 534. The image clips anything drawn beyond its edge, so a failed page is simply
    // discarded.
    bool Fits() const { return y_ <= InfoPageHeight - BottomMargin; }

private:
    int MarkerWithText(const QImage& marker, const QString& text, int left, int width)
    {
        const QImage enlarged = marker.scaled(marker.size() * MarkerScale);
        // With left 26, an 87-pixel marker and width 323: textLeft = 26 + 14 + 87 + 16 = 143, so
        // the text wraps in 26 + 323 - 143 = 206 pixels. Marker and text are then each centred
        // vertically on the taller of the two.
        const int textLeft = left + MarkerIndent + enlarged.width() + MarkerGap;
        TextBlock block(text, BodyFont(), TextColor, left + width - textLeft);
        const int height = std::max(enlarged.height(), block.Height());
        painter_.drawImage(left + MarkerIndent, y_ + (height - enlarged.height()) / 2, enlarged);
        block.Draw(painter_, textLeft, y_ + (height - block.Height()) / 2);
        return height;
    }

    // Draws at the current y_ and advances by the block's height; any space between blocks comes
    // from the callers.
    void Write(TextBlock&& block, int left)
    {
        block.Draw(painter_, left, y_);
        y_ += block.Height();
    }

    QPainter painter_;
    int y_ = 0;
};

QString Text(std::string_view german)
{
    // Looks the German text up in whatever translators are installed at the time; make-assets
    // installs each language before building its page.
    return TranslatedText(induktar::InfoContext, german);
}

// True when everything fit on the page.
bool WritePage(QImage& page, const QImage& dotMarker, const QImage& crossMarker)
{
    // The order of the calls is the order down the page: title, then heading and paragraph for
    // each section, and the marker row last.
    PageWriter writer(page);
    writer.Title(Text(induktar::InfoTitle));
    for (const induktar::InfoSection& section : induktar::InfoSections) {
        writer.Heading(Text(section.heading));
        writer.Paragraph(Text(section.text));
    }
    writer.MarkerRow(dotMarker, Text(induktar::DotMeaning), crossMarker, Text(induktar::CrossMeaning));
    return writer.Fits();
}

} // namespace

std::optional<QImage> InfoPage(const QImage& dotMarker, const QImage& crossMarker)
{
    // A new QImage's pixels are uninitialised, so the page colour is filled in before anything is
    // drawn.
    QImage page(InfoPageWidth, InfoPageHeight, QImage::Format_RGB32);
    page.fill(PageColor);
    if (!WritePage(page, dotMarker, crossMarker)) {
        return std::nullopt;
    }
    return page;
}

QByteArray InfoPageJpeg(const QImage& page)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Quality 90 with optimised encoding. On failure an empty array is returned, which WriteFile
    // in make-assets refuses to write.
    writer.setQuality(90);
    writer.setOptimizedWrite(true);
    return writer.write(page) ? jpeg : QByteArray();
}
