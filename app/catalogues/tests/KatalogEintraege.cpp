#include "KatalogEintraege.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

void Sammeln(XMLParser& d, std::vector<std::string>& pfad, std::vector<KatalogEintrag>& aus)
{
    while (d.FindElement()) {
        const std::string tag = d.GetTagName();
        if (tag == "Mat") {
            KatalogEintrag e;
            e.pfad = pfad;
            e.quelle = d.GetAttribute("Quelle");
            e.geprueft = d.GetAttribute("Geprüft");
            d.IntoElement();
            while (d.FindElement()) {
                const std::string wert = d.GetTagName();
                if (wert != "Arbeitslinie") {
                    e.werte[wert] = d.GetElementData();
                    continue;
                }
                d.IntoElement();
                while (d.FindElement())
                    e.werte["Arbeitslinie." + d.GetTagName()] = d.GetElementData();
                d.OutOfElement();
            }
            d.OutOfElement();
            aus.push_back(std::move(e));
            continue;
        }
        std::string schluessel;
        for (const char* a : {"Norm", "Typ", "Bezeichnung", "Art", "Name"})
            if (schluessel = d.GetAttribute(a); !schluessel.empty())
                break;
        pfad.push_back(tag + " " + schluessel);
        d.IntoElement();
        Sammeln(d, pfad, aus);
        d.OutOfElement();
        pfad.pop_back();
    }
}

}  // namespace

double KatalogEintrag::Zahl(const std::string& name) const
{
    const auto it = werte.find(name);
    EXPECT_NE(it, werte.end()) << Name() << " has no " << name;
    return it == werte.end() ? 0.0 : TextToNumber(it->second);
}

const std::string& KatalogEintrag::Name() const
{
    static const std::string ohne;
    const auto it = werte.find("Name");
    return it == werte.end() ? ohne : it->second;
}

bool KatalogEintrag::Unter(const std::string& stufe) const
{
    return std::find(pfad.begin(), pfad.end(), stufe) != pfad.end();
}

Katalogdokumente& Geliefert()
{
    static Katalogdokumente alle(MAVROST_DATA_DIR);
    for (const Katalogdokumente::Stoerung& s : alle.Stoerungen())
        ADD_FAILURE() << s.datei << " Zeile " << s.zeile << ": " << s.grund;
    return alle;
}

std::vector<KatalogEintrag> KatalogEintraege(XMLParser& dokument)
{
    std::vector<KatalogEintrag> alle;
    std::vector<std::string> pfad;
    dokument.ResetPosition();
    Sammeln(dokument, pfad, alle);
    dokument.ResetPosition();
    return alle;
}

const KatalogEintrag* Finden(const std::vector<KatalogEintrag>& eintraege, const std::string& name)
{
    const auto it = std::find_if(eintraege.begin(), eintraege.end(), [&](const auto& e) { return e.Name() == name; });
    if (it != eintraege.end())
        return &*it;
    ADD_FAILURE() << name << " missing";
    return nullptr;
}

std::vector<KatalogEintrag> EintraegeUnter(const std::vector<KatalogEintrag>& alle,
                                           const std::vector<std::string>& stufen)
{
    std::vector<KatalogEintrag> aus;
    for (const KatalogEintrag& e : alle)
        if (std::all_of(stufen.begin(), stufen.end(), [&](const std::string& s) { return e.Unter(s); }))
            aus.push_back(e);
    return aus;
}

std::map<std::string, std::string> Nummern(const char* liste, const char* eintrag)
{
    XMLParser& doc = Geliefert().Material();
    std::map<std::string, std::string> nummern;
    doc.ResetPosition();
    if (doc.FindElement((std::string("/mavrost/Verwaltung/Gruppe/Bereich[@Norm='EC9']/") + liste).c_str())) {
        doc.IntoElement();
        while (doc.FindElement(eintrag)) {
            doc.IntoElement();
            const std::string nr = doc.FindFirstElementData("Nr");
            nummern[nr] = doc.FindFirstElementData("Name");
            doc.OutOfElement();
        }
    }
    doc.ResetPosition();
    return nummern;
}

std::map<std::string, std::string> KindWerte(XMLParser& doc)
{
    std::map<std::string, std::string> werte;
    doc.IntoElement();
    while (doc.FindElement())
        werte[doc.GetTagName()] = doc.GetElementData();
    doc.OutOfElement();
    return werte;
}

std::vector<std::map<std::string, std::string>> EisenDerListe(XMLParser& listen, const std::string& liste)
{
    std::vector<std::map<std::string, std::string>> eisen;
    listen.IntoElement();
    if (!listen.FindElementWhere("Liste", "Name", liste))
        return eisen;
    listen.IntoElement();
    while (listen.FindElement("Eisen"))
        eisen.push_back(KindWerte(listen));
    return eisen;
}
