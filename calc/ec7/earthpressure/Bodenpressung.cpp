#include "calc/ec7/BerNachEC7.h"
#include "calc/ec7/Textzerlegung.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Load case name → its rebuilt LF element, per combination and state.
using LastfallKarte = std::map<std::string, std::map<std::string, std::map<std::string, std::string>>>;

const char* const kBiegeUndRiss[] = {"BiegeSchub", "GebtaugKurzzeit", "GebtaugLangzeit"};

void ReplaceAll(std::string& text, const std::string& von, const std::string& zu)
{
    if (von.empty())
        return;
    for (size_t pos = text.find(von); pos != std::string::npos; pos = text.find(von, pos + zu.size()))
        text.replace(pos, von.size(), zu);
}

LastfallKarte Lastfaelle(XMLParser& arbeit)
{
    LastfallKarte karte;
    arbeit.ResetPosition();
    if (!arbeit.FindElement("/mavrost/Lastfälle/Kombinationen") || !arbeit.IntoElement())
        return karte;
    while (arbeit.FindElement("Zustand")) {
        const std::string z = arbeit.GetAttribute("Name");
        arbeit.IntoElement();
        while (arbeit.FindElement("Kombination")) {
            const std::string k = arbeit.GetAttribute("Name");
            arbeit.ResetChildPosition();
            while (arbeit.FindChildElement("LF")) {
                const std::string l = arbeit.GetChildAttribute("Name");
                karte[z][k][l] = "<LF Name='" + Kodiert(l) + "'></LF>";
            }
        }
        arbeit.OutOfElement();
    }
    return karte;
}

// The distinct load cases a result type names, sorted.
std::vector<std::string> LastfaelleDesTyps(const std::string& typ)
{
    std::string s = typ;
    for (const char* weg : {"F1(", "F2(", "F3(", "M1(", "M2(", "M3(", "Min", "Max", ")"})
        ReplaceAll(s, weg, "");
    std::vector<std::string> teile;
    SplitString(s, ',', teile);
    std::sort(teile.begin(), teile.end());
    teile.erase(std::unique(teile.begin(), teile.end()), teile.end());
    return teile;
}

// The load cases of the first combination of that name in any state.
void LastfaelleErsetzen(XMLParser& arbeit, const std::string& kombination, const std::string& lf)
{
    arbeit.ResetPosition();
    if (!arbeit.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination", "Name", kombination))
        return;
    arbeit.ResetChildPosition();
    while (arbeit.FindChildElement())
        arbeit.RemoveChildElement();
    arbeit.ResetChildPosition();
    arbeit.AddSubDocument(lf.c_str(), CMarkupSTL::InsertAsChild);
}

bool BiegeOderRiss(const std::string& typ)
{
    return std::find(std::begin(kBiegeUndRiss), std::end(kBiegeUndRiss), typ) != std::end(kBiegeUndRiss);
}

}  // namespace

Ttext BerNachEC7::Ber_STM_Bodenpressung(XMLParser& eingabe, XMLParser& statik, XMLParser& arbeit)
{
    std::string lasten;
    eingabe.SavePosition("Ber_STM_Bodenpressung");
    statik.SavePosition("Ber_STM_Bodenpressung");
    arbeit.SavePosition("Ber_STM_Bodenpressung");
    FromXMLSTM(eingabe, statik);
    Vorbereitung();
    LastfallKarte karte = Lastfaelle(arbeit);

    // One result of the check entry: its base-pressure loads, and its load cases with the two new loads.
    const auto ergebnis = [&](ErgebnisCache& cache, const std::string& z, const std::string& k, std::string& lf) {
        statik.SavePosition("FaktList");
        const std::string inhalt = statik.GetContent();
        const std::string typ = statik.GetAttribute("Typ");
        if (typ == "Gesamt")
            return;
        statik.OutOfElement();
        FromXMLSK(eingabe, statik, cache, typ.c_str());
        statik.RestorePosition("FaktList");
        const std::string n = k + "-" + typ + "-" + static_cast<const char*>(Daten.MinMax);
        std::vector<GrundbauLast> zeilen;
        for (const Lastzeile& q : Daten.LastenGesamt) {
            GrundbauLast r;
            r.Name = n.c_str();
            r.Typ = "Ständig";
            r.Fx = q.Fx;
            r.Fy = q.Fy;
            r.Fz = q.Fz;
            r.Mx = q.Mx;
            r.My = q.My;
            r.Mz = q.Mz;
            if (r.Fx != 0 || r.Fy != 0 || r.Fz != 0 || r.Mx != 0 || r.My != 0 || r.Mz != 0)
                zeilen.push_back(r);
        }
        if (zeilen.empty())
            return;
        const std::string fakt =
            "<Fakt Name='" + Kodiert(n) + "' Stab='S2'>1</Fakt><Fakt Name='" + Kodiert(n) + "' Stab='S3'>1</Fakt>";
        for (const std::string& teil : LastfaelleDesTyps(typ)) {
            std::string text = karte[z][k][teil];
            ReplaceAll(text, "</LF>", inhalt + fakt + "</LF>");
            lf += text;
        }
        lasten += static_cast<const char*>(Ber_STM_Fundamentbelastung(statik, Modell.Wand, zeilen, Modell));
    };

    statik.ResetPosition();
    if (statik.FindElement("/mavrost/Grundbau") && statik.IntoElement()) {
        while (statik.FindElement("Zustand")) {
            ErgebnisCache cache;
            doCache(cache, statik, false);
            const std::string z = statik.GetAttribute("Name");
            ZustandName = z.c_str();
            statik.IntoElement();
            while (statik.FindElement("Statik")) {
                statik.IntoElement();
                while (statik.FindElement("Kombination")) {
                    bool gefunden = false;
                    std::string lf;
                    const std::string k = statik.GetAttribute("Name");
                    Daten.Kombination = k.c_str();
                    statik.SavePosition("tmp_Kombination");
                    statik.ResetPosition();
                    if (statik.FindElement("/mavrost/Nachweise") && statik.IntoElement()) {
                        while (statik.FindElementWhere("Zustand", "Name", z)) {
                            statik.IntoElement();
                            while (statik.FindElementWhere("Nachweis", "Kombination", k)) {
                                if (!BiegeOderRiss(statik.GetAttribute("Typ")))
                                    continue;
                                gefunden = true;
                                Daten.MinMax = statik.GetAttribute("MinMax").c_str();
                                statik.SavePosition("tmp_KombinationMaxMin");
                                statik.RestorePosition("tmp_Kombination");
                                statik.IntoElement();
                                while (statik.FindElement("FaktList"))
                                    ergebnis(cache, z, k, lf);
                                statik.RestorePosition("tmp_KombinationMaxMin");
                            }
                            statik.OutOfElement();
                        }
                    }
                    statik.RestorePosition("tmp_Kombination");
                    // No flexural or crack check uses it: the foundation checks need not see it.
                    if (!gefunden)
                        statik.RemoveElement();
                    if (!lf.empty())
                        LastfaelleErsetzen(arbeit, k, lf);
                }
                statik.OutOfElement();
            }
            statik.OutOfElement();
        }
    }
    arbeit.ResetPosition();
    if (!lasten.empty() && arbeit.FindElement("/mavrost/Lasten")) {
        arbeit.ResetChildPosition();
        arbeit.AddSubDocument(lasten.c_str(), CMarkupSTL::InsertAsChild);
    }
    arbeit.ResetPosition();
    Ttext text;
    if (arbeit.FindElement("/mavrost/Lasten/Fehler"))
        text = arbeit.GetElemXml().c_str();
    eingabe.RestorePosition("Ber_STM_Bodenpressung");
    statik.RestorePosition("Ber_STM_Bodenpressung");
    arbeit.RestorePosition("Ber_STM_Bodenpressung");
    return text;
}
