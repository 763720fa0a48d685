// The two passes of the effective section (EN 1999-1-1 6.1.5): the second takes the stresses of the first
// effective section, whose shifted centroid changes the stress ratios of the plates.
#include "calc/ec3/Plattenklassen.h"
#include "calc/ec3/WirksamerQuerschnitt.h"
#include "calc/ec9/AluminiumStab.h"
#include "calc/ec9/KlassifizierungEC9.h"
#include "calc/ec9/WirksameDicke.h"
#include "calc/sections/berQuerSpannung.h"

#include <stdexcept>

namespace {

// A point of the effective outline lies up to a thickness off the part's end on the gross section.
constexpr double kPunktNahe = 0.01;

// One pass: the zones of the parts cut from start, the outline of basis or the shared gross outline.
berQuer* Durchgang(const berQuer& basis, const B2dRegion& start, HeapVector<PlatePart> teile, const Beulkonstanten& k,
                   double epsilon, const Zonenart& z)
{
    Zonen(teile, k, epsilon, z);
    B2dRegion umriss;
    if (!WirksamerUmriss(start, teile, umriss))
        throw std::runtime_error("Der wirksame Querschnitt (Klasse 4) kann nicht gebildet werden: der Umriss "
                                 "ohne die Bereiche verminderter Dicke ist nicht bestimmbar.");
    berQuer* q = QuerschnittMitUmriss(basis, umriss);
    q->partsCentre = std::move(teile);
    return q;
}

}  // namespace

berQuer* EffektiverQuerschnittEC9(const AluminiumStab& s, const berQuer& brutto, const Einwirkungen& e)
{
    Beulkonstanten k {};
    const std::string klasse = KnickklasseVoll(s.Knickklasse, s.Kern.Herstellung);
    if (!Konstanten(klasse, k))
        throw std::invalid_argument("Die Knickklasse '" + klasse + "' hat keine Beulwerte C1, C2 (Tabelle 6.3).");
    const Zonenart z {s.Kern.Querschnittsart, s.Kern.Herstellung == "Walz"};
    const double eps = s.Kern.epsilon;
    berQuerSpannung erster;
    // The first pass cuts the gross outline the section's readers made once; a section lent without it its own.
    const B2dRegion& bruttoumriss = s.Kern.Umriss ? s.Kern.Umriss->region : brutto.outline;
    erster.section.reset(Durchgang(brutto, bruttoumriss, brutto.partsCentre, k, eps, z));
    erster.Compute(e.M2, e.M3, e.N);
    HeapVector<PlatePart> teile = erster.section->partsCentre;
    for (PlatePart& p : teile) {
        HeapVector<PlatePart> eins {p};
        Endspannungen(eins, *erster.section.get(), p.t + kPunktNahe, false);
        p = eins.front();
    }
    const berQuer& basis = *erster.section.get();
    return Durchgang(basis, basis.outline, std::move(teile), k, eps, z);
}
