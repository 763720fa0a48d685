#include "calc/ec2/Betonvorrat.h"

#include "calc/sections/berQuer.h"

#include <utility>

namespace {

// The one value, not an equal one: two that hold nothing read the one default.
template <class T> bool Selbes(const Gemeinsam<T>& a, const Gemeinsam<T>& b)
{
    return &*a == &*b;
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
