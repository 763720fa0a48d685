// The bars' distances from the section edges, and the bars of a band beside or inside a web.
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/EC2Toleranz.h"
#include "geometry/B2dArc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The sides in the order of the state's distances.
enum Seite { rechts, links, unten, oben };

struct Seitensumme {
    double Gewicht = 0;
    double Summe = 0;
    double Kleinste = std::numeric_limits<double>::max();
    bool Gefunden = false;

    void Nimm(double A, double s)
    {
        Gewicht += A;
        Summe += A * s;
        Kleinste = std::min(Kleinste, s);
        Gefunden = true;
    }
};

bool Zwischen(double v, double a, double b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// The radius of a circular outline less the bar's distance from the centre; false when the
// outline does not start with an arc.
bool Kreisabstand(const BetonTeil& haupt, const BewGruppen& staebe, double& abstand)
{
    const Einzelstab* stab = nullptr;
    for (const BewGruppe& g : staebe.Gruppen)
        if (!stab && !g.Staebe.empty())
            stab = &g.Staebe.front();
    if (!stab)
        return false;
    for (const B2dContour& c : haupt.Umriss.contours) {
        if (c.Count() == 0)
            continue;
        if (c[0].kind != B2dSegment::ArcKind)
            return false;
        abstand = static_cast<const B2dArc&>(c[0]).radius - B2dLength({stab->x, stab->y});
        return true;
    }
    return false;
}

}  // namespace

bool BemQuerschnitt::Randabstaende()
{
    Arbeit->BetonVorgedreht = Beton;
    Arbeit->BewehrungVorgedreht = *Bewehrung;
    Aufgabe = 5;
    if (Hauptteil < 0 || Hauptteil >= static_cast<int>(Beton->Teile.size()))
        return true;
    BetonTeile& vorgedreht = Arbeit->BetonVorgedreht.Aendern();
    BetonTeil& haupt = vorgedreht.Teile[static_cast<std::size_t>(Hauptteil)];
    Schwerpunkt = haupt.Umriss.Centroid();
    Stabanzahl = Bewehrung->Stabanzahl();
    Ausmitten();
    B2dMatrix verschiebung;
    verschiebung.SetTranslation(-Schwerpunkt.x, -Schwerpunkt.y);
    vorgedreht.Transformiere(verschiebung);
    Arbeit->BewehrungVorgedreht.Transformiere(verschiebung);

    double kreis = 0;
    if (Kreis && Kreisabstand(haupt, Arbeit->BewehrungVorgedreht, kreis)) {
        aMittel.fill(kreis);
        aRand.fill(kreis);
        return true;
    }

    Seitensumme seiten[4];
    for (const BewGruppe& g : Arbeit->BewehrungVorgedreht.Gruppen)
        for (const Einzelstab& stab : g.Staebe) {
            const double x = stab.x, y = stab.y;
            const bool seitlich = std::fabs(x) > EC2Tol::randSeite, senkrecht = std::fabs(y) > EC2Tol::randSeite;
            bool getroffen[4] = {false, false, false, false};
            for (const B2dContour& c : haupt.Umriss.contours)
                for (const auto& segment : c.segments) {
                    const B2dPoint p1 = segment->StartPoint(), p2 = segment->EndPoint();
                    const auto nimm = [&](Seite s, double abstand) {
                        if (getroffen[s])
                            return;
                        getroffen[s] = true;
                        seiten[s].Nimm(stab.Asv, abstand);
                    };
                    if (seitlich && Zwischen(y, p1.y, p2.y)) {
                        const double s = std::fabs((p1.x + p2.x) / 2) - std::fabs(x);
                        if (x > 0 && p1.x > x && p2.x > x)
                            nimm(rechts, s);
                        else if (x < 0 && p1.x < x && p2.x < x)
                            nimm(links, s);
                    }
                    if (senkrecht && Zwischen(x, p1.x, p2.x)) {
                        const double s = std::fabs((p1.y + p2.y) / 2) - std::fabs(y);
                        if (y > 0 && p1.y > y && p2.y > y)
                            nimm(oben, s);
                        else if (y < 0 && p1.y < y && p2.y < y)
                            nimm(unten, s);
                    }
                }
        }
    for (int s = 0; s < 4; ++s) {
        if (std::fabs(seiten[s].Gewicht) >= EC2Tol::null)
            aMittel[static_cast<std::size_t>(s)] = seiten[s].Summe / seiten[s].Gewicht;
        if (seiten[s].Gefunden)
            aRand[static_cast<std::size_t>(s)] = seiten[s].Kleinste;
    }
    return true;
}

void BewStaebeImBereich(const BewGruppe& gruppe, int typ, double ya, double b, Ttext& name, double& Asv, double& ds)
{
    Asv = 0;
    ds = 0.1;
    name = "";
    const int band = typ % 3;
    const bool oberhalb = typ < 3;
    for (const Einzelstab& s : gruppe.Staebe) {
        if ((s.y > ya) != oberhalb)
            continue;
        const int lage = s.x < -b / 2 ? 0 : (s.x > b / 2 ? 2 : 1);
        if (lage != band)
            continue;
        Asv += s.Asv;
        if (s.ds > ds) {
            ds = s.ds;
            name = s.Name.Text();
        }
    }
}
