#include "calc/ec2/EC2Wahlanforderungen.h"

#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/TextCoding.h"

EC2Wahlanforderung::EC2Wahlanforderung(const std::string& xml)
{
    doc_.SetDocument(xml.c_str());
    doc_.FindElement();
    Tag = doc_.GetTagName();
}

double EC2Wahlanforderung::Zahl(const char* name) const
{
    return TextToDouble(doc_.GetAttribute(name));
}

bool EC2Wahlanforderung::Kind(const char* name, EC2Wahlanforderung& kind) const
{
    CMarkupSTL doc = doc_;
    if (!doc.IntoElement() || !BewXML::Kind(doc, name))
        return false;
    kind = EC2Wahlanforderung(doc.GetElemXml());
    return true;
}

std::vector<EC2Wahlanforderung> EC2WahlanforderungenLesen(CMarkupSTL& input)
{
    std::vector<EC2Wahlanforderung> liste;
    EC2Positionshalter halter(input, "PosAnforderungen");
    input.ResetPosition();
    if (!input.FindElement("/mavrost/Analyse/Bewehrungen") || !input.IntoElement())
        return liste;
    while (input.FindElement())
        liste.emplace_back(input.GetElemXml());
    return liste;
}

bool EC2IstPlatte(CMarkupSTL& pass)
{
    pass.ResetPosition();
    return pass.FindElement("/mavrost/Querschnitte/Querschnitt") && pass.GetAttribute("Typ") == "Platte";
}

WahlListe EC2AllgemeineListe(CMarkupSTL& pass, CMarkupSTL& input, std::string& material)
{
    BewAuswahl a;
    pass.ResetPosition();
    if (!pass.FindElement("/mavrost/Parameter/Parameter/Allgemein/Liste"))
        return a.Liste;
    material = pass.GetAttribute("Material");
    std::string typ = pass.GetAttribute("Typ");
    pass.IntoElement();
    const std::string name = BewXML::Kind(pass, "Name") ? pass.GetElementData() : std::string();
    if (BewXML::Kind(pass, "Typ"))
        typ = pass.GetElementData();
    a.LadeListe(name.c_str(), typ.c_str(), input);
    return a.Liste;
}

bool EC2ErsterListenstab(Bewehrung& item, const WahlListe& liste, const std::string& material)
{
    if (liste.Eintraege.empty())
        return false;
    item.SetEisenDefinition(liste.Eintraege.front());
    item.Eisen->Liste = liste.Name;
    item.Eisen->Typ = item.Eisen->TypeName();
    item.Eisen->Material = material.c_str();
    return true;
}
