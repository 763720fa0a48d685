// The crack-control rules of a design record: one rule per tension zone, fed from the cracked
// service state of the section design.
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Material.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/sections/berQuerBalken.h"
#include "calc/sections/berQuerFlansch.h"
#include "calc/sections/berQuerPlatte.h"

#include <cmath>
#include <string>

namespace {

using Regel = B1992::RissBew;

// The position of a name here is its offset from T18_0: RissBewToXML pairs regelnamen[i] with
// Schalter[T18_0 + i]. An entry moved or inserted would give a rule the detail level of another
// table.
const char* const regelnamen[] = {"T18_0", "T18_1", "T18_2", "T18_3", "T18_4", "T18_5", "T18_6", "T18_7"};

// The zones of a section: web width and depth, the two flanges.
struct Zonen {
    double b = 0;
    double h = 0;
    double b1 = 0;
    double b2 = 0;
    double hf1 = 0;
    double hf2 = 0;
};

// The type name picks the branch and the cast confirms it. An unknown type or a failed cast leaves
// all zones at 0, which RissBewAnlegen takes as nothing to create.
Zonen ZonenVon(const berQuer& q, bool gurtNW)
{
    Zonen z;
    const std::string typ(static_cast<const char*>(q.TypeName()));
    if (typ == "Platte") {
        if (const auto* p = dynamic_cast<const berQuerPlatte*>(&q)) {
            // A slab counts as a strip 100 wide.
            z.b = 100.0;
            z.h = p->h;
        }
    } else if (typ == "Plattenbalken") {
        if (const auto* p = dynamic_cast<const berQuerPlattenbalken*>(&q)) {
            z.b = p->b;
            z.h = p->h;
            if (gurtNW) {
                z.b1 = p->b1;
                z.b2 = p->b2;
                z.hf1 = p->hf1;
                z.hf2 = p->hf2;
            }
        }
    } else if (typ == "Balken" || typ == "Konsole") {
        if (const auto* p = dynamic_cast<const berQuerBalken*>(&q)) {
            z.b = p->b;
            z.h = p->h;
        }
    } else if (typ ==
                   "\xdc"
                   "berzug" ||
               typ == "Deckensprung") {
        // The type name above is split after \xdc because a hex escape swallows following hex
        // digits, and the b would become part of it. Web values alone are taken here, so gurtNW
        // has no effect on these types.
        if (const auto* p = dynamic_cast<const berQuerFlanged*>(&q)) {
            z.b = p->b;
            z.h = p->h;
        }
    }
    return z;
}

// A new rule under its name, with the values every zone takes.
Regel& Anlegen(RissBewListe& liste, const char* name, Regel* regel, double wk, const EC2Material& beton,
               const BewGruppe& gruppe, int band, double ys, double bSteg)
{
    // The list takes ownership of the new rule, and a rule already stored under this name is
    // destroyed.
    liste[Ttext(name)].reset(regel);
    Ttext stab;
    double As = 0, ds = 0;
    BewStaebeImBereich(gruppe, band, ys, bSteg, stab, As, ds);
    regel->Werte[Regel::wk] = wk;
    regel->Werte[Regel::fck] = beton.fk;
    regel->Werte[Regel::Es] = gruppe.Material.Em;
    regel->Werte[Regel::ds] = ds;
    regel->Werte[Regel::AsVorh] = As;
    return *regel;
}

// The zone code is later matched with Gurtstreifen::Lage, and the reference point is still in
// section coordinates until RissBewBerechnen transforms it.
void Zone(Regel& r, int bereich, double b, double h, double x, double y)
{
    r.Bereich = bereich;
    r.Werte[Regel::b] = b;
    r.Werte[Regel::h] = h;
    r.Werte[Regel::xRef] = x;
    r.Werte[Regel::yRef] = y;
}

// The band codes of the bars above and at or below the split ordinate.
constexpr int stegOben = 1;
constexpr int stegUnten = 4;
constexpr int gurtLinks = 0;
constexpr int gurtRechts = 2;

}  // namespace

// Rules are created for both faces, because the side in tension is not known until
// RissBewBerechnen has run the section and removed the others. Without a bar group nothing is
// added, and a null wk is entered as 0.
void EC2Bemessung::RissBewAnlegen(const double* wk, const berQuer& querschnitt, const EC2Material& beton,
                                  const BewGruppen& bewehrung, bool gurtNW)
{
    if (bewehrung.Gruppen.empty())
        return;
    const Zonen z = ZonenVon(querschnitt, gurtNW);
    const double w = wk ? *wk : 0;
    const double ys = querschnitt.Schwerpunkt.y;
    const B2dPoint min = querschnitt.Min, max = querschnitt.Max;
    // The steel modulus and the bars of the rules come from the first group alone.
    const BewGruppe& gruppe = bewehrung.Gruppen.front();
    const bool wand = Bauteil == "Wand";
    if (std::fabs(z.b) >= EC2Tol::null && !(Bauteil == "St\xfctze")) {
        const char* oben = wand ? "T18_7" : "T18_1";
        const char* unten = wand ? "T18_6" : "T18_0";
        // The reference ordinate is mid-depth above the lower edge: min.y = -20 and h = 50 give 5.
        // A wall uses 0.
        const double yRef = wand ? 0 : min.y + z.h / 2;
        for (const auto& [name, band] : {std::pair {oben, stegOben}, std::pair {unten, stegUnten}}) {
            Regel& r = Anlegen(RissBew, name, new B1992::RissBewSteg, w, beton, gruppe, band, ys, z.b);
            Zone(r, 2, z.b, z.h, 0, yRef);
        }
    }
    if (std::fabs(z.b1) >= EC2Tol::null) {
        Regel& r = Anlegen(RissBew, "T18_4", new B1992::RissBewGurt, w, beton, gruppe, gurtLinks, ys, z.b);
        // The reference point is the centre of the flange: min.x = -50 and b1 = 30 give x = -35,
        // max.y = 20 and hf1 = 16 give y = 12.
        Zone(r, 0, z.b1, z.hf1, min.x + z.b1 / 2, max.y - z.hf1 / 2);
    }
    if (std::fabs(z.b2) >= EC2Tol::null) {
        Regel& r = Anlegen(RissBew, "T18_5", new B1992::RissBewGurt, w, beton, gruppe, gurtRechts, ys, z.b);
        Zone(r, 4, z.b2, z.hf2, max.x - z.b2 / 2, max.y - z.hf2 / 2);
    }
}

bool EC2Bemessung::RissBewBerechnen()
{
    BemQuerschnitt& q = Querschnitt;
    q.Beton.Aendern().Teile.push_back(*Beton);
    const double t = q.t;
    const bool riss = q.RissbreiteBerechnen;
    // The first run is for rInst alone, with the short-term time and without crack width. Both
    // settings are put back before the second run, whose state feeds everything below.
    q.t = tKurzzeit;
    q.RissbreiteBerechnen = false;
    q.Gebrauchstauglichkeit(0);
    rInst = q.Verformungsverhaeltnis;
    q.t = t;
    q.RissbreiteBerechnen = riss;
    const bool ok = q.Gebrauchstauglichkeit(1);
    w0 = q.Resultierende();
    rTot = q.Verformungsverhaeltnis + Schwindanteil();
    // On failure w0 and rTot have already been written, but the rules are dropped so that
    // RissBewToXML yields no table from them.
    if (!ok) {
        RissBewLeeren();
        return false;
    }
    const bool obenZug = q.Zug.y > q.Druck.y;
    // Only the rules of the side in tension stay.
    static const char* const unten[] = {"T18_0", "T18_2", "T18_3", "T18_6"};
    // Beam and wall names can share one list, since removing a name that has no rule changes
    // nothing.
    static const char* const oben[] = {"T18_1", "T18_4", "T18_5", "T18_7"};
    for (const char* name : obenZug ? unten : oben)
        RissBewEntfernen(name);
    std::vector<Gurtstreifen> streifen;
    q.Gurtkraefte(streifen, 6);
    for (auto& [name, regel] : RissBew) {
        if (!regel)
            continue;
        B2dPoint p {regel->Werte[Regel::xRef], regel->Werte[Regel::yRef]};
        // Transformation 3 has to be applied before 1, and the strip gradient is then multiplied
        // by the ordinate that results.
        p = q.Arbeit->Transformationen[1].Apply(q.Arbeit->Transformationen[3].Apply(p));
        // The loop does not stop at a match, so of several strips with the same code the last one
        // supplies the values.
        for (const Gurtstreifen& s : streifen) {
            if (s.Lage != regel->Bereich)
                continue;
            regel->Werte[Regel::Act] = s.Flaeche;
            regel->Werte[Regel::Fcr] = s.Kraft;
            regel->Werte[Regel::sigmar] = s.Gradient;
        }
        // The stress at the reference point just before cracking, compression positive.
        regel->Werte[Regel::sigmar] = -(regel->Werte[Regel::sigmar] * p.y);
        // Until the line above, sigmar holds the gradient of the strip. A gradient of 0.02 at p.y
        // = 15 becomes -0.3, which is tension.
        regel->Berechne(regel->Werte[Regel::sigmar]);
    }
    return true;
}

void EC2Bemessung::RissBewEntfernen(const char* name)
{
    RissBew.erase(Ttext(name));
}

void EC2Bemessung::RissBewLeeren()
{
    RissBew.clear();
}

void EC2Bemessung::RissBewFreigeben()
{
    RissBew.clear();
}

// Rules with a tension area of practically 0 are left out, and the tables follow the order of
// RissBew, not that of regelnamen.
Tabellentext EC2Bemessung::RissBewToXML() const
{
    Tabellentext t;
    for (const auto& [name, regel] : RissBew) {
        if (!regel || std::fabs(regel->Werte[Regel::Act]) < EC2Tol::null)
            continue;
        for (int i = 0; i <= T18_7 - T18_0; ++i)
            if (name == regelnamen[i])
                t.Anhaengen(regel->ErgXML(name, Schalter[T18_0 + i]));
    }
    return t;
}
