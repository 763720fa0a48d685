/*
 * Checks one side of a socket foundation: the ring reinforcement in tension, the shear of the
 * side's wall and the compressed wall areas. Calc lets Vorbereitung fill the socket record from
 * the member record, then Berechne turns forces and geometry into utilisations, and ToXML writes
 * the tables from them. The record is the state these steps share, so the order fill, calculate,
 * write has to be kept. The switch words in the same record decide which tables appear and how
 * detailed they are; they are reached through Schalterworte.
 */
#include "calc/ec2/BerNachEC2Koecher.h"

#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/EC2Verzeichnis.h"
#include "calc/ec2/GetNachweisEingabe.h"
#include "calc/sections/berQuerKoecher.h"
#include "xml/XMLParser.h"

#include <cmath>

namespace {

using Ausnutzungsquote::Quote;

// The factors (g, d, e) of the upper and lower horizontal force: a rough socket carries more by friction.
struct Kraftfaktoren {
    double g, d, e;
};
// Used as g times the moment over the embedment depth plus d (upper force) or e (lower force)
// times the shear.
constexpr Kraftfaktoren rau {1.2, 1.2, 0.2};
constexpr Kraftfaktoren glatt {1.5, 1.25, 0.25};
// The compressed depth of the wall, a share of the embedment depth.
constexpr double druckhoehe = 0.2;
// The ring reinforcement's lever arm in a rough socket, a share of the outer width.
constexpr double hebelRau = 0.85;

bool EineSeite(const Ttext& seite, const char* a, const char* b)
{
    return seite == a || seite == b;
}

void Hilfe(Tabellentext& t, std::initializer_list<Tabellentext::Hilfszeile> zeilen)
{
    t.Markup("<HilfeInfo>");
    t.Hilfezeilen(zeilen);
    t.Markup("</HilfeInfo>");
}

}  // namespace

// The index fixes the meaning of a slot: Zug 0 is "oben", 1 "unten", 2 the remaining bars; Druck 0
// is the upper force, 1 the lower. Fuellen and the level arrays in ToXML follow the same order, so
// a change here must be made there too.
KoecherErgebnis::KoecherErgebnis()
{
    Zug[0].Tabelle = "T51_0";
    Zug[1].Tabelle = "T51_1";
    Zug[2].Tabelle = "T51_2";
    Druck[0].Tabelle = "T50_0";
    Druck[1].Tabelle = "T50_1";
}

void KoecherErgebnis::Fuellen(const B1992::Adapter& a, const Ttext& seite)
{
    const std::vector<BewGruppe>& gruppen = a.Bewehrung->Gruppen;
    if (gruppen.empty())
        return;
    Seite = seite;
    // The steel of the first group gives the design strength for the three ties, whichever group
    // their bars come from.
    const EC2Material& stahl = gruppen.front().Material;
    gamma_s = stahl.Gamma;
    fyd = Quote(stahl.fk, gamma_s);
    fck = a.Beton->fk;
    gamma_c = a.Beton->Gamma;
    fcd = Quote(fck, gamma_c);

    for (const BewGruppe& g : gruppen)
        for (const Einzelstab& s : g.Staebe) {
            KoecherZug& z = Zug[s.Darstellung == "oben" ? 0 : s.Darstellung == "unten" ? 1 : 2];
            z.BewName = s.Name.Text();
            z.VerlName = s.Darstellung.Text();
            z.As_vorh = s.As;
        }

    // A section of another type leaves Rau and the geometry as they were, zero in a new record.
    if (const auto* k = dynamic_cast<const berQuerKoecher*>(a.Querschnitt.get())) {
        Rau = k->Schalung != "glatt";
        // For "vorne" and "hinten" the opening counts in X and the adjoining walls are the right
        // and left ones; for the other sides it counts in Y between front and back.
        const bool quer = EineSeite(seite, "vorne", "hinten");
        const double oeffnung = quer ? k->LochX : k->LochY;
        const double wand1 = quer ? k->WandbreiteRechts : k->WandbreiteVorne;
        const double wand2 = quer ? k->WandbreiteLinks : k->WandbreiteHinten;
        Schub.z = oeffnung + wand1 + wand2;
        // With an opening of 60 and walls of 20 the outer width is 100. A rough socket then gets
        // 0.85 * 100 - (10 + 10) / 2 = 75, a smooth one the distance of the wall axes, 100 - 10 -
        // 10 = 80.
        zr = Rau ? hebelRau * Schub.z - (wand1 / 2 + wand2 / 2) / 2 : Schub.z - wand1 / 2 - wand2 / 2;
        // The width in shear is that of the side's own wall, not of the adjoining ones; a side
        // that matches none of the three names is taken as the left.
        Schub.bw = seite == "vorne" ? k->WandbreiteVorne
            : seite == "hinten"     ? k->WandbreiteHinten
            : seite == "rechts"     ? k->WandbreiteRechts
                                    : k->WandbreiteLinks;
        Schub.t = k->Einbindetiefe;
        Druck[0].b = Druck[1].b = oeffnung;
        Druck[0].h = Druck[1].h = druckhoehe * Schub.t;
    }

    const Kraftfaktoren f = Rau ? rau : glatt;
    // The depth goes from cm to m and the moments below from kNcm to kNm, so that moment over
    // depth gives kN.
    const double tm = Schub.t / 100;
    // For a rough socket with a moment of 6000 kNcm, a depth of 80 cm and a shear of 50 kN, 60 /
    // 0.8 = 75. The upper tie gets 0.5 * (1.2 * 75 + 1.2 * 50) = 75 kN, the lower 0.5 * (90 + 10)
    // = 50 kN. The absolute value is taken of the sum, so a shear of opposite sign relieves the
    // moment's part.
    Zug[0].F_vorh = 0.5 * std::abs(f.g * Quote(a.MEd / 100, tm) + f.d * a.VEd);
    Zug[1].F_vorh = 0.5 * std::abs(f.g * Quote(a.MEd / 100, tm) + f.e * a.VEd);
    // The compression takes the second moment and shear, and the force is not halved as it is for
    // the ties.
    Druck[0].F = std::abs(f.g * Quote(a.M2Ed / 100, tm) + f.d * a.V2Ed);
    Druck[1].F = std::abs(f.g * Quote(a.M2Ed / 100, tm) + f.e * a.V2Ed);
    Schub.VEd = Zug[0].F_vorh;
    // The upper tie force acting over the embedment depth is divided by the lever arm: 75 * 80 /
    // 75 = 80 kN for the remaining bars. It needs Zug[0] and zr from above.
    Zug[2].F_vorh = Quote(Zug[0].F_vorh * Schub.t, zr);
}

// Works on what Fuellen left in the record and reads nothing from the member itself.
void KoecherErgebnis::Berechne()
{
    for (KoecherDruck& d : Druck) {
        d.fcd_vorh = Quote(d.F, d.h * d.b);
        d.Ausnutzung = Quote(d.fcd_vorh, fcd);
    }
    for (KoecherZug& z : Zug) {
        // With 5 cm² and 43.48 kN/cm² the bars carry 217.4 kN; a force of 75 kN then needs 1.73
        // cm² and gives a utilisation of 0.345.
        z.F_Bew = z.As_vorh * fyd;
        z.As_erf = Quote(std::abs(z.F_vorh), fyd);
        z.Ausnutzung = Quote(std::abs(z.F_vorh), z.F_Bew);
    }
    // The angle is kept in degrees for the table and turned back to radians for the tangent. With
    // z = 100 and t = 80 it is 51.3 degrees, and the divisor below becomes 0.8 + 1.25 = 2.05.
    Schub.theta = std::atan(Quote(Schub.z, Schub.t)) / Betonwinkel::radProGrad;
    const double t = std::tan(Schub.theta * Betonwinkel::radProGrad);
    const double nu = EC2_nu(Spannung::kNcm2(fck));
    Schub.VRdmax = Quote(nu * Schub.bw * Schub.z * fcd, Quote(1, t) + t);
    Schub.Ausnutzung = Quote(Schub.VEd, Schub.VRdmax);
}

Tabellentext KoecherErgebnis::ToXML(const Ttext& typ) const
{
    Tabellentext t;
    const int zugStufen[3] = {T51_0, T51_1, T51_2};
    for (int i = 0; i < 3; ++i) {
        const KoecherZug& z = Zug[i];
        const int stufe = zugStufen[i];
        // A tie without utilisation gets no table even when its word is on. Level 1 writes the
        // utilisation alone, from 2 the formula and the bars are added, from 3 the values with
        // their explanations.
        if (z.Ausnutzung == 0 || stufe <= 0)
            continue;
        Ergebnistabelle e(t, {.Name = z.Tabelle, .Stufe = stufe, .Typ = typ});
        if (stufe > 1) {
            t.Markup("<Formel>%.2f / %.2f =</Formel>", std::abs(z.F_vorh), z.F_Bew);
            // Wahl turns to "ja" above a utilisation of 1; exactly 1 still gives "nein".
            t.Markup("<AusBewehrungen><Bewehrung Name='%s' VerlName='%s' Typ='Zug' Wahl='%s'><Aserf>%.2f</Aserf>"
                     "<As>%.2f</As><Test>%d</Test></Bewehrung></AusBewehrungen>",
                     z.BewName, z.VerlName, z.Ausnutzung > 1 ? "ja" : "nein", z.As_erf, z.As_vorh, 1);
        }
        if (stufe > 2) {
            t.Markup("<Info>F<T>vorh</T> = %.2f kN; F<T>Bew</T> = %.2f kN; ", std::abs(z.F_vorh), z.F_Bew);
            t.Markup("A<T>s,vorh</T> = %.2f cm<H>2</H>; A<T>s,erf</T> = %.2f cm<H>2</H>; ", z.As_vorh, z.As_erf);
            t.Markup("f<T>yd</T> = %.2f kN/cm<H>2</H>; <SZ>gamma</SZ><T>s</T> = %.2f; </Info>", fyd, gamma_s);
            Hilfe(t,
                  {{"F<T>vorh</T>", "vorhandene Zugkraft"},
                   {"F<T>Bew</T>", "zulässige Zugkraft"},
                   {"f<T>yd</T>", "Streckgrenze des Betonstahls"},
                   {"<SZ>gamma</SZ><T>s</T>", "Teilsicherheitsbeiwert für Betonstahl"}});
        }
        e.Ausnutzung(z.Ausnutzung);
        e.Schliessen();
    }

    if (Schub.Ausnutzung != 0 && T52 > 0) {
        Ergebnistabelle e(t, {.Name = "T52", .Stufe = T52, .Typ = typ});
        if (T52 > 1)
            t.Markup("<Formel>%.2f / %.2f =</Formel>", Schub.VEd, Schub.VRdmax);
        if (T52 > 2) {
            t.Markup("<Info>V<T>Ed</T> = %.2f kN; V<T>Rd,max</T> = %.2f kN; ", Schub.VEd, Schub.VRdmax);
            t.Markup("f<T>cd</T> = %.2f kN/cm<H>2</H>; <SZ>gamma</SZ><T>c</T> = %.2f; ", fcd, gamma_c);
            t.Markup("<SZ>theta</SZ> = %.2f°; b<T>w</T> = %.1f cm; z = %.1f cm; </Info>", Schub.theta, Schub.bw,
                     Schub.z);
            Hilfe(t,
                  {{"V<T>Ed</T>", "Bemessungswert der Querkraft"},
                   {"V<T>Rd,max</T>", "max. aufnehmbare Querkraft"},
                   {"<SZ>theta</SZ>", "Winkel der Betondruckstrebe"},
                   {"b<T>w</T>", "Querschnittsbreite"},
                   {"z", "Hebelarm der inneren Kräfte"}});
        }
        e.Ausnutzung(Schub.Ausnutzung);
        e.Schliessen();
    }

    const int druckStufen[2] = {T50_0, T50_1};
    for (int i = 0; i < 2; ++i) {
        const KoecherDruck& d = Druck[i];
        const int stufe = druckStufen[i];
        if (d.Ausnutzung == 0 || stufe <= 0)
            continue;
        Ergebnistabelle e(t, {.Name = d.Tabelle, .Stufe = stufe, .Typ = typ});
        if (stufe > 1)
            t.Markup("<Formel>%.2f / %.2f =</Formel>", d.fcd_vorh, fcd);
        if (stufe > 2) {
            t.Markup("<Info>f<T>cd,vorh</T> = %.2f kN/cm<H>2</H>; f<T>cd</T> = %.2f kN/cm<H>2</H>; ", d.fcd_vorh, fcd);
            t.Markup("<SZ>gamma</SZ><T>c</T> = %.2f; F = %.2f kN; A' = %.2f cm<H>2</H>; ", gamma_c, d.F, d.b * d.h);
            t.Markup("b' = %.1f cm; h' = %.1f cm; </Info>", d.b, d.h);
            Hilfe(t,
                  {{"f<T>cd,vorh</T>", "vorhandene Druckfestigkeit des Betons"},
                   {"f<T>cd</T>", "zulässige Druckfestigkeit des Betons"},
                   {"<SZ>gamma</SZ><T>c</T>", "Teilsicherheitsbeiwert für Beton"},
                   {"A'", "gedrückte Betonfläche (Köcherwand)"},
                   {"b'", "Breite"},
                   {"h'", "Höhe"}});
        }
        e.Ausnutzung(d.Ausnutzung);
        e.Schliessen();
    }
    return t;
}

BerNachEC2Koecher::~BerNachEC2Koecher() = default;
// The copy takes the socket record along, switch words included; the caller receives a plain
// pointer from new.
BerNachweis* BerNachEC2Koecher::Clone() const
{
    return new BerNachEC2Koecher(*this);
}
Ttext BerNachEC2Koecher::Name() const
{
    return "EC2_Köcher";
}

// Reads from the second parser alone. The kind of check and the variant are copied from the member
// record, so they have to follow GetNachweisEingabe, which fills it.
void BerNachEC2Koecher::FromXML(XMLParser&, XMLParser& pass)
{
    EC2Verzeichnis verzeichnis(pass);
    GetNachweisEingabe(pass, verzeichnis, Stab);
    NachweisArt = Stab.NachweisArt.Text();
    Variante = Stab.Ort->Nachweise.Text();
}

// The side of the socket is the name of the position. The base runs first, so the record is filled
// from Stab as the base leaves it.
void BerNachEC2Koecher::Vorbereitung()
{
    BerNachEC2::Vorbereitung();
    Koecher.Fuellen(Stab, PosName);
}

// For a side that does not belong to the direction it returns before the check is entered as
// carried out.
void BerNachEC2Koecher::Calc()
{
    if (!(EineSeite(PosName, "vorne", "hinten") && Dir == "1") &&
        !(EineSeite(PosName, "rechts", "links") && Dir == "2"))
        return;
    Vorbereitung();
    Koecher.Berechne();
    DurchgefuehrteNachweise["Querschnitt"] = true;
}

Tabellentext BerNachEC2Koecher::Ergebnistabellen()
{
    return Koecher.ToXML(Typ);
}

// Without result text the target stays untouched, its position included. Otherwise the position
// saved as "PosAusgabe" is restored first, because the text is inserted before it.
void BerNachEC2Koecher::PosAusgabe(XMLParser& ziel)
{
    const Tabellentext text = ToXML();
    if (text.Length() == 0)
        return;
    ziel.RestorePosition("PosAusgabe");
    ErgebnistextEinfuegen(ziel, text, XMLParser::InsertBefore);
}

// The functions that clear and set the switch words work through this visit, so a socket table
// missing from the list could not be switched by them. The visitor gets the words themselves, not
// copies.
void BerNachEC2Koecher::Schalterworte(const Wortbesuch& besuch)
{
    BerNachEC2::Schalterworte(besuch);
    const std::pair<const char*, int*> worte[] = {{"T50_0", &Koecher.T50_0}, {"T50_1", &Koecher.T50_1},
                                                  {"T51_0", &Koecher.T51_0}, {"T51_1", &Koecher.T51_1},
                                                  {"T51_2", &Koecher.T51_2}, {"T52", &Koecher.T52}};
    for (const auto& [tabelle, wort] : worte)
        besuch(tabelle, *wort);
}
