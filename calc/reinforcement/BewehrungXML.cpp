// Reading and writing the reinforcement arrangement of a component document.
#include "calc/reinforcement/BewehrungXML.h"

#include "calc/reinforcement/BewXMLText.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <memory>
#include <string>

namespace {

const char* JaNein(bool b)
{
    return b ? "ja" : "nein";
}

}  // namespace

void Bewehrung::FromXML(CMarkupSTL& doc)
{
    Bewehrung& b = *this;
    b.Name = doc.GetAttribute("Name").c_str();
    b.Bezeichnung = doc.GetAttribute("Bezeichnung").c_str();
    b.Funktion = TextToInt(doc.GetAttribute("Funktion"));
    b.ZugDruck = TextToInt(doc.GetAttribute("ZugDruck"));
    b.Lage = TextToInt(doc.GetAttribute("Lage"));
    b.Bezug = doc.GetAttribute("Bezug").c_str();
    b.Konstruktiv = doc.GetAttribute("Konstruktiv") == "ja";
    b.Rand = doc.GetAttribute("Rand") == "ja";
    b.BemForm = doc.GetAttribute("BemForm").c_str();
    b.InfoForm = doc.GetAttribute("InfoForm").c_str();
    b.Typ = doc.GetAttribute("Typ").c_str();
    b.Darstellung = doc.GetAttribute("Darstellung").c_str();
    b.AsMin = TextToInt(doc.GetAttribute("AsMin"));
    b.LaengeVorn = TextToDouble(doc.GetAttribute("LängeVorn"));
    b.LaengeNach = TextToDouble(doc.GetAttribute("LängeNach"));
    b.Vorn = doc.GetAttribute("Vorn").c_str();
    b.Nach = doc.GetAttribute("Nach").c_str();
    b.PosNr = TextToInt(doc.GetAttribute("PosNr"));
    doc.IntoElement();
    std::string achse;
    if (BewXML::Kind(doc, "WahlParam")) {
        b.WahlParam = doc.GetElemXml().c_str();
        doc.IntoElement();
        achse = BewXML::Kind(doc, "VariableAchse") ? doc.GetElementData() : "";
        doc.OutOfElement();
    }
    if (BewXML::Kind(doc, "Eisen")) {
        b.Eisen.reset(doc.GetAttribute("Typ") == "Matte" ? new BewMatte : new BewEisen);
        b.Eisen->FromXML(doc);
        // The selection parameters say along which axis a stirrup varies from bar to bar.
        if (auto* buegel = dynamic_cast<BewBiegeformBuegel*>(b.Eisen->Laengs.Biegeform.get()))
            buegel->VariableAchse = achse == "x" ? 1 : achse == "y" ? 2 : 0;
    }
    doc.ResetCurrentPosition();
    while (doc.FindElement("Verlegung"))
        if (std::unique_ptr<BewVerlegung> v = BewVerlegung::Create(doc.GetAttribute("Typ"))) {
            v->FromXML(doc);
            b.Verlegungen.emplace_back(v.release());
        }
    doc.OutOfElement();
}

Ttext Bewehrung::ToXML() const
{
    using BewXML::Kodiert;
    Ttext t;
    t.fmtcpy("<Bewehrung Name=\"%s\" Bezeichnung=\"%s\" Info=\"%s\" Funktion=\"%d\" ZugDruck=\"%d\" Lage=\"%d\" "
             "Bezug=\"%s\" Konstruktiv=\"%s\" Rand=\"%s\" BemForm=\"%s\" InfoForm=\"%s\" InfoEH=\"%s\" Typ=\"%s\" "
             "Darstellung=\"%s\" Asvorh=\"%5.2f\" AsMin=\"%d\" LängeVorn=\"%.2f\" LängeNach=\"%.2f\" Vorn=\"%s\" "
             "Nach=\"%s\" PosNr=\"%d\">",
             Kodiert(Name).c_str(), Kodiert(Bezeichnung).c_str(), Kodiert(GetInfoText()).c_str(), Funktion, ZugDruck,
             Lage, Kodiert(Bezug).c_str(), JaNein(Konstruktiv), JaNein(Rand), Kodiert(BemForm).c_str(),
             Kodiert(InfoForm).c_str(), Kodiert(GetEinheitText()).c_str(), Kodiert(Typ).c_str(),
             Kodiert(Darstellung).c_str(), GetAsvorhElement(), AsMin, LaengeVorn, LaengeNach, Kodiert(Vorn).c_str(),
             Kodiert(Nach).c_str(), PosNr);
    std::string x(t);
    x += WahlParam;
    if (Eisen)
        x += Eisen->ToXML();
    for (const Besitz<BewVerlegung>& v : Verlegungen)
        x += v->ToXML();
    x += "</Bewehrung>";
    return x.c_str();
}

Ttext Bewehrungsanordnung::ToXML() const
{
    std::string x = "<Bewehrungsanordnung>";
    for (const Bewehrung& b : Bewehrungen)
        x += b.ToXML();
    x += "</Bewehrungsanordnung>";
    return x.c_str();
}

std::vector<std::string> BewehrungsanordnungFromXML(CMarkupSTL& doc, Bewehrungsanordnung& anordnung)
{
    std::vector<std::string> fehler;
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Bewehrungsanordnung") || !doc.IntoElement())
        return fehler;
    while (doc.FindElement("Bewehrung")) {
        doc.SavePosition("PosBew");
        Bewehrung b;
        try {
            b.FromXML(doc);
            anordnung.Bewehrungen.push_back(b);
        } catch (const BewLesefehler& e) {
            // The item is left out; the others are read on.
            doc.RestorePosition("PosBew");
            fehler.push_back("Die Bewehrung \"" + doc.GetAttribute("Name") + "\" wurde nicht gelesen: " + e.what());
        }
    }
    return fehler;
}
