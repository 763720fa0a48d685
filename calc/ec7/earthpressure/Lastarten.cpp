#include "calc/ec7/earthpressure/Lastarten.h"

#include <array>

namespace {

bool Zwischen(int32_t art, int32_t von, int32_t bis)
{
    return art >= von && art <= bis;
}

// Kinds 0 to 81; the second group of wall loads (61 to 66) repeats the texts of 55 to 60.
constexpr std::array<const char*, 76> kNamen = {
    "Fundament",
    "Wand",
    "Ea Boden",
    "Ep Boden",
    "Eo Boden",
    "Ea Koh. Boden",
    "Ep Koh. Boden",
    "Ea Streifenlast",
    " ",
    "Eo Streifenlast",
    "Ea Linienlast",
    "Eo Linienlast",
    "Ep Streifenlast",
    "Ep Linienlast",
    "Erdl. Fund.Vorsp.",
    "Erdl. Fund.Rücksp.",
    "Erdaufl. Fund.Vorsp. Str.",
    "Erdaufl. Fund.Vorsp. Lin.",
    "Erdaufl. Fund.Rücksp. Str.",
    "Erdaufl. Fund.Rücksp. Lin.",
    "Ea",
    "Ep",
    "Eo",
    "Erdaufl.Vorsprung",
    "Erdaufl.Rücksprung",
    " ",
    " ",
    "My Wand",
    "Fx Wand",
    "Fz Wand",
    "F Wand",
    "Gleichlast Wand",
    "Trapezlast Wand",
    "Wand Gleichlast",
    "Wand Trapezlast",
    "Wand H",
    "Wand V",
    "Fundament Gleichlast",
    "Fundament Trapezlast",
    "Fundament H",
    "Fundament V",
    "Fund.Vorspr. Gleichlast",
    "Fund.Vorspr. Trapezlast",
    "Fund.Vorspr. V",
    "Fund.Rückspr. Gleichlast",
    "Fund.Rückspr. Trapezlast",
    "Fund.Rückspr. V",
    "H",
    "V",
    "Fx Wandachse",
    "Fx Wandk. links",
    "Fx Wandk. rechts",
    "Fz Wandachse",
    "Fz Wandk. links",
    "Fz Wandk. rechts",
    "Gleichlast Wandachse",
    "Gleichlast Wandk. links",
    "Gleichlast Wandk. rechts",
    "Trapezlast Wandachse",
    "Trapezlast Wandk. links",
    "Trapezlast Wandk. rechts",
    "Einzellast H Wandachse",
    "Einzellast H Wandk. links",
    "Einzellast H Wandk. rechts",
    "Einzellast V Wandachse",
    "Einzellast V Wandk. links",
    "Einzellast V Wandk. rechts",
    "Fundk. links Gleichlast",
    "Fundk. rechts Gleichlast",
    "Fundk. links Trapezlast",
    "Fundk. rechts Trapezlast",
    "Fundk. links H",
    "Fundk. rechts H",
    "Fundk. links V",
    "Fundk. rechts V",
    "Moment Wandachse",
};

}  // namespace

Ttext GrundbauLastname(int32_t art)
{
    if (!Zwischen(art, 0, 81))
        return " ";
    return kNamen[static_cast<size_t>(art >= 61 ? art - 6 : art)];
}

Ttext GrundbauStabname(int32_t art)
{
    if (Zwischen(art, 1, 7) || Zwischen(art, 9, 13) || Zwischen(art, 20, 22) || Zwischen(art, 27, 36) ||
        Zwischen(art, 49, 72) || art == 81)
        return "S1";
    if (art == 14 || art == 16 || art == 17 || art == 23 || Zwischen(art, 41, 43))
        return "S2";
    if (art == 15 || art == 18 || art == 19 || art == 24 || Zwischen(art, 44, 46))
        return "S3";
    if (art == 0 || Zwischen(art, 37, 40) || Zwischen(art, 73, 80))
        return "S2,S3";
    if (art == 47 || art == 48)
        return "S1,S2,S3";
    return " ";
}

Ttext GrundbauEpZusatz(int32_t art)
{
    return art == 3 || art == 12 || art == 13 || art == 21 ? "-Ep" : "";
}
