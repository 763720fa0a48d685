#include "calc/ec2/Nachweisabfragen.h"

#include "xml/XMLParser.h"

std::string GetKombinationsTyp(XMLParser& doc, const char* zustand, const char* kombination, const std::string& vorgabe)
{
    doc.SavePosition("GetAttribut");
    std::string typ = vorgabe;
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand", "Name", zustand) && doc.IntoElement() &&
        doc.FindElementWhere("Kombination", "Name", kombination) && !doc.GetAttribute("Typ").empty())
        typ = doc.GetAttribute("Typ");
    doc.RestorePosition("GetAttribut");
    return typ;
}
