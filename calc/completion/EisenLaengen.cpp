#include "calc/completion/EisenLaengen.h"

#include "calc/completion/DokumentWerte.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <map>
#include <utility>

namespace {

// One bar segment of a block: block, item, layout, bar, segment, direction.
std::string Schluessel(const CMarkupSTL& eisen, const std::string& block)
{
    std::string k = block;
    for (const char* a : {"Name", "VerlName", "Nr", "SegNr", "Dir"})
        k += '\n' + eisen.GetAttribute(a);
    return k;
}

}  // namespace

void JedesEisen(std::string& bloecke, const std::function<void(CMarkupSTL&, const std::string&)>& besuche)
{
    CMarkupSTL doc;
    if (!doc.SetDocumentString("<B>" + bloecke + "</B>") || !doc.FindElement("/B"))
        return;
    doc.IntoElement();
    while (doc.FindElement("Bewehrungen")) {
        const std::string block = doc.GetAttribute("Name");
        doc.IntoElement();
        while (doc.FindElement("Bewehrung")) {
            doc.IntoElement();
            while (doc.FindElement("Eisen"))
                besuche(doc, block);
            doc.OutOfElement();
        }
        doc.OutOfElement();
    }
    doc.FindElement("/B");
    bloecke = doc.GetContent();
}

bool LiesLaengen(CMarkupSTL& eisen, std::string& vor, std::string& nach)
{
    eisen.ResetChildPosition();
    eisen.IntoElement();
    const bool da = eisen.FindElement("Länge");
    if (da) {
        vor = erg::KindDaten(eisen, "vor");
        nach = erg::KindDaten(eisen, "nach");
    }
    eisen.OutOfElement();
    return da;
}

void SetzeLaengen(CMarkupSTL& eisen, const std::string& vor, const std::string& nach)
{
    eisen.ResetChildPosition();
    eisen.IntoElement();
    if (eisen.FindElement("Länge") && eisen.IntoElement()) {
        if (eisen.FindElement("vor"))
            eisen.SetElementDataAt(eisen.GetCurrentIndex(), vor.c_str());
        eisen.ResetCurrentPosition();
        if (eisen.FindElement("nach"))
            eisen.SetElementDataAt(eisen.GetCurrentIndex(), nach.c_str());
        eisen.OutOfElement();
    }
    eisen.OutOfElement();
}

void LaengenAnDerStelle(std::string& bloecke, const std::string& amOrt, double versatz, const std::string& richtung)
{
    std::map<std::string, std::pair<std::string, std::string>> amOrtLaengen;
    std::string ort = amOrt;
    JedesEisen(ort, [&](CMarkupSTL& eisen, const std::string& block) {
        std::string vor, nach;
        if (eisen.GetAttribute("Dir") == richtung && LiesLaengen(eisen, vor, nach))
            amOrtLaengen[Schluessel(eisen, block)] = {vor, nach};
    });
    JedesEisen(bloecke, [&](CMarkupSTL& eisen, const std::string& block) {
        std::string vor, nach;
        if (eisen.GetAttribute("Dir") != richtung || !LiesLaengen(eisen, vor, nach))
            return;
        if (const auto it = amOrtLaengen.find(Schluessel(eisen, block)); it != amOrtLaengen.end()) {
            SetzeLaengen(eisen, it->second.first, it->second.second);
            return;
        }
        const auto kuerzer = [versatz](const std::string& l) { return TextToDouble(l) < versatz; };
        SetzeLaengen(eisen, kuerzer(vor) ? "0.00" : vor, kuerzer(nach) ? "0.00" : nach);
    });
}
