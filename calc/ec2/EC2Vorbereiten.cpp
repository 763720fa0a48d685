#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Textwahl.h"
#include "calc/ec2/EC2Toleranz.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// Degrees.
constexpr double senkrechteBuegel = 90.0;
constexpr double steilsteStrebe = 45.0;

bool GegebeneSchnittkraefte(const Ttext& art)
{
    for (const char* k : {"Schnittkraft", "Schnittkraft-Stütze", "Schnittkraft-Platte", "FreierQuerschnitt",
                          "Schnittkraft-Wand", "SFAnschluss"})
        if (art == k)
            return true;
    return false;
}

}  // namespace

void EC2Bemessung::SetzeSchnittkraefte(double TEd, double MEd, double M2Ed, double NEd, double maxPressung,
                                       double mittlerePressung, double Ueberstand, double VEd, double V2Ed,
                                       double VEdRed, double V2EdRed, double alpha, double theta)
{
    BemQuerschnitt& q = Querschnitt;
    // kNcm to kNm; the moments negated, their sign telling the side in tension.
    q.TEd = TEd * 0.01;
    q.Mx = MEd * -0.01;
    q.My = M2Ed * -0.01;
    q.N = NEd;
    // kN/m² to kN/cm².
    q.Bodenpressung1 = maxPressung / 10000.0;
    q.Bodenpressung2 = mittlerePressung / 10000.0;
    q.Ueberstand = Ueberstand;
    // The second shear (F 3) is the one of the design moment (M 2), which bends about x: the
    // shear design's second direction, depth d_y and width b_w,1.
    q.V1 = std::fabs(VEd);
    q.V2 = std::fabs(V2Ed);
    q.V1Strich = std::fabs(VEdRed);
    q.V2Strich = std::fabs(V2EdRed);
    // A place without a link row has no link angle: its links are taken as vertical, so that the
    // link design never divides by tan 0 and the minimum links have their area.
    q.alpha = std::fabs(alpha) < EC2Tol::null ? senkrechteBuegel : alpha;
    // Without a strut angle the strut lies at 45 degrees, where the links carry the least.
    q.theta = std::fabs(theta) < EC2Tol::null ? steilsteStrebe : theta;
    // Without a strut angle cot(theta) has no value: the force keeps its previous value.
    if (std::fabs(alpha) >= EC2Tol::null && std::fabs(theta) >= EC2Tol::null)
        DeltaFtd = EC2_Versatzmass(V2Ed, alpha, theta) + EC2_Versatzmass(VEd, alpha, theta);
}

void EC2Bemessung::SetzeLagen(const Gemeinsam<BewGruppen>& lagen, const Ttext& bewArt)
{
    Querschnitt.Bewehrung = lagen;
    Querschnitt.Unbewehrt = bewArt == "unbewehrt" ? 1 : bewArt == "gering bewehrt" ? 2 : 0;
}

void EC2Bemessung::SetzeVerformung(const B1992::Adapter& a)
{
    Verformung = a.Verformung;
    const std::optional<double> linie = Schnittkraefte ? std::nullopt : Schwindlinie(a);
    Verformung.SchwindlinieBekannt = linie.has_value();
    Verformung.Schwindlinie = linie.value_or(0);
    Querschnitt.DurchbiegungA = a.Verformung.dxz;
    Querschnitt.DurchbiegungB = a.Verformung.dy;
    Querschnitt.EinAus = a.Verformung.uneg.Text();
}

void EC2Bemessung::SetzeQuerschnitt(const std::shared_ptr<const berQuer>& q, const Gemeinsam<EC2Material>& beton,
                                    bool nettoflaeche, double h)
{
    QuerschnittName = q->Name;
    QuerschnittTyp = q->TypeName();
    Beton = Vorrat->Teil(Beton, q, beton);
    Querschnitt.Kreis = QuerschnittTyp == "Kreis";
    Querschnitt.LoecherAbziehen = nettoflaeche;
    Querschnitt.hF = h;
}

void EC2Bemessung::Vorbereiten(const B1992::Adapter& a)
{
    Bauteil = a.Ort->KonstruktionsregelTyp.Text();
    Schnittkraefte = GegebeneSchnittkraefte(a.Ort->KonstruktionsregelTyp);
    MinMax = a.MinMax.Text();
    SetzeSchnittkraefte(a.TEd, a.MEd, a.M2Ed, a.NEd, a.maxPressung, a.mittlerePressung, a.Ueberstand, a.VEd, a.V2Ed,
                        a.VEdRed, a.V2EdRed, a.Reihen->Gesamt.Winkel, a.Reihen->Gesamt.Theta);
    BemQuerschnitt& q = Querschnitt;
    q.RissbreiteBerechnen = a.RissbreiteRechnen;
    q.DurchbiegungBerechnen = a.DurchbiegungRechnen;
    q.Arbeitsfuge = a.Arbeitsfuge;
    Allseitig = a.Ort->GestuetztAnfang && a.Ort->GestuetztEnde && a.Ort->GestuetztFuss && a.Ort->GestuetztKopf;
    if (a.Querschnitt) {
        SetzeQuerschnitt(a.Querschnitt, a.Beton, a.Nettoflaeche, a.QuerschnittHoehe);
        BrandVorbereiten(a.Querschnitt, a.Ort->Brandtabelle, a.Ort->L, a.Ort->Ly, Allseitig);
    }
    SetzeLagen(a.Bewehrung, a.Ort->BewArt);
    q.sBuegel = a.Reihen->Gesamt.Abstand;
    q.asw1 = a.Reihen->Gesamt.AsY;
    q.asw2 = a.Reihen->Gesamt.AsZ;
    q.Buegelname = a.Reihen->Gesamt.Name.Text();
    q.Schubschalter = a.Ort->Schubschalter;
    if (std::fabs(a.Ort->zulRissbreite) >= EC2Tol::null)
        zulRissbreite = a.Ort->zulRissbreite;
    q.l01 = a.Ort->Knicklaenge2;
    q.l02 = a.Ort->Knicklaenge3;
    q.rmx = a.Ort->rmx;
    q.rmy = a.Ort->rmy;
    q.t = a.Ort->LangzeitigeEinwirkung;
    tKurzzeit = a.Ort->KurzzeitigeEinwirkung;
    q.Luftfeuchte = a.Ort->RelativeLuftfeuchtigkeit;
    rhoMax = a.Ort->MaxLaengsbewehrung;
    q.ct = a.Ort->MinBetondeckung;
    q.lImperfektion = a.Ort->L;
    Spannweite = a.Ort->L;
    Winkel = a.Ort->Winkel;
    SetzeVerformung(a);
    h = a.QuerschnittHoehe;
    if (a.Querschnitt)
        Verankerung(a.Arbeitsfuge, a.Ort->AuflagerArt, *a.Querschnitt.get(), a.V2Ed, a.Ort->AuflagerBreite);
    q.WandseitePositiv = a.Reihen->WandPositiv;
    q.WandseiteNegativ = a.Reihen->WandNegativ;
}
