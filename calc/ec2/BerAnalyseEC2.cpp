/*
 * Turns what one design pass found lacking into change requests for the next, written as
 * Bewehrungen under /mavrost/Analyse of the input. The analysis object walks the arrangement,
 * rules and requests of the pass and sorts its findings as finished XML into one text group per
 * kind of requirement. The assembly then writes the first kind in a fixed priority that has
 * something, plus a few groups that go along with it. With nothing to ask, the full analysis
 * removes the Analyse element, while the smaller entry point, which handles removals alone, leaves
 * it standing. Both put the cursor of the pass back before they write.
 */
#include "calc/ec2/BerAnalyseEC2.h"

#include "calc/ec2/EC2Anfragen.h"
#include "calc/ec2/EC2Ergebnisindex.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/ec2/EC2Wahlangaben.h"
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A shortfall of the provided length up to this is no requirement (cm).
constexpr double kLaengenSpielraum = 5;
// The extension at both ends of a bar whose length follows the zero points (cm).
constexpr double kLaengenzugabe = 20;

constexpr auto IstNull = EC2Tol::istNull;

// Items of these types raise no link, length, stretch or area request in Lage; end lengths for
// consoles and end anchorages are still passed on.
bool IstFix(const Ttext& typ)
{
    return typ == "Fix" || typ == "WFix" || typ == "NFix";
}

// The requirement groups in the order of the table of kinds; the assembly picks among them.
enum Gruppe {
    // Outside the priority table of the assembly: written whenever it has something, ahead of the
    // chosen kind.
    HakenWeg,
    DeckenDurchstanzen,
    Laengen,
    Endlaengen,
    Entfernen,
    GurtZulage,
    Zusatz,
    FlaechenAnzahl,
    Konsolenlaengen,
    Druckstrebe,
    Buegel,
    Regeln,
    HakenDazu,
    Verankerung,
    Schlaufenabstand,
    Strecken,
    StuetzenDurchstanzen,
    // Like HakenWeg outside the priority table, but written after the chosen kind.
    EntfernenPlus,
    // Sizes the array of groups and also stands for "no kind chosen" in the assembly.
    AnzahlGruppen
};

// Appends the element unless the list holds it already.
void EinmalDazu(Ttext& liste, const Ttext& element)
{
    // Compares whole element texts: an element starts with its tag and ends closed, so a hit is a
    // true repeat and not part of a longer one.
    if (std::string_view(liste, liste.Length()).find(std::string_view(element, element.Length())) ==
        std::string_view::npos)
        liste.strcat(element, element.Length());
}

// Appends without looking for repeats. An empty text leaves the group as it was, which Laenge and
// RegelnLesen rely on when they have nothing to ask.
void Dazu(Ttext& gruppe, const Ttext& text)
{
    gruppe.strcat(text, text.Length());
}

// Writes both ends even when one alone is set: 12.5 and 0 give 12.50 and 0.00.
Ttext Endlaenge(const Bewehrung& b)
{
    Ttext e;
    e.fmtcpy("<Bewehrung Name='%s'><LängeVorn>%.2f</LängeVorn><LängeNach>%.2f</LängeNach></Bewehrung>",
             Kodiert(b.Name).c_str(), b.LaengeVorn, b.LaengeNach);
    return e;
}

Ttext Entfernung(const std::string& name)
{
    Ttext e;
    e.fmtcpy("<Bewehrung Name='%s' Rem='%s'></Bewehrung>", Kodiert(name).c_str(), Kodiert(name).c_str());
    return e;
}

// The shape stays owned by the steel of b. A result other than nullptr also proves that b.Eisen is
// set, which VorhandeneLaenge uses.
const BewBiegeform* Form(const Bewehrung& b)
{
    return b.Eisen ? b.Eisen->Laengs.Biegeform.get() : nullptr;
}

// The first or last leg of the shape, 0 where there is no shape or no leg. With a single leg both
// ends give the same one.
double Schenkel(const BewBiegeform* f, bool letzter)
{
    if (f == nullptr || f->AnzahlLaengen() == 0)
        return 0;
    return f->GetLaenge(letzter ? f->AnzahlLaengen() - 1 : 0);
}

// The provided length of the bar the length check compares.
double VorhandeneLaenge(const Bewehrung& b, bool f18)
{
    const BewBiegeform* f = Form(b);
    // A bar without a shape counts as length 0, so a needed length of more than 5 cm is a
    // shortfall.
    if (f == nullptr)
        return 0;
    // Here the last leg less lbdEnde counts, not the total length; the needed length is asked for
    // with the same f18 switch.
    if (f18 && b.Funktion == 18)
        return Schenkel(f, true) - b.Eisen->Laengs.lbdEnde;
    return f->GetGesamtlaenge();
}

// Made for a single call of Text: the groups and lists are appended to and never cleared. The
// steps that search the pass themselves rewind it first, as the step before may leave its cursor
// elsewhere.
class Durchgangsanalyse {
public:
    Durchgangsanalyse(XMLParser& input, XMLParser& pass) : input_(input), pass_(pass), index_(pass) { }

    Ttext Text();

private:
    void Lage(const Bewehrung& b, int i, int k, const EC2Wahlangaben& w);
    void Laenge(const Bewehrung& b, const BewVerlegung& v, const EC2Wahlangaben& w);
    void Flaechen(const Bewehrung& b, int i, int k, const EC2Wahlangaben& w);
    void RegelnLesen();
    void DruckstrebeLesen();
    void Anfragen();
    void SchlaufenUndZusatz();
    void Haken();
    void Entfernungen(const char* tag, Gruppe gruppe);
    void Abstandsgrenze();
    Ttext Zusammenstellen();

    // Asked here just for the Druckstrebe list; the requests go into it later through Schreiben.
    XMLParser& input_;
    XMLParser& pass_;
    EC2Ergebnisindex index_;
    Bewehrungsanordnung liste_;
    // Runs parallel to liste_.Bewehrungen: entry i belongs to item i.
    std::vector<EC2Wahlangaben> wahl_;
    std::vector<EC2Anfrage> anfragen_;
    bool f18_ = false;
    // Sends end lengths to Konsolenlaengen, which ranks lower, instead of Endlaengen.
    bool konsole_ = false;
    // The largest link spacing the pass's rules ask of an item, by its name.
    std::map<std::string, double> abstandsgrenzen_;
    // Finished XML per kind; an empty text means that nothing of this kind is asked.
    Ttext gruppen_[AnzahlGruppen];
};

// A search over an arrangement with an item it cannot read would never ask for that item: the
// analysis stops with the reader's text.
void AnordnungLesen(XMLParser& pass, Bewehrungsanordnung& liste)
{
    const std::vector<std::string> fehler = BewehrungsanordnungFromXML(pass, liste);
    if (!fehler.empty())
        throw std::runtime_error(fehler.front());
}

// Collects first and chooses last: the steps fill their groups regardless of rank, and
// Zusammenstellen alone decides what is written.
Ttext Durchgangsanalyse::Text()
{
    AnordnungLesen(pass_, liste_);
    for (const Bewehrung& b : liste_.Bewehrungen)
        wahl_.emplace_back(b.WahlParam);
    f18_ = BerAnalyseEC2::PruefeFunktion18(liste_);
    pass_.RewindToStart();
    // The attribute is read from the rule the search stopped at, so later rules do not count.
    konsole_ =
        pass_.FindElement("/mavrost/Konstruktionsregeln/Konstruktionsregel") && pass_.GetAttribute("Typ") == "Konsole";
    // Has to come before the layouts, because Flaechen looks up the spacing limits gathered here.
    RegelnLesen();
    for (int i = 0; i < static_cast<int>(liste_.Bewehrungen.size()); ++i) {
        const Bewehrung& b = liste_.Bewehrungen[i];
        // Made anew for each item. Layouts named A, B, A of one item lead to Lage for the first
        // two alone, so the repeat does not ask twice.
        std::set<std::string> schluessel;
        for (int k = 0; k < static_cast<int>(b.Verlegungen.size()); ++k)
            if (schluessel.insert(std::string(b.Name) + std::string(b.Verlegungen[k]->Name)).second)
                Lage(b, i, k, wahl_[i]);
    }
    DruckstrebeLesen();
    pass_.RewindToStart();
    if (pass_.FindElement("//Konsolenschlaufenabstand"))
        gruppen_[Schlaufenabstand].fmtcpy("<Konsolenschlaufenabstand>%.2f</Konsolenschlaufenabstand>",
                                          TextToDouble(pass_.GetElementData()));
    // Anfragen and SchlaufenUndZusatz both walk this list, so it is read before either.
    anfragen_ = AnfragenLesen(pass_);
    Anfragen();
    SchlaufenUndZusatz();
    Haken();
    Entfernungen("//Rem", Entfernen);
    Entfernungen("//RemPlus", EntfernenPlus);
    Abstandsgrenze();
    return Zusammenstellen();
}

// One layout of an item, each layout name once.
void Durchgangsanalyse::Lage(const Bewehrung& b, int i, int k, const EC2Wahlangaben& w)
{
    const BewVerlegung& v = *b.Verlegungen[k].get();
    // Keeps the end lengths of an item in one group: Verankerung with an end anchorage, else
    // Konsolenlaengen for a console, else Endlaengen.
    const bool endverankerung = b.Vorn == "Endverankerung" || b.Nach == "Endverankerung";
    const bool endlaengen = !IstNull(b.LaengeVorn) || !IstNull(b.LaengeNach);
    if (!endverankerung && endlaengen && konsole_)
        Dazu(gruppen_[Konsolenlaengen], Endlaenge(b));
    // Function 15 passes its required area on without comparing it with the area present. Whether
    // it is written depends on the Schubbewehrung texts in the assembly.
    if (b.Funktion == 15 && !IstFix(b.Typ) && b.Typ != "User") {
        Ttext e;
        e.fmtcpy("<Bewehrung Name='%s' VerlName='%s'><Aserf>%.2f</Aserf></Bewehrung>", Kodiert(b.Name).c_str(),
                 Kodiert(v.Name).c_str(), v.Aserf);
        Dazu(gruppen_[Buegel], e);
    } else if (!b.Konstruktiv && !IstFix(b.Typ)) {
        Laenge(b, v, w);
        if (!endverankerung && endlaengen && !konsole_)
            Dazu(gruppen_[Endlaengen], Endlaenge(b));
        // Has to precede Flaechen, which copies the stretches gathered so far into the request of
        // a function 3 item.
        if (b.Typ == "Wahl" && v.WahlStrecke) {
            Ttext e;
            e.fmtcpy("<Bewehrung Name='%s'><VerlBeginn Typ='nurP' x='%.2f' y='%.2f' z='%.2f'/><VerlEnde x='%.2f' "
                     "y='%.2f' z='%.2f'/></Bewehrung>",
                     Kodiert(b.Name).c_str(), v.ErfStrecke.von.x, v.ErfStrecke.von.y, v.ErfStrecke.von.z,
                     v.ErfStrecke.bis.x, v.ErfStrecke.bis.y, v.ErfStrecke.bis.z);
            Dazu(gruppen_[Strecken], e);
        }
        Flaechen(b, i, k, w);
    }
    if (endverankerung && endlaengen)
        Dazu(gruppen_[Verankerung], Endlaenge(b));
}

void Durchgangsanalyse::Laenge(const Bewehrung& b, const BewVerlegung& v, const EC2Wahlangaben& w)
{
    B3dPoint beginn = b.Verlegungen.front()->Strecke.von;
    B3dPoint ende = b.Verlegungen.front()->Strecke.bis;
    const double L = BerAnalyseEC2::getLaenge(pass_, index_, b, beginn, ende, f18_);
    const double P = VorhandeneLaenge(b, f18_);
    // With L = 400, P = 396 gives -4 and asks nothing, while P = 390 gives -10 and goes on. A bar
    // longer than needed passes too.
    if (P - L >= -kLaengenSpielraum)
        return;
    Ttext e;
    // Functions 4, 7 and 8 get a whole new length with its ends, function 18 just an extension.
    // Any other short bar leaves e empty and so asks nothing.
    if ((b.Funktion == 4 || b.Funktion == 7 || b.Funktion == 8) && b.ZugDruck == 1) {
        e.fmtcpy("<Bewehrung Name='%s' VerlName='%s'><Länge>%.2f</Länge><VerlBeginn x='%.2f' y='%.2f' z='%.2f'/>"
                 "<VerlEnde x='%.2f' y='%.2f' z='%.2f'/><LängeVorn>%.2f</LängeVorn><LängeNach>%.2f</LängeNach>"
                 "</Bewehrung>",
                 Kodiert(b.Name).c_str(), Kodiert(v.Name).c_str(), L, beginn.x, beginn.y, beginn.z, ende.x, ende.y,
                 ende.z, kLaengenzugabe, kLaengenzugabe);
        // The dependent item gets the same start, but its end is laid off along x: from x = 50
        // with L = 400 it ends at x = 450, with y and z of the start.
        if (w.Abhaengig)
            e.fmtcat("<Bewehrung Name='%s' VerlName='%s'><VerlBeginn x='%.2f' y='%.2f' z='%.2f'/>"
                     "<VerlEnde x='%.2f' y='%.2f' z='%.2f'/></Bewehrung>",
                     Kodiert(w.AbhName).c_str(), Kodiert(v.Name).c_str(), beginn.x, beginn.y, beginn.z, beginn.x + L,
                     beginn.y, beginn.z);
    } else if (f18_ && b.Funktion == 18) {
        // Asks for the missing part, not the whole length: L = 80 and P = 60 give 20.00 at the far
        // end.
        e.fmtcpy("<Bewehrung Name='%s'><LängeVorn>0.00</LängeVorn><LängeNach>%.2f</LängeNach></Bewehrung>",
                 Kodiert(b.Name).c_str(), L - P);
    }
    Dazu(gruppen_[Laengen], e);
}

void Durchgangsanalyse::Flaechen(const Bewehrung& b, int i, int k, const EC2Wahlangaben& w)
{
    const BewVerlegung& v = *b.Verlegungen[k].get();
    // Zero means no request, and both stay zero for types other than Wahl.
    double A = 0;
    double Q = 0;
    if (b.Typ == "Wahl") {
        // Takes the full required area, not the difference: 12.5 required against 10 present gives
        // 12.5.
        if (v.Aserf > b.GetAsvorhAnzeige(k))
            A = v.Aserf;
        if (b.Eisen && std::string_view(b.Eisen->TypeName()) == "Matte" && v.AserfQ > b.GetAsQuer())
            Q = v.AserfQ;
    }
    Ttext e;
    if (A > 0 && b.Funktion == 3) {
        // The spacing limit of the same pass goes with the area: chosen apart, it would take a pass of its own.
        Ttext grenze;
        if (const auto g = abstandsgrenzen_.find(std::string(b.Name)); g != abstandsgrenzen_.end())
            grenze.fmtcpy("<maxs>%.2f</maxs>", g->second);
        // Asks for a tenth more than required, so 10 becomes 11.00, and carries the limit and
        // stretches along, since the assembly writes one kind at a time.
        e.fmtcpy("<Bewehrung Name='%s' VerlName='%s'><Aserf>%.2f</Aserf><Nachweis>%s</Nachweis>%s%s</Bewehrung>",
                 Kodiert(b.Name).c_str(), Kodiert(v.Name).c_str(), 1.1 * A, "", static_cast<const char*>(grenze),
                 static_cast<const char*>(gruppen_[Strecken]));
        Dazu(e, BerAnalyseEC2::BewehrungToXML(liste_, i));
        Dazu(gruppen_[Buegel], e);
    } else if (A > 0) {
        e.fmtcpy("<Bewehrung Name='%s' VerlName='%s'><Aserf>%.2f</Aserf><Anzahl>%d</Anzahl><Nachweis>%s</Nachweis>"
                 "</Bewehrung>",
                 Kodiert(b.Name).c_str(), Kodiert(v.Name).c_str(), A, 1, "");
        // The dependent item gets its share of the same area: Prozent 20 of 15 gives 3.00.
        if (w.Abhaengig)
            e.fmtcat("<Bewehrung Name='%s' VerlName='%s'><Aserf>%.2f</Aserf></Bewehrung>", Kodiert(w.AbhName).c_str(),
                     Kodiert(v.Name).c_str(), w.Prozent * A / 100);
        Dazu(gruppen_[FlaechenAnzahl], e);
    }
    // Independent of A: a mat may ask for its main and its cross direction in the same pass.
    if (Q > 0) {
        e.fmtcpy("<Bewehrung Name='%s' VerlName='%s'><Aserf Dir='quer'>%.2f</Aserf></Bewehrung>",
                 Kodiert(b.Name).c_str(), Kodiert(v.Name).c_str(), Q);
        Dazu(gruppen_[FlaechenAnzahl], e);
    }
}

void Durchgangsanalyse::RegelnLesen()
{
    pass_.RewindToStart();
    if (!pass_.FindElement("/mavrost/Regeln"))
        return;
    pass_.IntoElement();
    while (pass_.FindElement("Bewehrung")) {
        const std::string name = Kodiert(pass_.GetAttribute("Name"));
        const double aserf = AttributZahl(pass_, "Aserf");
        Ttext e;
        // A rule with both limits gives two elements, one with neither gives none.
        if (!pass_.GetAttribute("minds").empty())
            e.fmtcat("<Bewehrung Name='%s'><minds>%.2f</minds><Aserf>%.2f</Aserf></Bewehrung>", name.c_str(),
                     AttributZahl(pass_, "minds"), aserf);
        if (!pass_.GetAttribute("maxs").empty()) {
            // Keyed by the plain name, not the encoded one, because Flaechen looks it up with
            // b.Name. When a name repeats, the last limit stays in the map.
            abstandsgrenzen_[pass_.GetAttribute("Name")] = AttributZahl(pass_, "maxs");
            e.fmtcat("<Bewehrung Name='%s'><maxs>%.2f</maxs><Aserf>%.2f</Aserf></Bewehrung>", name.c_str(),
                     AttributZahl(pass_, "maxs"), aserf);
        }
        Dazu(gruppen_[Regeln], e);
    }
}

void Durchgangsanalyse::DruckstrebeLesen()
{
    // The cursor of the input belongs to the caller, so it is put back before the result is looked
    // at.
    input_.SavePosition("PosDruckstrebe");
    const bool liste = input_.FindElementWhere("/mavrost/Wahldaten/Listen/Liste", "Typ", "Druckstrebe");
    input_.RestorePosition("PosDruckstrebe");
    if (!liste)
        return;
    pass_.RewindToStart();
    if (!pass_.FindElement("/mavrost/Parameter"))
        return;
    const double u = BerAnalyseEC2::getDruckstrebenAusnutzung(pass_);
    // A utilisation of exactly 1 still counts as enough.
    if (u <= 1)
        return;
    // The utilisation was read through the same parser, so the search for the parameters starts
    // afresh.
    pass_.RewindToStart();
    pass_.FindElement("/mavrost/Parameter");
    pass_.IntoElement();
    while (pass_.FindElement("Parameter")) {
        const std::string name = pass_.GetAttribute("Name");
        pass_.IntoElement();
        if (pass_.FindElement("Druckstrebe")) {
            pass_.IntoElement();
            const double theta = TextToDouble(pass_.FindFirstElementData("Theta"));
            pass_.OutOfElement();
            Ttext e;
            // Raises the angle in proportion to the overload: Theta 30 at a utilisation of 1.2
            // becomes 36.0. The one utilisation is applied to each parameter found.
            e.fmtcpy("<Druckstrebe Name='%s'><Theta>%.1f</Theta><Ausnutzung>%.2f</Ausnutzung></Druckstrebe>",
                     Kodiert(name).c_str(), theta * u, u);
            Dazu(gruppen_[Druckstrebe], e);
        }
        // Leaves the parameter whether or not it held a Druckstrebe, so that the loop goes on at
        // the level of its siblings.
        pass_.OutOfElement();
    }
}

void Durchgangsanalyse::Anfragen()
{
    // Zero stands for "no value yet" in these four; the first request of its type replaces it.
    double zDecke = 0, s = 0, d = 0, uBew = 0;
    std::set<std::string> schluessel;
    Ttext zulage, gurt, schubGurt;
    for (const EC2Anfrage& a : anfragen_) {
        if (a.Typ == "DstDecke") {
            // Keeps the smallest z, and the group is overwritten instead of extended: requests
            // with 30, 20 and 25 leave one element with 20.
            if (IstNull(zDecke) || zDecke > a.z)
                zDecke = a.z;
            gruppen_[DeckenDurchstanzen].fmtcpy("<Bewehrung Add='%s' Funktion='%d' z='%.2f'/>", Kodiert(a.Typ).c_str(),
                                                a.Funktion, zDecke);
        } else if (a.Typ == "Dst") {
            // The extremes are taken separately, smallest s and d but largest uBew, so the one
            // element left may combine values of several requests.
            if (IstNull(s) || s > a.s)
                s = a.s;
            if (IstNull(d) || d > a.d)
                d = a.d;
            if (IstNull(uBew) || uBew < a.uBew)
                uBew = a.uBew;
            gruppen_[StuetzenDurchstanzen].fmtcpy("<Bewehrung Add='%s' d='%.2f' uBew='%.2f' s='%.2f'/>",
                                                  Kodiert(a.Typ).c_str(), d, uBew, s);
        } else if (a.Typ == "Zulage" || a.Typ == "Gurt" || a.Typ == "SchubGurt") {
            // The flange and additional bars are made from the item the request names: a request naming
            // none can never be carried out and would hold back every later requirement.
            if (a.Typ != "SchubGurt" && !BerAnalyseEC2::EnthaeltBewehrung(liste_, a.Text))
                continue;
            // What makes a request a repeat: the named item for Gurt, the Stab for the others,
            // each with type and Lage. The first one wins.
            const std::string& wer = a.Typ == "Gurt" ? a.Text : a.Stab;
            if (!schluessel.insert(a.Typ + wer + a.Lage).second)
                continue;
            Ttext e;
            if (a.Typ == "Zulage") {
                e.fmtcpy("<Bewehrung Add='%s' Stab='%s' Pos='%s' Name='%s' Lage='%s' Grundlänge='100'/>",
                         Kodiert(a.Typ).c_str(), Kodiert(a.Stab).c_str(), Kodiert(a.Position).c_str(),
                         Kodiert(a.Text).c_str(), Kodiert(a.Lage).c_str());
                EinmalDazu(zulage, e);
                continue;
            }
            e.fmtcpy("<Bewehrung Add='%s' Stab='%s' Pos='%s' Name='%s' Lage='%s' NameQuerschnitt='%s' "
                     "Betondruckstrebe='%.2f'/>",
                     Kodiert(a.Typ).c_str(), Kodiert(a.Stab).c_str(), Kodiert(a.Position).c_str(),
                     Kodiert(a.Text).c_str(), Kodiert(a.Lage).c_str(), Kodiert(a.NameQuerschnitt).c_str(),
                     a.Betondruckstrebe);
            EinmalDazu(a.Typ == "Gurt" ? gurt : schubGurt, e);
            // A SchubGurt request at a support goes on to the neighbouring Stab as well; the
            // others end here.
            if (a.Typ != "SchubGurt" || !a.Auflager)
                continue;
            const std::string nachbar = index_.getStabName(IstNull(a.PositionX) ? 1 : 2, a.Stab);
            const double laenge = index_.getStabLaenge(nachbar);
            const double gurtflaeche = BerAnalyseEC2::getAsAusStab(pass_, nachbar, laenge, "GurtLinks", "y") +
                BerAnalyseEC2::getAsAusStab(pass_, nachbar, laenge, "GurtRechts", "y");
            // No second request without a neighbour, or where it already has flange steel on
            // either side. The key is inserted last, so a neighbour passed over for those reasons
            // is not marked as asked.
            if (nachbar.empty() || !IstNull(gurtflaeche) || !schluessel.insert(a.Typ + nachbar + a.Lage).second)
                continue;
            e.fmtcpy("<Bewehrung Add='%s' Stab='%s' Pos='%s' Name='%s' Lage='%s' NameQuerschnitt='%s'/>",
                     Kodiert(a.Typ).c_str(), Kodiert(nachbar).c_str(), Kodiert(a.Position).c_str(),
                     Kodiert(a.Text).c_str(), Kodiert(a.Lage).c_str(), Kodiert(a.NameQuerschnitt).c_str());
            EinmalDazu(schubGurt, e);
        }
    }
    // Flange requests from Gurt displace those from SchubGurt; the Zulage requests stand before
    // either.
    Dazu(zulage, gurt.Length() > 0 ? gurt : schubGurt);
    gruppen_[GurtZulage] = zulage;
}

void Durchgangsanalyse::SchlaufenUndZusatz()
{
    for (int i = 0; i < static_cast<int>(liste_.Bewehrungen.size()); ++i) {
        const Bewehrung& b = liste_.Bewehrungen[i];
        const std::string name(b.Name);
        for (const EC2Anfrage& a : anfragen_) {
            if (a.Typ == "Schlaufen" && a.Name == name) {
                Ttext e;
                e.fmtcpy("<Bewehrung Add='Schlaufen' Name='%s' Ort='%s' Aserf='%.2f' Fe='%.2f' fctk005='%.2f' "
                         "GammaC='%.2f' Auflagerbreite='%.2f' Bauteilhöhe='%.2f'/>",
                         Kodiert(a.Name).c_str(), Kodiert(a.Ort).c_str(), a.Aserf, a.Fe, a.fctk005, a.GammaC,
                         a.Auflagerbreite, a.Bauteilhoehe);
                Dazu(gruppen_[Verankerung], e);
            } else if (a.Text == name && b.Lage <= 1) {
                const EC2Wahlangaben& w = wahl_[i];
                // Asked until the arrangement holds ZusatzName; without this test every pass would
                // ask for it again. The element names the existing item, not the additional one.
                if (w.Zusatz && !BerAnalyseEC2::EnthaeltBewehrung(liste_, w.ZusatzName)) {
                    Ttext e;
                    e.fmtcpy("<Bewehrung Add='%s'/>", Kodiert(b.Name).c_str());
                    if (w.Abhaengig)
                        e.fmtcat("<Bewehrung Add='%s'/>", Kodiert(w.AbhName).c_str());
                    Dazu(gruppen_[Zusatz], e);
                }
                // One request naming the item is enough, since another would add the same element.
                break;
            }
        }
    }
}

void Durchgangsanalyse::Haken()
{
    for (const Bewehrung& b : liste_.Bewehrungen) {
        const BewBiegeform* f = Form(b);
        if (f == nullptr || std::string_view(f->TypeName()) != "Gerade")
            continue;
        // On a straight bar a leg of zero length means an end without a hook. A hook is therefore
        // asked for only while missing and its removal only while present, so a request carried
        // out does not return.
        const bool ersterNull = IstNull(Schenkel(f, false));
        const bool letzterNull = IstNull(Schenkel(f, true));
        const std::string name = Kodiert(b.Name);
        Ttext e;
        if (b.Vorn == "AddWinkelhaken" && ersterNull) {
            e.fmtcpy("<Bewehrung Name='%s' WinkelhakenVorn='Add'></Bewehrung>", name.c_str());
            Dazu(gruppen_[HakenDazu], e);
        } else if (b.Vorn == "RemWinkelhaken" && !ersterNull) {
            e.fmtcpy("<Bewehrung Name='%s' WinkelhakenVorn='Rem'></Bewehrung>", name.c_str());
            Dazu(gruppen_[HakenWeg], e);
        }
        if (b.Nach == "AddWinkelhaken" && letzterNull) {
            e.fmtcpy("<Bewehrung Name='%s' WinkelhakenNach='Add'></Bewehrung>", name.c_str());
            Dazu(gruppen_[HakenDazu], e);
        } else if (b.Nach == "RemWinkelhaken" && !letzterNull) {
            e.fmtcpy("<Bewehrung Name='%s' WinkelhakenNach='Rem'></Bewehrung>", name.c_str());
            Dazu(gruppen_[HakenWeg], e);
        }
    }
}

void Durchgangsanalyse::Entfernungen(const char* tag, Gruppe gruppe)
{
    pass_.RewindToStart();
    while (pass_.FindElement(tag)) {
        const std::string name = pass_.GetElementData();
        const std::string funktion = pass_.GetAttribute("Funktion");
        // Names no longer in the arrangement are passed over together with their function, so a
        // removal done before is not asked again.
        if (liste_.FindIndex(name.c_str()) < 0)
            continue;
        Dazu(gruppen_[gruppe], Entfernung(name));
        // A request without a function removes its item alone: read as 0 it would take every
        // item that has no function with it.
        if (funktion.empty())
            continue;
        for (const Bewehrung& b : liste_.Bewehrungen)
            if (b.Funktion == TextToInt(funktion))
                Dazu(gruppen_[gruppe], Entfernung(std::string(b.Name)));
    }
}

void Durchgangsanalyse::Abstandsgrenze()
{
    for (std::size_t i = 0; i < liste_.Bewehrungen.size(); ++i) {
        const Bewehrung& b = liste_.Bewehrungen[i];
        // The test for empty layouts has to stand before the first layout is read below.
        if (b.Funktion != 13 || !wahl_[i].HatMaxs || b.Verlegungen.empty())
            continue;
        // The item goes when one permitted spacing exceeds its first stretch: 30 on a stretch of
        // 25 removes it, 25 on 25 keeps it.
        if (wahl_[i].Maxs > b.Verlegungen.front()->Strecke.GetLaenge())
            Dazu(gruppen_[Entfernen], Entfernung(std::string(b.Name)));
    }
}

Ttext Durchgangsanalyse::Zusammenstellen()
{
    // These three texts serve twice: as a condition for a kind to be chosen and as the head
    // written before it.
    const Ttext tb = BerAnalyseEC2::TeilnachweiseToXML(pass_, "Biegebewehrung");
    const Ttext td = BerAnalyseEC2::TeilnachweiseToXML(pass_, "Druckstrebe");
    const Ttext ts = BerAnalyseEC2::TeilnachweiseToXML(pass_, "Schubbewehrung");
    auto voll = [](const Ttext& t) { return t.Length() > 0; };
    const Ttext* kopf = nullptr;
    Gruppe wahl = AnzahlGruppen;
    // The kinds in their fixed priority; the first that has something is written alone.
    const struct {
        Gruppe gruppe;
        // Written before the group; nullptr for kinds without a head.
        const Ttext* teilnachweise;
        // When set, the kind is passed over while its teilnachweise are empty, and the next in
        // rank gets its turn. Rows that set it need a pointer, as it is then dereferenced.
        bool braucht;
    } rang[] = {
        {DeckenDurchstanzen, nullptr, false},
        {Laengen, &tb, true},
        {Endlaengen, &tb, true},
        {Entfernen, &tb, false},
        {GurtZulage, &tb, true},
        {Zusatz, &tb, true},
        {FlaechenAnzahl, &tb, true},
        {Konsolenlaengen, &tb, true},
        {Druckstrebe, &td, true},
        {Buegel, &ts, true},
        {Regeln, nullptr, false},
        {HakenDazu, nullptr, false},
        {Verankerung, nullptr, false},
        {Schlaufenabstand, nullptr, false},
        {Strecken, nullptr, false},
        {StuetzenDurchstanzen, nullptr, false},
    };
    for (const auto& r : rang) {
        if (!voll(gruppen_[r.gruppe]) || (r.braucht && !voll(*r.teilnachweise)))
            continue;
        wahl = r.gruppe;
        // These two need the texts to exist in order to be chosen, but are written without them.
        kopf = r.gruppe == GurtZulage || r.gruppe == Zusatz ? nullptr : r.teilnachweise;
        break;
    }
    // The links' areas go with the bending bars' areas: their lever arm is the section design's, which does not
    // wait for the bars it asks for, so a pass of their own would only repeat the same request.
    const bool mitBuegeln = wahl == FlaechenAnzahl && voll(gruppen_[Buegel]) && voll(ts);
    // With no group filled, the result is exactly the opening and closing tag, the text Schreiben
    // compares with. Anything added here unconditionally would keep the search from ending.
    Ttext text = "<Bewehrungen>";
    Dazu(text, gruppen_[HakenWeg]);
    if (kopf != nullptr)
        Dazu(text, *kopf);
    if (wahl != AnzahlGruppen)
        Dazu(text, gruppen_[wahl]);
    if (mitBuegeln) {
        Dazu(text, ts);
        Dazu(text, gruppen_[Buegel]);
    }
    Dazu(text, gruppen_[EntfernenPlus]);
    Dazu(text, Ttext("</Bewehrungen>"));
    return text;
}

// Replaces the Bewehrungen of /mavrost/Analyse by the text; an empty group ends the search when ende is set.
bool Schreiben(XMLParser& input, const Ttext& text, bool ende)
{
    const bool leer = text == "<Bewehrungen></Bewehrungen>";
    input.RewindToStart();
    // Without an Analyse element nothing is written, and the result still tells whether there was
    // anything to ask.
    if (!input.FindElement("/mavrost/Analyse"))
        return leer;
    if (leer && ende) {
        input.RemoveElement();
        return true;
    }
    input.IntoElement();
    // Old requests are cleared first, so those of an earlier pass do not pile up. After a removal
    // the position is reset, so that the search starts again among the remaining children.
    while (input.FindElement("Bewehrungen")) {
        input.RemoveElement();
        input.ResetCurrentPosition();
    }
    // Reached with an empty text only when ende is false: the old requests are gone, but Analyse
    // stays.
    if (!leer)
        input.AddSubDocument(text);
    input.OutOfElement();
    return leer;
}

}  // namespace

void BerAnalyseEC2::Analyse(XMLParser& input, XMLParser& pass)
{
    pass.SavePosition("PosAnalyse");
    // The text is complete before the input is changed, as the analysis still reads the input.
    const Ttext text = Durchgangsanalyse(input, pass).Text();
    pass.RestorePosition("PosAnalyse");
    Schreiben(input, text, true);
}

// Asks just for the removals under Rem whose item the arrangement still holds, without following
// their function. Returns true when there is none.
bool BerAnalyseEC2::SetWahlkriterien(XMLParser& input, XMLParser& pass)
{
    pass.SavePosition("PosAnalyse");
    Bewehrungsanordnung liste;
    AnordnungLesen(pass, liste);
    Ttext text = "<Bewehrungen>";
    pass.RewindToStart();
    while (pass.FindElement("//Rem")) {
        const std::string name = pass.GetElementData();
        if (liste.FindIndex(name.c_str()) >= 0)
            Dazu(text, Entfernung(name));
    }
    Dazu(text, Ttext("</Bewehrungen>"));
    pass.RestorePosition("PosAnalyse");
    return Schreiben(input, text, false);
}
