#include "calc/checkbase/Festkomma.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Up to this many decimals below this magnitude the digits come from exact integer arithmetic.
constexpr int kKurzStellen = 9;
constexpr double kKurzGrenze = 1e9;
constexpr uint64_t kZehner[kKurzStellen + 1] = {1,      10,      100,      1000,      10000,
                                                100000, 1000000, 10000000, 100000000, 1000000000};

constexpr char kPaare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

// The two digits of n < 100 before z.
char* Paar(char* z, uint64_t n)
{
    z -= 2;
    z[0] = kPaare[2 * n];
    z[1] = kPaare[2 * n + 1];
    return z;
}

// |v| * 10^stellen rounded as printf rounds: the binary value m * 2^e exactly, half to even.
uint64_t Gerundet(double v, int stellen)
{
    const auto bits = std::bit_cast<uint64_t>(v);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t {1} << 52) - 1);
    int schieben = 1074;
    if (biased != 0) {
        m |= uint64_t {1} << 52;
        schieben = 1075 - biased;
    }
    // Below the limit the exponent is negative; from 2^-100 on the product stays below half a unit.
    if (schieben >= 100)
        return 0;
    const unsigned __int128 n = static_cast<unsigned __int128>(m) * kZehner[stellen];
    auto q = static_cast<uint64_t>(n >> schieben);
    const unsigned __int128 rest = n - (static_cast<unsigned __int128>(q) << schieben);
    const unsigned __int128 halb = static_cast<unsigned __int128>(1) << (schieben - 1);
    if (rest > halb || (rest == halb && (q & 1)))
        ++q;
    return q;
}

}  // namespace

char* FestkommaSchreiben(char* o, double v, int stellen)
{
    if (stellen < 0 || stellen > kKurzStellen || !(std::fabs(v) < kKurzGrenze))
        return std::to_chars(o, o + kFestkommaHoechstens, v, std::chars_format::fixed, stellen).ptr;
    uint64_t q = Gerundet(v, stellen);
    // printf keeps the sign of a negative value rounded to zero ("-0.00").
    if (std::signbit(v))
        *o++ = '-';
    uint64_t ganz = q / kZehner[stellen];
    uint64_t bruch = q - ganz * kZehner[stellen];
    // Below the limit, rounded up to it at most: ten digits.
    int vorne = 1;
    while (vorne <= kKurzStellen && ganz >= kZehner[vorne])
        ++vorne;
    char* const ende = o + vorne + (stellen > 0 ? stellen + 1 : 0);
    // Backwards, two digits at a time: the fraction padded to its places, the point, the digits before it.
    char* z = ende;
    int i = stellen;
    for (; i >= 2; i -= 2, bruch /= 100)
        z = Paar(z, bruch % 100);
    if (i == 1)
        *--z = static_cast<char>('0' + bruch % 10);
    if (stellen > 0)
        *--z = '.';
    for (; z - o >= 2; ganz /= 100)
        z = Paar(z, ganz % 100);
    if (z > o)
        *--z = static_cast<char>('0' + ganz);
    return ende;
}

std::optional<double> FestkommaGelesen(double v, int stellen)
{
    if (stellen < 0 || stellen > kKurzStellen || !(std::fabs(v) < kKurzGrenze))
        return std::nullopt;
    const uint64_t q = Gerundet(v, stellen);
    if (q > uint64_t {1} << 53)
        return std::nullopt;
    // One division of exact operands rounds to the double nearest the decimal, as reading it does.
    const double w = static_cast<double>(q) / static_cast<double>(kZehner[stellen]);
    return std::signbit(v) ? -w : w;
}
