// What the managers read of the dialog branch the page sends back: the nested forms, the
// required areas and the bar chosen from the page's list.
#include "calc/reinforcement/managers/BewMan.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

namespace {
const char* const kDialogBewehrung = "/mavrost/Dialog/Bewehrungsanordnung/Bewehrungen/Bewehrung";
}

void BewMan::LeseDialog(XMLParser doc)
{
    if (!BereichBetreten(doc, std::string(kDialogBewehrung) + "/BewMan"))
        return;
    while (doc.FindElement("BewMan")) {
        ++AktivIndex;
        if (doc.GetAttribute("Aktiv") == "BewMan")
            return;
    }
}

bool BewMan::LeseAserf(XMLParser doc)
{
    if (!BereichBetreten(doc, std::string(kDialogBewehrung) + "/BewMan/Aserf")) {
        AserfListe.insert(AserfListe.end(), 3, 0.0);
        return true;
    }
    AserfListe.clear();
    while (doc.FindElement("Erf")) {
        const std::optional<double> erf = DocumentNumber(doc.GetElementData());
        if (!erf)
            throw BewManFehler("Eine erforderliche Fläche (Erf) enthält keine Zahl: \"" + doc.GetElementData() + "\".");
        AserfListe.push_back(*erf);
    }
    return false;
}

void BewMan::LeseEisenListe(XMLParser& doc, Bewehrung& item) const
{
    WahlListeEintrag eintrag;
    std::string liste;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Dialog")) {
        doc.ResetPosition();
        if (doc.FindElement((std::string(kDialogBewehrung) + "/Eisen").c_str())) {
            doc.IntoElement();
            const std::string name = FeldText(doc, "Name").value_or("");
            doc.OutOfElement();
            eintrag.Name = (name.empty() ? doc.GetAttribute("Name") : name).c_str();
        }
        liste = "/mavrost/Dialog/Bewehrungsanordnung/Liste";
    } else {
        doc.ResetPosition();
        if (doc.FindElement(FormPfad)) {
            eintrag.Name = doc.GetAttribute("Name").c_str();
            liste = std::string(FormPfad) + "/Liste";
        }
    }
    if (!liste.empty() && BereichBetreten(doc, liste))
        while (doc.FindElement("Eisen")) {
            doc.IntoElement();
            if (FeldText(doc, "Name").value_or("") == static_cast<const char*>(eintrag.Name)) {
                eintrag.ds = FeldZahl(doc, "ds");
                eintrag.As = FeldZahl(doc, "As");
                eintrag.Gewicht = FeldZahl(doc, "Gewicht");
                eintrag.Lagerlaenge = FeldZahl(doc, "Lagerlänge");
            }
            doc.OutOfElement();
        }
    doc.ResetPosition();
    item.SetEisenDefinition(eintrag);
}
