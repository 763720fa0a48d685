#include "calc/completion/Positionen.h"

#include "calc/completion/StabwerkModell.h"
#include "calc/statics/plate/PlattenNetz.h"
#include "xml/ArbeitsXML.h"

#include <string>

namespace {

void Plattennetz(XMLParser& pass)
{
    const PlattenNetz netz = getPlatte(pass);
    pass.RewindToStart();
    if (pass.FindIntoElement("/mavrost/Knoten")) {
        const Ttext knoten = netz.KnotenToXML(false);
        pass.AddSubDocument(static_cast<const char*>(knoten), CMarkupSTL::InsertBefore);
    }
    pass.RewindToStart();
    if (pass.FindIntoElement("/mavrost/Stäbe")) {
        const Ttext positionen = netz.KnotenToXML(true);
        const std::string stab = "<Stab Name=\"S1\" Konstruktionsregel=\"KR1\">" +
            std::string(static_cast<const char*>(positionen)) + "</Stab>";
        pass.AddSubDocument(stab.c_str());
    }
}

void Schnittkraftposition(XMLParser& pass)
{
    pass.RewindToStart();
    if (pass.FindIntoElement("/mavrost/Stäbe/Stab"))
        pass.AddSubDocument("<Pos Name=\"0.0\" x=\"0.0\"/>");
}

}  // namespace

void addKnotenUndStaebe(ArbeitsXML& pass, XMLParser& ablauf)
{
    ablauf.SavePosition("tmpaddKnotenUndStaebe");
    pass.SavePosition("tmpaddKnotenUndStaebe");
    const std::string typ = ablauf.FindElement("/mavrost/Statik") ? ablauf.GetAttribute("Typ") : std::string();
    if (typ == "Stab")
        StabwerkModell().Erzeuge(pass);
    else if (typ == "Fem")
        Plattennetz(pass);
    else if (typ == "Schnittkraft")
        Schnittkraftposition(pass);
    ablauf.RestorePosition("tmpaddKnotenUndStaebe");
    pass.RestorePosition("tmpaddKnotenUndStaebe");
}
