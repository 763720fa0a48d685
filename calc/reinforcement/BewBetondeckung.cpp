// The concrete cover of a reinforcement item's layouts, looked up in the component document.
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

const char* kDeckung = "/mavrost/Parameter/Parameter/Allgemein/Betondeckung";

using BewXML::PfadZahl;

// The section the layout's member bar has, else the one of all bars; empty without the bar.
std::string QuerschnittDesStabs(CMarkupSTL& doc, const char* stab)
{
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Stäbe"))
        return {};
    std::string q = doc.GetAttribute("Querschnitt");
    doc.IntoElement();
    if (!doc.FindElementWhere("Stab", "Name", stab))
        return {};
    const std::string eigener = doc.GetAttribute("Querschnitt");
    return eigener.empty() ? q : eigener;
}

// Bars of a punching cage sit in the slab above the column head.
double Durchstanzdeckung(CMarkupSTL& doc, B3dPoint von, double r)
{
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Durchstanzen") || !doc.IntoElement())
        return 0;
    return BewXML::KindZahl(doc, "h") / 2 + BewXML::KindZahl(doc, "hH") - std::abs(von.z) - r;
}

double Querschnittsdeckung(CMarkupSTL& doc, const std::string& q, B3dPoint von, double r)
{
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Querschnitte") || !doc.IntoElement() ||
        !doc.FindElementWhere("Querschnitt", "Name", q))
        return 0;
    const std::string typ = doc.GetAttribute("Typ");
    if (!doc.IntoElement() || !BewXML::Kind(doc, "Zustand") || !doc.IntoElement())
        return 0;
    const auto zahl = [&doc](const char* name) { return BewXML::KindZahl(doc, name); };
    if (typ == "Rund")
        return zahl("d") / 2 - std::abs(von.z) / std::cos(std::numbers::pi / 4) - r;
    const double cz = zahl("h") / 2 - std::abs(von.z - zahl("VerschiebungZ")) - r;
    if (typ == "Platte")
        return cz;
    return std::min(cz, zahl("b") / 2 + zahl(von.y > 0 ? "b2" : "b1") - std::abs(von.y - zahl("VerschiebungY")) - r);
}

}  // namespace

double Bewehrung::GetBetondeckung(CMarkupSTL& doc, int i) const
{
    const BewVerlegung& v = *Verlegungen.at(i).get();
    const B3dPoint von = v.Strecke.von;
    const double r = (Eisen ? Eisen->GetDs(0) : 0) / 2;
    doc.SavePosition("tmpBetondeckung");
    double c = 0;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Plattensystem") && v.Verdrehung != -90) {
        if (Funktion == 19)
            c = PfadZahl(doc, std::string(kDeckung) + "/seitlich");
        else if (doc.IntoElement())
            c = Funktion == 15 ? BewXML::KindZahl(doc, "h") / 2 - std::abs(von.z) - r
                               : BewXML::KindZahl(doc, "c1") / 2 - std::abs(von.x) - r;
    } else if (const std::string q = QuerschnittDesStabs(doc, v.Achse.Stab); !q.empty()) {
        c = Funktion == 15 ? Durchstanzdeckung(doc, von, r) : Querschnittsdeckung(doc, q, von, r);
    }
    doc.RestorePosition("tmpBetondeckung");
    return c;
}

double Bewehrung::GetMinBetondeckung(CMarkupSTL& doc, double extra) const
{
    if (Funktion == 15 || AsErforderlich())
        return 3;
    doc.SavePosition("tmpBetondeckung");
    const std::string pfad(kDeckung);
    const double unten = PfadZahl(doc, pfad + "/unten"), oben = PfadZahl(doc, pfad + "/oben"),
                 seitlich = PfadZahl(doc, pfad + "/seitlich");
    doc.RestorePosition("tmpBetondeckung");
    double r = unten > 0 ? unten : 0;
    // The smallest of the covers given.
    const auto kleinste = [&r](double c) { r = r > 0 ? std::min(r, c) : c; };
    if (oben > 0)
        kleinste(oben);
    if (seitlich != 0)
        kleinste(seitlich);
    return Rand ? r : r + extra;
}
