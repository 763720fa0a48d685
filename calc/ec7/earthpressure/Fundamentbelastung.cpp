#include "calc/ec7/BerNachEC7.h"
#include "calc/ec7/GrundbauToleranzen.h"
#include "calc/ec7/earthpressure/Sohlpressung.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A resultant this close to the base edge [cm] gives no pressure figure.
constexpr double kRandabstand = 5.0;

// The rows of each name summed at the base centre, names in order of first appearance.
std::vector<GrundbauLast> JeName(const std::vector<GrundbauLast>& zeilen)
{
    std::vector<GrundbauLast> summen;
    for (const GrundbauLast& z : zeilen) {
        auto s = std::find_if(summen.begin(), summen.end(), [&z](const GrundbauLast& l) { return l.Name == z.Name; });
        if (s == summen.end()) {
            GrundbauLast neu;
            neu.Name = z.Name;
            summen.push_back(neu);
            s = summen.end() - 1;
        }
        s->Typ = z.Typ;
        s->Nummer = z.Nummer;
        s->Faktor1 = z.Faktor1;
        s->Faktor2 = z.Faktor2;
        s->Fx += z.Fx;
        s->Fy += z.Fy;
        s->Fz += z.Fz;
        s->My += z.z * z.Fx + z.x * z.Fz + z.My;
    }
    return summen;
}

}  // namespace

Ttext BerNachEC7::Ber_STM_Fundamentbelastung(XMLParser& statik, StuetzmauerModell wand,
                                             std::vector<GrundbauLast> zeilen, GrundbauModell modell)
{
    statik.SavePosition("Ber_STM_Fundamentbelastung");
    std::string text;
    const StuetzmauerDaten& d = wand.Daten;
    for (const GrundbauLast& r : JeName(zeilen)) {
        Sohlpressung p;
        p.B = d.LaengeX / 100;
        p.a_3 = d.c3 / 100;
        bool aussen = false;
        if (r.Fz != 0) {
            GrundbauModell g = modell;
            g.gamma_H = r.Faktor1;
            g.gamma_V = r.Faktor2;
            g.k_G = 1.0 / 6;
            g.k_Q = 1.0 / 9;
            g.LastenGesamt.push_back(r);
            g.Resultierende();
            const Streifendruckzone z = StreifenDruckzone(g.LaengeX, g.LaengeY, g.ResGesamt.Fz, g.ResGesamt.e_b);
            if (z.e == 0) {
                p.p_V = p.p_R = z.sigma_max;
            } else if (z.e < 0) {
                p.p_V = z.sigma_max;
                p.p_R = std::abs(z.x0) >= z.b / 2 ? z.sigma_min0 : z.sigma_max - z.sigma_max * z.b / (z.x0 + z.b / 2);
            } else {
                p.p_R = z.sigma_max;
                p.p_V = std::abs(z.x0) >= z.b / 2 ? z.sigma_min0 : z.sigma_max - z.sigma_max * z.b / (z.b / 2 - z.x0);
            }
            aussen = z.b / 2 - std::abs(z.e) < kRandabstand;
        } else {
            // A pure moment [kNcm/m]: the pressure changes sign at the wall axis.
            const double a = (d.Vorsprung + d.c1 / 2) / 100;
            const double c = (d.Ruecksprung + d.c1 / 2) / 100;
            if (c > 0)
                MomentPressung(r.My / 100, a, c, p.p_V, p.p_R);
        }
        p.x_0 = Nullpunkt(p.B, p.p_V, p.p_R);
        p.p_V = std::max(p.p_V, 0.0);
        p.p_R = std::max(p.p_R, 0.0);
        if (aussen || (p.p_V == 0 && p.p_R == 0))
            continue;
        PressungenAnWand(p);
        for (double* wand : {&p.out_V, &p.out_R})
            if (std::abs(*wand) < erddruckTol::kPressung)
                *wand = 0;
        const std::string name(static_cast<const char*>(r.Name));
        if (d.Vorsprung != 0)
            text += static_cast<const char*>(PressungVorsprungToXML(name, p));
        if (d.Ruecksprung != 0)
            text += static_cast<const char*>(PressungRuecksprungToXML(name, p));
    }
    statik.RestorePosition("Ber_STM_Fundamentbelastung");
    return text.c_str();
}
