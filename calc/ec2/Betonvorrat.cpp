#include "calc/ec2/Betonvorrat.h"

#include "calc/common/Bitgleich.h"

#include "calc/sections/berQuer.h"

#include <utility>

namespace {

// The one value, not an equal one: two that hold nothing read the one default.
template <class T> bool Selbes(const Gemeinsam<T>& a, const Gemeinsam<T>& b)
{
    return &*a == &*b;
}

bool Gleich(const Verankerungsangaben& a, const Verankerungsangaben& b)
{
    return a.Arbeitsfuge == b.Arbeitsfuge && a.Gurt == b.Gurt && Bitgleich(a.Querdruck, b.Querdruck) &&
        Bitgleich(a.bw, b.bw) && Bitgleich(a.h, b.h) && Bitgleich(a.fctk005, b.fctk005) &&
        Bitgleich(a.gammaC, b.gammaC) && Bitgleich(a.thetaF, b.thetaF);
}

template <class E> const E& Behalte(std::deque<E>& eintraege, E e)
{
    eintraege.push_front(std::move(e));
    if (eintraege.size() > Betonvorrat::kPlaetze)
        eintraege.pop_back();
    return eintraege.front();
}

}  // namespace

Gemeinsam<BetonTeil> Betonvorrat::Teil(const Gemeinsam<BetonTeil>& vorher, const std::shared_ptr<const berQuer>& q,
                                       const Gemeinsam<EC2Material>& beton)
{
    for (const Teileintrag& e : teile_)
        if (e.querschnitt == q && Selbes(e.beton, beton) && Selbes(e.vorher, vorher))
            return e.teil;
    Gemeinsam<BetonTeil> teil = vorher;
    BetonTeil& t = teil.Aendern();
    t.Umriss.Assign(q->outline);
    t.Material = *beton;
    return Behalte(teile_, Teileintrag {vorher, q, beton, std::move(teil)}).teil;
}

Gemeinsam<BetonTeile> Betonvorrat::Angehaengt(const Gemeinsam<BetonTeile>& vorher, const Gemeinsam<BetonTeil>& teil)
{
    for (const Anhangeintrag& e : anhaenge_)
        if (Selbes(e.teil, teil) && Selbes(e.vorher, vorher))
            return e.teile;
    Gemeinsam<BetonTeile> teile = vorher;
    teile.Aendern().Teile.push_back(*teil);
    return Behalte(anhaenge_, Anhangeintrag {vorher, teil, std::move(teile)}).teile;
}

Gemeinsam<BewGruppen> Betonvorrat::Verankert(const Gemeinsam<BewGruppen>& vorher, const Verankerungsangaben& a,
                                             void (*verankern)(BewGruppen&, const Verankerungsangaben&))
{
    for (const Ankereintrag& e : anker_)
        if (e.verankern == verankern && Selbes(e.vorher, vorher) && Gleich(e.angaben, a))
            return e.verankert;
    Gemeinsam<BewGruppen> verankert = vorher;
    verankern(verankert.Aendern(), a);
    return Behalte(anker_, Ankereintrag {vorher, a, verankern, std::move(verankert)}).verankert;
}

Gemeinsam<Brandwahl> Betonvorrat::Brand(const std::shared_ptr<const berQuer>& q,
                                        const std::shared_ptr<const BrandTabelle>& t, const Ttext& bauteil, double lx,
                                        double ly, bool allseitig, Brandwaehler waehlen)
{
    for (const Brandeintrag& e : brand_)
        if (e.querschnitt == q && e.tabelle == t && e.waehlen == waehlen && e.allseitig == allseitig &&
            Bitgleich(e.lx, lx) && Bitgleich(e.ly, ly) && e.bauteil == bauteil)
            return e.wahl;
    static const BrandTabelle ohneTabelle;
    Gemeinsam<Brandwahl> wahl(waehlen(*q, t ? *t : ohneTabelle, bauteil, lx, ly, allseitig));
    return Behalte(brand_, Brandeintrag {q, t, bauteil, lx, ly, allseitig, waehlen, std::move(wahl)}).wahl;
}
