#include "calc/completion/ErgBewDlgDaten.h"

#include "calc/completion/DokumentWerte.h"
#include "calc/completion/ErgAnordnung.h"
#include "calc/reinforcement/BewXMLText.h"
#include "xml/XMLParser.h"

namespace {

// The data of the Stab child with that Name of the current form; 0 without it.
double FormStab(XMLParser& doc, const char* name)
{
    doc.SavePosition("tmpFormStab");
    double wert = 0;
    if (doc.IntoElement() && doc.FindElementWhere("Stab", "Name", name))
        wert = TextToDouble(doc.GetElementData());
    doc.RestorePosition("tmpFormStab");
    return wert;
}

DlgVerlegung LeseVerlegung(XMLParser& doc)
{
    DlgVerlegung v;
    v.Ausrichtung = doc.GetAttribute("Ausrichtung").c_str();
    doc.IntoElement();
    v.Abstand = BewXML::KindZahl(doc, "Abstand");
    v.Anzahl = BewXML::KindZahl(doc, "Anzahl");
    v.Radius = BewXML::KindZahl(doc, "Radius");
    v.Verdrehung = BewXML::KindZahl(doc, "Verdrehung");
    v.Neigung = BewXML::KindZahl(doc, "Neigung");
    v.Richtung = BewXML::KindZahl(doc, "Richtung");
    v.Stab = BewXML::Kind(doc, "Stab") ? doc.GetElementData().c_str() : "";
    if (BewXML::Kind(doc, "Strecke")) {
        doc.IntoElement();
        v.von = BewXML::Punkt(doc, "von");
        v.bis = BewXML::Punkt(doc, "bis");
        doc.OutOfElement();
    }
    doc.OutOfElement();
    return v;
}

void LeseForm(XMLParser& doc, BewDlgDaten& d)
{
    const std::string typ = doc.GetAttribute("Typ"), dir = doc.GetAttribute("DirTyp");
    if (typ == "Bügel") {
        d.Haken = FormStab(doc, "Haken");
        d.BuegelBreite = FormStab(doc, "Breite");
        d.BuegelHoehe = FormStab(doc, "Höhe");
        doc.SavePosition("tmpForm");
        if (doc.IntoElement() && doc.FindElement("Stab"))
            d.HakenWinkel = erg::AttributZahl(doc, "Winkel");
        doc.RestorePosition("tmpForm");
    } else if (typ == "Gerade") {
        if (dir == "Längs" || dir.empty())
            d.LaengeLaengs = FormStab(doc, "Länge");
        else if (dir == "Quer")
            d.LaengeQuer = FormStab(doc, "Länge");
    }
}

}  // namespace

BewDlgDaten LeseBewDlg(XMLParser& ablauf)
{
    BewDlgDaten d;
    ablauf.SavePosition("tmpLeseBewDlg");
    d.Abstaende = DialogAbstaende(ablauf);
    ablauf.ResetPosition();
    if (ablauf.FindElement("/mavrost/Bewehrung")) {
        d.Name = ablauf.GetAttribute("Name");
        d.Status = ablauf.GetAttribute("Status");
        d.Darstellung = ablauf.GetAttribute("Darstellung");
        d.Konstruktiv = ablauf.GetAttribute("Konstruktiv");
        ablauf.IntoElement();
        if (ablauf.FindElement("Eisen")) {
            d.MitEisen = true;
            d.Liste = ablauf.GetAttribute("Liste");
            d.EisenTyp = ablauf.GetAttribute("Typ");
            d.EisenMaterial = ablauf.GetAttribute("Material");
            if (d.Status.empty() && ablauf.IntoElement()) {
                d.EisenName = ablauf.FindElement("Name") ? ablauf.GetElementData() : "";
                ablauf.OutOfElement();
            }
        }
        ablauf.ResetCurrentPosition();
        if (ablauf.FindElement("Verlegungen") && ablauf.IntoElement()) {
            while (ablauf.FindElement("Verlegung"))
                d.Verlegungen.push_back(LeseVerlegung(ablauf));
            ablauf.OutOfElement();
        }
        ablauf.ResetCurrentPosition();
        if (ablauf.FindElement("Formen") && ablauf.IntoElement()) {
            bool erste = true;
            while (ablauf.FindElement("Form")) {
                if (erste)
                    d.Form = ablauf.GetAttribute("Typ");
                erste = false;
                LeseForm(ablauf, d);
            }
        }
    }
    ablauf.RestorePosition("tmpLeseBewDlg");
    return d;
}
