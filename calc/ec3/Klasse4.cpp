// Class 4 of a steel section: the effective sections of the two passes, under the design forces for the
// stress plot and (6.43), and under each action alone for the values of EN 1993-1-5 4.3: A_eff and e_N in
// uniform compression, W_eff,2 and W_eff,3 in bending alone; then the additional moments N e_N.
#include "calc/ec3/MetallStab.h"

#include "calc/ec3/EC3Toleranz.h"

#include <cmath>
#include <memory>

namespace {

// The member's forces for the grading of one load pattern; restored on leaving.
class Lastbild {
public:
    Lastbild(MetallStab& s, double m2, double m3, double n)
        : s_(s), alt_ {s.M2, s.M3, s.N, s.V2, s.V3, s.MFl, s.Tt, s.Tw}
    {
        s.M2 = m2, s.M3 = m3, s.N = n;
        s.V2 = s.V3 = s.MFl = s.Tt = s.Tw = 0;
    }
    Lastbild(const Lastbild&) = delete;
    Lastbild& operator=(const Lastbild&) = delete;
    ~Lastbild()
    {
        const auto& a = alt_;
        s_.M2 = a[0], s_.M3 = a[1], s_.N = a[2], s_.V2 = a[3], s_.V3 = a[4], s_.MFl = a[5], s_.Tt = a[6], s_.Tw = a[7];
    }

private:
    MetallStab& s_;
    const double alt_[8];
};

}  // namespace

berQuer* MetallStab::ZweiDurchgaenge(const berQuer& brutto, berQuer& q, double m2, double m3, double n) const
{
    std::unique_ptr<berQuer> erster(EffectiveSectionEc3(*Umriss, q, q.partsCentre));
    erster->partsOuter = brutto.partsOuter;
    erster->partsInner = brutto.partsInner;
    // The second pass rests on the stresses of the first effective section.
    erster->Stresses(m2, m3, n);
    Beulwert(erster->partsCentre, *erster);
    return EffectiveSectionEc3(*Umriss, *erster, erster->partsCentre);
}

berQuer* MetallStab::WirksamUnter(const berQuer& brutto, const Plattenlisten& frisch, double m2, double m3, double n)
{
    std::unique_ptr<berQuer> q(brutto.Clone());
    q->partsOuter = frisch.aussen;
    q->partsInner = frisch.innen;
    q->sectionClass = 0;
    q->Stresses(m2, m3, n);
    int klasse = 0;
    {
        const Lastbild bild(*this, m2, m3, n);
        klasse = Einstufung(*q);
    }
    return klasse == 4 ? ZweiDurchgaenge(brutto, *q, m2, m3, n) : nullptr;
}

void MetallStab::Klasse4(berQuer& brutto, const Plattenlisten& frisch)
{
    Spannungsdaten[1].section.reset(ZweiDurchgaenge(brutto, brutto, M2, M3, N));
    Aeff = AeffN = A;
    Weff2 = Weff2M = W2;
    Weff3 = Weff3M = W3;
    eN2 = eN3 = 0;
    if (N < 0) {
        if (std::unique_ptr<berQuer> d {WirksamUnter(brutto, frisch, 0, 0, N)}) {
            // The zones' area comes off the stated gross area, which a catalogue may give apart from the outline's.
            const double umriss = Umriss->flaeche;
            Aeff = AeffN = (A > 0 ? A : umriss) - (umriss - d->A);
            const auto verschiebung = [](double v) { return std::fabs(v) < EC3Tol::schwerpunkt ? 0.0 : v; };
            const B2dPoint g = Umriss->schwerpunkt;
            eN2 = verschiebung(g.y - d->Schwerpunkt.y);
            eN3 = verschiebung(g.x - d->Schwerpunkt.x);
        }
        // The moment of N about the shifted centroid; it stands for a moment the member does not carry.
        const auto zusatz = [this](double e, double& m, double& dm) {
            if (e == 0)
                return;
            dm = std::fabs(e * N);
            if (m == 0)
                m = dm, dm = 0;
        };
        zusatz(eN2, M2, dM2);
        zusatz(eN3, M3, dM3);
    }
    const auto modul = [this, &brutto, &frisch](double m2, double m3, bool achse2, double& w, double& wM) {
        berQuerSpannung r;
        r.section.reset(WirksamUnter(brutto, frisch, m2, m3, 0));
        if (!r.section)
            return;
        double w2 = 0, w3 = 0;
        Einheitsmoduln(r, w2, w3);
        w = wM = achse2 ? w2 : w3;
    };
    if (M2 != 0)
        modul(M2, 0, true, Weff2, Weff2M);
    if (M3 != 0)
        modul(0, M3, false, Weff3, Weff3M);
}
