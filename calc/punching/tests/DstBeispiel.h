// A member as the EN punching check reads it: a column in a slab with its bars and links.
#pragma once

#include "calc/punching/DstEC2.h"
#include "calc/punching/Durchstanzeingabe.h"
#include "calc/sections/berQuerPlatte.h"
#include "calc/sections/tests/SectionDoc.h"

#include <cmath>
#include <memory>
#include <vector>

namespace dstbeispiel {

// Bars of one steel, f_yk and gamma_s.
struct Gruppe {
    std::vector<Einzelstab> Staebe;
    struct {
        double fk = 0;
        double Gamma = 1;
    } Material;
};

// A column place that owns its section and bars; the steps read it as their input.
struct Stuetze {
    std::shared_ptr<const berQuer> Querschnitt;
    // f_ck, gamma_c, f_ctk,0.05.
    struct {
        double fk = 0;
        double Gamma = 1;
        double fctk005 = 0;
    } Beton;
    struct {
        std::vector<Gruppe> Gruppen;
    } Bewehrung;
    double Vertikalkraft = 0;
    double DstBetondeckungSeitlich = 0;
    double RundschnittErster = 0;
    double RundschnittAbstand = 0;
    double RundschnittBreite = 0;
    double RundschnittWinkel = 0;

    operator Durchstanzeingabe() const
    {
        Durchstanzeingabe e {.Querschnitt = Querschnitt.get(),
                             .Bewehrung = {},
                             .fck = Beton.fk,
                             .gammaC = Beton.Gamma,
                             .fctk005 = Beton.fctk005,
                             .Vertikalkraft = Vertikalkraft,
                             .BetondeckungSeitlich = DstBetondeckungSeitlich,
                             .RundschnittErster = RundschnittErster,
                             .RundschnittAbstand = RundschnittAbstand,
                             .RundschnittBreite = RundschnittBreite,
                             .RundschnittWinkel = RundschnittWinkel};
        for (const Gruppe& g : Bewehrung.Gruppen)
            e.Bewehrung.push_back({g.Staebe, g.Material.fk, g.Material.Gamma});
        return e;
    }
};

// A bar record: plan position (x, y) for a link, (across, height) for a slab bar.
inline Einzelstab Stab(double x, double y, double asv, double ds, int code)
{
    Einzelstab s;
    s.x = x;
    s.y = y;
    s.Asv = asv;
    s.ds = ds;
    s.CodeFunktion = code;
    return s;
}

// A slab bar laid over [-w, w] across and running 200 cm both ways, cover 4.
inline Einzelstab Deckenstab(bool richtungY, bool oben, double asv, double ds, double w = 200)
{
    Einzelstab s = Stab(0, oben ? 10 : -10, asv, ds, richtungY ? (oben ? 25 : 27) : (oben ? 24 : 26));
    s.Betondeckung = 4;
    s.Abstand = 15;
    s.LaengeVor = 200;
    s.LaengeNach = 200;
    s.Von = {-w, -w, 0};
    s.Bis = {w, w, 0};
    s.Name = richtungY ? "Pos y" : "Pos x";
    return s;
}

// Links of area asv on the sides of a bx x by column at distance a: per side at -10, 0, 10.
inline void Buegelreihe(Gruppe& g, double bx, double by, double a, double asv, double ds)
{
    for (const double t : {-10.0, 0.0, 10.0}) {
        g.Staebe.push_back(Stab(t, by / 2 + a, asv, ds, 30));
        g.Staebe.push_back(Stab(t, -by / 2 - a, asv, ds, 30));
        g.Staebe.push_back(Stab(bx / 2 + a, t, asv, ds, 30));
        g.Staebe.push_back(Stab(-bx / 2 - a, t, asv, ds, 30));
    }
}

// An interior column bx x by in a 25 cm slab of C30/37 with B 550 bars: d = 25 - 4 - 1 = 20 in
// both directions, upper bars of 16 cm²/m (rho_l 0.8 %), spans 6 m, beta 1.15, V_Ed 600 kN.
inline Stuetze Innenstuetze(const char* form = "Rechteck", double bx = 40, double by = 40)
{
    Stuetze a;
    // Read, so that the section has the outline of its metre strip.
    auto* q =
        sections_test::Read<berQuerDurchstanzen>("Durchstanzen", "<Durchstanzen><h>25</h></Durchstanzen>").release();
    q->Stuetzenform = form;
    q->bx = bx;
    q->by = by;
    q->lx = 600;
    q->ly = 600;
    q->beta = 1.15;
    a.Querschnitt.reset(q);
    a.Beton.fk = 3.0;
    a.Beton.Gamma = 1.5;
    a.Beton.fctk005 = 0.2;
    a.Vertikalkraft = 600;
    a.DstBetondeckungSeitlich = 4;
    a.RundschnittErster = 8;
    a.RundschnittAbstand = 15;
    a.RundschnittBreite = 4;
    a.RundschnittWinkel = 90;
    Gruppe g;
    g.Material.fk = 50;
    g.Material.Gamma = 1.15;
    g.Staebe.push_back(Deckenstab(false, true, 16, 2.0));
    g.Staebe.push_back(Deckenstab(true, true, 16, 2.0));
    a.Bewehrung.Gruppen.push_back(g);
    return a;
}

// The fixture's own section, made here and shared with no copy yet, to be changed by a test.
inline berQuerDurchstanzen& Abschnitt(Stuetze& a)
{
    return const_cast<berQuerDurchstanzen&>(static_cast<const berQuerDurchstanzen&>(*a.Querschnitt));
}

// The order of the EC2 check for a column whose whole load is punching load (v = 0).
inline void Rechne(DstEC2& d, const Durchstanzeingabe& a)
{
    d.BuildPerimeters(a);
    d.CollectSlabReinforcement(a);
    d.Aktiv = true;
    d.UpdateStresses(a);
    d.OuterPerimeter();
    if (d.Widerstand.Buegel) {
        d.LinkRows(a);
        d.Resistances();
    }
}

}  // namespace dstbeispiel
