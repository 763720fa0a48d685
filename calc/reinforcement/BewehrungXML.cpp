// Reading the reinforcement arrangement of a component document.
#include "calc/reinforcement/BewehrungXML.h"

#include "calc/reinforcement/BewXMLText.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <memory>
#include <string>

namespace {

void BewehrungFromXML(CMarkupSTL& doc, Bewehrung& b)
{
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

}  // namespace

Ttext BewehrungsanordnungFromXML(CMarkupSTL& doc, Bewehrungsanordnung& anordnung)
{
    Ttext fehler;
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Bewehrungsanordnung") || !doc.IntoElement())
        return fehler;
    while (doc.FindElement("Bewehrung")) {
        doc.SavePosition("PosBew");
        Bewehrung b;
        try {
            BewehrungFromXML(doc, b);
            anordnung.Bewehrungen.push_back(b);
        } catch (const BewLesefehler& e) {
            // The item is left out; the others are read on.
            doc.RestorePosition("PosBew");
            const std::string text =
                "Die Bewehrung \"" + doc.GetAttribute("Name") + "\" wurde nicht gelesen: " + e.what();
            fehler.fmtcat("<Fehler Text=\"%s\"/>", BewXML::Kodiert(text.c_str()).c_str());
        }
    }
    return fehler;
}
