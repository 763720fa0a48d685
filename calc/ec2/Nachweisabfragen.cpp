#include "calc/ec2/Nachweisabfragen.h"

#include "calc/ec2/EC2Toleranz.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::string GetKonstruktionsregel(XMLParser& doc, const char* regel, const std::string& vorgabe)
{
    doc.SavePosition("GetKonstruktionsregel");
    std::string typ = vorgabe;
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Konstruktionsregeln/Konstruktionsregel", "Name", regel))
        typ = doc.GetAttribute("Typ");
    doc.RestorePosition("GetKonstruktionsregel");
    return typ;
}

void GetNachweisdaten(XMLParser& doc, const char* zustand, const char* nachweis, Nachweisdaten& d)
{
    doc.SavePosition("GetNachweisdaten");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost") && doc.IntoElement())
        while (doc.FindElement("Nachweise")) {
            doc.IntoElement();
            if (doc.FindElementWhere("Zustand", "Name", zustand) && doc.IntoElement()) {
                if (doc.FindElementWhere("Nachweis", "Name", nachweis))
                    d = {doc.GetAttribute("Dir"), doc.GetAttribute("MinMax"), doc.GetAttribute("Kombination"),
                         doc.GetAttribute("Typ")};
                doc.OutOfElement();
            }
            doc.OutOfElement();
        }
    doc.RestorePosition("GetNachweisdaten");
}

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

StabLage GetStab(XMLParser& doc, const char* start, const char* ende)
{
    doc.SavePosition("GetStab");
    double x[2] = {};
    double z[2] = {};
    const char* knoten[2] = {start, ende};
    for (int i = 0; i < 2; ++i) {
        doc.ResetPosition();
        if (doc.FindElementWhere("/mavrost/Knoten/Knoten", "Name", knoten[i])) {
            x[i] = TextToNumber(doc.GetAttribute("x"));
            z[i] = TextToNumber(doc.GetAttribute("z"));
        }
    }
    doc.RestorePosition("GetStab");
    const double dx = x[1] - x[0];
    const double dz = z[1] - z[0];
    StabLage s;
    s.Laenge = std::hypot(dx, dz);
    if (s.Laenge <= EC2Tol::null)
        return s;
    const double w = std::acos(std::clamp(dx / s.Laenge, -1.0, 1.0)) * 180 / std::numbers::pi;
    s.Winkel = dz < 0 ? 360 - w : w;
    return s;
}
