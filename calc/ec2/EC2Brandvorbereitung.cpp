// The fire-table rows of a member: exposure key and duration from the section, the slab key from
// the spans, the governing width and area, and for beams the flange rows.
#include "calc/ec2/EC2Bemessung.h"
#include "calc/sections/berQuer.h"

#include <algorithm>

namespace {

// "Einachsig" for one-way slabs; two-way slabs by their span ratio when supported on all edges.
const char* Plattenschluessel(const Ttext& bauteil, double lx, double ly, bool allseitig)
{
    if (bauteil == "Platte" || bauteil == "Schnittkraft-Platte")
        return "Einachsig";
    if (bauteil != "Torvaxe")
        return nullptr;
    if (!allseitig || lx <= 0 || ly <= 0)
        return "Einachsig";
    const double lambda = std::max(lx / ly, ly / lx);
    return lambda <= 1.5 ? "Zweiachsig 1.5" : lambda <= 2 ? "Zweiachsig 2" : "Einachsig";
}

}  // namespace

Brandwahl BrandWaehlen(const berQuer& querschnitt, const BrandTabelle& tabelle, const Ttext& bauteil, double lx,
                       double ly, bool allseitig)
{
    Brandwahl w;
    w.Brandschutz = querschnitt.Brandschutz;
    if (w.Brandschutz <= 0)
        return w;
    std::array<bool, 4> seiten {querschnitt.Oben, querschnitt.Unten, querschnitt.Links, querschnitt.Rechts};
    if (querschnitt.TypeName() == "Kreis")
        seiten.fill(seiten[0]);
    const int beflammt = std::count(seiten.begin(), seiten.end(), true);
    const char* platte = Plattenschluessel(bauteil, lx, ly, allseitig);
    const char* schluessel = platte ? platte : beflammt > 1 ? ">1" : "1";
    const BrandAuswahl auswahl = tabelle.Waehle(schluessel, w.Brandschutz);
    w.Brand = auswahl.Dauer;
    w.BrandFehler = auswahl.Fehler.c_str();
    w.Brand.Beflammt = seiten;
    const bool traeger = bauteil == "Träger" || bauteil == "Schnittkraft";
    // A wall's section is a strip of its length; its thickness, the smaller dimension, governs like a column's.
    w.Brand.b = querschnitt.Width(!(traeger && !seiten[0]));
    w.Brand.Ac = querschnitt.GrossArea();
    if (!traeger)
        return w;
    w.BrandGurt = tabelle.Waehle("Einachsig", w.Brandschutz).Dauer;
    w.BrandGurt.Beflammt = {seiten[0], seiten[1], false, false};
    w.BrandGurt.b = querschnitt.FlangeThickness();
    return w;
}

void EC2Bemessung::BrandVorbereiten(const std::shared_ptr<const berQuer>& querschnitt,
                                    const std::shared_ptr<const BrandTabelle>& tabelle, double lx, double ly,
                                    bool allseitig)
{
    Brandauswahl = Vorrat->Brand(querschnitt, tabelle, Bauteil, lx, ly, allseitig, BrandWaehlen);
}
