// The EC2 check's result text: the writers of its result groups in their fixed order.
#include "calc/common/OhneMinusNull.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Tabellenform.h"
#include "xml/XMLParser.h"

#include <cstring>

namespace {

using Gruppenschreiber = Ttext (*)(BerNachEC2& n);

struct Gruppe {
    const char* Name;
    Gruppenschreiber Schreiber;
};

// The groups in the order of the result text; a group without writer writes nothing yet.
constexpr Gruppe gruppen[] = {
    {"Querschnitt",
     [](BerNachEC2& n) {
         n.Bemessung.Laengsflaechen();
         Ttext t = n.Bemessung.QuerschnittToXML(n.ErgName);
         t.fmtcat("%s", static_cast<const char*>(n.Gurt.ToXML(n.ErgName)));
         return t;
     }},
    {"Gebrauchstauglichkeit",
     [](BerNachEC2& n) { return n.Bemessung.GebrauchstauglichkeitToXML(n.ErgName, n.MinMax); }},
    {"Durchstanzen", [](BerNachEC2& n) { return n.DurchstanzenToXML(); }},
    {"Durchstanzen_old", [](BerNachEC2& n) { return n.DurchstanzenAltToXML(); }},
    {"Konsole", [](BerNachEC2& n) { return n.Konsolendaten.ToXML(n.ErgName); }},
    {"Schwergewichtsmauer", [](BerNachEC2& n) { return n.Mauer.ToXML(); }},
    {"Endverankerung", [](BerNachEC2& n) { return n.Verankerung.ToXML(n.ErgName); }},
    {"Geometrie", [](BerNachEC2& n) { return n.Bemessung.BrandToXML(n.ErgName); }},
};

}  // namespace

Ttext BerNachEC2::GruppenToXML(const char* gruppe)
{
    for (const Gruppe& g : gruppen)
        if (std::strcmp(g.Name, gruppe) == 0 && g.Schreiber)
            return g.Schreiber(*this);
    return "";
}

Ttext BerNachEC2::ToXML()
{
    Ttext t("");
    for (const Gruppe& g : gruppen) {
        const auto it = DurchgefuehrteNachweise.find(g.Name);
        if (it != DurchgefuehrteNachweise.end() && it->second && g.Schreiber)
            t.fmtcat("%s", static_cast<const char*>(g.Schreiber(*this)));
    }
    OhneMinusNull(t);
    return t;
}

void BerNachEC2::PosAusgabe(XMLParser& ziel)
{
    ziel.SavePosition("PosAusgabe");
    const auto alt = DurchgefuehrteNachweise.find("Durchstanzen_old");
    const Ttext text = alt != DurchgefuehrteNachweise.end() && alt->second ? GruppenToXML("Durchstanzen_old") : ToXML();
    if (text.Length())
        ziel.AddSubDocument(text, CMarkupSTL::InsertBefore);
    ziel.RestorePosition("PosAusgabe");
}
