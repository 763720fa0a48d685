// The evaluation of a run's EC2 results into the reinforcement arrangement: what the result tables
// demand (their AusBewehrungen) becomes required areas, laying ranges, end marks and selection
// states, so that the next selection pass chooses bars for it.
#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/Nachweisdefinition.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/ec2/Elementweg.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "kernel/console.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using ec2doc::JedesKind;

// A coordinate a demand gives for a laying range; what it leaves out keeps the layout's value.
struct Punktvorgabe {
    bool Vorhanden = false;
    std::optional<double> x, y, z;

    // A point whose x and y add up to 0 says nothing about the range.
    bool Gilt() const { return Vorhanden && std::fabs(x.value_or(0) + y.value_or(0)) >= EC2Tol::null; }
    void Setze(B3dPoint& p) const
    {
        p.x = x.value_or(p.x);
        p.y = y.value_or(p.y);
        p.z = z.value_or(p.z);
    }
};

// One Bewehrung entry of an AusBewehrungen element, with the direction of its check.
struct Anforderung {
    std::string Name, VerlName, Wahl, Ort, Typ, Dir;
    double Aserf = 0, Anzahl = 0, LaengeVorn = 0, LaengeNach = 0, Faktor = 0;
    Punktvorgabe Beginn, Ende;
};

double Kindwert(XMLParser& doc, const char* name)
{
    doc.ResetChildPosition();
    return doc.FindChildElement(name) ? std::fabs(TextToDouble(doc.GetChildElementData())) : 0;
}

Punktvorgabe Kindpunkt(XMLParser& doc, const char* name)
{
    Punktvorgabe p;
    doc.ResetChildPosition();
    if (!(p.Vorhanden = doc.FindChildElement(name)))
        return p;
    const auto koordinate = [&](const char* achse) -> std::optional<double> {
        const std::string text = doc.GetChildAttribute(achse);
        return text.empty() ? std::nullopt : std::optional<double>(TextToDouble(text));
    };
    p.x = koordinate("x");
    p.y = koordinate("y");
    p.z = koordinate("z");
    return p;
}

// The document stands on a Bewehrung entry.
Anforderung LiesAnforderung(XMLParser& doc, const std::string& dir)
{
    Anforderung a;
    // Five of its attributes: its tag is read once.
    const CMarkupSTL::Attributes attribute = doc.GetAttributes();
    a.Name = attribute.Get("Name");
    a.VerlName = attribute.Get("VerlName");
    a.Wahl = attribute.Get("Wahl");
    a.Ort = attribute.Get("Ort");
    a.Typ = attribute.Get("Typ");
    a.Dir = dir;
    a.Aserf = Kindwert(doc, "Aserf");
    a.Anzahl = Kindwert(doc, "Anzahl");
    a.LaengeVorn = Kindwert(doc, "LängeVorn");
    a.LaengeNach = Kindwert(doc, "LängeNach");
    a.Faktor = Kindwert(doc, "Faktor");
    a.Beginn = Kindpunkt(doc, "VerlBeginn");
    a.Ende = Kindpunkt(doc, "VerlEnde");
    return a;
}

// The direction of a check of a state, from the run's check definitions; empty when absent.
std::string Richtung(XMLParser& doc, Nachweisdefinitionen& definitionen, const Ttext& zustand, const Ttext& nachweis)
{
    const auto& d = definitionen.Lesen(doc, zustand, nachweis);
    return d ? std::string(d->Dir) : std::string();
}

bool Einer(int wert, std::initializer_list<int> liste)
{
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// The edge layouts of both ends take each other's demands.
bool Verlegungspasst(const Ttext& verlegung, const std::string& name)
{
    const std::string v(verlegung);
    return v == name || (v == "RandE" && name == "RandA") || (v == "RandA" && name == "RandE");
}

bool IstMatte(const Bewehrung& b)
{
    return b.Eisen && std::string(b.Eisen->TypeName()) == "Matte";
}

double ErsteFlaeche(const Bewehrung& b)
{
    return b.Verlegungen.empty() ? 0 : b.GetAsvorhVerlegung(0);
}

// The demand on one layout: per metre of a row or per piece for items laid by count.
double Bedarf(const Bewehrung& b, const BewVerlegung& v, const Anforderung& a)
{
    if (a.Anzahl < 1)
        return a.Aserf;
    const double jeStab = a.Aserf / a.Anzahl;
    if (b.BemForm != "Stk")
        return a.Aserf;
    if (std::string(v.TypeName()) == "Reihe")
        // A row without spacing has no bars to share the demand out to.
        return v.GetAbstand() > 0 ? jeStab / v.GetAbstand() * 100 : a.Aserf;
    return b.GetAnzahlGesamt() * jeStab / static_cast<double>(b.Verlegungen.size());
}

void Waehlen(Bewehrung& b)
{
    if (b.Typ == "WFix")
        b.Typ = "Wahl";
}

void Verlegungen(Bewehrung& b, const Anforderung& a)
{
    for (Besitz<BewVerlegung>& verlegung : b.Verlegungen) {
        BewVerlegung& v = *verlegung.get();
        if (!Verlegungspasst(v.Name, a.VerlName))
            continue;
        BewStrecke strecke {v.Strecke.von, v.Strecke.bis};
        for (const auto& [vorgabe, punkt] : {std::pair {&a.Beginn, &strecke.von}, std::pair {&a.Ende, &strecke.bis}})
            if (vorgabe->Gilt()) {
                v.WahlStrecke = true;
                vorgabe->Setze(*punkt);
            }
        const double bedarf = Bedarf(b, v, a);
        const bool matte = IstMatte(b);
        const bool quer = (a.Typ == "WandHorizontal" && matte) ||
            (matte && ((a.Dir == "1" && v.Richtung == 90) || (a.Dir == "2" && v.Richtung == 0)));
        const bool waehlbar = a.Wahl == "ja" && b.Typ == "WFix";
        bool uebernehmen;
        if (quer) {
            v.AserfQ = std::max(v.AserfQ, bedarf);
            uebernehmen = waehlbar && bedarf >= b.GetAsQuer();
        } else {
            v.Aserf = std::max(v.Aserf, bedarf);
            uebernehmen = waehlbar && (bedarf >= ErsteFlaeche(b) || b.Funktion == 15 || v.WahlStrecke);
        }
        if (uebernehmen) {
            v.ErfStrecke = strecke;
            b.Typ = "Wahl";
        }
    }
}

void Endmarke(Bewehrung& b, const std::string& ort, const char* marke)
{
    if (ort == "Anfang")
        b.Vorn = marke;
    else if (ort == "Ende")
        b.Nach = marke;
}

void Uebernehmen(Bewehrungsanordnung& anordnung, const Anforderung& a, bool laengenkriterium)
{
    const int i = anordnung.FindIndex(a.Name.c_str());
    if (i >= 0) {
        Bewehrung& b = anordnung.Bewehrungen[static_cast<size_t>(i)];
        Verlegungen(b, a);
        if (laengenkriterium && Einer(b.Funktion, {4, 6, 7, 8, 9, 10, 18}))
            Waehlen(b);
        for (const auto& [verlangt, laenge] :
             {std::pair {a.LaengeVorn, &b.LaengeVorn}, std::pair {a.LaengeNach, &b.LaengeNach}})
            if (verlangt != 0 && verlangt > *laenge) {
                *laenge = verlangt;
                Waehlen(b);
            }
        if (a.Typ == "Endverankerung")
            Endmarke(b, a.Ort, "Endverankerung");
        else if (a.Typ == "Winkelhaken")
            Endmarke(b, a.Ort, "AddWinkelhaken");
        else if (a.Typ == "Schlaufen")
            Endmarke(b, a.Ort, "RemWinkelhaken");
    }
    if (a.Faktor == 0 || (a.Typ != "DstStanz" && a.Typ != "DstDecke"))
        return;
    // Links of the punching check, or the slab's punching bars.
    const bool stanzen = a.Typ == "DstStanz";
    for (Bewehrung& b : anordnung.Bewehrungen)
        if (stanzen ? b.Funktion == 30 : Einer(b.Funktion, {24, 25})) {
            b.SetAserfAlle(b.Verlegungen.empty() ? 0 : b.GetAsvorhAnzeige(0) * a.Faktor);
            Waehlen(b);
        }
}

// Every demand of the results of the members, in document order; the table T1_03 demands nothing.
std::vector<Anforderung> Anforderungen(XMLParser& doc, BerNachweis& n)
{
    std::vector<Anforderung> liste;
    doc.RewindToStart();
    if (!doc.FindElement("/mavrost/Stäbe"))
        return liste;
    // The walk only reads: a check of a state is looked up once, however many positions carry it.
    Nachweisdefinitionen definitionen;
    JedesKind(doc, "Stab", [&] {
        JedesKind(doc, "Pos", [&] {
            JedesKind(doc, "Seite", [&] {
                JedesKind(doc, "Zustand", [&] {
                    n.ZustandName = doc.GetAttribute("Name").c_str();
                    JedesKind(doc, "Nachweis", [&] {
                        JedesKind(doc, "Nachweis", [&] {
                            n.Variante = doc.GetAttribute("Name").c_str();
                            n.Dir = Richtung(doc, definitionen, n.ZustandName, n.Variante).c_str();
                            JedesKind(doc, "Erg", [&] {
                                if (doc.GetAttribute("Name") == "T1_03")
                                    return;
                                JedesKind(doc, "AusBewehrungen", [&] {
                                    JedesKind(doc, "Bewehrung",
                                              [&] { liste.push_back(LiesAnforderung(doc, std::string(n.Dir))); });
                                });
                            });
                        });
                    });
                });
            });
        });
    });
    return liste;
}

// Items the user fixed or left free keep their state and areas; the others start the pass fixed,
// without demand, unless they belong to the punching member.
void Zuruecksetzen(Bewehrungsanordnung& anordnung, const std::string& stab)
{
    for (Bewehrung& b : anordnung.Bewehrungen) {
        if (b.Typ == "User" || b.Typ == "Frei")
            continue;
        if (b.Typ != "Fix" && b.Typ != "NFix")
            b.Typ = "WFix";
        if (stab != "Durchstanzen")
            b.SetAserfAlle(0);
    }
}

void Schreiben(XMLParser& doc, const Bewehrungsanordnung& anordnung)
{
    doc.RewindToStart();
    if (!doc.FindElement("/mavrost/Bewehrungsanordnung"))
        return;
    doc.RemoveElement();
    doc.RewindToStart();
    doc.FindElement("/mavrost");
    doc.IntoElement();
    doc.AddSubDocument(anordnung.ToXML());
}

}  // namespace

void BerNachEC2::Auswertung(XMLParser& pass, XMLParser& input)
{
    pass.SavePosition("tmpNachweiseAuswertung");
    input.SavePosition("tmpNachweiseAuswertung");
    input.RewindToStart();
    const bool laengenkriterium = input.FindElementWhere("/mavrost/Wahlkriterium", "Länge", "ja");
    if (laengenkriterium)
        input.SetAttribute("Länge", "nein");
    input.RestorePosition("tmpNachweiseAuswertung");

    Bewehrungsanordnung anordnung;
    const std::vector<std::string> fehler = BewehrungsanordnungFromXML(pass, anordnung);
    pass.RewindToStart();
    const std::string stab = pass.FindElement("/mavrost/Stäbe/Stab") ? pass.GetAttribute("Name") : "";
    Zuruecksetzen(anordnung, stab);
    for (const Anforderung& a : Anforderungen(pass, *this))
        Uebernehmen(anordnung, a, laengenkriterium);
    // Written anew, the arrangement would lose the items that could not be read.
    for (const std::string& f : fehler)
        FehlerMelden(f);
    if (fehler.empty())
        Schreiben(pass, anordnung);
    pass.RestorePosition("tmpNachweiseAuswertung");
}
