#include "calc/ec7/earthpressure/WandLastenZeilen.h"

namespace {

GrundbauLast Zeile(const LinienLast& l)
{
    GrundbauLast z;
    z.Name = l.Name;
    z.Typ = l.Typ;
    z.Art = l.Art;
    z.Nummer = l.Veraenderlich;
    z.x = l.x;
    z.z = l.y;
    return z;
}

}  // namespace

int WandLastenZeilen(const Wandlasten& lasten, std::vector<GrundbauLast>& aeussere, std::vector<GrundbauLast>& innere)
{
    const auto dazu = [&](const GrundbauLast& z) {
        aeussere.push_back(z);
        innere.push_back(z);
    };
    for (const LinienLast& l : lasten.Momente) {
        GrundbauLast z = Zeile(l);
        z.My = l.Moment;
        dazu(z);
    }
    for (const LinienLast& l : lasten.PunktX) {
        GrundbauLast z = Zeile(l);
        z.Fx = l.Horizontal;
        dazu(z);
    }
    for (const LinienLast& l : lasten.PunktZ) {
        GrundbauLast z = Zeile(l);
        z.Fz = l.Anfang;
        dazu(z);
    }
    for (const StreifenLast& l : lasten.Streifen) {
        GrundbauLast z = Zeile(l);
        z.Fx = l.Horizontal;
        dazu(z);
    }
    return 0;
}
