#include "calc/checkbase/Ausnutzung.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// A value that is no number must not count as 0: that would end a search
// as satisfied.
double Wert(XMLParser& doc)
{
    const std::string text = doc.GetElementData();
    if (const std::optional<double> wert = DocumentNumber(text))
        return *wert;
    doc.SavePosition("tmpWert");
    std::string tabelle;
    if (doc.OutOfElement()) {
        tabelle = doc.GetAttribute("Name");
        if (tabelle.empty())
            tabelle = doc.GetTagName();
    }
    doc.RestorePosition("tmpWert");
    throw std::invalid_argument("Die Ausnutzung '" + text + "' der Tabelle '" + tabelle + "' ist keine Zahl.");
}

// Visits every counted utilisation value in document order.
template <class Visit> void AusnutzungenBesuchen(XMLParser& doc, const char* teilnachweis, Visit visit)
{
    doc.SavePosition("tmpMaxAusnutzung");
    doc.RewindToStart();
    const bool alle = std::strcmp(teilnachweis, "alle") == 0;
    while (doc.FindElement("//Ausnutzung")) {
        if (TextToInt(doc.GetAttribute("Virtuell")) == 1)
            continue;
        doc.SavePosition("tmp");
        bool zaehlt = true;
        if (doc.OutOfElement()) {
            const std::string name = doc.GetAttribute("Name");
            if (alle || name == teilnachweis) {
                if (doc.FindElementWhere("/mavrost/TeilNachweise/TeilNachweis", "Name", name) &&
                    doc.GetAttribute("Analyse") == "Nein")
                    zaehlt = false;
            } else {
                zaehlt = false;
            }
        }
        doc.RestorePosition("tmp");
        if (zaehlt)
            visit(doc, Wert(doc));
    }
    doc.RestorePosition("tmpMaxAusnutzung");
}

}  // namespace

double MaxAusnutzung(XMLParser& doc, const char* teilnachweis)
{
    double max = 0;
    AusnutzungenBesuchen(doc, teilnachweis, [&](XMLParser& d, double wert) {
        if (wert > max) {
            max = wert;
            d.SavePosition("MaxAusnutzung");
        }
    });
    return max;
}

double AusnutzungsSumme(XMLParser& doc, const char* teilnachweis)
{
    double summe = 0;
    AusnutzungenBesuchen(doc, teilnachweis, [&](XMLParser&, double wert) {
        if (wert > 1.0)
            summe += wert;
    });
    return summe;
}
