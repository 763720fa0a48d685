#include "float_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

int clamp_precision(int p)
{
    return std::min(p, FloatBody::kMaxPrecision);
}

bool special(double v, FloatBody& out)
{
    if (std::isfinite(v))
        return false;
    const char* s = std::isnan(v) ? "nan" : "inf";
    std::memcpy(out.text, s, 3);
    out.length = 3;
    return true;
}

// The value rounded to p + 1 significant digits: digits without the point
// and the decimal exponent.
struct Scientific {
    char digits[FloatBody::kMaxPrecision + 2];
    int count = 0;
    int exponent = 0;
};

void scientific(double v, int p, Scientific& s)
{
    char buf[FloatBody::kMaxPrecision + 32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, p);
    char* e = std::find(buf, r.ptr, 'e');
    for (char* c = buf; c < e; ++c)
        if (*c != '.')
            s.digits[s.count++] = *c;
    const char* x = e + 1;
    if (*x == '+')
        ++x;
    std::from_chars(x, r.ptr, s.exponent);
}

// Writes d0[.d1...] followed by the exponent with its sign and three digits.
void write_exponent(const char* digits, int count, bool point, int exponent, bool upper, FloatBody& out)
{
    char* o = out.text;
    *o++ = digits[0];
    if (point) {
        *o++ = '.';
        std::memcpy(o, digits + 1, count - 1);
        o += count - 1;
    }
    *o++ = upper ? 'E' : 'e';
    *o++ = exponent < 0 ? '-' : '+';
    int mag = std::abs(exponent);
    if (mag < 100)
        *o++ = '0';
    if (mag < 10)
        *o++ = '0';
    o = std::to_chars(o, out.text + sizeof out.text, mag).ptr;
    out.length = static_cast<std::size_t>(o - out.text);
}

// Result tables write small numbers to a few decimals: those are rounded here in exact integer
// arithmetic, v = m * 2^e times 10^p, half to even as the library does, without its general path.
constexpr int kKurzeStellen = 9;
constexpr double kKurzeGrenze = 1e9;

bool short_fixed(double v, int p, FloatBody& out)
{
    if (p > kKurzeStellen || !(v < kKurzeGrenze) || std::signbit(v))
        return false;  // a negative zero keeps the library's "-0"
    // The binary form: v = m * 2^e exactly (a subnormal has no hidden bit).
    const auto bits = std::bit_cast<unsigned long long>(v);
    const int biased = static_cast<int>(bits >> 52);
    unsigned long long m = bits & ((1ULL << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= 1ULL << 52;
        e = biased - 1075;
    }
    constexpr unsigned long long zehner[kKurzeStellen + 1] = {1,      10,      100,      1000,      10000,
                                                              100000, 1000000, 10000000, 100000000, 1000000000};
    const unsigned long long skala = zehner[p];
    const unsigned __int128 n = static_cast<unsigned __int128>(m) * skala;
    // Below the limit e is negative; below 2^-47 n < 2^83 stays under half a unit.
    unsigned long long q = 0;
    if (-e < 100) {
        const int s = -e;
        q = static_cast<unsigned long long>(n >> s);
        const unsigned __int128 rest = n - (static_cast<unsigned __int128>(q) << s);
        const unsigned __int128 halb = static_cast<unsigned __int128>(1) << (s - 1);
        if (rest > halb || (rest == halb && (q & 1)))
            ++q;
    }
    char ziffern[24];
    char* ende = std::to_chars(ziffern, ziffern + sizeof ziffern, q).ptr;
    const int anzahl = static_cast<int>(ende - ziffern);
    char* o = out.text;
    if (anzahl <= p) {  // 0.0ddd: the leading zeros of the fraction
        *o++ = '0';
        *o++ = '.';
        for (int i = anzahl; i < p; ++i)
            *o++ = '0';
        std::memcpy(o, ziffern, anzahl);
        o += anzahl;
    } else {
        const int ganz = anzahl - p;
        std::memcpy(o, ziffern, ganz);
        o += ganz;
        if (p > 0) {
            *o++ = '.';
            std::memcpy(o, ziffern + ganz, p);
            o += p;
        }
    }
    out.length = static_cast<std::size_t>(o - out.text);
    return true;
}

}  // namespace

void fixed_form(double v, int p, FloatBody& out)
{
    out.fixed = true;
    if (special(v, out) || short_fixed(v, p, out))
        return;
    auto r = std::to_chars(out.text, out.text + sizeof out.text, v, std::chars_format::fixed, clamp_precision(p));
    out.length = static_cast<std::size_t>(r.ptr - out.text);
}

void exponent_form(double v, int p, bool upper, FloatBody& out)
{
    out.fixed = false;
    if (special(v, out))
        return;
    p = clamp_precision(p);
    Scientific s;
    scientific(v, p, s);
    write_exponent(s.digits, s.count, p >= 1, s.exponent, upper, out);
}

namespace {

// The fixed choice of the general form: written into `out` when the kernel's
// rule picks it, judged from the fixed digits F and the point position q.
bool general_fixed(double v, int p, bool trim, FloatBody& out)
{
    char fixed[sizeof out.text];
    auto r = std::to_chars(fixed, fixed + sizeof fixed, v, std::chars_format::fixed, p);
    const char* end = r.ptr;
    const char* point = std::find(static_cast<const char*>(fixed), end, '.');
    const char* frac = point < end ? point + 1 : end;

    char F[sizeof out.text];
    int flen = 0;
    int q;
    if (!(point - fixed == 1 && fixed[0] == '0')) {
        q = static_cast<int>(point - fixed);
        for (const char* c = fixed; c < end; ++c)
            if (*c != '.')
                F[flen++] = *c;
    } else {
        const char* first = frac;
        while (first < end && *first == '0')
            ++first;
        if (first == end) {
            if (v != 0)
                return false;  // too small for p places: exponent form
            q = 0;
            first = frac;  // zero: p zeros
        } else {
            q = -static_cast<int>(first - frac);
        }
        for (const char* c = first; c < end; ++c)
            F[flen++] = *c;
    }

    int ls = flen;  // trailing zeros at or after the point may go
    while (ls > std::max(q, 0) && F[ls - 1] == '0')
        --ls;
    int D = trim ? ls : flen;
    int A = std::abs(q - ls);
    bool fraction = p > 0 && (!trim || (D > 0 && q < D));
    int W = std::max(D, 1) + (fraction ? (q > 0 ? 1 : 2 - q) : 0);
    int lambda = trim ? (D >= 2 ? std::min(D, p) + 7 : 6) : p + 7;
    if (A > 4 || ls - 1 + std::max(0, -q) >= p || W > lambda)
        return false;

    char* o = out.text;
    if (q > 0) {
        std::memcpy(o, F, q);
        o += q;
    } else {
        *o++ = '0';
    }
    if (fraction) {
        *o++ = '.';
        for (int i = q; i < 0; ++i)
            *o++ = '0';
        for (int i = std::max(q, 0); i < D; ++i)
            *o++ = F[i];
    }
    out.length = static_cast<std::size_t>(o - out.text);
    out.fixed = true;
    return true;
}

}  // namespace

void general_form(double v, int p, bool trim, bool upper, FloatBody& out)
{
    out.fixed = false;
    if (special(v, out))
        return;
    p = clamp_precision(p);
    if (general_fixed(v, p, trim, out))
        return;
    Scientific s;
    scientific(v, p, s);
    int count = s.count;
    if (trim) {
        int keep = std::max(s.exponent + 1, 1);  // integer digits stay
        while (count > keep && s.digits[count - 1] == '0')
            --count;
    }
    write_exponent(s.digits, count, trim ? count > 1 : p >= 1, s.exponent, upper, out);
}
