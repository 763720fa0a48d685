// The punching link rows of the EN check: rows out to u_out,kd, the governing row and the detailing.
#include "calc/concrete/Betonformeln.h"
#include "calc/punching/DstEC2.h"
#include "calc/punching/DstToleranz.h"
#include "calc/punching/Durchstanzeingabe.h"
#include "calc/punching/FormatDouble.h"
#include "calc/sections/berQuerPlatte.h"

#include <algorithm>
#include <cmath>

using B1992::Rundschnitt;

namespace {

constexpr auto Null = DstTol::istNull;

}  // namespace

void DstEC2::AddLinkRow(double u, int n)
{
    const Ttext key = FormatDouble(u);
    Rundschnitt* r = Perimeter("0").Clone();
    Rundschnitte[key].reset(r);
    r->Abstand = u;
    r->BuildPerimeter();
    Schubspannung(key, *r);
    r->WirksameBuegel.Reihe = n;
    r->UnwirksameBuegel.Reihe = n;
}

void DstEC2::LinkRows(const Durchstanzeingabe& eingabe)
{
    for (const char* key : {"0", "1", "out", "out_kd"})
        Perimeter(key).ClearPerimeterData(1);
    // Rows of an earlier layout would be checked with this one.
    std::erase_if(Rundschnitte, [](const auto& e) { return Rundschnittfolge::IstReihe(e.first); });
    const double abstand = eingabe.RundschnittAbstand;
    double u = eingabe.RundschnittErster;
    for (int n = 1;; ++n) {
        AddLinkRow(u, n);
        // The bound keeps a tiny spacing from laying rows without end.
        if (abstand <= 0 || (n > 1 && Perimeter("out_kd").Abstand <= u) || u > DstTol::maxAbstand)
            break;
        u += abstand;
    }
    Buegelausbildung.VerlegebreiteErf = u;

    // Every row must carry its share: the row with the fewest links governs, an empty one with
    // nothing beyond 0.75 v_Rd,c; of equal rows the one nearer the column (the map runs outward).
    LinkDetailingRecord& b = Buegelausbildung;
    B1992::PerimeterData best;
    bool erste = true;
    double innerste = -1, vorige = -1, weitesterAbstand = 0;
    for (auto& [key, r] : Rundschnitte) {
        if (r->WirksameBuegel.Reihe == 0)
            continue;
        r->CollectLinks(bx, by, eingabe);
        const B1992::PerimeterData& w = r->WirksameBuegel;
        const double faktor = w.Reihe > 2 ? 1.0 : 0.625;
        if (w.Asw > 0) {
            if (innerste < 0)
                innerste = r->Abstand;
            if (vorige >= 0)
                weitesterAbstand = std::max(weitesterAbstand, r->Abstand - vorige);
            vorige = r->Abstand;
            b.VerlegebreiteVorh = std::max(b.VerlegebreiteVorh, r->Abstand);
        }
        // A row without links has no smallest link: it would make the present area 0.
        if (!Null(w.AsMin) && (Null(b.AswVorh) || b.AswVorh > w.AsMin))
            b.AswVorh = w.AsMin;
        if (Null(b.ds) || b.ds < w.dsMax)
            b.ds = w.dsMax;
        if (erste || w.Asw * faktor < best.Asw) {
            erste = false;
            best = w;
            best.Asw = w.Asw * faktor;
        }
    }
    // An empty row found no links to carry the settings.
    best.Erster = eingabe.RundschnittErster;
    best.sr = best.st = eingabe.RundschnittAbstand;
    best.alpha = eingabe.RundschnittWinkel;
    Rundschnitt& P = Perimeter("1");
    P.SetPerimeterData(1, best);
    const auto* S = dynamic_cast<const berQuerDurchstanzen*>(eingabe.Querschnitt);
    b.Fill(fck, fyk, S ? S->h : 0, P);
    // The detailing looks at the rows as laid: the innermost row with links and the widest gap
    // between rows with links (an empty row between them doubles it).
    if (innerste >= 0)
        b.ErsteReihe = innerste;
    if (weitesterAbstand > 0)
        b.sr = weitesterAbstand;
}

void LinkDetailingRecord::Fill(double fckWert, double fykWert, double hWert, const Rundschnitt& P)
{
    fck = fckWert;
    fyk = fykWert;
    d = P.d();
    ErsteReihe = P.WirksameBuegel.Erster;
    sr = P.WirksameBuegel.sr;
    st = P.WirksameBuegel.st;
    alpha = P.WirksameBuegel.alpha;
    h = hWert;
}

void LinkDetailingRecord::Limits()
{
    AswMin = EC2_AswMin(Spannung::kNcm2(fck), Spannung::kNcm2(fyk), sr, st, alpha);
    ErsteReiheMin = EC2_DstErsteReihe(d, true);
    ErsteReiheMax = EC2_DstErsteReihe(d, false);
    srMax = EC2_srMax(d);
    stMax = EC2_stMax(d);
    hMin = EC2_DstMindestdicke();
    dsMax = EC2_DstMaxDurchmesser(d);
}
