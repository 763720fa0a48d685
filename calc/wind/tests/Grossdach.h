// A large roof for the speed bars: height bands × zone names of overlapping squares, and its force twin.
#pragma once

#include "calc/wind/tests/Seitendokument.h"

namespace wind::test {

// bands × 10 zones on side "oben", each 160 × 160 on a pitch of 100, so each overlaps its eight neighbours;
// every zone has a key of its own (name and height band).
inline std::string GrossdachDokument(int baender)
{
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><mavrost><Formen><Form><Typ>Flachdach</Typ><Werte><hG>900</hG>"
         "</Werte></Form></Formen><WLErgebnis><Ort><Form Name=\"Dach\" Typ=\"Flachdach\" Bezeichnung=\"Dach\">";
    for (int k = 0; k < baender; ++k) {
        s << "<Höhe><Streifen>" << k + 1 << "</Streifen><ze>" << 100 * (k + 1) << "</ze><Richtung>";
        for (int n = 0; n < 10; ++n) {
            const double w = -0.2 - 0.1 * ((k * 7 + n * 3) % 13);
            s << "<Bereich Name=\"Z" << n << "\" Bezeichnung=\"Z" << n
              << "\" Neigung=\"0\"><Winddruck Typ=\"e101\" id=\"" << k << "\"><w>" << Z(w) << "</w></Winddruck>";
            Flaechen(s, {Rechteck(n * 100 - 30, k * 100 - 30, n * 100 + 130, k * 100 + 130)});
            s << "</Bereich>";
        }
        s << "</Richtung></Höhe>";
    }
    s << "</Form></Ort></WLErgebnis></mavrost>";
    return s.str();
}

inline Detailstufenanfrage GrossdachAnfrage()
{
    std::vector<Detailstufe> stufen;
    for (int n = 0; n < 10; ++n)
        stufen.emplace_back(std::string("Z").append(std::to_string(n)), std::string("k").append(std::to_string(n)));
    return Zonenanfrage(stufen);
}

}  // namespace wind::test
