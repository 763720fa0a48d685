// Loading the bar or mesh list and its spacing list into a selection record.
#include "calc/reinforcement/BewAuswahl.h"

#include "calc/reinforcement/BewXMLText.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <algorithm>

namespace {

WahlListeEintrag EintragFromXML(CMarkupSTL& doc)
{
    WahlListeEintrag e;
    doc.IntoElement();
    e.Name = BewXML::Kind(doc, "Name") ? doc.GetElementData().c_str() : "";
    e.ds = BewXML::KindZahl(doc, "ds");
    e.As = BewXML::KindZahl(doc, "As");
    e.Gewicht = BewXML::KindZahl(doc, "Gewicht");
    e.Lagerlaenge = BewXML::KindZahl(doc, "Lagerlänge");
    e.dsy = BewXML::KindZahl(doc, "dsy");
    e.Asy = BewXML::KindZahl(doc, "Asy");
    e.Breite = BewXML::KindZahl(doc, "Breite");
    doc.OutOfElement();
    return e;
}

}  // namespace

void BewAuswahl::LadeListe(Ttext name, Ttext abstaendeTyp, CMarkupSTL& doc)
{
    LeseListen(doc, name, abstaendeTyp);
}

bool BewAuswahl::LeseListen(CMarkupSTL& doc, const char* name, const char* abstaendeTyp)
{
    doc.SavePosition("PosListen");
    doc.ResetPosition();
    bool gefunden = false;
    if (doc.FindElement("/mavrost/Wahldaten/Listen")) {
        doc.IntoElement();
        while (doc.FindElement("Liste")) {
            if (doc.GetAttribute("Name") != name)
                continue;
            Liste.Name = name;
            gefunden = true;
            doc.IntoElement();
            while (doc.FindElement("Eisen"))
                Liste.Eintraege.push_back(EintragFromXML(doc));
            doc.OutOfElement();
        }
        doc.ResetCurrentPosition();
        while (doc.FindElement("Abstände")) {
            if (doc.GetAttribute("Typ") != abstaendeTyp)
                continue;
            Liste.AbstaendeTyp = abstaendeTyp;
            doc.IntoElement();
            while (doc.FindElement("Abstand"))
                Liste.Abstaende.push_back(TextToDouble(doc.GetElementData()));
            doc.OutOfElement();
        }
    }
    // Stable, so that entries of equal diameter keep the order of the document.
    std::stable_sort(Liste.Eintraege.begin(), Liste.Eintraege.end(),
                     [](const WahlListeEintrag& a, const WahlListeEintrag& b) { return a.ds < b.ds; });
    doc.RestorePosition("PosListen");
    return gefunden;
}

WahlListe GetListCopy(const BewAuswahl& auswahl)
{
    return auswahl.Liste;
}
