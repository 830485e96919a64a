// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// X87Float's results on many operands folded into one digest, pinned: the
// emulation must give these very bits on every platform the core is built for.
// Where long double is the x87 type, the unit's own results give the digest too.
#include "model/X87Float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace induktar::test {
namespace {

// FNV-1a over sign, exponent and significand; every zero and every NaN alike.
struct Digest {
    std::uint64_t hash = 14695981039346656037ULL;

    void Mix(std::uint64_t value)
    {
        for (int byte = 0; byte < 8; ++byte) {
            hash = (hash ^ ((value >> (8 * byte)) & 0xFFU)) * 1099511628211ULL;
        }
    }
    void Mix(bool negative, std::int32_t exponent, std::uint64_t significand, bool nan)
    {
        if (nan) {
            Mix(0x7FFF);
        } else if (significand == 0) {
            Mix(negative ? 1 : 0);
        } else {
            Mix((static_cast<std::uint64_t>(negative) << 32) | static_cast<std::uint32_t>(exponent));
            Mix(significand);
        }
    }
    void Mix(X87Float a) { Mix(a.Negative(), a.Exponent(), a.Significand(), !IsFinite(a) && !(a == a)); }
};

std::uint64_t DoubleBits(double d)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// Drawn from the generator's raw output only, which the standard fixes bit for bit.
X87Float Operand(std::mt19937_64& rng)
{
    const std::uint64_t r = rng();
    std::uint64_t significand = rng() | (1ULL << 63);
    switch (r % 4) {
    case 0:
        significand &= ~0x7FFULL; // a double's bits
        break;
    case 1:
        significand = (significand & ~((1ULL << (r >> 58)) - 1)) | (1ULL << 63); // trailing zeros
        break;
    default:
        break;
    }
    const auto exponent = static_cast<std::int32_t>((r >> 8) % 161) - 80;
    return X87Float::FromFields(((r >> 20) & 1) != 0, exponent, significand);
}

constexpr long Pairs = 200000;
// The x87 unit's digest of these operations on these operands.
constexpr std::uint64_t PinnedDigest = 0x196af80b9f0d501cULL;

TEST(X87FloatDigest, IsTheX87UnitsOnEveryPlatform)
{
    std::mt19937_64 rng(20260101);
    Digest emulated;
    for (long i = 0; i < Pairs; ++i) {
        const X87Float a = Operand(rng);
        const X87Float b = Operand(rng);
        for (const X87Float r : {a + b, a - b, a * b, a / b, Sqrt(a < X87Float(0.0) ? -a : a), Floor(a)}) {
            emulated.Mix(r);
        }
        emulated.Mix(DoubleBits(ToDouble(a)));
    }
    EXPECT_EQ(emulated.hash, PinnedDigest) << std::hex << "got 0x" << emulated.hash;
}

// The pinned digest is the x87 unit's: recomputed from the hardware where there is one.
TEST(X87FloatDigest, PinnedValueIsTheHardwares)
{
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the x87 type here";
    } else {
        auto mixNative = [](Digest& d, long double v) {
            unsigned char bytes[10];
            std::memcpy(bytes, &v, sizeof bytes);
            std::uint64_t significand = 0;
            std::uint16_t signAndExponent = 0;
            std::memcpy(&significand, bytes, 8);
            std::memcpy(&signAndExponent, bytes + 8, 2);
            d.Mix((signAndExponent >> 15) != 0, (signAndExponent & 0x7FFF) - 16383, significand, std::isnan(v));
        };
        std::mt19937_64 rng(20260101);
        Digest native;
        for (long i = 0; i < Pairs; ++i) {
            const long double x = ToLongDouble(Operand(rng));
            const long double y = ToLongDouble(Operand(rng));
            for (const long double r : {x + y, x - y, x * y, x / y, std::sqrt(std::fabs(x)), std::floor(x)}) {
                mixNative(native, r);
            }
            native.Mix(DoubleBits(static_cast<double>(x)));
        }
        EXPECT_EQ(native.hash, PinnedDigest) << std::hex << "got 0x" << native.hash;
    }
}

} // namespace
} // namespace induktar::test
