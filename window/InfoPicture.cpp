// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/InfoPicture.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// A damaged header can claim up to 65500 x 65500 pixels; refuse anything far beyond a
// page before allocating for it.
constexpr unsigned long MaxPixels = 1UL << 25;

// libjpeg's default error handler prints and calls exit(); a broken picture must
// never take the program down, so errors jump back to the decoding call instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf returnPoint;
};

[[noreturn]] void JumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->returnPoint, 1);
}

void StaySilent(j_common_ptr)
{
}

// Everything the decoding touches lives here, outside the frame that calls setjmp,
// so nothing whose value matters is left indeterminate by a longjmp and no C++
// destructor is skipped by one.
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    QImage image;
};

// libjpeg scales by eighths while it decodes, which costs less than decoding whole.
constexpr unsigned Eighths = 8;

unsigned EighthsFor(double scale)
{
    return std::clamp(static_cast<unsigned>(std::ceil(scale * Eighths - 1e-9)), 1U, Eighths);
}

// Runs libjpeg from header to last row; false when libjpeg gave up. No object with
// a destructor may live in this frame: an error leaves it by longjmp.
bool Decompress(Decoding& decoding, const QByteArray& data, unsigned eighths)
{
    jpeg_decompress_struct& info = decoding.info;
    if (setjmp(decoding.errors.returnPoint) != 0) {
        return false;
    }
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (static_cast<unsigned long>(info.image_width) * info.image_height > MaxPixels) {
        return false;
    }
    info.out_color_space = JCS_RGB;
    info.scale_num = eighths;
    info.scale_denom = Eighths;
    jpeg_start_decompress(&info);

    // libjpeg's RGB rows are exactly Format_RGB888 scanlines: decoded in place,
    // the page takes three bytes a pixel and no second copy.
    decoding.image =
        QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    if (decoding.image.isNull() || info.output_components != 3) {
        return false;
    }
    decoding.image.setDevicePixelRatio(static_cast<double>(info.output_width) / info.image_width);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rowPointer = decoding.image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_decompress(&info);
    // A stream that ends early or holds corrupt entropy data is only a warning to
    // libjpeg, which fills the gap with grey; a half-made-up page is no page.
    return decoding.errors.base.num_warnings == 0;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, double scale)
{
    Decoding decoding;
    decoding.info.err = jpeg_std_error(&decoding.errors.base);
    decoding.errors.base.error_exit = JumpBack;
    decoding.errors.base.output_message = StaySilent;
    jpeg_create_decompress(&decoding.info);

    const bool decoded = Decompress(decoding, data, EighthsFor(scale));
    jpeg_destroy_decompress(&decoding.info);
    return decoded ? decoding.image : QImage();
}
