/*
 * Searches a text for a POSIX extended pattern, stores the ranges of matches and groups, and shows
 * one range at a time as the token's view. Ttext::operator() builds the object and runs the
 * search; indexing then moves the view. pos_, end_ and saved_ change together: saved_ is the
 * character at end_, which restore_end writes back before the view moves on.
 */
#include "regex.h"

#include "text.h"

#include <regex.h>

#include <cstdlib>

Tregex::Tregex(Ttext& text) : Ttoken(text, text.Length(), 0) { }

Tregex::Tregex(const Tregex& r) : Ttoken(r), Tvector<unsigned long long>(r) { }

Tregex& Tregex::operator=(const Tregex& r)
{
    if (this != &r) {
        Ttoken::operator=(r);
        Copy(r);
    }
    return *this;
}

Tregex::~Tregex() = default;

unsigned Tregex::put(const void*, unsigned)
{
    return 0;
}

void Tregex::restore_end()
{
    if (char* b = buffer())
        b[Ttoken::end_] = saved_;
}

void Tregex::view(unsigned from, unsigned to)
{
    pos_ = from;
    // A reversed range becomes an empty view at `from`.
    Ttoken::end_ = to < from ? from : to;
    char* b = buffer();
    saved_ = b ? b[Ttoken::end_] : 0;
}

Ttoken& Tregex::operator[](int n)
{
    // Must come before end_ changes, since saved_ belongs to the old end.
    restore_end();
    // An index out of range keeps this empty view at the end of the text.
    pos_ = Ttoken::end_ = size_;
    if (n >= 0 && n < Items()) {
        unsigned long long r = Tvector<unsigned long long>::operator[](n);
        // The start is in the upper 32 bits and the end in the lower: 0x0000000200000005 is the
        // range 2 to 5.
        view(static_cast<unsigned>(r >> 32), static_cast<unsigned>(r));
    } else {
        char* b = buffer();
        saved_ = b ? b[Ttoken::end_] : 0;
    }
    return *this;
}

namespace {
// Registers the matcher may grow with realloc when a pattern has more groups.
struct Registers {
    re_registers regs {};
    Registers()
    {
        regs.start = static_cast<regoff_t*>(std::calloc(Tregex::kMostRanges, sizeof(regoff_t)));
        regs.end = static_cast<regoff_t*>(std::calloc(Tregex::kMostRanges, sizeof(regoff_t)));
    }
    ~Registers()
    {
        std::free(regs.start);
        std::free(regs.end);
    }
    Registers(const Registers&) = delete;
    Registers& operator=(const Registers&) = delete;
};
}  // namespace

void Tregex::search(const char* pattern)
{
    char* b = buffer();
    if (!b || !pattern)
        return;
    // Freed also when a match cannot be stored for want of memory.
    struct Muster {
        regex_t re;
        bool ok;
        explicit Muster(const char* pattern) : ok(regcomp(&re, pattern, REG_EXTENDED) == 0) { }
        ~Muster()
        {
            if (ok)
                regfree(&re);
        }
    } muster(pattern);
    // A pattern that does not compile leaves no ranges, just like one without a match.
    if (!muster.ok)
        return;
    regex_t& re = muster.re;
    Registers r;
    unsigned from = size_, to = size_;
    if (r.regs.start && r.regs.end) {
        re_set_registers(&re, &r.regs, kMostRanges, r.regs.start, r.regs.end);
        const regoff_t length = static_cast<regoff_t>(size_);
        for (regoff_t at = 0; at < length;) {
            regoff_t found = re_search(&re, b, length, at, length - at, &r.regs);
            if (found < 0)
                break;
            unsigned count = r.regs.num_regs < static_cast<unsigned>(kMostRanges) ? r.regs.num_regs : kMostRanges;
            // Register 0 is the whole match, the next ones its groups. The first unset group ends
            // the loop: "(a)|(b)" on "b" stores the whole match alone.
            for (unsigned i = 0; i < count && r.regs.start[i] != -1; ++i) {
                auto s = static_cast<unsigned>(r.regs.start[i]), e = static_cast<unsigned>(r.regs.end[i]);
                if (s < from)
                    from = s;
                // `to` starts at the text's size, which no end exceeds, so the first range has to
                // replace it; later ones can only raise it.
                to = Items() == 0 || e > to ? e : to;
                Add(static_cast<unsigned long long>(s) << 32 | e);
            }
            regoff_t end = r.regs.end[0];
            // An empty match at `at` would be found again forever, hence the step by one: "x*" on
            // "ab" matches at 0, then at 1, and stops at 2.
            at = end > at ? end : at + 1;
        }
    }
    // The first view spans from the earliest start to the latest end of the stored ranges.
    if (Items())
        view(from, to);
}

Tregex Ttext::operator()(const char* pattern)
{
    Tregex r(*this);
    r.search(pattern);
    return r;
}
