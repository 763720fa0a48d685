// What a service search takes over from an earlier one of the same analysis: its first plane, found at the
// ultimate limits, or the whole state it left, where the start is the same bit for bit.
#include "calc/common/Bitgleich.h"
#include "calc/ec2/BemQuerschnitt.h"

#include <utility>

namespace {

// f(field of l, the same of q) for each member of the section a service search writes beside the work and buffer.
template <class L, class Q, class F> void Suchfelder(L& l, Q& q, F&& f)
{
    f(l.Konvergiert, q.Konvergiert);
    f(l.Fehler, q.Fehler);
    f(l.Schrittgrenze, q.Schrittgrenze);
    f(l.NulllinieStart, q.NulllinieStart);
    f(l.NormalkraftRest, q.NormalkraftRest);
    f(l.EpsUnten, q.EpsUnten);
    f(l.EpsOben, q.EpsOben);
    f(l.Modus, q.Modus);
    f(l.Druckfaser, q.Druckfaser);
    f(l.MInnenVektor, q.MInnenVektor);
    f(l.Nulllinie, q.Nulllinie);
    f(l.DruckBeton, q.DruckBeton);
    f(l.Druck, q.Druck);
    f(l.ZugStahl, q.ZugStahl);
    f(l.Zug, q.Zug);
    f(l.EpsBetonOben, q.EpsBetonOben);
    f(l.EpsBetonUnten, q.EpsBetonUnten);
    f(l.EpsStahlOben, q.EpsStahlOben);
    f(l.EpsStahlUnten, q.EpsStahlUnten);
    f(l.EpsZugresultierende, q.EpsZugresultierende);
    f(l.LastfaktorWiderstand, q.LastfaktorWiderstand);
    f(l.Gebrauchsschritte, q.Gebrauchsschritte);
}

}  // namespace

Grenzebene BemQuerschnitt::Ebenenstart() const
{
    Grenzebene e;
    e.VordrehungInvers = Arbeit->VordrehungInvers;
    e.N = N;
    e.Modus = Modus;
    e.Einachsig = Einachsig;
    e.NulllinieStart = NulllinieStart;
    return e;
}

bool BemQuerschnitt::GleicherStart(const Grenzebene& a, const Grenzebene& b)
{
    // Under N = 0 exactly the residual of the search is its internal force alone.
    return a.Gesetzt && a.N == 0 && Bitgleich(a.N, b.N) && Bitgleich(a.VordrehungInvers.m, b.VordrehungInvers.m) &&
        a.Modus == b.Modus && (a.Einachsig == b.Einachsig || a.Ungedreht) &&
        Bitgleich(a.NulllinieStart, b.NulllinieStart);
}

void BemQuerschnitt::GrenzebeneNehmen(const Grenzebene& e, double& q, double& phi)
{
    q = e.q;
    phi = e.phi;
    Modus = e.ModusNach;
    NulllinieStart = e.NulllinieStartNach;
    EpsBetonOben = e.EpsBetonOben;
    EpsBetonUnten = e.EpsBetonUnten;
    EpsStahlOben = e.EpsStahlOben;
    EpsStahlUnten = e.EpsStahlUnten;
    LastfaktorWiderstand = Momentenfaktor(e.Bruch, MVektor.x);
}

Grenzebene BemQuerschnitt::GrenzebeneMerken(const Grenzebene& start, double q, double phi) const
{
    Grenzebene e = start;
    e.Gesetzt = true;
    e.q = q;
    e.phi = phi;
    e.ModusNach = Modus;
    e.NulllinieStartNach = NulllinieStart;
    e.Ungedreht = Puffer->Ungedreht;
    e.Bruch = Bruch();
    e.EpsBetonOben = EpsBetonOben;
    e.EpsBetonUnten = EpsBetonUnten;
    e.EpsStahlOben = EpsStahlOben;
    e.EpsStahlUnten = EpsStahlUnten;
    return e;
}

bool BemQuerschnitt::LoesungNehmen(const Gebrauchsloesung& l, double& q, double& phi)
{
    // Of the moment the search reads the component along the pre-rotated x only.
    if (!GleicherStart(l.Start, Ebenenstart()) || !Bitgleich(l.Moment, MVektor.x))
        return false;
    // The frames and copies the analysis keeps beside the search stay this state's.
    Bemessungsarbeit a = l.Arbeit;
    a.Gespeichert = Arbeit->Gespeichert;
    a.Vordrehung = Arbeit->Vordrehung;
    a.VordrehungInvers = Arbeit->VordrehungInvers;
    a.Transformationen = Arbeit->Transformationen;
    a.BetonSkaliert = std::move(Arbeit->BetonSkaliert);
    *Arbeit = std::move(a);
    *Puffer = l.Puffer;
    q = l.q;
    phi = l.phi;
    Suchfelder(l, *this, [](const auto& aus, auto& in) { in = aus; });
    return true;
}

Gebrauchsloesung BemQuerschnitt::LoesungMerken(const Grenzebene& start, double q, double phi) const
{
    Gebrauchsloesung l;
    l.Start = start;
    l.Moment = MVektor.x;
    l.Arbeit = *Arbeit;
    l.Puffer = *Puffer;
    l.q = q;
    l.phi = phi;
    l.Start.Gesetzt = true;
    l.Start.Ungedreht = Puffer->Ungedreht;
    Suchfelder(l, *this, [](auto& in, const auto& aus) { in = aus; });
    return l;
}
