#include "calc/completion/ErgEigengewicht.h"

#include "calc/completion/DokumentWerte.h"
#include "calc/completion/ErgToleranzen.h"
#include "xml/ArbeitsXML.h"

#include <cmath>
#include <map>
#include <numbers>

namespace {

// Written where nothing could be computed; the statics recognises it.
constexpr double kKeinWert = 100000;

// A value of the first state of a section, 0 when the section or the value is absent.
double ZustandsWert(XMLParser& doc, const std::string& querschnitt, const char* wert)
{
    doc.SavePosition("tmpZustandsWert");
    double zahl = 0;
    if (doc.FindElementWhere("/mavrost/Querschnitte/Querschnitt", "Name", querschnitt) && doc.IntoElement() &&
        doc.FindElement("Zustand") && doc.IntoElement() && doc.FindElement(wert))
        zahl = TextToDouble(doc.GetElementData());
    doc.RestorePosition("tmpZustandsWert");
    return zahl;
}

double Abstand(const KnotenKoordinaten& a, const KnotenKoordinaten& b)
{
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

// The section named by a node's Querschnitt; false when it does not exist.
bool KnotenQuerschnitt(XMLParser& doc, const char* knoten, std::string& name, std::string& typ)
{
    doc.SavePosition("tmpKnotenQuerschnitt");
    name.clear();
    if (doc.FindElementWhere("/mavrost/Knoten/Knoten", "Name", knoten))
        name = doc.GetAttribute("Querschnitt");
    const bool da = doc.FindElementWhere("/mavrost/Querschnitte/Querschnitt", "Name", name);
    typ = da ? doc.GetAttribute("Typ") : std::string();
    doc.RestorePosition("tmpKnotenQuerschnitt");
    return da;
}

double WandWert(XMLParser& doc, const std::string& querschnitt, const char* element, const char* name)
{
    doc.SavePosition("tmpWandWert");
    double zahl = 0;
    if (doc.FindElementWhere("/mavrost/Querschnitte/Querschnitt", "Name", querschnitt) && doc.IntoElement() &&
        doc.FindElement("Zustand") && doc.IntoElement() && doc.FindElementWhere(element, "Name", name))
        zahl = TextToDouble(doc.GetElementData());
    doc.RestorePosition("tmpWandWert");
    return zahl;
}

struct EigengewichtEingabe {
    double gamma = 0;
    double anzahl = 1;
    double faktor = 0;
    bool koerper = false;
    std::map<std::string, double> subFlaechen;
};

EigengewichtEingabe LiesEingabe(XMLParser& ablauf)
{
    EigengewichtEingabe e;
    e.gamma = erg::AttributZahl(ablauf, "Wichte");
    e.anzahl = erg::AttributZahl(ablauf, "Anzahl");
    if (e.anzahl == 0)
        e.anzahl = 1;
    e.faktor = erg::AttributZahl(ablauf, "Faktor");
    e.koerper = ablauf.GetAttribute("Art") == "Körper";
    ablauf.SavePosition("tmpEigengewicht");
    if (ablauf.IntoElement() && ablauf.FindElement("SubFlächen") && ablauf.IntoElement()) {
        while (ablauf.FindElement("Querschnitt"))
            e.subFlaechen.emplace(ablauf.GetAttribute("Name"), erg::AttributZahl(ablauf, "Fläche"));
    }
    ablauf.RestorePosition("tmpEigengewicht");
    return e;
}

// Weight per length of a member of this section; kKeinWert without a divisor.
double Streckenlast(XMLParser& doc, const EigengewichtEingabe& e, const std::string& querschnitt, double abzug)
{
    if (e.faktor <= 0)
        return kKeinWert;
    const double netto = ZustandsWert(doc, querschnitt, "A") / 10000 - abzug;
    return netto * e.gamma * e.anzahl / e.faktor;
}

// An inclined wall face shortens the vertical weight of the stem.
double Wandneigung(XMLParser& doc)
{
    doc.SavePosition("tmpWandneigung");
    double d = 1;
    if (doc.FindElement("/mavrost/Plattensystem/Wand/Kante[@Seite='Luft']/Neigung")) {
        const double nL = TextToDouble(doc.GetElementData());
        const double nE = erg::ZahlBei(doc, "/mavrost/Plattensystem/Wand/Kante[@Seite='Erd']/Neigung");
        if (nL < -ergTol::kNull || nE < -ergTol::kNull)
            d = std::sin((0.5 * (nL - nE) + 90) * std::numbers::pi / 180);
    }
    doc.RestorePosition("tmpWandneigung");
    return d;
}

void StabLast(XMLParser& doc, const EigengewichtEingabe& e, const std::string& stab, double& anfang, double& ende)
{
    doc.SavePosition("tmpStabLast");
    std::string querschnitt, endQuerschnitt;
    if (doc.FindElementWhere("/mavrost/Stäbe/Stab", "Name", stab)) {
        querschnitt = doc.GetAttribute("Querschnitt");
        endQuerschnitt = doc.GetAttribute("EndQuerschnitt");
    }
    if (querschnitt.empty() && doc.FindElement("/mavrost/Stäbe"))
        querschnitt = doc.GetAttribute("Querschnitt");
    doc.RestorePosition("tmpStabLast");
    // A cross-laminated layer is looked up by its panel's name.
    if (const size_t bsp = querschnitt.find("-BSP"); bsp != std::string::npos)
        querschnitt.resize(bsp);
    const auto sub = e.subFlaechen.find(querschnitt);
    const double abzug = sub == e.subFlaechen.end() ? 0 : sub->second;
    anfang = Streckenlast(doc, e, querschnitt, abzug);
    ende = endQuerschnitt.empty() ? anfang : Streckenlast(doc, e, endQuerschnitt, abzug);
    if (stab == "S1") {
        const double d = Wandneigung(doc);
        if (anfang != kKeinWert)
            anfang *= d;
        if (ende != kKeinWert)
            ende *= d;
    }
}

// The foundation's weight acts at its centre: its offsets are cleared.
void AbstaendeAufNull(XMLParser& doc)
{
    doc.ResetChildPosition();
    for (const char* dir : {"x", "y", "z"}) {
        if (!doc.FindChildElementWhere("Abstand", "Dir", dir))
            continue;
        doc.SetElementDataAt(doc.GetChildIndex(), "0");
        doc.RemoveAttribute(doc.GetChildIndex(), "Wahl");
    }
}

}  // namespace

void ErgaenzeEigengewicht(ArbeitsXML& arbeit, XMLParser& ablauf)
{
    const EigengewichtEingabe e = LiesEingabe(ablauf);
    arbeit.SavePosition("tmpErgaenzeEigengewicht");
    if (arbeit.FindElement("/mavrost/Lasten") && arbeit.IntoElement()) {
        while (arbeit.FindElementWhere("Last", "Name", "EG")) {
            const std::string stab = arbeit.GetAttribute("Stab");
            double anfang = kKeinWert, ende = kKeinWert;
            if (e.koerper) {
                const double volumen = stab == "S2" ? getVolumenAnschluss(arbeit) : getVolumenFundament(arbeit);
                if (e.faktor > 0)
                    anfang = volumen * e.gamma / e.faktor;
                if (stab != "S2")
                    AbstaendeAufNull(arbeit);
            } else {
                StabLast(arbeit, e, stab, anfang, ende);
            }
            arbeit.ResetChildPosition();
            if (erg::SetzeNaechstesKind(arbeit, "Wert", erg::Sechsstellig(anfang)))
                erg::SetzeNaechstesKind(arbeit, "Wert", erg::Sechsstellig(ende));
        }
    }
    arbeit.RestorePosition("tmpErgaenzeEigengewicht");
}

double getVolumenFundament(XMLParser& arbeit)
{
    std::string name, typ;
    if (!KnotenQuerschnitt(arbeit, "K1", name, typ))
        return 0;
    const bool streifen = erg::Vorhanden(arbeit, "/mavrost/Plattensystem[@Typ='Streifen']");
    const double breite = streifen ? 100 : ZustandsWert(arbeit, name, "b");
    const double h = ZustandsWert(arbeit, name, "h");
    const double l = Abstand(getKnotenKoordinaten(arbeit, "K1"), getKnotenKoordinaten(arbeit, "K2"));
    return l * breite * h;
}

double getVolumenAnschluss(XMLParser& arbeit)
{
    std::string name, typ;
    if (!KnotenQuerschnitt(arbeit, "K3", name, typ))
        return 0;
    if (typ == "Balken" || typ == "Platte") {
        const double breite = typ == "Platte" ? 100 : ZustandsWert(arbeit, name, "b");
        const double h = ZustandsWert(arbeit, name, "h");
        return Abstand(getKnotenKoordinaten(arbeit, "K3"), getKnotenKoordinaten(arbeit, "K4")) * breite * h;
    }
    const double links = WandWert(arbeit, name, "Wandbreite", "links");
    const double rechts = WandWert(arbeit, name, "Wandbreite", "rechts");
    const double vorne = WandWert(arbeit, name, "Wandbreite", "vorne");
    const double hinten = WandWert(arbeit, name, "Wandbreite", "hinten");
    const double lochX = WandWert(arbeit, name, "Loch", "X");
    const double lochY = WandWert(arbeit, name, "Loch", "Y");
    return (lochY + vorne + hinten) * (lochX + links + rechts) * ZustandsWert(arbeit, name, "Köcherhöhe");
}

KnotenKoordinaten getKnotenKoordinaten(XMLParser& arbeit, const char* name)
{
    KnotenKoordinaten k;
    arbeit.SavePosition("tmpKnotenKoordinaten");
    if (arbeit.FindElementWhere("/mavrost/Knoten/Knoten", "Name", name)) {
        k.x = erg::AttributZahl(arbeit, "x");
        k.y = erg::AttributZahl(arbeit, "y");
        k.z = erg::AttributZahl(arbeit, "z");
    }
    arbeit.RestorePosition("tmpKnotenKoordinaten");
    return k;
}
