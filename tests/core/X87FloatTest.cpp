// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Where long double is the x87 type only: every emulated operation against the
// x87 unit itself, bit for bit, on millions of operands drawn to hit ties,
// binade edges, exact results, cancellation and the edges of double's range.
#include "model/X87Float.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace induktar::test {
namespace {

// The reference results come from the processor's own long double arithmetic, so the file only
// compiles where long double has the 64-bit significand.
static_assert(__LDBL_MANT_DIG__ == 64, "the oracle is the x87 unit");

long double Native(X87Float a)
{
    if (!IsFinite(a)) {
        return static_cast<long double>(ToDouble(a));
    }
    // The exponent range used here stays well inside long double's range, so ldexp neither
    // overflows nor loses bits.
    const long double m = std::ldexp(static_cast<long double>(a.Significand()), a.Exponent() - 63);
    return a.Negative() ? -m : m;
}

// The three parts two values must share bit for bit; the defaulted == compares all of them.
struct Fields {
    bool negative;
    int exponent;
    std::uint64_t significand;
    bool operator==(const Fields&) const = default;
};

// This reads the 80-bit layout: the low 8 bytes hold the significand with its explicit top bit,
// and the next 2 hold the sign bit and the exponent biased by 16383.
Fields FieldsOf(long double v)
{
    unsigned char bytes[10];
    std::memcpy(bytes, &v, sizeof bytes);
    Fields f{};
    std::memcpy(&f.significand, bytes, 8);
    std::uint16_t se = 0;
    std::memcpy(&se, bytes + 8, 2);
    f.negative = (se >> 15) != 0;
    f.exponent = (se & 0x7FFF) - 16383;
    // Every zero gets exponent 0, so only its sign distinguishes +0 from -0.
    if (f.significand == 0) {
        f.exponent = 0; // zero: only the sign counts
    }
    return f;
}

Fields FieldsOf(X87Float a)
{
    // Converting to long double first makes both sides of each comparison pass through the same
    // decoding.
    return FieldsOf(Native(a));
}

std::uint16_t ControlWord()
{
    std::uint16_t cw = 0;
    // fnstcw stores the x87 control word. Its bits 8 and 9 select the precision the unit rounds
    // to, and 0x300 means the full 64 bits.
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

using Rng = std::mt19937_64;

X87Float Make(bool negative, int exponent, std::uint64_t significand)
{
    // The top bit is always set, so every operand made here is normalised whatever significand is
    // drawn.
    return X87Float::FromFields(negative, exponent, significand | (1ULL << 63));
}

// Significands of few kinds: uniform, runs of ones and zeros, near the binade
// edges, and those of doubles and small integers.
std::uint64_t Significand(Rng& rng)
{
    const std::uint64_t r = rng();
    // The kind of significand is drawn separately from its bits; uniform bits take two of the six
    // kinds.
    switch (rng() % 6) {
    case 0:
    case 1:
        return r;
    case 2: { // a run of ones at the top, then a run of zeros, then random
        const unsigned ones = rng() % 64;
        const unsigned zeros = rng() % 64;
        // For example, ones 3 and zeros 5 set the top three bits and shift r right by 8, leaving
        // five zeros before the random bits. The min keeps the shift below 64.
        const std::uint64_t top = ones == 0 ? 0 : ~0ULL << (64 - ones);
        return top | ((r >> std::min(63U, ones + zeros)));
    }
    case 3: // 2^63 + small or 2^64 - small
        // These values lie within 4 of 2^63 or of 2^64 - 1, at the two ends of a binade.
        return (rng() & 1) != 0 ? (1ULL << 63) + (r % 5) : ~0ULL - (r % 5);
    case 4: // a double's 53 bits
        // Clearing the low 11 bits leaves 53 significant bits, the width of a double's
        // significand.
        return r & ~0x7FFULL;
    default: // a small integer
        // This gives an integer below 4096 in the top 12 bits; a zero becomes 2^63 once Make sets
        // the top bit.
        return (r % 4096) << 52;
    }
}

X87Float Random(Rng& rng, int minExponent, int maxExponent)
{
    // The exponent is uniform over minExponent to maxExponent inclusive.
    const int exponent =
        minExponent + static_cast<int>(rng() % static_cast<std::uint64_t>(maxExponent - minExponent + 1));
    return Make((rng() & 1) != 0, exponent, Significand(rng));
}

X87Float Scaled(Rng& rng, X87Float a, int maxOffset)
{
    const int offset = static_cast<int>(rng() % static_cast<std::uint64_t>(2 * maxOffset + 1)) - maxOffset;
    // The exponent lies within maxOffset of a's; the sign and significand are drawn fresh.
    return Make((rng() & 1) != 0, a.Exponent() + offset, Significand(rng));
}

// b positioned so that the bits of b below a's last place are exactly half of
// it (a tie), or half plus or minus one unit.
X87Float AdditionTie(Rng& rng, X87Float a)
{
    // b's exponent is d below a's, so b's lowest d bits fall under a's last place. They are set to
    // exactly one half of that place: for d = 3 they become 100. The nudge of -1, 0 or +1 turns
    // this into 011, 100 or 101.
    const int d = 1 + static_cast<int>(rng() % 63);
    std::uint64_t s = (Significand(rng) & ~((1ULL << d) - 1)) | (1ULL << (d - 1));
    s += static_cast<std::uint64_t>(static_cast<int>(rng() % 3) - 1);
    return Make((rng() & 1) != 0, a.Exponent() - d, s);
}

// Odd factors of k and 65 - k (or 66 - k) bits: the exact product has 65 bits
// and ends in one, a tie.
std::pair<X87Float, X87Float> ProductTie(Rng& rng)
{
    const int k = 2 + static_cast<int>(rng() % 62);
    // m is 65 - k or 66 - k, but never more than 64, the width of a significand.
    const int m = std::min(64, 65 - k + static_cast<int>(rng() % 2));
    // The top bit and the lowest bit are set and the value is shifted up, so the significand has
    // exactly that many significant bits and is odd.
    auto odd = [&](int bits) { return ((rng() | 1ULL | (1ULL << (bits - 1))) << (64 - bits)); };
    return {Make((rng() & 1) != 0, static_cast<int>(rng() % 40) - 20, odd(k)),
            Make((rng() & 1) != 0, static_cast<int>(rng() % 40) - 20, odd(m))};
}

// a = the top 64 bits of q b for a 65-bit odd q: quotients next to a midpoint.
std::pair<X87Float, X87Float> QuotientNearTie(Rng& rng)
{
    // Both b and q have their top bit set. The odd q, with 2^64 added, is the 65-bit value the
    // quotient is built around.
    const std::uint64_t b = rng() | (1ULL << 63);
    const std::uint64_t q = rng() | (1ULL << 63) | 1; // q / 2 + 1/2 is the 65-bit midpoint
    __extension__ using Wide = unsigned __int128;
    // Adding b shifted up by 64 multiplies b by 2^64 + q in 128-bit arithmetic; __extension__
    // keeps pedantic builds from rejecting unsigned __int128.
    const Wide p = static_cast<Wide>(q) * b + (static_cast<Wide>(b) << 64);
    // p = (2^64 + q) b < 2^129: keep 64 bits below the leading one
    const std::uint64_t a = static_cast<std::uint64_t>(p >> 65) | (1ULL << 63);
    return {Make(false, static_cast<int>(rng() % 20), a), Make((rng() & 1) != 0, static_cast<int>(rng() % 20), b)};
}

// One operand distribution: its name and a generator that draws a pair from the test's random
// stream.
struct BinaryCase {
    std::string name;
    std::function<std::pair<X87Float, X87Float>(Rng&)> operands;
};

std::vector<BinaryCase> BinaryCases()
{
    return {
        {"Uniform",
         [](Rng& r) {
             // Exponents within 80 keep products and quotients far from the ends of the x87 range.
             return std::pair{Random(r, -80, 80), Random(r, -80, 80)};
         }},
        {"CloseExponents",
         [](Rng& r) {
             const X87Float a = Random(r, -80, 80);
             // Exponents within 3 of each other make subtraction cancel leading bits.
             return std::pair{a, Scaled(r, a, 3)};
         }},
        {"FarExponents",
         [](Rng& r) {
             const X87Float a = Random(r, -80, 80);
             // An offset up to 140 often puts one operand wholly below the other's last place.
             return std::pair{a, Scaled(r, a, 140)};
         }},
        {"AdditionTies",
         [](Rng& r) {
             const X87Float a = Random(r, -80, 80);
             return std::pair{a, AdditionTie(r, a)};
         }},
        {"EqualMagnitudes",
         [](Rng& r) {
             const X87Float a = Random(r, -80, 80);
             // The significand differs by at most one unit, and the exponent is the same or one
             // lower, so sums of opposite signs nearly or wholly cancel.
             const std::uint64_t s = a.Significand() + static_cast<std::uint64_t>(static_cast<int>(r() % 3) - 1);
             return std::pair{a, Make((r() & 1) != 0, a.Exponent() - static_cast<int>(r() % 2), s)};
         }},
        {"ProductTies", ProductTie},
        {"QuotientsNearTies", QuotientNearTie},
        {"Doubles",
         [](Rng& r) {
             // r() >> 11 keeps 53 bits, so each value is an exact double before it is converted.
             return std::pair{X87Float(std::ldexp(static_cast<double>(r() >> 11), static_cast<int>(r() % 60) - 80)),
                              X87Float(std::ldexp(static_cast<double>(r() >> 11), static_cast<int>(r() % 60) - 80))};
         }},
        {"WithZero",
         [](Rng& r) {
             const X87Float a = Random(r, -80, 80);
             const X87Float zero = (r() & 1) != 0 ? X87Float(0.0) : X87Float(-0.0);
             // Zero of either sign comes on either side of the operation.
             return (r() & 1) != 0 ? std::pair{a, zero} : std::pair{zero, a};
         }},
        {"ExtremeExponents",
         [](Rng& r) {
             // Products of these exponents approach the top of the x87 exponent range.
             return std::pair{Random(r, 8000, 8190), Random(r, 8000, 8190)};
         }},
    };
}

struct Operation {
    std::string name;
    std::function<X87Float(X87Float, X87Float)> emulated;
    std::function<long double(long double, long double)> native;
};

void PrintTo(const BinaryCase& c, std::ostream* os)
{
    *os << c.name;
}

class BinaryOperations : public testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryOperations, MatchTheX87UnitBitForBit)
{
    // If the unit rounded to 53 or 24 bits, the reference results would not be 64-bit results, so
    // the test stops here.
    ASSERT_EQ(ControlWord() & 0x300, 0x300) << "x87 precision control must be 64 bits";
    const std::vector<Operation> operations{
        {"+", [](X87Float a, X87Float b) { return a + b; }, [](long double a, long double b) { return a + b; }},
        {"-", [](X87Float a, X87Float b) { return a - b; }, [](long double a, long double b) { return a - b; }},
        {"*", [](X87Float a, X87Float b) { return a * b; }, [](long double a, long double b) { return a * b; }},
        {"/", [](X87Float a, X87Float b) { return a / b; }, [](long double a, long double b) { return a / b; }},
    };
    // Seeding from the name gives each case its own stream, repeatable from run to run of the same
    // build.
    Rng rng(std::hash<std::string>{}(GetParam().name));
    constexpr int Pairs = 400000;
    for (const Operation& op : operations) {
        int failures = 0;
        // Each operation stops after five mismatches to keep the report readable.
        for (int i = 0; i < Pairs && failures < 5; ++i) {
            const auto [a, b] = GetParam().operands(rng);
            const long double expected = op.native(Native(a), Native(b));
            const X87Float got = op.emulated(a, b);
            // When both results are NaN they count as agreeing, so NaN payloads are never
            // compared.
            if (!(FieldsOf(got) == FieldsOf(expected)) && !(std::isnan(expected) && std::isnan(Native(got)))) {
                ++failures;
                ADD_FAILURE() << std::hexfloat << Native(a) << " " << op.name << " " << Native(b) << " = " << expected
                              << ", emulated " << Native(got);
            }
        }
        EXPECT_EQ(failures, 0) << op.name;
    }
}

TEST_P(BinaryOperations, CompareAsTheX87UnitDoes)
{
    // The +1 gives the comparisons a different stream from the arithmetic test of the same case.
    Rng rng(std::hash<std::string>{}(GetParam().name) + 1);
    for (int i = 0; i < 200000; ++i) {
        auto [a, b] = GetParam().operands(rng);
        // One pair in eight is made equal, so == and >= are also checked where they are true.
        if ((rng() & 7) == 0) {
            b = a;
        }
        const long double x = Native(a);
        const long double y = Native(b);
        ASSERT_EQ(a < b, x < y) << std::hexfloat << x << " " << y;
        ASSERT_EQ(a == b, x == y) << std::hexfloat << x << " " << y;
        ASSERT_EQ(a >= b, x >= y) << std::hexfloat << x << " " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Operands, BinaryOperations, testing::ValuesIn(BinaryCases()), CaseName{});

struct UnaryCase {
    std::string name;
    std::function<X87Float(Rng&)> operand;
};

std::vector<UnaryCase> UnaryCases()
{
    return {
        {"Uniform", [](Rng& r) { return Random(r, -80, 80); }},
        {"PerfectSquaresAndNeighbours",
         [](Rng& r) {
             // The root has 32 bits with the top one set, so its square has 63 or 64 bits. The
             // nudge of -1, 0 or +1 adds the neighbours of a perfect square.
             const std::uint64_t root = (r() >> 32) | (1ULL << 31);
             const std::uint64_t square = root * root + static_cast<std::uint64_t>(static_cast<int>(r() % 3) - 1);
             // The shift by the leading zeros moves the top bit to bit 63.
             return Make(false, static_cast<int>(r() % 40) - 20, square << std::countl_zero(square));
         }},
        {"DoubleRoundingTies",
         [](Rng& r) {
             // the 11 bits below a double's last place are exactly half, or half +- 1
             const std::uint64_t s = (r() & ~0x7FFULL) | 0x400 | (1ULL << 63);
             // Converting these to double lands exactly on a tie, or one unit to either side of
             // it.
             return Make((r() & 1) != 0, static_cast<int>(r() % 40) - 20,
                         s + static_cast<std::uint64_t>(static_cast<int>(r() % 3) - 1));
         }},
        {"RoundingIntoNextBinade",
         [](Rng& r) { return Make((r() & 1) != 0, static_cast<int>(r() % 40) - 20, ~0ULL - (r() % 0x900)); }},
        {"NearDoubleRangeEdges",
         [](Rng& r) {
             // Exponents 1020 to 1025 surround double's largest exponent, 1023. Exponents -1090 to
             // -1019 run through double's subnormal range and past its smallest subnormal.
             const int exponent =
                 (r() & 1) != 0 ? 1020 + static_cast<int>(r() % 6) : -1090 + static_cast<int>(r() % 72);
             return Make((r() & 1) != 0, exponent, Significand(r));
         }},
        {"NearIntegers",
         [](Rng& r) {
             // Exponents -4 to 65 span fractions, large integers and values past 2^63. The other
             // half of the draws adds -1, 0 or +1 times 2^-k, for k up to 69, to an integer.
             const X87Float a = Make((r() & 1) != 0, static_cast<int>(r() % 70) - 4, Significand(r));
             return (r() & 1) != 0 ? a
                                   : Floor(a) + X87Float(std::ldexp(static_cast<double>(static_cast<int>(r() % 3) - 1),
                                                                    -static_cast<int>(r() % 70)));
         }},
    };
}

void PrintTo(const UnaryCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnaryOperations : public testing::TestWithParam<UnaryCase> {};

TEST_P(UnaryOperations, MatchTheX87UnitBitForBit)
{
    Rng rng(std::hash<std::string>{}(GetParam().name));
    int failures = 0;
    for (int i = 0; i < 400000 && failures < 5; ++i) {
        const X87Float a = GetParam().operand(rng);
        const long double x = Native(a);
        const X87Float root = Sqrt(a);
        // As in the binary test, a NaN from both sides counts as a match.
        if (!(std::isnan(std::sqrt(x)) && std::isnan(Native(root))) && !(FieldsOf(root) == FieldsOf(std::sqrt(x)))) {
            ++failures;
            ADD_FAILURE() << "sqrt " << std::hexfloat << x << " = " << std::sqrt(x) << ", emulated " << Native(root);
        }
        const double d = ToDouble(a);
        // The doubles' bits are compared, so the sign of zero and the rounding into subnormals are
        // checked too.
        if (std::bit_cast<std::uint64_t>(d) != std::bit_cast<std::uint64_t>(static_cast<double>(x))) {
            ++failures;
            ADD_FAILURE() << "double " << std::hexfloat << x << " = " << static_cast<double>(x) << ", emulated " << d;
        }
        if (!(FieldsOf(Floor(a)) == FieldsOf(std::floor(x)))) {
            ++failures;
            ADD_FAILURE() << "floor " << std::hexfloat << x << " = " << std::floor(x) << ", emulated "
                          << Native(Floor(a));
        }
        // Below 2^62 in magnitude, the floor surely fits in int64, so the native conversion is
        // defined there.
        if (std::fabs(x) < 0x1p62L && ToInt64(Floor(a)) != static_cast<std::int64_t>(std::floor(x))) {
            ++failures;
            ADD_FAILURE() << "long " << std::hexfloat << x;
        }
    }
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Operands, UnaryOperations, testing::ValuesIn(UnaryCases()), CaseName{});

TEST(X87FloatConversion, FromEveryKindOfDoubleIsExact)
{
    Rng rng(7);
    for (int i = 0; i < 1000000; ++i) {
        // all bit patterns: normals, denormals, zeros, infinities, NaNs
        const auto d = std::bit_cast<double>(rng() >> ((rng() & 1) != 0 ? 0 : 12) | ((rng() & 1) << 63));
        const long double expected = d;
        const X87Float got(d);
        if (std::isnan(d)) {
            ASSERT_TRUE(std::isnan(Native(got)));
            continue;
        }
        ASSERT_EQ(FieldsOf(got), FieldsOf(expected)) << std::hexfloat << d;
        // Converting back to double must give the very same bits, so the round trip loses nothing.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ToDouble(got)), std::bit_cast<std::uint64_t>(d)) << std::hexfloat << d;
    }
}

// The core's interface carries x87 values in long double.
TEST(X87FloatConversion, ThroughLongDoubleIsExact)
{
    Rng rng(11);
    for (int i = 0; i < 200000; ++i) {
        const X87Float a = Random(rng, -200, 200);
        const long double native = Native(a);
        // Both directions must keep every bit: building an X87Float from long double, and
        // converting one back.
        ASSERT_EQ(FieldsOf(X87Float::FromLongDouble(native)), FieldsOf(native)) << std::hexfloat << native;
        ASSERT_EQ(FieldsOf(ToLongDouble(a)), FieldsOf(native)) << std::hexfloat << native;
    }
}

TEST(X87FloatSpecialValues, FollowTheX87Unit)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Every pair of zeros of both signs, ordinary values, infinities and NaN is checked.
    const std::vector<double> values{0.0, -0.0, 1.5, -2.25, inf, -inf, std::nan("")};
    for (double x : values) {
        for (double y : values) {
            const X87Float a(x);
            const X87Float b(y);
            const long double lx = x;
            const long double ly = y;
            const std::vector<std::pair<X87Float, long double>> results{
                {a + b, lx + ly}, {a - b, lx - ly}, {a * b, lx * ly}, {a / b, lx / ly}, {Sqrt(a), std::sqrt(lx)}};
            for (const auto& [got, expected] : results) {
                if (std::isnan(expected)) {
                    EXPECT_TRUE(std::isnan(Native(got))) << x << " " << y;
                } else {
                    EXPECT_EQ(FieldsOf(got), FieldsOf(expected)) << x << " " << y;
                    // The sign is also checked through signbit, apart from the field comparison.
                    EXPECT_EQ(std::signbit(Native(got)), std::signbit(expected)) << x << " " << y;
                }
            }
            // IsFinite must agree with the hardware for each of these values.
            EXPECT_EQ(IsFinite(a), std::isfinite(lx));
        }
    }
}

} // namespace
} // namespace induktar::test
