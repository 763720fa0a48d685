#include "calc/checkbase/Nachweisstruktur.h"

#include "xml/XMLParser.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUnnummeriert = "NW_ID='00000000'";

// The deepest non-empty Nachweise attribute on the way down wins.
std::string Norm(const XMLParser& dokument, const std::string& geerbt)
{
    std::string eigene = dokument.GetAttribute("Nachweise");
    return eigene.empty() ? geerbt : eigene;
}

// Visits every Zustand of that name among the children of the current
// element whose effective norm is norm.
template <class Besuch>
int ZustaendeBesuchen(XMLParser& dokument, const std::string& zustand, const std::string& geerbt,
                      const std::string& norm, Besuch besuch)
{
    int anzahl = 0;
    dokument.IntoElement();
    dokument.RestartChildSearch();
    while (dokument.FindElement("Zustand"))
        if (dokument.GetAttribute("Name") == zustand && Norm(dokument, geerbt) == norm) {
            besuch();
            ++anzahl;
        }
    dokument.OutOfElement();
    return anzahl;
}

// A wrapper Nachweis in the state (the first, or a new last child) with one child entry.
void KnotenEintrag(XMLParser& dokument, const std::string& nachweis)
{
    dokument.IntoElement();
    dokument.RestartChildSearch();
    if (!dokument.FindElement("Nachweis"))
        dokument.AddElement("Nachweis");
    dokument.IntoElement();
    dokument.RestartChildSearch();
    dokument.AddElement("Nachweis");
    dokument.SetAttribute("Name", nachweis);
    dokument.OutOfElement();
    dokument.OutOfElement();
}

// The node and foundation places: every matching state of the elements tag below pfad.
int ZustandsEintraege(XMLParser& dokument, const char* pfad, const char* tag, bool normAmPfad,
                      const std::string& zustand, const std::string& nachweis, const std::string& norm)
{
    int anzahl = 0;
    dokument.SavePosition("AddStructNachweis");
    if (dokument.FindElement(pfad)) {
        const std::string start = normAmPfad ? Norm(dokument, std::string()) : std::string();
        dokument.IntoElement();
        while (dokument.FindElement(tag)) {
            const std::string eigene = Norm(dokument, start);
            anzahl += ZustaendeBesuchen(dokument, zustand, eigene, norm, [&] { KnotenEintrag(dokument, nachweis); });
        }
    }
    dokument.RestorePosition("AddStructNachweis");
    return anzahl;
}

}  // namespace

std::string NachweisEintrag(const std::string& nachweis)
{
    // Escaped, so a quote or "<" in a name cannot break the document.
    return "<Nachweis Name=\"" + Kodiert(nachweis.c_str()) + "\" " + kUnnummeriert + "/>";
}

void NachweiseNummerieren(XMLParser& dokument)
{
    const std::string_view muster(kUnnummeriert);
    int nummer = 0;
    for (std::size_t bei = dokument.GetDocument().find(muster); bei != std::string::npos;
         bei = dokument.GetDocument().find(muster, bei + muster.size())) {
        char id[32];
        std::snprintf(id, sizeof id, "NW_ID='%8d'", nummer++);
        dokument.OverwriteText(bei, id);
    }
}

int AddStructNachweisStaebe(XMLParser& dokument, const std::string& zustand, const std::string& ohneEndverankerung,
                            const std::string& alle, const std::string& norm)
{
    int anzahl = 0;
    // The entries go in together at the end: one by one each would move the rest of the document.
    std::vector<CMarkupSTL::LastChildren> eintraege;
    const auto eintragen = [&](const std::string& text) { eintraege.push_back({dokument.GetCurrentIndex(), text}); };
    dokument.SavePosition("AddStructNachweis");
    if (dokument.FindElement("/mavrost/Stäbe")) {
        const std::string staebe = Norm(dokument, std::string());
        dokument.IntoElement();
        while (dokument.FindElement("Stab")) {
            const std::string stab = Norm(dokument, staebe);
            dokument.IntoElement();
            while (dokument.FindElement("Pos")) {
                const std::string pos = Norm(dokument, stab);
                const std::string auflager = dokument.GetAttribute("AuflagerPos");
                const std::string& text =
                    auflager == "Anfang" || auflager == "Ende" || auflager == "AuflagerNW" ? alle : ohneEndverankerung;
                dokument.IntoElement();
                while (dokument.FindElement("Seite")) {
                    const std::string seite = Norm(dokument, pos);
                    anzahl += ZustaendeBesuchen(dokument, zustand, seite, norm, [&] { eintragen(text); });
                }
                dokument.OutOfElement();
            }
            dokument.OutOfElement();
            anzahl += ZustaendeBesuchen(dokument, zustand, stab, norm, [&] { eintragen(ohneEndverankerung); });
        }
    }
    dokument.AddLastChildren(eintraege);
    dokument.RestorePosition("AddStructNachweis");
    return anzahl;
}

int AddStructNachweisKnoten(XMLParser& dokument, const std::string& zustand, const std::string& nachweis,
                            const std::string& norm)
{
    return ZustandsEintraege(dokument, "/mavrost/Knoten", "Knoten", true, zustand, nachweis, norm);
}

int AddStructNachweisGrundbau(XMLParser& dokument, const std::string& zustand, const std::string& nachweis,
                              const std::string& norm)
{
    return ZustandsEintraege(dokument, "/mavrost", "Grundbau", false, zustand, nachweis, norm);
}

int AddStructNachweise(XMLParser& dokument)
{
    int anzahl = 0;
    dokument.SavePosition("AddStructNachweise");
    if (dokument.FindElement("/mavrost")) {
        dokument.IntoElement();
        while (dokument.FindElement("Nachweise")) {
            const std::string norm = dokument.GetAttribute("Name");
            dokument.IntoElement();
            while (dokument.FindElement("Zustand")) {
                const std::string zustand = dokument.GetAttribute("Name");
                std::string ohneEndverankerung = "<Nachweis>\n";
                std::string alle = ohneEndverankerung;
                dokument.IntoElement();
                while (dokument.FindElement("Nachweis")) {
                    const std::string name = dokument.GetAttribute("Name");
                    const std::string typ = dokument.GetAttribute("Typ");
                    if (typ == "Auflager") {
                        anzahl += AddStructNachweisKnoten(dokument, zustand, name, norm);
                        continue;
                    }
                    anzahl += AddStructNachweisGrundbau(dokument, zustand, name, norm);
                    alle += NachweisEintrag(name);
                    if (typ != "Endverankerung")
                        ohneEndverankerung += NachweisEintrag(name);
                }
                dokument.OutOfElement();
                ohneEndverankerung += "</Nachweis>\n";
                alle += "</Nachweis>\n";
                anzahl += AddStructNachweisStaebe(dokument, zustand, ohneEndverankerung, alle, norm);
            }
            dokument.OutOfElement();
        }
    }
    dokument.RestorePosition("AddStructNachweise");
    NachweiseNummerieren(dokument);
    return anzahl;
}
