#include "calc/ec7/checks/Gelaendeneigung.h"

#include "calc/ec7/GrundbauModell.h"

#include <cmath>

namespace ec7 {

Gelaendepruefung Gelaendeneigung(const GrundbauModell& m)
{
    Gelaendepruefung g;
    const auto zuSteil = [&m](const Gelaendekante& k) {
        return std::abs(k.beta) > m.phi_d_ueber || std::abs(k.beta) > m.phi_d_unter;
    };
    for (const Gelaendekante& k : m.Wand.KantenLuft)
        if (zuSteil(k))
            g.zuSteil = true, g.betaLuft = k.beta;
    for (const Gelaendekante& k : m.Wand.KantenErd)
        if (zuSteil(k))
            g.zuSteil = true, g.betaErd = k.beta;
    return g;
}

void ZuSteilesGelaende(Tabellentext& t, const GrundbauModell& m, const Gelaendepruefung& g, int stufe, bool unter)
{
    if (stufe > 1)
        t.Markup("<Formel>Boden: Reibungswinkel <SZ>phi</SZ> zu klein!</Formel>");
    if (stufe <= 2)
        return;
    t.Markup("<Info>Geländeneigung: Winkel <SZ>beta</SZ> muss kleiner als <SZ>phi</SZ><T>,d</T> sein!; ");
    if (g.betaLuft != 0)
        t.Markup("<SZ>beta</SZ><T>Luftseite</T> = %.2f°; ", g.betaLuft);
    if (g.betaErd != 0)
        t.Markup("<SZ>beta</SZ><T>Erdseite</T> = %.2f°; ", g.betaErd);
    t.Markup("<SZ>phi</SZ><T>d, über Fundamentsohle</T> = %.2f°; ", m.phi_d_ueber);
    if (unter)
        t.Markup("<SZ>phi</SZ><T>d, unter Fundamentsohle</T> = %.2f°; ", m.phi_d_unter);
    t.Markup("<SZ>gamma</SZ><T>phi</T> = %.2f; </Info>", m.gamma_phi);
}

}  // namespace ec7
