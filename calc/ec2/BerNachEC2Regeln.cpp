// The detailing rules the present arrangement breaks: the minimum diameter of column bars, the
// largest link spacing and the minimum reinforcement the results ask for.
#include "calc/checkbase/Tabellentext.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Tabellenform.h"
#include "calc/ec2/EC2Wahlangaben.h"
#include "calc/ec2/Elementweg.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ec2doc::JedesKind;

// The first element of that name in the selection parameters, none when absent.
std::optional<double> Wahlwert(XMLParser& param, const char* name)
{
    param.RewindToStart();
    if (!param.FindElement((std::string("//") + name).c_str()))
        return std::nullopt;
    return TextToDouble(param.GetElementData());
}

// The smaller side of the section the item is chosen for, or its diameter for a round one.
double Querschnittsgroesse(XMLParser& param)
{
    const double groesse = std::min(Wahlwert(param, "Breite").value_or(0), Wahlwert(param, "Höhe").value_or(0));
    return groesse == 0 ? Wahlwert(param, "Durchmesser").value_or(0) : groesse;
}

// Of one member: the items its positions carry and the smallest link spacing its results ask
// for, -1 without one.
struct Stabschub {
    std::set<std::string> Bewehrungen;
    double sMin = -1;
};

double Kleiner(double a, double b)
{
    return a < 0 ? b : b < 0 ? a : std::min(a, b);
}

std::vector<Stabschub> Schubabstaende(XMLParser& doc)
{
    std::vector<Stabschub> staebe;
    doc.RewindToStart();
    if (!doc.FindElement("/mavrost/Stäbe"))
        return staebe;
    JedesKind(doc, "Stab", [&] {
        Stabschub& stab = staebe.emplace_back();
        JedesKind(doc, "Pos", [&] {
            XMLParser pos;
            pos.SetDocumentString(doc.GetElemXml());
            pos.FindElement("Pos");
            JedesKind(pos, "Bewehrungen", [&] {
                JedesKind(pos, "Bewehrung",
                          [&] { JedesKind(pos, "Eisen", [&] { stab.Bewehrungen.insert(pos.GetAttribute("Name")); }); });
            });
            pos.RewindToStart();
            while (pos.FindElement("//Erg")) {
                pos.ResetChildPosition();
                if (pos.FindChildElement("sMaxSchub"))
                    stab.sMin = Kleiner(stab.sMin, TextToDouble(pos.GetChildElementData()));
            }
        });
    });
    return staebe;
}

// The smallest link spacing asked of the members that carry the item; -1 without one.
double KleinsterSchubabstand(const std::vector<Stabschub>& staebe, const std::string& name)
{
    double kleinster = -1;
    for (const Stabschub& s : staebe)
        if (s.Bewehrungen.count(name))
            kleinster = Kleiner(kleinster, s.sMin);
    return kleinster;
}

// The members' link spacings are gathered once, when the first item asks for them.
void Einzelregeln(XMLParser& doc, std::optional<std::vector<Stabschub>>& schub, const Bewehrung& b, Tabellentext& t)
{
    XMLParser param;
    if (b.WahlParam.Length() == 0 || !param.SetDocument(b.WahlParam))
        return;
    const double groesse = Querschnittsgroesse(param);
    const std::optional<double> minds = Wahlwert(param, "minds");
    const double ds = b.Eisen ? b.Eisen->GetDs(0) : 0;
    if ((b.Funktion == 12 || b.Funktion == 13 || b.Funktion == 14) && minds && groesse > 0) {
        const double erforderlich = EC2_Faktor20(groesse);
        if (erforderlich > *minds && erforderlich > ds)
            t.Markup("<Bewehrung Name='%s' minds='%.2f' Aserf='%.2f'/>", b.Name, erforderlich, b.GetAserfMax());
    }
    const EC2Wahlangaben wahl(b.WahlParam);
    if (b.Funktion != 3 || b.BemForm == "Stk" || !wahl.HatMaxs || b.Verlegungen.empty())
        return;
    double zulaessig = wahl.Maxs;
    if (!schub)
        schub = Schubabstaende(doc);
    const double ergebnis = KleinsterSchubabstand(*schub, std::string(b.Name));
    if (ergebnis > 0)
        zulaessig = std::min(zulaessig, ergebnis);
    if (zulaessig < b.Verlegungen.front()->GetAbstand())
        t.Markup("<Bewehrung Name='%s' maxs='%.2f' Aserf='%.2f'/>", b.Name, zulaessig, b.GetAserfMax());
}

// What the minimum rules read of the result tables anywhere in the document, in one walk over it: the largest
// bending and column minimum of T20 and T1, and the shear table (T22, T4) whose minimum lies farthest above the
// links it shows itself ("Linien/Asvor"): the links of the arrangement's minimum category are not the links the
// table checked.
struct Tabellenminima {
    double Biegung = 0;
    double Stuetze = 0;
    std::pair<double, double> Schubmangel {0, 0};
};

void Groesster(XMLParser& doc, const char* kind, double& groesster)
{
    doc.ResetChildPosition();
    if (doc.FindChildElement(kind))
        groesster = std::max(groesster, TextToDouble(doc.GetChildElementData()));
}

void Schubmangel(XMLParser& doc, std::pair<double, double>& mangel)
{
    doc.ResetChildPosition();
    if (!doc.FindChildElement("AsMin"))
        return;
    const double asMin = TextToDouble(doc.GetChildElementData());
    doc.ResetChildPosition();
    double asVor = 0;
    if (doc.FindChildElement("Linien")) {
        const std::string linien = doc.GetContentAt(doc.GetChildIndex());
        const std::size_t at = linien.find("<Asvor>");
        if (at != std::string::npos)
            asVor = TextToDouble(linien.substr(at + 7).c_str());
    }
    if (asMin - asVor > mangel.first - mangel.second)
        mangel = {asMin, asVor};
}

// Every element in document order but those inside the statics results, which hold no result table and are
// most of the document; a table's own children are not walked.
Tabellenminima LeseTabellenminima(XMLParser& doc)
{
    Tabellenminima m;
    doc.VisitInDocumentOrder([&](int32_t element, std::string_view tag) {
        if (tag == "Statik")
            return false;
        if (tag != "Erg")
            return true;
        // The cursor at the table, where its readers look for its children.
        doc.IntoElementAt(element);
        doc.OutOfElement();
        const std::string name = doc.GetAttribute("Name");
        if (name == "T20" || name == "T1") {
            Groesster(doc, "AsMin", m.Biegung);
            Groesster(doc, "AsMinStütze", m.Stuetze);
        } else if (name == "T22" || name == "T4") {
            Schubmangel(doc, m.Schubmangel);
        }
        return false;
    });
    return m;
}

void Mindestbewehrung(Tabellentext& t, const char* name, const char* was, double erforderlich, double vorhanden)
{
    if (Vorhanden(erforderlich) && erforderlich > vorhanden)
        t.Markup("<Bewehrung Name='%s' Info='Die %s wird nicht eingehalten! Asmin=%.2f, Asvorh=%.2f'/>", name, was,
                 erforderlich, vorhanden);
}

}  // namespace

void BerNachEC2::Regeln(XMLParser& pass)
{
    pass.SavePosition("tmpRegeln");
    Bewehrungsanordnung anordnung;
    BewehrungsanordnungFromXML(pass, anordnung);
    // Written as built: the rules go into the document without being read.
    Tabellentext t;
    t.Markup("<Regeln>");
    std::optional<std::vector<Stabschub>> abstaende;
    for (const Bewehrung& b : anordnung.Bewehrungen)
        if (!b.Konstruktiv)
            Einzelregeln(pass, abstaende, b, t);
    const Tabellenminima m = LeseTabellenminima(pass);
    const double p1 = anordnung.GetAsvorhAsMin(1), p2 = anordnung.GetAsvorhAsMin(2);
    Mindestbewehrung(t, "AsMinBiegung", "Mindestbiegebewehrung", m.Biegung, p1);
    // The bending bars count for the column too, and the message shows the sum it was tested with.
    Mindestbewehrung(t, "AsMinStütze", "Mindeststützenbewehrung", m.Stuetze, p1 + p2);
    Mindestbewehrung(t, "AsMinSchub", "Mindestschubbewehrung", m.Schubmangel.first, m.Schubmangel.second);
    t.Markup("</Regeln>");
    if (std::string(t) != "<Regeln></Regeln>") {
        pass.RewindToStart();
        if (pass.FindElement("/mavrost")) {
            pass.SavePosition("tmpRegelnWurzel");
            pass.IntoElement();
            if (pass.FindElement("Regeln"))
                pass.RemoveElement();
            pass.RestorePosition("tmpRegelnWurzel");
            pass.IntoElement();
            ErgebnistextEinfuegen(pass, t);
        }
    }
    pass.RestorePosition("tmpRegeln");
}
