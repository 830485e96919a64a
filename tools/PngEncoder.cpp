// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/PngEncoder.h"

#include <png.h>

#include <csetjmp>

namespace {

// libpng's write callback: each block of encoded bytes is appended to the QByteArray that Encode
// registers as the io pointer.
void AppendToArray(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void Flush(png_structp)
{
}

// Runs the libpng calls; libpng reports errors by longjmp, so nothing here
// may own a C++ object that needs destruction.
bool Encode(png_structp png, png_infop info, const QImage& rgba, QByteArray& out)
{
    // A libpng error jumps back here with a nonzero value; EncodePng then drops the partly written
    // array.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, &out, AppendToArray, Flush);
    const bool alpha = rgba.hasAlphaChannel();
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba.width()), static_cast<png_uint_32>(rgba.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    if (!alpha) {
        // RGBX rows carry four bytes per pixel while the header says RGB; the filler setting makes
        // libpng drop the fourth byte of each pixel.
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    for (int y = 0; y < rgba.height(); ++y) {
        png_write_row(png, rgba.constScanLine(y));
    }
    png_write_end(png, info);
    return true;
}

} // namespace

QByteArray EncodePng(const QImage& image)
{
    // Byte-ordered RGBA or RGBX lets each scanline go to libpng unchanged, whatever format the
    // caller's image had.
    const QImage rgba =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QByteArray out;
    // Encode runs only when both structures were created; any failure yields an empty array.
    const bool ok = info && Encode(png, info, rgba, out);
    png_destroy_write_struct(&png, &info);
    return ok ? out : QByteArray();
}
