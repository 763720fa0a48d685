#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/BewehrungLesen.h"
#include "calc/ec2/EC2Toleranz.h"

#include <cmath>
#include <optional>

namespace {

// The result of a length that cannot be computed: the mark the tables show as not computable.
using ausnutzung::nichtBerechenbar;

int Auflagerart(const Ttext& art)
{
    return art == "indirekt" ? 1 : art == "direkt" ? 0 : 2;
}

}  // namespace

void BerNachEC2::Auflagerung()
{
    Endverankerungsdaten& v = *Verankerung;
    v.Bauteil = Stab.Ort->KonstruktionsregelTyp.Text();
    v.Platte = Stab.Querschnitt && Stab.Querschnitt->TypeName() == "Platte" ? 1 : 0;
    v.PlatteKopie = v.Platte;
    v.Schneidenlager = !(Stab.Ort->AuflagerBreite > 0);
    v.Auflagerart = v.Schneidenlager ? 1 : Auflagerart(Stab.Ort->AuflagerArt);
    v.bA = Stab.Ort->AuflagerBreite;
    v.bw = Stab.Querschnitt ? Stab.Querschnitt->Width(false) : 0;
    // The shear of the design moment: the readers put it in the second shear (F 3, or F 32 for
    // direction "2", which reads no design shear at all).
    v.VEd = Stab.V2Ed;
    v.theta = Stab.Reihen->Gesamt.Theta;
    v.h = Stab.QuerschnittHoehe;
    v.fctk005 = Stab.Beton->fctk005;
    v.gammac = Stab.Beton->Gamma;
    v.MEd = Bemessung->Querschnitt.MEd;
    // The anchored force is the tension chord's: its own lever arm.
    const BemQuerschnitt& q = Bemessung->Querschnitt;
    if (const double z = q.FsGurt > 0 ? q.zGurt : q.z; std::fabs(z) >= EC2Tol::null)
        v.z = z;
    v.AsVorh = SummeAsvUnten(Stab.Bewehrung->Gruppen);
    v.Gruppen = *Stab.Bewehrung;
    v.UseWinkelhaken = Stab.Ort->UseWinkelhaken;
    v.cS = Stab.Ort->MinBetondeckung;
    v.AsAuflager = v.HatSchlaufen() ? v.Schlaufenflaeche() : v.AsVorh;
    v.AsFeld = SummeAsvUnten(Stab.Ort->AuflagerBewehrung->Gruppen);
}

void BerNachEC2::Endverankerung()
{
    // An end support without a width is a knife edge: EN 1992-1-1 9.2.1.4(3) measures its anchorage from the
    // axis, where the position lies; other supports without width are not end supports.
    const bool endauflager =
        Stab.Ort->Endauflager && (Stab.Ort->AuflagerPos == "Ende" || Stab.Ort->AuflagerPos == "Anfang");
    if (!(Stab.Ort->AuflagerBreite > 0) && !endauflager)
        return;
    if (KonstruktionsregelTyp == "Torvaxe" &&
        !((Stab.Dir == "2" && Stab.Ort->ZweiterKnoten.Length() > 0) ||
          (Stab.Dir == "1" && Stab.Ort->ErsterKnoten.Length() > 0)))
        return;
    Auflagerung();
    Endverankerungsdaten& v = *Verankerung;
    const std::optional<double> fe = v.Zugkraft();
    const bool berechenbar = fe && std::fabs(v.AsVorh) >= EC2Tol::null;
    const Spannung sigma = Spannung::kNcm2(berechenbar ? *fe / v.AsVorh : 0);
    const Spannung fctk = Spannung::kNcm2(v.fctk005);
    const Spannung querdruck = Spannung::kNcm2(v.Querdruck());
    for (BewGruppe& g : v.Gruppen.Gruppen)
        for (Einzelstab& s : g.Staebe) {
            if (!berechenbar) {
                s.lbrqd = s.lbd = nichtBerechenbar;
                continue;
            }
            const double winkel = s.LaengeNach > s.LaengeVor ? s.WinkelVor : s.WinkelNach;
            const double a = v.h / 2 + s.y;
            s.lbrqd = EC2_lbrqd(s.ds, sigma, v.h, a, winkel, 1.0, fctk, v.gammac);
            s.lbd = EC2_Verankerungslaenge(s.ds, sigma, v.h, a, winkel, 1.0, fctk, v.gammac, s.Betondeckung,
                                           v.Stababstand(s.x, s.y), querdruck, v.Auflagerart == 0);
        }
    DurchgefuehrteNachweise["Endverankerung"] = true;
}
