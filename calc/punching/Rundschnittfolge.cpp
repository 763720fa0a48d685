#include "calc/punching/Rundschnittfolge.h"

#include <cstdlib>
#include <cstring>
#include <tuple>

namespace {

// The place of a named perimeter, or 4 for a link row.
int Rang(const char* key)
{
    const char* const namen[] = {"0", "1", "out", "out_kd"};
    for (int i = 0; i < 4; ++i)
        if (std::strcmp(key, namen[i]) == 0)
            return i;
    return 4;
}

}  // namespace

bool Rundschnittfolge::IstReihe(const Ttext& key)
{
    return Rang(key ? static_cast<const char*>(key) : "") == 4;
}

bool Rundschnittfolge::operator()(const Ttext& a, const Ttext& b) const
{
    // A null text orders as the empty text.
    const char* ka = a ? static_cast<const char*>(a) : "";
    const char* kb = b ? static_cast<const char*>(b) : "";
    const int ra = Rang(ka), rb = Rang(kb);
    const double da = ra == 4 ? std::strtod(ka, nullptr) : 0;
    const double db = rb == 4 ? std::strtod(kb, nullptr) : 0;
    return std::make_tuple(ra, da, std::strcmp(ka, kb)) < std::make_tuple(rb, db, 0);
}
