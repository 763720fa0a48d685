// The service state: the strain plane under the given forces themselves, found by scaling the
// governing strain limit until the load factor is 1.
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/EC2Toleranz.h"

#include <cmath>

namespace {

constexpr int gebrauchszyklen = 50;
// After this many cycles a search that no longer moves is done.
constexpr int gebrauchszyklenRuhig = 20;

bool Gleich(double a, double b)
{
    return std::fabs(a - b) < EC2Tol::null;
}

// The limit that the last plane reached: a strain limit of a part or group and, for a
// compression limit, the pivot strain of its law that follows it.
struct Grenze {
    double* wert = nullptr;
    Arbeitslinie* linie = nullptr;
    bool druck = false;
};

template <class Teil> Grenze Erreicht(Teil& t, double unten, double oben)
{
    if (!Gleich(t.EpsDruckGrenze, 0) && Gleich(t.EpsDruckGrenze, unten))
        return {&t.EpsDruckGrenze, t.Material.LinieAendern(), true};
    if (!Gleich(t.EpsZugGrenze, 0) && Gleich(t.EpsZugGrenze, oben))
        return {&t.EpsZugGrenze, nullptr, false};
    return {};
}

}  // namespace

void BemQuerschnitt::Gebrauchszustand(double& q, double& phi, Grenzebene* ebene)
{
    Konvergiert = true;
    Fehler = "";
    if (std::fabs(N) < EC2Tol::null)
        Schrittgrenze = true;
    else
        StartEbene(q, phi);
    SetzeDehnungsgrenzen();
    q = 0;
    phi = 0;
    // A taken plane stands for the first search only where a later one follows: that one leaves the whole
    // state, of which the plane kept only what the steps between read. Where none follows, the first runs.
    const Grenzebene start = Ebenenstart();
    bool genommen = ebene && GleicherStart(*ebene, start);
    bool ungedreht = true;
    if (genommen) {
        GrenzebeneNehmen(*ebene, q, phi);
        ungedreht = ebene->Ungedreht;
    } else {
        Dehnungsebene(q, phi, true);
        ungedreht = Puffer->Ungedreht;
        if (ebene && start.N == 0)
            *ebene = GrenzebeneMerken(start, q, phi);
    }
    const auto ersteSelbst = [&] {
        if (!genommen)
            return;
        Modus = start.Modus;
        NulllinieStart = start.NulllinieStart;
        q = phi = 0;
        Dehnungsebene(q, phi, true);
        genommen = false;
    };
    Gebrauchsschritte = 1;

    double dVorher = 0, fVorher = 0;
    const double* vorige = nullptr;
    bool eingegrenzt = false, gefunden = false;
    for (int zyklus = 1; zyklus <= gebrauchszyklen; ++zyklus) {
        const double lambda = LastfaktorWiderstand;
        const double d = lambda - 1;
        // A search that stops moving, or finds no limit to scale, has ended; it has found the
        // service state only when the factor is 1.
        gefunden = std::fabs(d) < EC2Tol::gebrauchFaktor;
        if (gefunden || (zyklus > gebrauchszyklenRuhig && std::fabs(d - dVorher) < EC2Tol::gebrauchFaktorAenderung)) {
            ersteSelbst();
            break;
        }
        Grenze g;
        for (BetonTeil& t : Arbeit->BetonVorgedreht.Aendern().Teile)
            if (!g.wert)
                g = Erreicht(t, EpsBetonUnten / 1000, EpsBetonOben / 1000);
        for (BewGruppe& b : Arbeit->BewehrungVorgedreht.Gruppen)
            if (!g.wert)
                g = Erreicht(b, EpsStahlUnten / 1000, EpsStahlOben / 1000);
        if (!g.wert) {
            ersteSelbst();
            break;
        }
        double f;
        // The service laws of reinforced sections are linear: the load factor grows in proportion to the limit,
        // and the limit over the factor is where it is 1. Where that step does not halve the distance (a law
        // beyond its yield strain, plain concrete), the limit is halved and then bisected.
        const bool proportional =
            Unbewehrt == 0 && lambda > 0 && (g.wert != vorige || std::fabs(d) < std::fabs(dVorher) / 2);
        if (proportional) {
            f = *g.wert * (1 / lambda - 1);
            eingegrenzt = false;
        } else if (g.wert != vorige) {
            f = *g.wert * (lambda < 1 ? 0.5 : -0.5);
            eingegrenzt = false;
        } else if ((d < 0) != (dVorher < 0)) {
            f = -fVorher / 2;
            eingegrenzt = true;
        } else if (!eingegrenzt && !Gleich(*g.wert + fVorher, 0)) {
            f = fVorher;
        } else {
            f = fVorher / 2;
        }
        *g.wert += f;
        if (g.druck && g.linie)
            g.linie->Eps0 = *g.wert;
        vorige = g.wert;
        Dehnungsebene(q, phi, true);
        ungedreht &= Puffer->Ungedreht;
        if (genommen)
            ++ebene->Genommen;
        genommen = false;
        ++Gebrauchsschritte;
        dVorher = d;
        fVorher = f;
        gefunden = std::fabs(LastfaktorWiderstand - 1) < EC2Tol::gebrauchFaktor;
    }
    Puffer->Ungedreht = ungedreht;
    if (!Puffer->Konvergiert)
        MeldeNichtKonvergiert("Suche der Dehnungsebene");
    else if (!gefunden)
        MeldeNichtKonvergiert("Suche des Gebrauchszustands");
    if (!Konvergiert)
        LastfaktorWiderstand = nichtBerechenbarerLastfaktor;
}
