#include "calc/completion/ErgBewBearbeiten.h"

#include "calc/completion/ErgAnordnung.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/ArbeitsXML.h"

#include <string>

namespace {

constexpr int kBuegelmatte = 12;

bool GleicheGruppe(const Bewehrung& a, const Bewehrung& b)
{
    return !a.Verlegungen.empty() && !b.Verlegungen.empty() && a.Funktion == b.Funktion && a.ZugDruck == b.ZugDruck &&
        a.Verlegungen.front()->Achse.Stab == static_cast<const char*>(b.Verlegungen.front()->Achse.Stab);
}

// The item that takes over the demand of a deleted one: the one its Bezug names, else the
// one of its group one layer lower; null when there is none.
Bewehrung* Nachfolger(Bewehrungsanordnung& anordnung, const Bewehrung& weg)
{
    if (weg.Bezug.Length() > 0)
        if (const int i = anordnung.FindIndex(weg.Bezug); i >= 0)
            return &anordnung.Bewehrungen[i];
    for (Bewehrung& b : anordnung.Bewehrungen)
        if (b.Lage == weg.Lage - 1 && GleicheGruppe(b, weg))
            return &b;
    return nullptr;
}

// Reads the requested name and the arrangement, edits it and writes it back; without a
// name nothing changes. The document's position is kept under the mark.
template <class Schritt> void Bearbeite(ArbeitsXML& pass, const XMLParser& anfrage, const char* marke, Schritt schritt)
{
    pass.SavePosition(marke);
    std::string name;
    if (AnfrageName(anfrage, name)) {
        Bewehrungsanordnung anordnung;
        BewehrungsanordnungFromXML(pass, anordnung);
        schritt(anordnung, name);
        ErsetzeAnordnung(pass, anordnung);
    }
    pass.RestorePosition(marke);
}

}  // namespace

void copyBew(ArbeitsXML& pass, XMLParser anfrage)
{
    Bearbeite(pass, anfrage, "tmpcopyBew", [&pass](Bewehrungsanordnung& anordnung, const std::string& name) {
        BewAuswahl auswahl;
        // Copies appended on the way bear other names, so the loop passes over them.
        for (std::size_t k = 0; k < anordnung.Bewehrungen.size(); ++k) {
            if (anordnung.Bewehrungen[k].Name != name.c_str())
                continue;
            const Bewehrung quelle = anordnung.Bewehrungen[k];
            Bewehrung kopie = quelle;
            kopie.Lage = quelle.Lage + 1;
            kopie.SetAserfAlle(0);
            for (std::size_t i = 0; i < kopie.Verlegungen.size(); ++i) {
                Referenzpunkt(auswahl, pass, kopie);
                if (kopie.Funktion == kBuegelmatte) {
                    kopie.Verlegungen[i]->SetAnzahl(2);
                    auswahl.PositioniereAnordnung(anordnung, kopie);
                } else {
                    auswahl.PositioniereVerlegung(kopie, quelle, static_cast<int>(i));
                }
            }
            kopie.Name = Bewehrungsanordnung::NeuerName(kopie, anordnung);
            anordnung.Bewehrungen.push_back(kopie);
        }
    });
}

void delBew(ArbeitsXML& pass, XMLParser anfrage)
{
    Bearbeite(pass, anfrage, "tmpdelBew", [](Bewehrungsanordnung& anordnung, const std::string& name) {
        std::vector<Bewehrung>& items = anordnung.Bewehrungen;
        for (std::size_t k = 0; k < items.size();) {
            if (items[k].Name != name.c_str() || items[k].Verlegungen.empty()) {
                ++k;
                continue;
            }
            const Bewehrung weg = items[k];
            items.erase(items.begin() + static_cast<long>(k));
            // No demand may be lost with the item that carried it.
            if (Bewehrung* n = Nachfolger(anordnung, weg); n && !n->Verlegungen.empty())
                n->SetAserfAlle((n->GetAserfSumme() + weg.GetAserfSumme()) /
                                static_cast<double>(n->Verlegungen.size()));
        }
    });
}

bool WahlParamLoeschen(ArbeitsXML& pass)
{
    pass.ResetPosition();
    if (!pass.FindElement("/mavrost/Bewehrungsanordnung") || !pass.IntoElement())
        return false;
    while (pass.FindElement("Bewehrung")) {
        pass.IntoElement();
        if (pass.FindElement("WahlParam"))
            pass.RemoveElement();
        pass.OutOfElement();
    }
    return false;
}
