// The national punching check of a column: the basic perimeter, the inner perimeters of a
// foundation and the slab outside a column head, each a record of its own.
#include "calc/punching/DstDaten.h"

namespace {

bool Flaechenlast(const Ttext& art)
{
    return art == "Punktfundament" || art == "Fundamentplatte";
}

void Zuruecksetzen(DstDaten& p)
{
    for (double* v :
         {&p.VRdc,       &p.vRdc,        &p.vmin_a,      &p.vRdcs,      &p.VRdcs,     &p.vRdcs2,     &p.VRdcs2,
          &p.VRdmax,     &p.vRdmax,      &p.VRdmax0,     &p.vRdmax0,    &p.VRdmax1,   &p.vRdmax1,    &p.DeltaVEd,
          &p.kmax,       &p.aus_vRdc,    &p.aus_vRdcs,   &p.aus_vRdcs2, &p.aus_Asw,   &p.aus_vRdmax, &p.aus_asxu,
          &p.aus_asxo,   &p.aus_asyu,    &p.aus_asyo,    &p.rez_vRdc,   &p.rez_vRdcs, &p.rez_vRdcs2, &p.rez_Asw,
          &p.rez_vRdmax, &p.aus_vRdmax0, &p.aus_vRdmax1, &p.aus_Reihe1})
        *v = 0;
    p.Endnachweis = "Nein";
    p.Reihen.clear();
    p.Buegelreihen.clear();
}

// The perimeters inside the basic one b of a foundation, from its spacings out to 2 d; VEd and Asw
// of the working copy are those given.
void InnereRundschnitte(std::vector<DstDaten>& records, const DstDaten& b, double VEd, double Asw, double aswErf,
                        int fall)
{
    DstDaten p = b;
    for (int l = 0;; ++l) {
        const double m = b.Abstand_sr0 + l * b.Abstand_sr;
        if (m < b.a) {
            p.VEd = VEd;
            p.Asw = Asw;
            p.Innerhalb15d = 1.5 * b.def - m >= -0.01 ? "Ja" : "Nein";
            p.AswErfReiheHaupt = aswErf;
            Zuruecksetzen(p);
            p.Nachweis(p.SetSaeulenkopf, fall, m, 0, 0, 0, b.beta, b.Stuetzentyp);
            records.push_back(p);
        }
        // Without a spacing the distance never grows.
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
    DstDaten e = records.front();
    e.Endnachweis = e.Saeulenkopf == "Ja" ? "Nein" : "Ja";
    e.Reihen.clear();
    e.Buegelreihen.clear();
    const DstDaten vorher = e;
    e.Nachweis(e.SetSaeulenkopf, fall, 0, 0, 0, 0, 0, "");
    records.front() = e;
    if (Flaechenlast(e.Art)) {
        if (e.Stuetzenform == "Rund" && e.Lastart == "keinekonzLast")
            return 0;
        InnereRundschnitte(records, e, vorher.VEd, vorher.Asw, e.Aswerf_Reihe, fall);
    }
    if (e.Saeulenkopf != "Ja")
        return 0;
    DstDaten o = ausserhalb;
    o.SetSaeulenkopf = "Ja";
    o.Endnachweis = "Ja";
    o.Reihen.clear();
    o.Buegelreihen.clear();
    const double oVEd = o.VEd;
    o.Nachweis("Ja", fall, 0, 0, 0, 0, 0, "");
    records.push_back(o);
    if (Flaechenlast(o.Art))
        InnereRundschnitte(records, o, oVEd, o.Asw, o.Aswerf_Reihe, fall);
    return 0;
}
