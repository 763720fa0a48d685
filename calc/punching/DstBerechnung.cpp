// The national punching method over one column: the basic perimeter, the inner perimeters of a
// foundation and the slab outside a column head.
#include "calc/punching/DstArten.h"
#include "calc/punching/DstDaten.h"

namespace {

// The results an inner perimeter computes afresh.
void SetzeZurueck(DstDaten& p)
{
    for (double* v : {&p.VRdc, &p.vRdc, &p.vmin_a, &p.vRdcs, &p.VRdcs, &p.vRdcs2, &p.VRdcs2, &p.VRdmax, &p.vRdmax,
                      &p.VRdmax0, &p.vRdmax0, &p.VRdmax1, &p.vRdmax1, &p.DeltaVEd, &p.kmax, &p.aus_vRdc, &p.aus_vRdcs,
                      &p.aus_vRdcs2, &p.aus_Asw, &p.aus_vRdmax, &p.aus_vRdmax0, &p.aus_vRdmax1, &p.rez_vRdc,
                      &p.rez_vRdcs, &p.rez_vRdcs2, &p.rez_Asw, &p.rez_vRdmax, &p.aus_Reihe1})
        *v = 0;
    p.Endnachweis = "Nein";
    p.Reihen.clear();
    p.Buegelreihen.clear();
}

// Perimeters inside the basic one of a foundation, one at every row distance below a, while
// the distance stays below 2 d; VEd and Asw are those the record checks with.
void InnereRundschnitte(std::vector<DstDaten>& records, const DstDaten& b, double VEd, double Asw, int fall)
{
    DstDaten p = b;
    for (int l = 0;; ++l) {
        const double m = b.Abstand_sr0 + l * b.Abstand_sr;
        if (m < b.a) {
            p.VEd = VEd;
            p.Asw = Asw;
            p.Innerhalb15d = 1.5 * b.def - m >= -0.01 ? "Ja" : "Nein";
            p.AswErfReiheHaupt = b.Aswerf_Reihe;
            SetzeZurueck(p);
            p.Nachweis(p.SetSaeulenkopf, fall, m, 0, 0, 0, b.beta, b.Stuetzentyp);
            records.push_back(p);
        }
        // Without a row spacing every round would try the same distance.
        if (!(m < 2 * b.def) || b.Abstand_sr <= 0)
            break;
    }
}

}  // namespace

int DstDaten::Berechne(std::vector<DstDaten>& records)
{
    DstDaten ausserhalb;
    int fall = 1;
    Vorbereiten(records, ausserhalb, fall);
    DstDaten& e = records.front();
    e.Endnachweis = e.Saeulenkopf == "Ja" ? "Nein" : "Ja";
    e.Reihen.clear();
    e.Buegelreihen.clear();
    const double VEd = e.VEd, Asw = e.Asw;
    e.Nachweis(e.SetSaeulenkopf, fall, 0, 0, 0, 0, 0, "");
    const DstDaten b = e;
    const bool innere = b.Art == "Punktfundament" || b.Art == "Fundamentplatte";
    if (innere && dstart::Rund(b) && !dstart::Konzentriert(b))
        return 0;
    if (innere)
        InnereRundschnitte(records, b, VEd, Asw, fall);
    if (b.Saeulenkopf != "Ja")
        return 0;
    DstDaten o = ausserhalb;
    o.SetSaeulenkopf = "Ja";
    o.Endnachweis = "Ja";
    o.Reihen.clear();
    o.Buegelreihen.clear();
    const double oVEd = o.VEd;
    o.Nachweis("Ja", fall, 0, 0, 0, 0, 0, "");
    records.push_back(o);
    if (o.Art == "Fundamentplatte" || o.Art == "Punktfundament")
        InnereRundschnitte(records, o, oVEd, o.Asw, fall);
    return 0;
}
