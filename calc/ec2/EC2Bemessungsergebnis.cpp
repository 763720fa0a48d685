// The results the section tables print, taken over from the section design after bending, shear
// and torsion, and the checks of the required steel against the maximum and the minimum areas.
#include "calc/checkbase/Fehler.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Tabellenform.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

// The six groups of longitudinal bars: three in tension, two in compression and the unstressed ones.
enum Laengsgruppe { FestZug, NaheNulllinie, Zug, Druck, FestSonst, Spannungslos };

}  // namespace

void EC2Bemessung::BiegungUebernehmen()
{
    const BemQuerschnitt& q = Querschnitt;
    // The shift of the tension force from shear is added over the member, where its cap is known, and
    // lowers lambda_Ftd there; at the place both factors are the design's.
    LambdaM = LambdaFtd = q.Bemessungsfaktor;
    M2Ed = q.MEd;
    M3Ed = q.MEd2;
    M2Rd = q.MInnen1;
    M3Rd = q.MInnen2;
    NRd = q.NInnen;
    Laengsflaechen();
}

void EC2Bemessung::Laengsflaechen()
{
    const BemQuerschnitt& q = Querschnitt;
    // The provided bars carry 1/lambda of the actions: tension bars against the shifted force,
    // compression bars against bending alone; bars left out of the design need nothing.
    const double zug = Kehrwert(LambdaFtd), druck = Kehrwert(LambdaM);
    const Kategoriesummen& s = q.Summen;
    const struct {
        Laengsgruppe Gruppe;
        double Asv;
        double AsErf;
    } gruppen[] = {{FestZug, s.AsvFestZug, s.AsFestZug * zug},
                   {NaheNulllinie, s.Asv1, 0},
                   {Zug, s.Asv2, s.As2 * ZugAnteil(zug)},
                   {Druck, s.Asv3, s.As3 * druck},
                   {FestSonst, s.AsvFestSonst, s.AsFestSonst * druck},
                   {Spannungslos, s.Asv0, 0}};
    for (const auto& g : gruppen) {
        AsVorh[g.Gruppe] = g.Asv;
        AsErf[g.Gruppe] = g.AsErf;
    }
}

void EC2Bemessung::SchubUebernehmen()
{
    const BemQuerschnitt& q = Querschnitt;
    // The tables' direction 2 is the design's first (V_1, d_x, b_w,2), their direction 3 its second.
    Asv2 = q.aswErfRichtung[0];
    Asv3 = q.aswErfRichtung[1];
    Asw2 = q.aswVorh1;
    Asw3 = q.aswVorh2;
    AslV = Asl = q.Summen.AsAusgenutzt;
    LambdaSv = q.FaktorBuegel;
    bV2 = q.bw2;
    bV3 = q.bw1;
}

double EC2Bemessung::AsErfLaengs() const
{
    return std::accumulate(AsErf.begin() + NaheNulllinie, AsErf.end(), 0.0);
}

void EC2Bemessung::BewehrungsgrenzenPruefen()
{
    const double summe = AsErfLaengs();
    const BemQuerschnitt& q = Querschnitt;
    if (q.Unbewehrt == 0) {
        if (summe > EC2_Prozent(rhoMax, q.Ac))
            FehlerMelden("Maximalbewehrung wird überschritten!");
        return;
    }
    if (q.Bewehrung->Gruppen.empty())
        return;
    if (summe > std::max(MindestbewehrungBalken().As, MindestbewehrungStuetze().As))
        FehlerMelden("Bemessung für gering bewehrten Beton nicht möglich!");
}
