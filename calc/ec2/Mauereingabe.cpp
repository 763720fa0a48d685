#include "calc/ec2/Mauereingabe.h"

#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Dokument.h"
#include "calc/statics/ErgebnisCache.h"
#include "calc/statics/Ergebnisabfragen.h"
#include "calc/statics/GrundbauLast.h"
#include "xml/XMLParser.h"

#include <cmath>

namespace {

// A wall leaning less than this from the vertical counts as vertical (degrees).
constexpr double senkrechtGrenze = 0.1;

bool Lies(const ErgebnisCache& cache, const Ttext& kombination, const char* groesse, const char* dir,
          const Ttext& minMax, const Ttext& typ, double& ziel)
{
    int kennung = 0;
    return GetErgebnis(cache, kombination, groesse, dir, minMax, ziel, kennung, typ);
}

void Bodenfaktoren(XMLParser& pass, B1992::Adapter& a)
{
    pass.ResetPosition();
    if (pass.FindElement("/mavrost/Böden") && pass.IntoElement() &&
        pass.FindElementWhere("Gamma", "Typ", static_cast<const char*>(a.KombinationsTyp)) && pass.IntoElement()) {
        ec2doc::KindWertFalls(pass, "Rh", a.Ort.Aendern().Rh);
        ec2doc::KindWertFalls(pass, "Re", a.Ort.Aendern().Re);
    }
    pass.RestorePosition("PosNachweis");
}

void Fuge(XMLParser& pass, B1992::Adapter& a)
{
    pass.ResetPosition();
    if (pass.FindElement("/mavrost/Plattensystem/Fuge") && pass.IntoElement()) {
        ec2doc::KindWertFalls(pass, "Reibungswinkel", a.Ort.Aendern().Reibungswinkel);
        ec2doc::KindWertFalls(pass, "Winkel", a.Ort.Aendern().FugenWinkel);
        pass.OutOfElement();
    }
    pass.RestorePosition("PosNachweis");
}

// V, F2, H, M3, M2 of the load row at the wall base.
struct Lastzeile {
    double V = 0, F2 = 0, H = 0, M3 = 0, M2 = 0;
    bool Leer() const { return V == 0 && F2 == 0 && H == 0 && M3 == 0 && M2 == 0; }
};

void Resultierende(const Lastzeile& z, B1992::Adapter& a)
{
    GrundbauLast last;
    last.Fz = z.V;
    last.Fy = z.F2;
    last.Fx = z.H;
    last.Mx = z.M3;
    last.My = z.M2;
    const Lastresultierende r = ::Resultierende({last}, 1.0, 1.0);
    // The second value is the resultant itself, not its plan direction: the wall check takes it as R,
    // and for a vertical wall nothing computes R again.
    const double werte[5] = {r.Neigung, r.R, r.Fz, r.Fx, r.Fy};
    std::copy(std::begin(werte), std::end(werte), a.Ort.Aendern().Resultierende);
}

}  // namespace

double Reibungskraft(const B1992::Adapter& a, double H)
{
    return H < 0 ? a.Ort->Reibungswinkel * H : 0;
}

void GetMauerSchnittgroessen(XMLParser& pass, const ErgebnisCache& cache, const Ttext& kombination, const Ttext& minMax,
                             B1992::Adapter& a, const Ttext& typ)
{
    pass.SavePosition("PosNachweis");
    const Ttext staendig = kombination + "-ständig";
    Lies(cache, staendig, "F", "3", minMax, "Gesamt", a.Ort.Aendern().VG);
    Lies(cache, staendig, "F", "1", minMax, "Gesamt", a.Ort.Aendern().HG);
    Lies(cache, staendig, "M", "2", minMax, "Gesamt", a.Ort.Aendern().MG);
    Lies(cache, kombination, "F", "3", minMax, typ, a.V2EdRed);
    Lies(cache, kombination, "F", "1", minMax, typ, a.NEd);
    Lies(cache, kombination, "M", "2", minMax, typ, a.MEd);
    pass.RestorePosition("PosNachweis");
}

void GetSchwergewichtsmauerEingabe(XMLParser&, XMLParser& pass, const ErgebnisCache& cache, B1992::Adapter& a,
                                   const Ttext& typ)
{
    pass.IntoElement();
    pass.SavePosition("BerNachEC2");
    pass.SavePosition("PosNachweis");
    Bodenfaktoren(pass, a);
    GetMauerSchnittgroessen(pass, cache, a.Kombination, a.MinMax, a, typ);
    // The result source of a companion combination: the one the combination names for the type.
    auto quelle = [&](const Ttext& kombination) {
        return LeseKombinationErgebnisse(pass, kombination, "F", a.MinMax, typ);
    };

    const Ttext of = a.Kombination.Text() + "-OF";
    const Ttext t1 = quelle(of);
    double H = 0, V = 0;
    Lies(cache, of, "F", "1", a.MinMax, t1, H);
    Lies(cache, of, "F", "3", a.MinMax, t1, V);
    if (std::abs(a.Ort->Winkel - 90) >= senkrechtGrenze) {
        const double delta = (90 - a.Ort->Winkel) * Betonwinkel::radProGradKurz;
        H = H * std::cos(delta) - V * std::sin(delta);
    }
    Fuge(pass, a);
    a.Ort.Aendern().Reibungswiderstand = Reibungskraft(a, H);

    const Ttext ea = a.Kombination.Text() + "-Ea";
    const Ttext t2 = quelle(ea);
    Lastzeile e;
    const bool erddruck = Lies(cache, ea, "F", "1", a.MinMax, t2, e.H);
    Lies(cache, ea, "F", "3", a.MinMax, t2, e.V);
    Lies(cache, ea, "F", "2", a.MinMax, t2, e.F2);
    Lies(cache, ea, "M", "3", a.MinMax, t2, e.M3);
    Lies(cache, ea, "M", "2", a.MinMax, t2, e.M2);

    // The statics' signs turned into those of the wall: towards the air side negative.
    B1992::Ortsangaben& o = a.Ort.Aendern();
    for (double* w : {&a.MEd, &o.Reibungswiderstand, &o.MG, &o.HG, &a.NEd, &e.H, &e.F2, &e.M3, &e.M2})
        *w = -*w;

    Lastzeile zeile = e;
    if (!erddruck)
        zeile = {a.V2EdRed, 0, a.NEd, 0, a.MEd};
    if (!zeile.Leer())
        Resultierende(zeile, a);

    const Ttext ofep = a.Kombination.Text() + "-OF-Ep";
    const Ttext t3 = quelle(ofep);
    double v = 0;
    Lies(cache, ofep, "F", "3", a.MinMax, t3, v);
    if (a.Ort->VPassiv == 0)
        a.Ort.Aendern().VPassiv = v;
    pass.RestorePosition("BerNachEC2");
    pass.OutOfElement();
}

void GetSohldruckErgebnisse(XMLParser& pass, B1992::Adapter& a, const Ttext& zustand, const Ttext& nachweis,
                            const Ttext& typ)
{
    pass.SavePosition("BerNachEC2");
    pass.ResetPosition();
    if (pass.FindElementWhere("/mavrost/Grundbau/Zustand", "Name", static_cast<const char*>(zustand)) &&
        pass.IntoElement() && pass.FindElementWhere("Nachweis/Nachweis", "Name", static_cast<const char*>(nachweis)) &&
        pass.IntoElement() && pass.FindElementWhere("Erg", "Typ", static_cast<const char*>(typ)) &&
        pass.IntoElement() && pass.FindElement("StatikSohldruck") && pass.IntoElement()) {
        ec2doc::KindWertFalls(pass, "Überstand", a.Ueberstand);
        ec2doc::KindWertFalls(pass, "maxPressung", a.maxPressung);
        ec2doc::KindWertFalls(pass, "mittlerePressung", a.mittlerePressung);
    }
    pass.RestorePosition("BerNachEC2");
}
