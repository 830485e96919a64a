// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Feeds arbitrary bytes to the info picture's JPEG decoder. Built as a libFuzzer
// target with clang (-DINDUKTAR_FUZZ=ON), and in every build as a replay of the
// kept corpus, so each input that once found a fault stays a test.
#include "window/InfoPicture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QImage image =
        DecodeJpeg(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!image.isNull() && image.format() != QImage::Format_RGB888) {
        __builtin_trap();
    }
    return 0;
}
