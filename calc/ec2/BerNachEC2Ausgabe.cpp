// The EC2 check's result text: the writers of its result groups in the order of their table.
#include "calc/common/OhneMinusNull.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Teilnachweise.h"
#include "xml/XMLParser.h"

#include <cstring>

Ttext BerNachEC2::GruppenToXML(const char* gruppe)
{
    for (const EC2Ergebnisgruppe& g : EC2Ergebnisgruppen())
        if (std::strcmp(g.Name, gruppe) == 0)
            return g.Schreiber(*this);
    return "";
}

Ttext BerNachEC2::ToXML()
{
    Ttext t("");
    for (const EC2Ergebnisgruppe& g : EC2Ergebnisgruppen()) {
        const auto it = DurchgefuehrteNachweise.find(g.Name);
        if (it != DurchgefuehrteNachweise.end() && it->second)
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
