// Fire resistance by tabulated data: minimum dimension, axis distance, bar count, the normative
// limits of the method and the flange thickness (T17_1 to T17_5).
#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/common/OhneMinusNull.h"
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Tabellenform.h"

#include <algorithm>
#include <cmath>

namespace {

using Tab = EC2Bemessung::Tabelle;

// These names select the rules for eccentricity and buckling length in Normenregeln, and the extra
// force lines in BrandToXML.
bool IstStuetze(const Ttext& k)
{
    return k == "Stütze" || k == "Schnittkraft-Stütze";
}

// Plain section forces count as a beam, those named for a column as a column, the same grouping
// Kopf uses for the stirrup spacing.
bool IstTraeger(const Ttext& k)
{
    return k == "Träger" || k == "Schnittkraft";
}

// One fire table: utilisation, then from level 2 formula and help text, from level 3 the rest.
struct Brandergebnis {
    // The results are built as aggregates by position, so the order of these members is fixed by
    // the initialisers below. The name is kept as a pointer and has to outlive the result, which
    // string literals do.
    const char* Name;
    int Stufe;
    double Ausnutzung;
    Ausnutzungsform Form;
    // This and the following texts may stay empty if the level does not show them; Schreibe tests
    // the same two conditions before it reads them.
    Tabellentext Formel;
    Ttext Hilfetext;
    Tabellentext Info;
    Tabellentext HilfeInfo;
};

// What the level shows: a writer builds formula and information only where they stand.
bool ZeigtFormel(const Brandergebnis& e)
{
    return e.Stufe > 1;
}

bool ZeigtInfo(const Brandergebnis& e)
{
    return e.Stufe > 2;
}

// Puts one result into the table in the fixed order utilisation, formula, help formula,
// information and legend. If the table does not open at this level, nothing more is written.
void Schreibe(const Brandergebnis& e, const char* typ, Tabellentext& t)
{
    Ergebnistabelle tab(t, {.Name = e.Name, .Stufe = e.Stufe, .Typ = typ});
    if (!tab.Offen())
        return;
    tab.Ausnutzung(e.Ausnutzung, e.Form);
    if (ZeigtFormel(e)) {
        t.Markup("<Formel>");
        t.Anhaengen(e.Formel);
        t.Markup("</Formel>");
        t.Hilfeformel(static_cast<const char*>(e.Hilfetext));
    }
    if (ZeigtInfo(e)) {
        t.Markup("<Info>");
        t.Anhaengen(e.Info);
        t.Markup("</Info><HilfeInfo>");
        t.Anhaengen(e.HilfeInfo);
        t.Markup("</HilfeInfo>");
    }
    tab.Schliessen();
}

constexpr Ausnutzungsform kVierStellen {.Stellen = 4};

// The text ends with the equals sign and leaves out the result, which the table carries as its
// utilisation.
Tabellentext Quotientformel(double a, double b)
{
    Tabellentext f;
    f.Markup("%.2f / %.2f =", a, b);
    return f;
}

constexpr const char* geometrie = "Geometrieüberprüfung (Abschnitt 5) - ";

// The axis distance (cm) of a member without bars on an exposed side.
constexpr double kOhneAchsabstand = 1000;

// A minimum width that the rows tie to an axis distance needs the bars' one; without bars it would take
// the width of the largest tabulated axis distance and so report less than the member needs.
bool BreiteBestimmt(const std::vector<BrandWert>& zeilen, double a)
{
    // The exact comparison works because the constant is passed on unchanged when no bar lowers
    // it. A single row has one width whatever the axis distance, so it can be used without bars as
    // well.
    return a != kOhneAchsabstand || zeilen.size() == 1;
}

// A tabulated minimum (mm) against the provided value (cm), with its symbol and the subscript before min/vorh.
Brandergebnis Mindestmass(const char* name, int stufe, double minimum, double vorh, const char* symbol,
                          const char* index, const char* pruefung, const char* textMin, const char* textVorh)
{
    // The minimum is in mm and the provided value in cm, hence the factor 10: 300 mm against 25 cm
    // give 300 / 250 = 1.2, and the formula shows "30.00 / 25.00 =". The provided value must not
    // be zero; the callers test this before they come here.
    Brandergebnis e {name, stufe, minimum / (10 * vorh), kVierStellen, "", "", "", ""};
    if (ZeigtFormel(e)) {
        e.Formel = Quotientformel(minimum / 10, vorh);
        // The conversion to Ttext makes the plus join strings; two plain character pointers could
        // not be added.
        e.Hilfetext = Ttext(geometrie) + pruefung;
    }
    if (!ZeigtInfo(e))
        return e;
    // The subscript is put directly before min and vorh, so the flange passes "s," with its comma
    // to get h_s,min, while width and axis distance pass an empty one.
    e.Info.Markup("%s<T>%smin</T> = %.2f %s; %s<T>%svorh</T> = %.2f %s; ", symbol, index, minimum / 10, "cm", symbol,
                  index, vorh, "cm");
    e.HilfeInfo.Markup("<Spalten><Sp1>%s<T>%smin</T></Sp1><Sp2>%s</Sp2></Spalten>", symbol, index, textMin);
    e.HilfeInfo.Markup("<Spalten><Sp1>%s<T>%svorh</T></Sp1><Sp2>%s</Sp2></Spalten>", symbol, index, textVorh);
    return e;
}

// The first force whose action is not zero, with its resistance; mu_fi = action / resistance.
struct Brandlast {
    const char* Art = nullptr;
    double Ed = 0;
    double Rd = 0;
    // The start value is the highest tabulated level. It stays if no force acts or the resistance
    // is missing, and the minimum dimensions are then read for the highest load.
    double mu = EC2Tol::brandLastNiveauMax;
};

// The axial force goes first, then the moment about axis 2, then the one about axis 3. The first
// action present decides alone; the others do not enter the ratio.
Brandlast Lastniveau(const EC2Bemessung& b)
{
    const std::pair<double, double> paare[] = {{b.Querschnitt.N, b.NRd},
                                               {b.Querschnitt.Mx, b.M2Rd},
                                               {b.Querschnitt.My, b.M3Rd}};
    const char* arten[] = {"N", "M2", "M3"};
    Brandlast l;
    for (int i = 0; i < 3; ++i)
        if (Vorhanden(paare[i].first)) {
            l.Art = arten[i];
            l.Ed = paare[i].first;
            l.Rd = paare[i].second;
            // Without a resistance the division is skipped, yet the search still ends with this
            // force. Action and resistance of like sign give a positive ratio: -500 over -1000 is
            // 0.5.
            if (Vorhanden(l.Rd))
                l.mu = l.Ed / l.Rd;
            break;
        }
    return l;
}

// Shows the force behind mu_fi in the order of Lastniveau, but tested with the display tolerance.
// The mu_fi line follows in any case, even if no force is large enough to be shown.
void Kraftzeilen(const EC2Bemessung& b, const Brandlast& l, Tabellentext& info, Tabellentext& hilfe)
{
    const double a = EC2Tol::anzeige;
    if (Vorhanden(b.Querschnitt.N, a)) {
        info.Markup("N<T>Edfi</T> = %.2f %s; N<T>Rd</T> = %.2f %s; ", b.Querschnitt.N, "kN", b.NRd, "kN");
        hilfe.Hilfezeile("N<T>Edfi</T>", "Einwirkende Normalkraft im Brandfall");
        hilfe.Hilfezeile("N<T>Ed</T>", "Einwirkende Normalkraft");
        hilfe.Hilfezeile("N<T>Rd</T>", "Aufnehmbare Normalkraft");
    } else if (Vorhanden(b.Querschnitt.Mx, a) || Vorhanden(b.Querschnitt.My, a)) {
        const bool zwei = Vorhanden(b.Querschnitt.Mx, a);
        info.Markup("M<T>%d,Edfi</T> = %.2f %s; M<T>%d,Rd</T> = %.2f %s; ", zwei ? 2 : 3,
                    zwei ? -b.Querschnitt.Mx : -b.Querschnitt.My, "kNm", zwei ? 2 : 3, zwei ? -b.M2Rd : -b.M3Rd, "kNm");
        hilfe.Hilfezeile("M<T>Edfi</T>", "Einwirkendes Biegemoment im Brandfall");
        hilfe.Hilfezeile("M<T>Ed</T>", "Einwirkendes Biegemoment");
        hilfe.Hilfezeile("M<T>Rd</T>", "Aufnehmbares Biegemoment");
    }
    info.Markup("<SZ>mu</SZ><T>fi</T> = %.2f ; ", l.mu);
    hilfe.Hilfezeile("<SZ>mu</SZ><T>fi</T>", "Ausnutzungsgrad im Brandfall");
}

// A reason that is plain text.
Tabellentext Grund(const char* text)
{
    Tabellentext t;
    // The text goes through "%s" and is not used as the format itself, so a percent sign in it
    // cannot be read as a conversion.
    t.Markup("%s", text);
    return t;
}

// The mark of a member the tables cannot verify, with the reason.
Tabellentext NichtNachweisbar(const EC2Bemessung& b, const char* typ, const Tabellentext& grund)
{
    // The mark goes into table T17_1, so that table's level decides whether the reason appears. At
    // level 0 the text stays empty and the caller returns it like that.
    Tabellentext t;
    const int stufe = b.Schalter[Tab::T17_1];
    if (stufe <= 0)
        return t;
    Tabellentext info = grund;
    info.Markup("; ");
    Schreibe({"T17_1",
              stufe,
              ausnutzung::nichtBerechenbar,
              {.Stellen = 0},
              "nicht nachweisbar",
              "Geometrieüberprüfung (Abschnitt 5) - Querschnittsabmessung",
              info,
              ""},
             typ, t);
    return t;
}

// The extents of the concrete's bounding box.
std::pair<double, double> Abmessungen(EC2Bemessung& b)
{
    // A section without parts falls back on the member's own concrete, copied into a local list so
    // that the section stays unchanged. Otherwise its parts are opened for writing, which is why
    // this function and Normenregeln take the design as non-const.
    const bool ohneTeile = b.Querschnitt.Beton->Teile.empty();
    BetonTeile eigene;
    BetonTeile& teile = ohneTeile ? eigene : b.Querschnitt.Beton.Aendern();
    if (ohneTeile)
        eigene.Teile.push_back(*b.Beton);
    // Umriss() has to run before the limits are read; the local list in particular has just
    // received its part.
    teile.Umriss();
    return {teile.Grenzen.xMax - teile.Grenzen.xMin, teile.Grenzen.yMax - teile.Grenzen.yMin};
}

// Applies the first rule that fits: high-strength concrete, then column, wall and beam. All of
// them are brought to a ratio that may reach at most 1. Members without a rule leave without a
// table.
void Normenregeln(EC2Bemessung& b, const char* typ, const std::vector<BrandWert>& zeilen, double a, Tabellentext& t)
{
    const BemQuerschnitt& q = b.Querschnitt;
    const Ttext& k = b.Bauteil;
    // Shown, not counted: 1.01 where a rule is broken, 0.01 where all hold.
    Brandergebnis e {"T17_4", b.Schalter[Tab::T17_4], 0, {.Stellen = 4, .Virtuell = 2}, "", "Normenregeln", "", ""};
    double verhaeltnis = 0;
    if (b.Beton->Material.fctk005 > EC2Tol::brandHochfest ||
        (!q.Beton->Teile.empty() && q.Beton->Teile.front().Material.fctk005 > EC2Tol::brandHochfest)) {
        // Any value above 1 would do, since the ratio itself is not printed; it marks the rule as
        // broken.
        verhaeltnis = 2;
        e.Info.Markup("Hochfester Beton; ");
        e.HilfeInfo.Hilfezeile("Beton",
                               "Für den eingebauten Brandfallnachweis darf kein Hochfester Beton verwendet werden.");
    } else if (IstStuetze(k)) {
        const auto [dx, dy] = Abmessungen(b);
        const double kfi = b.Brandauswahl->Brandschutz > 30 ? 0.7 : 1.0;
        const double emax = 0.15 * std::min(dx, dy);
        const std::array<double, 2>& e1 = q.Ausmitte->e1;
        // The worst of the four ratios decides: both first-order eccentricities against 0.15 of
        // the smaller side, both buckling lengths against 300 cm. A length of 400 cm counts as 280
        // if Brandschutz is above 30 and holds with 0.93; at 30 it counts in full and fails with
        // 1.33.
        verhaeltnis = std::max({Quotient(e1[0], emax), Quotient(e1[1], emax), kfi * q.l01 / 300, kfi * q.l02 / 300});
        e.Info.Markup("e<T>2,0</T> = %.1f cm; e<T>3,0</T> = %.1f cm; e<T>max</T> = %.1f cm; ", e1[0], e1[1], emax);
        e.Info.Markup("<SZ>l</SZ><T>kfi,2</T> = %.1f cm; <SZ>l</SZ><T>kfi,3</T> = %.1f cm; ", kfi * q.l01, kfi * q.l02);
        e.Info.Markup("<SZ>l</SZ><T>zul</T> = %.1f cm; ", 300.0);
        e.HilfeInfo.Hilfezeile("e", "Lastausmitte in Achse");
        e.HilfeInfo.Hilfezeile("l<T>k</T>", "Knicklänge in Achse");
    } else if (k == "Wand") {
        const auto [dx, dy] = Abmessungen(b);
        const double hb = Quotient(b.Spannweite, std::min(dx, dy));
        verhaeltnis = hb / 40;
        e.Info.Markup("(h/b)<T>vor</T> = %.1f; (h/b)<T>zul</T> = %.1f; ", hb, 40.0);
        e.HilfeInfo.Hilfezeile("h/b", "Verhältnis Höhe zu Wanddicke");
    } else if (IstTraeger(k) && b.Brandauswahl->Brand.Beflammt[0] && BreiteBestimmt(zeilen, a)) {
        const double bmin = BrandTabelle::BminZuA(zeilen, 10 * a);
        // The tabulated width is converted from mm to cm before squaring: 200 mm require 2 · 20 ·
        // 20 = 800 cm², which is a ratio of 0.8 for a section of 1000 cm².
        const double acmin = 2 * (bmin / 10) * (bmin / 10);
        verhaeltnis = Quotient(acmin, b.Brandauswahl->Brand.Ac);
        e.Info.Markup("A<T>c</T> = %.1f cm<H>2</H>; A<T>c,min</T> = %.1f cm<H>2</H>; ", b.Brandauswahl->Brand.Ac,
                      acmin);
        e.HilfeInfo.Hilfezeile("A<T>c</T>", "Betonquerschnittsfläche");
    } else
        return;
    // A ratio of exactly 1 still holds.
    const bool verletzt = verhaeltnis > 1;
    e.Ausnutzung = verletzt ? 1.01 : 0.01;
    e.Formel.Markup("%s", verletzt ? "nicht eingehalten" : "eingehalten");
    Schreibe(e, typ, t);
}

void Gurtdicke(const EC2Bemessung& b, const char* typ, double mu, double a, Tabellentext& t)
{
    const BrandDauer& gurt = b.Brandauswahl->BrandGurt;
    const double hs = gurt.b;
    // The flange is checked when its top or bottom is exposed and it has a thickness. The test for
    // zero also protects the division in Mindestmass.
    if (!(gurt.Beflammt[0] || gurt.Beflammt[1]) || hs == 0)
        return;
    const std::vector<BrandWert> zeilen = BrandTabelle::LastNiveau(gurt.LastNiveaus, mu).Werte;
    // Unlike the main check, a missing row for the flange leaves its table out and sets no mark.
    if (zeilen.empty() || !BreiteBestimmt(zeilen, a))
        return;
    const double hsmin = BrandTabelle::BminZuA(zeilen, 10 * a);
    Schreibe(Mindestmass("T17_5", b.Schalter[Tab::T17_5], hsmin, hs, "h", "s,", "Abmessung Gurt", "Mindest Gurtdicke",
                         "Vorhandene Gurtdicke"),
             typ, t);
}

}  // namespace

// The checks run from general to particular: tables at hand, a side exposed, load level within the
// tables, rows found. The first that fails ends the verification, with a mark or with an empty
// text. After that each table is written if its own inputs exist, all from the same rows and axis
// distance.
Tabellentext EC2Bemessung::BrandToXML(const char* Typ)
{
    Tabellentext t;
    const BrandDauer& Brand = Brandauswahl->Brand;
    const Ttext& BrandFehler = Brandauswahl->BrandFehler;
    if (Brand.LastNiveaus.empty()) {
        // Without tables a mark is set if a fire resistance is required at all; otherwise the text
        // stays empty. The stored reason takes precedence over the general sentence.
        if (Brandauswahl->Brandschutz > 0)
            t = NichtNachweisbar(*this, Typ,
                                 Grund(BrandFehler.Length() ? static_cast<const char*>(BrandFehler)
                                                            : "Keine Brandtabelle für dieses Bauteil und diese Dauer"));
        return t;
    }
    const std::array<bool, 4>& seiten = Brand.Beflammt;
    if (std::none_of(seiten.begin(), seiten.end(), [](bool s) { return s; }))
        return t;
    const Brandlast last = Lastniveau(*this);
    // The tolerance lets a ratio at the limit pass despite rounding. A ratio clearly above it,
    // such as 0.75, is reported as outside the tables.
    if (last.mu > EC2Tol::brandLastNiveauMax + EC2Tol::null) {
        Tabellentext grund;
        grund.Markup("<SZ>mu</SZ><T>fi</T> = %.2f über 0.70: außerhalb der Tabellenwerte", last.mu);
        return NichtNachweisbar(*this, Typ, grund);
    }
    // Cuts off what the tolerance let through, so the lookup does not receive a level above the
    // highest tabulated one.
    const double mu = std::min(last.mu, EC2Tol::brandLastNiveauMax);
    const std::vector<BrandWert> zeilen = BrandTabelle::LastNiveau(Brand.LastNiveaus, mu).Werte;
    if (zeilen.empty())
        return NichtNachweisbar(*this, Typ, Grund("Keine Tabellenwerte für den Ausnutzungsgrad"));

    const BemQuerschnitt& q = Querschnitt;
    double a = kOhneAchsabstand;
    double aR = 0;
    // The exposure runs top, bottom, left, right; the edge distances right, left, bottom, top.
    constexpr int rand[4] = {3, 2, 1, 0};
    // Unexposed sides and sides with a distance of 0 are skipped. The smallest mean distance is
    // kept for the minimum dimensions, the largest edge distance for the surface reinforcement.
    // The index table translates between the two side orders: exposure 0, the top, reads distance
    // 3.
    for (int i = 0; i < 4; ++i)
        if (seiten[i] && q.aMittel[rand[i]] != 0) {
            a = std::min(a, q.aMittel[rand[i]]);
            aR = std::max(aR, q.aRand[rand[i]]);
        }
    const double b = Brand.b;
    const bool druckglied = IstStuetze(Bauteil) || Bauteil == "Wand";

    if (b != 0 && BreiteBestimmt(zeilen, a)) {
        Brandergebnis e = Mindestmass("T17_1", Schalter[T17_1], BrandTabelle::BminZuA(zeilen, 10 * a), b, "b", "",
                                      "Querschnittsabmessung", "Mindestabmessung", "Vorhandene Abmessung");
        // Columns and walls also show the force that gave the load level. The lines are appended
        // to the finished result before it is written.
        if (druckglied && ZeigtInfo(e))
            Kraftzeilen(*this, last, e.Info, e.HilfeInfo);
        Schreibe(e, Typ, t);
    }
    // If the start value is still there, no exposed side has bars and there is no axis distance to
    // verify.
    if (a != kOhneAchsabstand) {
        Brandergebnis e = Mindestmass("T17_2", Schalter[T17_2], BrandTabelle::AminZuB(zeilen, 10 * b), a, "a", "",
                                      "Achsabstand", "Mindestachsabstand", "Vorhandener Achsabstand");
        if (aR >= EC2Tol::brandOberflaechenbewehrung && ZeigtInfo(e)) {
            e.Info.Markup("a<T>Rand</T> = %.2f %s; <SZ>groessergleich</SZ> 7cm, Oberflächenbewehrung ist einzubauen; ",
                          aR, "cm");
            e.HilfeInfo.Hilfezeile("a<T>Rand</T>", "Größter Achsabstand der am Rand liegenden Bewehrung");
        }
        Schreibe(e, Typ, t);
    }
    // The lookup takes width and distance in mm, so both are multiplied by 10. A result of 0 means
    // there is no bar count to verify, and T17_3 is left out.
    const int nmin = BrandTabelle::Anzahl(zeilen, 10 * b, 10 * a);
    if (nmin != 0 && q.Stabanzahl != 0) {
        Tabellentext formel;
        formel.Markup("%d / %d =", nmin, q.Stabanzahl);
        Brandergebnis
            e {"T17_3", Schalter[T17_3], static_cast<double>(nmin) / q.Stabanzahl, kVierStellen, formel, "", "", ""};
        e.Hilfetext = Ttext(geometrie) + "Stabanzahl";
        if (ZeigtInfo(e)) {
            e.Info.Markup("Stabanzahl<T>min</T> = %d ; Stabanzahl<T>vorh</T> = %d ; ", nmin, q.Stabanzahl);
            e.HilfeInfo.Hilfezeile("Stabanzahl<T>min</T>", "Erforderliche Anzahl der Bewehrungseisen");
            e.HilfeInfo.Hilfezeile("Stabanzahl<T>vorh</T>", "Vorhandene Anzahl der Bewehrungseisen");
        }
        Schreibe(e, Typ, t);
    }
    if (b != 0)
        Normenregeln(*this, Typ, zeilen, a, t);
    Gurtdicke(*this, Typ, mu, a, t);
    // Works on the finished text of all tables, so a new table has to be written before this call.
    OhneMinusNull(t);
    return t;
}
