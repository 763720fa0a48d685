// Arbitrary input for the input engine, arbitrary numbers for the output
// engine and arbitrary pieces for text replacement: nothing may crash.
#include "kernel/text.h"

#include <cstdint>
#include <cstring>

namespace {

// The widths leave room for the terminator: %255 with 256 chars, %31 with 32. What is stored is
// not looked at, since an early mismatch can leave later targets unset.
void scan(unsigned choice, Ttoken& view)
{
    switch (choice) {
    case 0: {
        char line[256];
        view.getf("%255[^\n]\n", line);
        break;
    }
    case 1: {
        double v[6];
        view.getf("%*d %lf %lf %lf %lf %lf %lf\r\n", v, v + 1, v + 2, v + 3, v + 4, v + 5);
        break;
    }
    case 2: {
        int i;
        short h;
        long long q;
        long l;
        view.getf("%d %hd %I64d %ld %u", &i, &h, &q, &l, &i);
        break;
    }
    case 3: {
        char word[64], c, five[6];
        view.getf("%63s %c %5c %*s", word, &c, five);
        break;
    }
    case 4: {
        Ttext a, b;
        view.getf("%t[^;];%ts%*t[']']", &a, &b, &a);
        break;
    }
    default: {
        float f;
        double e, g;
        char set[32];
        view.getf("%f %le %lg %31[a-z'-]", &f, &e, &g, set);
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    Ttext input(bytes + 1, static_cast<unsigned>(size - 1));
    {
        // The inner block ends the view before strrep changes the text it looks at.
        Ttoken view = input();
        // The first byte picks one of six formats, with 5 going to the default; the rest is the
        // text to scan.
        scan(data[0] % 6, view);
    }
    // One choice byte and eight for the double. memcpy is used because data + 1 need not be
    // aligned; the bits may form a NaN or an infinity.
    if (size >= 9) {
        double d;
        std::memcpy(&d, data + 1, sizeof d);
        Ttext out;
        out.fmtcpy("%g %e %f %.3g %#g %+.10e %-12.4G|%012.2f", d, d, d, d, d, d, d, d);
    }
    if (size >= 6) {
        // The search text comes from the start of the input itself, so that there is something to
        // find.
        Ttext from(bytes + 1, 2), to(bytes + 3, 3);
        input.strrep(from, to);
    }
    return 0;
}
