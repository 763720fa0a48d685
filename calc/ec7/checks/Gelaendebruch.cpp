#include "calc/ec7/GrundbauModell.h"
#include "calc/ec7/checks/Gelaendeneigung.h"
#include "calc/ec7/checks/Gleitkreisgeometrie.h"
#include "calc/ec7/checks/Gleitkreisiteration.h"
#include "calc/ec7/checks/Gleitkreisraster.h"
#include "calc/ec7/earthpressure/ErddruckLastbild.h"

namespace {

// The slip-plane inclination against a terrain edge of a side (0 for an edge the side does not have).
double Gleitflaeche(const ErddruckLastbild& bild, std::size_t kante)
{
    return kante < bild.Beiwerte.size() ? bild.Beiwerte[kante].theta : 0;
}

void Anhaengen(GrundbauModell& m, const GleitkreisErgebnis& kreis)
{
    m.Gleitkreise.push_back({kreis.Mx, kreis.My, kreis.r, kreis.mu});
    if (kreis.mu > m.Gleitkreis.mu) {
        m.Gleitkreis = kreis;
        Grenzschnitte(m.Gleitkreis);
    }
}

}  // namespace

int GrundbauModell::Gelaendebruch()
{
    PruefeStuetzmauer(Wand);
    const Gelbruchparameter& g = Gelbruch;
    const std::vector<Rasterpunkt> versaetze = Mittelpunktversaetze(g.Raster, g.BereichX, g.BereichY);
    PruefeLamellenbreite(g.LamBreite);
    if (ec7::Gelaendeneigung(*this).zuSteil) {
        GleitkreisErgebnis steil;
        steil.mu = 2000;
        Anhaengen(*this, steil);
        return 0;
    }
    // The slip planes of a smooth vertical wall, once for the whole search.
    ErddruckLastbild passiv, aktiv;
    passiv.phi = aktiv.phi = phi_d_ueber;
    passiv.BeiwertePassiv(Wand.Daten, Wand.KantenLuft, nullptr);
    aktiv.BeiwerteAktiv(Wand.Daten, Wand.KantenErd, nullptr);
    const Gleitkreisboden boden {.thetaL = Gleitflaeche(passiv, 0),
                                 .thetaE1 = Gleitflaeche(aktiv, 0),
                                 .thetaE2 = Gleitflaeche(aktiv, 1),
                                 .phiUeber = phi_d_ueber,
                                 .phiUnter = phi_d_unter,
                                 .c = c_d,
                                 .gammaUeber = gamma_d_ueber,
                                 .gammaUnter = gamma_d_unter,
                                 .gammaBeton = Wand.Daten.Wichte,
                                 .lamBreite = g.LamBreite};
    GleitkreisErgebnis kreis;
    Gleitkreise.reserve(Gleitkreise.size() + versaetze.size());
    for (const Rasterpunkt& v : versaetze) {
        Gleitkreisgeometrie(Wand, boden, {g.GelbruchX + v.x, g.GelbruchY + v.y}, kreis);
        if (Gleitkreisiteration(kreis) > 0 && kreis.mu > 0)
            Anhaengen(*this, kreis);
    }
    return 0;
}
