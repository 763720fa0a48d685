#include "calc/reinforcement/managers/FormularSeite.h"

#include "calc/reinforcement/managers/BewManDokument.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <vector>

namespace {

const char* const kFormPfad = "/mavrost/BewMan";
const char* const kDialogForm = "/mavrost/Dialog/Bewehrungsanordnung/Bewehrungen/Bewehrung/BewMan";

// The bar list the page offers: the item's own bar, so that choosing nothing keeps it.
std::string EigeneListe(const std::string& bewehrung)
{
    XMLParser item;
    item.SetDocumentString(bewehrung);
    std::string liste = "<Liste>";
    if (item.FindElement("/Bewehrung/Eisen")) {
        const std::string name = item.GetAttribute("Name");
        item.ResetPosition();
        if (item.FindElementWhere("/Bewehrung/Eisen/Stab", "Typ", "Längs") && item.IntoElement() &&
            item.FindElement("Definition") && item.IntoElement()) {
            // A value the bar's definition lacks is left out, as the page does, not sent empty.
            auto wert = [&](const std::string& feld) {
                const std::string text = item.FindFirstElementData(feld.c_str());
                return text.empty() ? std::string() : "<" + feld + ">" + Kodiert(text) + "</" + feld + ">";
            };
            liste += "<Eisen><Name>" + Kodiert(name) + "</Name>" + wert("ds") + wert("As") + wert("Gewicht") +
                wert("Lagerlänge") + "</Eisen>";
        }
    }
    return liste + "</Liste>";
}

struct Knoten {
    int32_t element;
    int32_t eltern;
};

// Every element below e in document order, with its parent.
void Sammeln(XMLParser& doc, int32_t e, std::vector<Knoten>& alle)
{
    doc.IntoElementAt(e);
    std::vector<int32_t> kinder;
    while (doc.FindElement())
        kinder.push_back(doc.GetCurrentIndex());
    for (int32_t k : kinder) {
        alle.push_back({k, e});
        Sammeln(doc, k, alle);
    }
}

// The field of the tag in the form at pfad: the first, or the one of zone row zeile; 0 when none.
Knoten Feld(XMLParser& doc, const char* pfad, const std::string& feld, int zeile)
{
    doc.ResetPosition();
    std::vector<Knoten> alle;
    if (doc.FindElement(pfad))
        Sammeln(doc, doc.GetCurrentIndex(), alle);
    doc.ResetPosition();
    int n = 0;
    for (const Knoten& k : alle)
        if (doc.GetTagNameAt(k.element) == feld && ++n >= zeile)
            return k;
    return {0, 0};
}

void MarkenEntfernen(XMLParser& doc, const char* wert)
{
    const std::string pfad = std::string("//*[@Aktiv='") + wert + "']";
    doc.ResetPosition();
    while (doc.FindElement(pfad.c_str()))
        doc.RemoveAttribute(doc.GetCurrentIndex(), "Aktiv");
    doc.ResetPosition();
}

}  // namespace

bool FormularSeite::BewehrungWaehlen(XMLParser& doc, const std::string& name, std::string& fehler)
{
    if (!FindeBewehrungElement(doc, name)) {
        doc.ResetPosition();
        fehler = "Die Bewehrungsanordnung hat keine Bewehrung \"" + name + "\".";
        return false;
    }
    const int32_t gewaehlt = doc.GetCurrentIndex();
    doc.ResetPosition();
    while (doc.FindElementWhere("/mavrost/Bewehrungsanordnung/Bewehrung", "Aktiv", "Ja"))
        doc.RemoveAttribute(doc.GetCurrentIndex(), "Aktiv");
    AttributSetzen(doc, gewaehlt, "Aktiv", "Ja");
    doc.ResetPosition();
    return true;
}

bool FormularSeite::Zeigen(XMLParser& doc, const std::string& form, std::string& fehler)
{
    XMLParser probe;
    if (!probe.SetDocumentString(form) || !probe.FindElement("/BewMan")) {
        fehler = "Das Formular ist kein BewMan-Element: " + probe.GetError();
        return false;
    }
    doc.ResetPosition();
    if (!doc.FindElementWhere("/mavrost/Bewehrungsanordnung/Bewehrung", "Aktiv", "Ja")) {
        doc.ResetPosition();
        fehler = "Keine Bewehrung ist aktiv (Aktiv=\"Ja\").";
        return false;
    }
    const std::string bewehrung = doc.GetElemXml();
    ElementEntfernen(doc, kFormPfad);
    KindAnfuegen(doc, "/mavrost", form);
    ElementEntfernen(doc, "/mavrost/Dialog/Bewehrungsanordnung");
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Dialog"))
        KindAnfuegen(doc, "/mavrost", "<Dialog/>");
    KindAnfuegen(doc, "/mavrost/Dialog",
                 "<Bewehrungsanordnung><Bewehrungen>" + bewehrung + "</Bewehrungen>" + EigeneListe(bewehrung) +
                     "</Bewehrungsanordnung>");
    KindAnfuegen(doc, "/mavrost/Dialog/Bewehrungsanordnung/Bewehrungen/Bewehrung", form);
    return true;
}

bool FormularSeite::FeldSetzen(XMLParser& doc, const std::string& feld, const std::string& wert, int zeile,
                               std::string& fehler)
{
    const Knoten haupt = Feld(doc, kFormPfad, feld, zeile);
    if (haupt.element == 0) {
        fehler = "Das Formular hat kein Feld " + feld + (zeile > 0 ? " in Zeile " + std::to_string(zeile) : "") + ".";
        return false;
    }
    MarkenEntfernen(doc, "Elem");
    if (zeile > 0)
        MarkenEntfernen(doc, "BewMan");
    for (const Knoten& k : {haupt, Feld(doc, kDialogForm, feld, zeile)}) {
        if (k.element == 0)
            continue;
        doc.SetElementDataAt(k.element, wert.c_str());
        if (zeile > 0)
            AttributSetzen(doc, k.eltern, "Aktiv", "BewMan");
    }
    // One mark: the dispatch takes the first it finds.
    AttributSetzen(doc, haupt.element, "Aktiv", "Elem");
    doc.ResetPosition();
    return true;
}
