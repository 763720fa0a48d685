// What the selection has to add: the requirement markup of bending, walls and shear.
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Tabellenform.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <cstring>
#include <iterator>

// Scaling by 10^n, adding a half and flooring sends halves upwards for negative values too: with n
// = 0, 2.5 becomes 3 and -2.5 becomes -2.
double RundeAufStellen(double x, int n)
{
    // Powers of ten to 10^22 are exact doubles, the ones pow returns for them.
    constexpr double kZehner[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // A negative n or one past the table goes to pow; the range test must come first because n
    // indexes the array.
    const double f = n >= 0 && n < static_cast<int>(std::size(kZehner)) ? kZehner[n] : std::pow(10.0, n);
    return std::floor(x * f + 0.5) / f;
}

double AsEinerSeite(const BewGruppen& lagen, bool positiv)
{
    double summe = 0;
    for (const BewGruppe& g : lagen.Gruppen)
        for (const Einzelstab& s : g.Staebe) {
            // A bar counts by its y where it has one, else by its x, and a bar with neither above
            // zero goes to the other side. So each bar falls to exactly one of the two values of
            // positiv, and the two sums make up the total.
            const bool rechts = Vorhanden(s.y) ? s.y > 0 : s.x > 0;
            if (rechts == positiv)
                summe += s.Asv;
        }
    return summe;
}

namespace {

bool IstStuetze(const char* bauteil)
{
    return std::strcmp(bauteil, "Stütze") == 0 || std::strcmp(bauteil, "Schnittkraft-Stütze") == 0;
}

// x times the provided area, a hundredth more when rounding leaves an overloaded item at its area.
double Erforderlich(double x, double As)
{
    double erf = RundeAufStellen(x, 2) * As;
    // x = 1.003 on 10 cm² rounds to 1.00 and gives 10.00, so the item is raised to 10.01;
    // otherwise an overloaded item would ask for no more than it has.
    if (erf <= As && x > 1)
        erf += 0.01;
    return erf;
}

// A utilisation of exactly 1 still holds and is not marked for more steel.
const char* Wahl(double x)
{
    return x > 1 ? "ja" : "nein";
}

}  // namespace

// Sums the bar areas of each side three ways: as provided, times a share from LambdaM and times a
// share from LambdaFtd. The conditions in the loop replace a bar's two shares in turn, so a later
// one overrides an earlier one.
Tabellentext EC2Bemessung::AserfLinienXML() const
{
    const double c = Kehrwert(LambdaM);
    const double d = Kehrwert(LambdaFtd);
    double vor[2] = {}, erf[2] = {}, erfFtd[2] = {};
    const bool stuetze = IstStuetze(Bauteil);
    for (const BewGruppe& g : Querschnitt.Bewehrung->Gruppen)
        for (const Einzelstab& s : g.Staebe) {
            // Fixed bars keep the plain reciprocal; the correction for a failing design goes to
            // the other tension bars only.
            const bool zugstab = s.Spannung > 0 && !s.Fest;
            double cl = zugstab ? ZugAnteil(c) : c;
            // Compression bars take the moment's share in the shifted-force sum as well. The
            // stress test that follows clears them too, their stress being below 0.1, except in
            // columns or where StahlFliesstNicht is set. The chord rule stands last and can give
            // dl back to a bar cleared before it.
            double dl = s.Spannung < 0 ? c : zugstab ? ZugAnteil(d) : d;
            if (s.Spannung < 0.1 && !Querschnitt.StahlFliesstNicht && !stuetze)
                cl = dl = 0;
            // Tension layers on the compression side are not required.
            if (s.Spannung > 0 && ((Querschnitt.Mx < 0 && y0 < s.y) || (Querschnitt.Mx > 0 && y0 > s.y)))
                cl = dl = 0;
            // A chord taken against the plane's own bending carries the shifted force alone.
            if (Querschnitt.GurtGegenlaeufig)
                dl = Querschnitt.ImZuggurt(s) ? d : 0;
            const int seite = s.Darstellung == "oben" ? 0 : 1;
            vor[seite] += s.As;
            erf[seite] += s.As * cl;
            erfFtd[seite] += s.As * dl;
        }
    Tabellentext t;
    t.Markup("<AserfOben>%.2f</AserfOben><AserfUnten>%.2f</AserfUnten>", erf[0], erf[1]);
    t.Markup("<AserfOben_dFtd>%.2f</AserfOben_dFtd><AserfUnten_dFtd>%.2f</AserfUnten_dFtd>", erfFtd[0], erfFtd[1]);
    t.Markup("<AsvorOben>%.2f</AsvorOben><AsvorUnten>%.2f</AsvorUnten>", vor[0], vor[1]);
    return t;
}

// The smaller of the two link areas counts, but a missing asw1 leaves asw2 alone: 3 and 5 give 3,
// none and 5 give 5.
double EC2Bemessung::AswVorhanden() const
{
    const double a1 = Querschnitt.asw1;
    const double a2 = Querschnitt.asw2;
    return Vorhanden(a1) && a1 < a2 ? a1 : a2;
}

double EC2Bemessung::AserfAnteilig(double aserf) const
{
    const double f = Stanzanteil.Linkanteil;
    if (EC2Tol::istNull(f))
        return aserf;
    // The share divides the area as the table shows it.
    Ttext gezeigt;
    // Going through the text makes the written figures agree: 1.004 at a share of 0.5 is shown as
    // 1.00 and gives 2.00, where dividing the raw value would give 2.01.
    gezeigt.fmtcpy("%.2f", aserf);
    return TextToDouble(static_cast<const char*>(gezeigt)) / f;
}

Tabellentext EC2Bemessung::SchubAserfXML() const
{
    const double asw = AswVorhanden();
    Tabellentext t;
    // The required area is the provided one over the link factor; only the required figure is
    // divided by the punching share.
    t.Markup("<Aserf>%.2f</Aserf><Asvor>%.2f</Asvor>", AserfAnteilig(Quotient(asw, Querschnitt.FaktorBuegel)), asw);
    return t;
}

Tabellentext EC2Bemessung::SchubBewehrungXML(double x, double aserf) const
{
    const double asw = AswVorhanden();
    Tabellentext t;
    // A negative aserf, the default, means x times the provided area, while 0 is a real
    // requirement. The mark follows x in both cases, even when aserf replaces the area.
    t.Markup("<Bewehrung Name='%s' Typ='Schub' Wahl='%s'><Aserf>%.2f</Aserf><As>%.2f</As></Bewehrung>",
             Querschnitt.Buegelname, Wahl(x), AserfAnteilig(aserf >= 0 ? aserf : x * asw), asw);
    return t;
}

Tabellentext EC2Bemessung::WandHorizontalXML(const char* name, double erforderlich, double As) const
{
    Tabellentext t;
    // A face without its item has nothing to ask for more of; its table fails.
    if (!name || !*name)
        return t;
    // The mark compares the undivided requirement with the provided area; the punching share
    // changes only the figure written.
    t.Markup("<Bewehrung Name='%s' Typ='WandHorizontal' Wahl='%s'><Aserf>%.2f</Aserf><As>%.2f</As></Bewehrung>", name,
             Wahl(Ausnutzungsquote::Betrag(erforderlich, As)), AserfAnteilig(erforderlich), As);
    return t;
}

Tabellentext EC2Bemessung::WandBiegungXML(double x, const char* seite) const
{
    Tabellentext t;
    if (Querschnitt.Bewehrung->Gruppen.empty())
        return t;
    const bool rechts = std::strcmp(seite, "rechts") == 0;
    // Only the first group is read, and each of its bars on the wanted side gets its own request.
    // A bar on y = 0 counts as not right, as does every side name other than "rechts".
    for (const Einzelstab& s : Querschnitt.Bewehrung->Gruppen.front().Staebe) {
        if ((s.y > 0) != rechts)
            continue;
        t.Markup("<Bewehrung Name='%s' Typ='Biegung' Wahl='%s'><Aserf>%.2f</Aserf><As>%.2f</As><Anzahl>1</Anzahl>"
                 "<Test>3</Test></Bewehrung>",
                 s.Name, Wahl(x), AserfAnteilig(Erforderlich(x, s.Asv)), s.Asv);
    }
    return t;
}

namespace {

// The side's name of the last layer of the first group on that side.
Ttext LetzteLage(const BewGruppen& lagen, const char* seite)
{
    // Later matches overwrite earlier ones, so the last bar of the side gives the name. It stays
    // empty where the side has none, which the bending request uses as its test for a missing
    // layer.
    Ttext name("");
    if (!lagen.Gruppen.empty())
        for (const Einzelstab& s : lagen.Gruppen.front().Staebe)
            if (s.Darstellung == seite)
                name = s.Name.Text();
    return name;
}

// One bar item of a bending request.
void Posten(Tabellentext& t, const Stabgruppe& g, const char* wahl, double erf)
{
    // erf is written as it comes, so the caller must already have applied the punching share; the
    // provided area stays undivided.
    t.Markup("<Bewehrung Name='%s' VerlName='%s' Typ='Biegung' Wahl='%s'><Aserf>%.2f</Aserf><As>%.2f</As>"
             "<Anzahl>%d</Anzahl><Test>%d</Test><LängeVorn>%.2f</LängeVorn><LängeNach>%.2f</LängeNach>"
             "</Bewehrung>",
             g.Name, g.VerlName, wahl, erf, g.Asv, g.Anzahl, g.Kategorie, g.LaengeVorn, g.LaengeNach);
}

// A layer asked for on the tension side (the top where oben), copied from the other side's.
void Zulage(Tabellentext& t, const BewGruppen& lagen, bool oben)
{
    t.Markup("<Add Typ='Zulage' Lage='%s'>%s</Add>", oben ? "oben" : "unten",
             LetzteLage(lagen, oben ? "unten" : "oben"));
}

}  // namespace

Tabellentext EC2Bemessung::BiegungBewehrungXML(double x, const char* modus)
{
    Tabellentext t;
    BiegungBewehrung(x, modus, &t);
    return t;
}

// Writes one item per bar group, its mark chosen from the group's category, the mode and the load
// factors. It is not const because marking a group can set AsErf[3], which must happen with or
// without text.
void EC2Bemessung::BiegungBewehrung(double x, const char* modus, Tabellentext* text)
{
    const BemQuerschnitt& q = Querschnitt;
    // Where only the rows are wanted, a request leaves no text: just its effect on the state.
    if (NurZeilen::Aktiv())
        text = nullptr;
    if (text && (Bauteil == "Träger" || Bauteil == "Platte")) {
        // The moment is rounded to a whole number first, so 0.4 counts as 0 and asks at the
        // bottom, while 0.5 becomes 1 and asks at the top.
        const bool oben = RundeAufStellen(Querschnitt.Mx, 0) > 0;
        if (LetzteLage(*q.Bewehrung, oben ? "oben" : "unten").Length() == 0)
            Zulage(*text, *q.Bewehrung, oben);
    }
    bool alleUnbeansprucht = true;
    for (const Stabgruppe& g : *q.Zusammenfassung)
        alleUnbeansprucht = alleUnbeansprucht && g.Kategorie == 0;
    const bool ja = std::strcmp(modus, "ja") == 0;
    const bool zug = std::strcmp(modus, "Zug") == 0;
    const bool nein = std::strcmp(modus, "nein") == 0;
    const bool lbd = std::strcmp(modus, "lbd") == 0;
    // Rounding to four places makes the equality test of v1 and v2 meaningful and keeps a factor
    // of 0.99996 from counting as below 1.
    const double v1 = RundeAufStellen(q.FaktorFliessen, 4);
    const double v2 = RundeAufStellen(q.FaktorOhneFliessen, 4);
    const double v3 = RundeAufStellen(q.Torsionswerte->FaktorTorsion, 4);
    for (const Stabgruppe& g : *q.Zusammenfassung) {
        const char* wahl = ja || zug ? "ja" : "nein";
        const int k = g.Kategorie;
        // An item with zusatz is named in an Add element and still keeps its own "ja" or "nein" in
        // the item that follows.
        bool zusatz = false;
        if (alleUnbeansprucht)
            wahl = "Add";
        else if (k == 2 && v1 == v2 && x > 1 && Bauteil != "Wand")
            zusatz = true;
        else if (k == 2 && v2 < 1 && RundeAufStellen(AsErf[3], 2) == 0) {
            wahl = "Add";
            // The entry serves as a marker: the next category 2 group finds it nonzero, skips this
            // branch and gets "ja" only through v1 or the mode. So just one group is added this
            // way.
            AsErf[3] = 1.0;
        } else if ((k == 3 && v2 < 1) || (k == 2 && v1 < 1) || (k == 4 && v3 < 1))
            wahl = "ja";
        // This must stay below the branches above, since a call without text still has to leave
        // its marker in AsErf[3].
        if (!text)
            continue;
        if (zusatz || std::strcmp(wahl, "Add") == 0)
            text->Markup("<Add>%s</Add>", g.Name);
        // Category 2 takes the tension correction: x = 1.2 with a correction of 1.1 on 10 cm² asks
        // for 13.20. Some modes then set the area to 0 without touching the mark.
        double erf = Erforderlich(k == 2 ? ZugAnteil(x) : x, g.Asv);
        if ((nein && (k == 0 || k == 1)) || lbd || (zug && k != 1 && k != 2 && k != 4))
            erf = 0;
        Posten(*text, g, wahl, AserfAnteilig(erf));
    }
}

Tabellentext EC2Bemessung::GurtBewehrungXML(double x) const
{
    Tabellentext posten;
    bool gurtstaebe = false;
    for (const Stabgruppe& g : *Querschnitt.Zusammenfassung) {
        bool gurt = false;
        // A group belongs to the chord as soon as one active bar of its name lies there; the other
        // groups are still listed, with "nein" and 0.
        for (const BewGruppe& lage : Querschnitt.Bewehrung->Gruppen)
            for (const Einzelstab& s : lage.Staebe)
                gurt = gurt || (s.Aktiv && s.Name == static_cast<const char*>(g.Name) && Querschnitt.ImZuggurt(s));
        gurtstaebe = gurtstaebe || gurt;
        Posten(posten, g, gurt ? Wahl(x) : "nein", AserfAnteilig(gurt ? Erforderlich(x, g.Asv) : 0));
    }
    // A chord side without bars asks for a layer there.
    Tabellentext t;
    if (!gurtstaebe && (Bauteil == "Träger" || Bauteil == "Platte"))
        Zulage(t, *Querschnitt.Bewehrung, Querschnitt.GurtOben());
    // The items are collected apart because only the finished loop tells whether a layer request
    // has to stand before them.
    t.Anhaengen(posten);
    return t;
}
