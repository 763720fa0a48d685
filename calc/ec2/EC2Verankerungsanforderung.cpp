#include "calc/ec2/EC2Verankerungsanforderung.h"

#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/EC2Tabellenform.h"

#include <algorithm>
#include <cmath>

double VerankerungsAusnutzung(const Endverankerungsdaten& r, const Einzelstab& lage)
{
    const double a = r.VerfuegbareLaenge(lage);
    const double erforderlich = r.Auflagerart == 2 ? 10 * lage.ds : lage.lbd;
    // A bar that ends at the support has nothing to anchor with.
    if (!(a > 0))
        return Vorhanden(erforderlich) ? ausnutzung::nichtBerechenbar : 0;
    return erforderlich / a;
}

double SchlaufenDurchmesser(const Endverankerungsdaten& r)
{
    const Einzelstab* s = r.ErsteSchlaufe();
    return s ? s->ds : 0;
}

double SchlaufenRandabstand(const Endverankerungsdaten& r)
{
    const Einzelstab* s = r.ErsteSchlaufe();
    return s ? std::min(s->LaengeVor, s->LaengeNach) : 0;
}

double SchlaufenUebergreifung(const Endverankerungsdaten& r)
{
    const Einzelstab* erste = r.ErsteSchlaufe();
    if (!erste)
        return 0;
    double A = 0;
    for (const BewGruppe& g : r.Gruppen.Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.CodeFunktion == Endverankerungsdaten::Schlaufe)
                A += s.As;
    return EC2_Uebergreifungslaenge(erste->ds, Spannung::kNcm2(Quotient(r.Ankerkraft(), A)), r.h, r.h / 2 + erste->y, 0,
                                    1, Spannung::kNcm2(r.fctk005), r.gammac, 2, 2, 100);
}

Tabellentext EndverankerungBewehrungXML(const Endverankerungsdaten& r, const Einzelstab& lage)
{
    Tabellentext t;
    if (VerankerungsAusnutzung(r, lage) <= 1.0)
        return t;
    const bool endeLaenger = lage.LaengeNach > lage.LaengeVor;
    const Ttext ort = Endverankerungsdaten::Verankerungsort(lage);
    const Ttext& name = lage.Name;
    const double phi = Endverankerungsdaten::Verankerungswinkel(lage);
    if (r.Auflagerart == 2) {
        if (endeLaenger)
            t.Markup("<Bewehrung Name='%s' Ort='%s' Typ='Endverankerung'><LängeVorn>%.2f</LängeVorn></Bewehrung>", name,
                     ort, std::ceil(10 * lage.ds - lage.LaengeVor));
        else
            t.Markup("<Bewehrung Name='%s' Ort='%s' Typ='Endverankerung'><LängeNach>%.2f</LängeNach></Bewehrung>", name,
                     ort, std::ceil(10 * lage.ds - lage.LaengeNach));
        return t;
    }
    if (r.Platte)
        return t;
    if (r.AnzahlStaebe(lage.Name) == 2 && EC2_Biegelaenge5ds(90, lage.ds) <= lage.Abstand && phi == 0 &&
        r.UseWinkelhaken) {
        t.Markup("<Bewehrung Wahl='ja' Name='%s' Ort='%s' Typ='Winkelhaken'></Bewehrung>", name, ort);
        return t;
    }
    if (r.ErsteSchlaufe())
        return t;
    double fyd = 0;
    if (!r.Gruppen.Gruppen.empty()) {
        const Teilmaterial& m = r.Gruppen.Gruppen.front().Material;
        fyd = Quotient(m.fk, m.Gamma);
    }
    const double fe = r.Ankerkraft();
    t.Markup("<Bewehrung Wahl='ja' Name='%s' Ort='%s' Typ='Schlaufen'></Bewehrung>", name, ort);
    t.Markup("<Add Name='%s' Ort='%s' Typ='Schlaufen' Aserf='%.2f' Fe='%.2f' fctk005='%.2f' GammaC='%.2f' "
             "Auflagerbreite='%.2f' Bauteilhöhe='%.2f'></Add>",
             name, ort, Quotient(fe, fyd), fe, r.fctk005, r.gammac, r.bA, r.h);
    return t;
}
