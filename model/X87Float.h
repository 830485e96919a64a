// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

// The x87 80-bit extended format emulated with 64-bit integers: a 64-bit
// significand, rounding to nearest with ties to even after every + - * / and
// sqrt, and the same rounding on conversion to double, so that a platform
// without the x87 unit gets the numbers an x86-64 desktop gets from `long double`.
// Integers rather than double-double, because exact results and their rounding
// are then plain carries and shifts, and WebAssembly has native 64-bit integers.
//
// Range: results in x87's normal range. Where x87 would produce a denormal
// (below 2^-16382) this gives zero; the model's values stay far inside
// double's range anyway.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

// The operations are small enough to inline, and WebAssembly compilers that
// do not inline them pass every operand and result through memory.
#define INDUKTAR_X87_INLINE [[gnu::always_inline]] inline

namespace induktar {

class X87Float {
public:
    constexpr X87Float() = default;
    X87Float(double value); // NOLINT: exact, used like a literal

    friend X87Float operator-(X87Float a)
    {
        a.negative_ = !a.negative_;
        return a;
    }
    friend X87Float operator+(X87Float a, X87Float b);
    friend X87Float operator-(X87Float a, X87Float b) { return a + -b; }
    friend X87Float operator*(X87Float a, X87Float b);
    friend X87Float operator/(X87Float a, X87Float b);
    friend X87Float Sqrt(X87Float a);
    friend X87Float Floor(X87Float a);
    friend bool IsFinite(X87Float a) { return a.exponent_ != SpecialExponent; }
    friend double ToDouble(X87Float a);
    // Truncates towards zero; for |a| < 2^63.
    friend std::int64_t ToInt64(X87Float a);

    friend bool operator==(X87Float a, X87Float b)
    {
        if (a.IsNaN() || b.IsNaN()) {
            return false;
        }
        return (a.significand_ == 0 && b.significand_ == 0) ||
               (a.negative_ == b.negative_ && a.exponent_ == b.exponent_ && a.significand_ == b.significand_);
    }
    friend bool operator<(X87Float a, X87Float b) { return !a.IsNaN() && !b.IsNaN() && Less(a, b); }
    friend bool operator>(X87Float a, X87Float b) { return b < a; }
    friend bool operator<=(X87Float a, X87Float b) { return a < b || a == b; }
    friend bool operator>=(X87Float a, X87Float b) { return b <= a; }

    // The fields of a finite value (see below), for conversions and for tests
    // that compare with the hardware format.
    bool Negative() const { return negative_; }
    std::int32_t Exponent() const { return exponent_; }
    std::uint64_t Significand() const { return significand_; }
    static X87Float FromFields(bool negative, std::int32_t exponent, std::uint64_t significand);
    // Rounds significand + (round bit, sticky) to nearest even and checks the range.
    static X87Float Rounded(bool negative, std::int32_t exponent, std::uint64_t significand, bool roundBit,
                            bool sticky);
    static X87Float FromLongDouble(long double value);

private:
    // value = significand * 2^(exponent - 63), bit 63 of the significand set.
    // Zero: significand 0 with ZeroExponent; infinity and NaN: SpecialExponent
    // with significand 2^63 (infinity) or anything else (NaN). Both lie outside
    // the range of normal exponents, so one test finds either.
    static constexpr std::int32_t MinExponent = -16382;
    static constexpr std::int32_t MaxExponent = 16383;
    static constexpr std::int32_t ZeroExponent = -0x10000;
    static constexpr std::int32_t SpecialExponent = 0x10000;
    static constexpr std::uint64_t TopBit = 1ULL << 63;

    constexpr X87Float(bool negative, std::int32_t exponent, std::uint64_t significand)
        : significand_(significand), exponent_(exponent), negative_(negative)
    {
    }

    bool IsNaN() const { return exponent_ == SpecialExponent && significand_ != TopBit; }
    // Zero, infinity or NaN: the operations handle these apart.
    bool IsZeroOrSpecial() const { return static_cast<std::uint32_t>(exponent_ + 0x8000) >= 0x10000U; }

    static X87Float Zero(bool negative) { return {negative, ZeroExponent, 0}; }
    static X87Float Infinity(bool negative) { return {negative, SpecialExponent, TopBit}; }
    static X87Float NaN() { return {false, SpecialExponent, TopBit | 1}; }

    static bool Less(X87Float a, X87Float b);
    // Operations with a zero, infinite or NaN operand.
    static X87Float AddSpecial(X87Float a, X87Float b);
    static X87Float MultiplyOrDivideSpecial(X87Float a, X87Float b, bool divide);
    static double ClassRepresentative(X87Float a);

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = ZeroExponent;
    bool negative_ = false;
};

namespace x87detail {

// std::bit_cast, which Emscripten 3.1.6's libc++ lacks.
template <class To, class From>
To BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// 64 x 64 -> 128-bit product. Portable form for WebAssembly, whose compilers
// would otherwise call a library routine; both forms are exact.
inline void Multiply64(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low)
{
#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
    __extension__ using Product = unsigned __int128; // a GNU type, which -Wpedantic would flag
    const Product p = static_cast<Product>(a) * b;
    high = static_cast<std::uint64_t>(p >> 64);
    low = static_cast<std::uint64_t>(p);
#else
    const std::uint64_t a0 = a & 0xFFFFFFFFU;
    const std::uint64_t a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFU;
    const std::uint64_t b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0;
    const std::uint64_t p01 = a0 * b1;
    const std::uint64_t p10 = a1 * b0;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFU) + (p10 & 0xFFFFFFFFU);
    low = (middle << 32) | (p00 & 0xFFFFFFFFU);
    high = a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
#endif
}

// floor(u * 2^64 / v) and the remainder, for u < v and bit 63 of v set:
// two 32-bit quotient digits by schoolbook division (Knuth's algorithm D).
inline std::uint64_t Divide128By64(std::uint64_t u, std::uint64_t v, std::uint64_t& remainder)
{
    constexpr std::uint64_t Base = 1ULL << 32;
    const std::uint64_t v1 = v >> 32;
    const std::uint64_t v0 = v & 0xFFFFFFFFU;

    std::uint64_t q1 = u / v1;
    std::uint64_t rhat = u - q1 * v1;
    while (q1 >= Base || q1 * v0 > (rhat << 32)) {
        --q1;
        rhat += v1;
        if (rhat >= Base) {
            break;
        }
    }
    const std::uint64_t u21 = (u << 32) - q1 * v; // the partial remainder, < v

    std::uint64_t q0 = u21 / v1;
    rhat = u21 - q0 * v1;
    while (q0 >= Base || q0 * v0 > (rhat << 32)) {
        --q0;
        rhat += v1;
        if (rhat >= Base) {
            break;
        }
    }
    remainder = (u21 << 32) - q0 * v;
    return (q1 << 32) | q0;
}

} // namespace x87detail

INDUKTAR_X87_INLINE X87Float::X87Float(double value)
{
    const auto bits = x87detail::BitCast<std::uint64_t>(value);
    negative_ = (bits >> 63) != 0;
    const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
    if (biased == 0x7FF) {
        exponent_ = SpecialExponent;
        significand_ = TopBit | fraction;
    } else if (biased != 0) {
        exponent_ = biased - 1023;
        significand_ = TopBit | (fraction << 11);
    } else if (fraction != 0) { // a double denormal is normal here
        const int shift = std::countl_zero(fraction);
        exponent_ = -1011 - shift;
        significand_ = fraction << shift;
    }
}

inline X87Float X87Float::FromFields(bool negative, std::int32_t exponent, std::uint64_t significand)
{
    if (significand == 0) {
        return Zero(negative);
    }
    return {negative, exponent, significand};
}

INDUKTAR_X87_INLINE X87Float X87Float::Rounded(bool negative, std::int32_t exponent, std::uint64_t significand,
                                               bool roundBit, bool sticky)
{
    // Data-dependent, so computed rather than branched on.
    significand += static_cast<std::uint64_t>(roundBit & (sticky | ((significand & 1) != 0)));
    if (significand == 0) { // carried out of the top: 2^64 = 2^63 * 2
        significand = TopBit;
        ++exponent;
    }
    if (exponent > MaxExponent) {
        return Infinity(negative);
    }
    if (exponent < MinExponent) {
        return Zero(negative);
    }
    return {negative, exponent, significand};
}

inline bool X87Float::Less(X87Float a, X87Float b)
{
    if (a.negative_ != b.negative_) {
        return a.negative_ && !(a.significand_ == 0 && b.significand_ == 0);
    }
    const bool smaller = a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ < b.significand_);
    const bool larger = a.exponent_ > b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ > b.significand_);
    return a.negative_ ? larger : smaller;
}

INDUKTAR_X87_INLINE X87Float operator+(X87Float a, X87Float b)
{
    if (a.IsZeroOrSpecial() || b.IsZeroOrSpecial()) {
        return X87Float::AddSpecial(a, b);
    }
    if (a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ < b.significand_)) {
        const X87Float t = a;
        a = b;
        b = t;
    }
    // b aligned to a's exponent as the 128 bits high:low; bits shifted out past
    // them are ORed into the lowest bit (sticky), which rounds the same way.
    const int d = a.exponent_ - b.exponent_;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    if (d < 64) { // the usual case; the double shift also gives low = 0 for d = 0
        high = b.significand_ >> d;
        low = (b.significand_ << (63 - d)) << 1;
    } else if (d == 64) {
        low = b.significand_;
    } else if (d < 128) {
        low = (b.significand_ >> (d - 64)) | static_cast<std::uint64_t>((b.significand_ << (128 - d)) != 0);
    } else {
        low = 1;
    }

    std::int32_t exponent = a.exponent_;
    if (a.negative_ == b.negative_) {
        std::uint64_t sum = a.significand_ + high;
        // On a carry out (65 bits) shift one right, keeping the shifted-out bit sticky.
        const unsigned carry = sum < a.significand_ ? 1U : 0U;
        low = (low >> carry) | (low & carry) | (sum << 63 & (0ULL - carry));
        sum = (sum >> carry) | (static_cast<std::uint64_t>(carry) << 63);
        exponent += static_cast<std::int32_t>(carry);
        return X87Float::Rounded(a.negative_, exponent, sum, (low >> 63) != 0, (low << 1) != 0);
    }

    // |a| >= |b|: (a:0) - (high:low). Large cancellation only happens for d <= 1,
    // where the difference is exact.
    std::uint64_t differenceLow = 0 - low;
    std::uint64_t difference = a.significand_ - high - static_cast<std::uint64_t>(low != 0);
    if (difference == 0) {
        if (differenceLow == 0) {
            return X87Float::Zero(false);
        }
        difference = differenceLow;
        differenceLow = 0;
        exponent -= 64;
    }
    const int shift = std::countl_zero(difference);
    difference = (difference << shift) | ((differenceLow >> 1) >> (63 - shift));
    differenceLow <<= shift;
    exponent -= shift;
    return X87Float::Rounded(a.negative_, exponent, difference, (differenceLow >> 63) != 0, (differenceLow << 1) != 0);
}

INDUKTAR_X87_INLINE X87Float operator*(X87Float a, X87Float b)
{
    if (a.IsZeroOrSpecial() || b.IsZeroOrSpecial()) {
        return X87Float::MultiplyOrDivideSpecial(a, b, false);
    }
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    x87detail::Multiply64(a.significand_, b.significand_, high, low);
    // The product is in [2^126, 2^128): shift one left unless bit 127 is set.
    const auto shift = static_cast<unsigned>(high >> 63) ^ 1U;
    high = (high << shift) | ((low >> 63) & shift);
    low <<= shift;
    const std::int32_t exponent = a.exponent_ + b.exponent_ + 1 - static_cast<std::int32_t>(shift);
    return X87Float::Rounded(a.negative_ != b.negative_, exponent, high, (low >> 63) != 0, (low << 1) != 0);
}

INDUKTAR_X87_INLINE X87Float operator/(X87Float a, X87Float b)
{
    if (a.IsZeroOrSpecial() || b.IsZeroOrSpecial()) {
        return X87Float::MultiplyOrDivideSpecial(a, b, true);
    }
    // The 65-bit quotient 2^64 + floor(u 2^64 / v), with u = n - v for n >= v
    // (quotient in [1, 2)), else u = 2n - v and one less in the exponent.
    const std::uint64_t n = a.significand_;
    const std::uint64_t v = b.significand_;
    std::int32_t exponent = a.exponent_ - b.exponent_;
    std::uint64_t u = n - v;
    if (n < v) {
        u += n; // 2n - v < v, wrapping through 2^64 on the way
        --exponent;
    }
    std::uint64_t remainder = 0;
    const std::uint64_t q = x87detail::Divide128By64(u, v, remainder);
    // A 64-bit quotient is never exactly halfway, so the remainder is the sticky bit.
    return X87Float::Rounded(a.negative_ != b.negative_, exponent, (q >> 1) | X87Float::TopBit, (q & 1) != 0,
                             remainder != 0);
}

INDUKTAR_X87_INLINE X87Float Sqrt(X87Float a)
{
    if (a.IsZeroOrSpecial() || a.negative_) {
        if (a.significand_ == 0 || a.IsNaN() || !a.negative_) {
            return a; // +-0, NaN, +infinity
        }
        return X87Float::NaN();
    }
    // root = floor(sqrt(t)) for the 128-bit t = significand * 2^63 (even exponent)
    // or * 2^64 (odd exponent), so that root lies in [2^63, 2^64).
    const bool odd = (a.exponent_ & 1) != 0;
    const std::uint64_t tHigh = odd ? a.significand_ : a.significand_ >> 1;
    const std::uint64_t tLow = odd ? 0 : a.significand_ << 63;

    // A double estimate (within 2^12), one Newton step (within 1), then exact correction.
    // Conversions go through int64, which is one instruction everywhere; the
    // bits they drop only make the estimate rougher.
    const double estimate =
        std::sqrt(static_cast<double>(static_cast<std::int64_t>(a.significand_ >> 1)) * (odd ? 0x1p65 : 0x1p64));
    const double halfInverse = 0.5 / estimate; // off the critical path, unlike a division by the root
    std::uint64_t root =
        estimate >= 0x1p64 ? ~0ULL : static_cast<std::uint64_t>(static_cast<std::int64_t>(estimate * 0.5)) << 1;
    // Signed t - root^2 as high:low.
    auto residual = [&](std::uint64_t r, std::int64_t& high, std::uint64_t& low) {
        std::uint64_t sh = 0;
        std::uint64_t sl = 0;
        x87detail::Multiply64(r, r, sh, sl);
        low = tLow - sl;
        high = static_cast<std::int64_t>(tHigh - sh - static_cast<std::uint64_t>(tLow < sl));
    };
    std::int64_t rHigh = 0;
    std::uint64_t rLow = 0;
    residual(root, rHigh, rLow);
    // |t - root^2| < 2^80, so its top 64 of 96 bits carry it to double.
    const auto top = static_cast<std::int64_t>((static_cast<std::uint64_t>(rHigh) << 32) | (rLow >> 32));
    root += static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<double>(top) * 0x1p32 * halfInverse));
    residual(root, rHigh, rLow);
    // Within one or two of the floor now: step with (r +- 1)^2 = r^2 +- (2r +- 1).
    while (rHigh < 0) {
        --root;
        const std::uint64_t add = (root << 1) + 1; // 2 root + 1, its bit 64 in root >> 63
        rLow += add;
        rHigh += static_cast<std::int64_t>((root >> 63) + static_cast<std::uint64_t>(rLow < add));
    }
    auto pastFloor = [&] { // t - root^2 > 2 root, i.e. (root + 1)^2 <= t
        const auto twiceHigh = static_cast<std::int64_t>(root >> 63);
        return rHigh > twiceHigh || (rHigh == twiceHigh && rLow > (root << 1));
    };
    while (pastFloor()) {
        const std::uint64_t sub = (root << 1) + 1;
        rHigh -= static_cast<std::int64_t>((root >> 63) + static_cast<std::uint64_t>(rLow < sub));
        rLow -= sub;
        ++root;
    }
    // sqrt(t) > root + 1/2 exactly when t - root^2 > root; never a tie.
    const bool roundUp = rHigh > 0 || rLow > root;
    std::int32_t exponent = a.exponent_ >> 1; // floor, also for negative exponents
    if (roundUp && ++root == 0) {
        root = X87Float::TopBit;
        ++exponent;
    }
    return {false, exponent, root};
}

inline X87Float Floor(X87Float a)
{
    if (a.IsZeroOrSpecial() || a.exponent_ >= 63) {
        return a;
    }
    if (a.exponent_ < 0) {
        return a.negative_ ? X87Float(-1.0) : X87Float::Zero(false);
    }
    const int fractionBits = 63 - a.exponent_;
    const std::uint64_t mask = (1ULL << fractionBits) - 1;
    if ((a.significand_ & mask) == 0) {
        return a;
    }
    std::uint64_t significand = a.significand_ & ~mask;
    std::int32_t exponent = a.exponent_;
    if (a.negative_ && (significand += 1ULL << fractionBits) == 0) {
        significand = X87Float::TopBit;
        ++exponent;
    }
    return {a.negative_, exponent, significand};
}

inline std::int64_t ToInt64(X87Float a)
{
    if (a.significand_ == 0 || a.exponent_ < 0) {
        return 0;
    }
    const auto magnitude = static_cast<std::int64_t>(a.significand_ >> (63 - a.exponent_));
    return a.negative_ ? -magnitude : magnitude;
}

INDUKTAR_X87_INLINE double ToDouble(X87Float a)
{
    const std::uint64_t sign = static_cast<std::uint64_t>(a.negative_) << 63;
    if (a.IsZeroOrSpecial()) {
        if (a.significand_ == 0) {
            return x87detail::BitCast<double>(sign);
        }
        return x87detail::BitCast<double>(sign | (0x7FFULL << 52) | ((a.significand_ << 1) >> 12) |
                                          (a.IsNaN() ? 1ULL << 51 : 0));
    }
    // Keep 53 bits in the normal range, fewer for a double denormal.
    const int shift = a.exponent_ >= -1022 ? 11 : 11 - 1022 - a.exponent_;
    if (shift > 64) {
        return x87detail::BitCast<double>(sign); // below half the smallest denormal
    }
    std::uint64_t kept = shift == 64 ? 0 : a.significand_ >> shift;
    const bool roundBit = ((a.significand_ >> (shift - 1)) & 1) != 0;
    const bool sticky = (a.significand_ & ((1ULL << (shift - 1)) - 1)) != 0;
    if (roundBit && (sticky || (kept & 1) != 0)) {
        ++kept; // may carry into the exponent field, which is then right
    }
    if (shift > 11) {
        return x87detail::BitCast<double>(sign | kept); // denormal, or the smallest normal after the carry
    }
    const std::uint64_t biased = static_cast<std::uint64_t>(a.exponent_ + 1022);
    if (a.exponent_ > 1023 || (a.exponent_ == 1023 && kept >> 53 != 0)) {
        return x87detail::BitCast<double>(sign | (0x7FFULL << 52)); // overflow
    }
    // kept has its leading bit at 52 (or 53 after a carry): adding it to the
    // exponent field one below puts the leading bit into the exponent.
    return x87detail::BitCast<double>(sign + (biased << 52) + kept);
}

inline double X87Float::ClassRepresentative(X87Float a)
{
    if (a.IsNaN()) {
        return ToDouble(a);
    }
    const double magnitude = a.significand_ == 0 ? 0.0 : a.exponent_ == SpecialExponent ? 0x1p1023 * 2.0 : 1.0;
    return a.negative_ ? -magnitude : magnitude;
}

inline X87Float X87Float::AddSpecial(X87Float a, X87Float b)
{
    if (a.exponent_ == SpecialExponent || b.exponent_ == SpecialExponent) {
        return X87Float(ClassRepresentative(a) + ClassRepresentative(b));
    }
    if (a.significand_ == 0) {
        return b.significand_ == 0 ? Zero(a.negative_ && b.negative_) : b;
    }
    return a;
}

inline X87Float X87Float::MultiplyOrDivideSpecial(X87Float a, X87Float b, bool divide)
{
    // With a zero, infinite or NaN operand the result is zero, infinite or NaN,
    // and doubles standing for each operand's class give the same one.
    const double x = ClassRepresentative(a);
    const double y = ClassRepresentative(b);
    return X87Float(divide ? x / y : x * y);
}

// long double carries the desktop's values across the core's interface. Where
// it is the x87 type itself these are exact copies; where it is wider
// (binary128 on WebAssembly and arm64) every X87Float converts exactly, and a
// long double rounds to the nearest X87Float, ties to even.
inline X87Float X87Float::FromLongDouble(long double value)
{
    if (value == 0 || !std::isfinite(value)) {
        return X87Float(static_cast<double>(value));
    }
    int exponent = 0;
    const long double scaled = std::ldexp(std::fabs(std::frexp(value, &exponent)), 64); // in [2^63, 2^64)
    const long double whole = std::floor(scaled);
    const long double rest = scaled - whole;
    const bool negative = value < 0;
    const bool roundBit = rest >= 0.5L;
    const bool sticky = rest > 0.5L;
    return X87Float::Rounded(negative, exponent - 1, static_cast<std::uint64_t>(whole), roundBit, sticky);
}

inline long double ToLongDouble(X87Float a)
{
    if (!IsFinite(a) || a.Significand() == 0) {
        return ToDouble(a); // infinity, NaN, and zero with its sign
    }
    const long double magnitude = std::ldexp(static_cast<long double>(a.Significand()), a.Exponent() - 63);
    return a.Negative() ? -magnitude : magnitude;
}

} // namespace induktar
