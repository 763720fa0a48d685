#include "calc/pipeline/NachweisPosition.h"

#include "calc/checkbase/BerNachweis.h"
#include "calc/pipeline/Fabriken.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/XMLParser.h"

#include <string>

namespace {

// The entry's own definition; the last one wins, an absent attribute reads empty.
void Definition(Eintragsangaben& angaben, XMLParser& pass, BerNachweis& eintrag)
{
    if (const auto& d = angaben.Definition(pass, eintrag.ZustandName, eintrag.NachweisName)) {
        eintrag.Kombination = d->Kombination;
        eintrag.Dir = d->Dir;
        eintrag.MinMax = d->MinMax;
    }
}

// From the entry into the result element of its combination; false when the
// state has no statics of that combination.
bool InErgebnisse(XMLParser& pass, const BerNachweis& eintrag, bool gelbr)
{
    pass.OutOfElement();
    pass.RestartChildSearch();
    return pass.FindElement("Statik") && pass.IntoElement() &&
        pass.FindElementWhere("Kombination", "Name", static_cast<const char*>(eintrag.Kombination)) &&
        pass.IntoElement() && pass.FindElement(gelbr ? "ErgGelbr" : "Erg") && pass.IntoElement();
}

// Of gleiche, the first of satz's kind that read satz's result set, else the first of its kind.
std::size_t FruehererEintrag(const Ergebnisliste& liste, const std::vector<std::size_t>& gleiche,
                             const BerNachweis& satz)
{
    std::size_t gleicheArt = kKeinVorbild;
    for (std::size_t i : gleiche) {
        if (liste[i]->NachweisArt != satz.NachweisArt)
            continue;
        if (liste[i]->ErgName == satz.ErgName)
            return i;
        if (gleicheArt == kKeinVorbild)
            gleicheArt = i;
    }
    return gleicheArt;
}

// Cuts the value of the attribute that begins at `attribut` (" Name=" and the like) out of the start tag.
void OhneWert(std::string& markup, const char* attribut)
{
    const std::size_t ende = markup.find('>');
    const std::size_t a = markup.find(attribut);
    if (a == std::string::npos || a > ende)
        return;
    const std::size_t wert = a + std::char_traits<char>::length(attribut);
    if (wert >= markup.size() || (markup[wert] != '"' && markup[wert] != '\''))
        return;
    const std::size_t zu = markup.find(markup[wert], wert + 1);
    if (zu != std::string::npos)
        markup.erase(wert + 1, zu - wert - 1);
}

}  // namespace

const std::optional<Nachweisdefinition>& Eintragsangaben::Definition(XMLParser& pass, const char* zustand,
                                                                     const char* nachweis)
{
    return definitionen_.Lesen(pass, zustand, nachweis);
}

const std::string& Eintragsangaben::ZugehoerigeWerte(XMLParser& pass, const char* zustand, const char* kombination)
{
    const auto [gelesen, neu] = zugehoerig_.try_emplace({zustand, kombination});
    if (neu) {
        pass.SavePosition("ZugehoerigeWerte");
        if (pass.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand", "Name", zustand) && pass.IntoElement() &&
            pass.FindElementWhere("Kombination", "Name", kombination))
            gelesen->second = pass.GetAttribute("ZugehörigeWerte");
        pass.RestorePosition("ZugehoerigeWerte");
    }
    return gelesen->second;
}

const GeteilterText& Eintragsangaben::Text(std::string_view wert)
{
    auto gelesen = texte_.find(wert);
    if (gelesen == texte_.end())
        gelesen = texte_.emplace(std::string(wert), GeteilterText(std::string(wert).c_str())).first;
    return gelesen->second;
}

std::string Eintragsform(std::string markup)
{
    OhneWert(markup, " Name=");
    OhneWert(markup, " NW_ID=");
    return markup;
}

std::uint64_t& Nachweisanzahl()
{
    static std::uint64_t anzahl = 0;
    return anzahl;
}

void LeseNachweisPosition(Lesezeiten& zeiten, Eintragsangaben& angaben, XMLParser& input, XMLParser& pass,
                          ErgebnisCache& cache, const BerNachweis& zustand, Ergebnisliste& liste,
                          std::vector<std::size_t>& vorbilder, const std::vector<std::size_t>& gleiche)
{
    const std::size_t erstes = liste.size();
    std::unique_ptr<BerNachweis> eintrag = CloneFuerPosition(pass, zustand);
    eintrag->NachweisName = angaben.Text(pass.GetAttribute("Name"));
    Definition(angaben, pass, *eintrag);
    const std::string& zugehoerig = angaben.ZugehoerigeWerte(pass, eintrag->ZustandName, eintrag->Kombination);

    zeiten.Uhr.Runde();
    eintrag->FromXML(input, pass);
    zeiten.FromXML += zeiten.Uhr.Runde();
    pass.SavePosition("FromXMLSK");

    const bool gelbr = eintrag->NachweisArt == "GeländebruchEC7";
    if (InErgebnisse(pass, *eintrag, gelbr)) {
        const std::string art(eintrag->MinMax);
        const auto gelesen = [&](const std::string& typ) {
            return !((zugehoerig == "Ein" && typ == "Gesamt") || (zugehoerig == "u" && typ != "Gesamt"));
        };
        // On to the next result set that gets an instance, its kind into typ, its extreme into maxMin and the
        // class it asks for into nachweise; each set's attributes are read once, in one pass over its tag (the
        // kinds run to hundreds of characters).
        std::string typ, maxMin, nachweise;
        const auto naechster = [&] {
            while (pass.FindElement(art.c_str())) {
                const CMarkupSTL::Attributes attribute = pass.GetAttributes();
                if (gelesen(typ = attribute.Get("Typ"))) {
                    maxMin = attribute.Get("MaxMin");
                    nachweise = attribute.Get("Nachweise");
                    return true;
                }
            }
            return false;
        };
        for (bool da = naechster(); da;) {
            pass.SavePosition("MinMax");
            const std::string satzTyp = std::move(typ);
            const std::string satzMaxMin = std::move(maxMin);
            const std::string satzNachweise = std::move(nachweise);
            da = naechster();
            pass.SavePosition("NaechsterSatz");
            pass.RestorePosition("MinMax");
            // The last result set takes the entry itself: its copy would be the entry's last use.
            std::unique_ptr<BerNachweis> satz =
                da ? CloneFuerPosition(satzNachweise, *eintrag) : NimmFuerPosition(satzNachweise, std::move(eintrag));
            satz->ErgName = angaben.Text(satzTyp);
            std::size_t vorbild = liste.size() > erstes ? erstes : FruehererEintrag(liste, gleiche, *satz);
            for (std::size_t i = erstes; i < liste.size(); ++i)
                if (liste[i]->ErgName == satz->ErgName) {
                    vorbild = i;
                    break;
                }
            if (gelbr) {
                zeiten.Uhr.Runde();
                satz->FromXMLGelbr(input, pass, satz->ErgName);
            } else {
                satz->MaxMin = angaben.Text(satzMaxMin);
                pass.RestorePosition("FromXMLSK");
                zeiten.Uhr.Runde();
                // A set of this entry read before gives the check the same state to read from.
                if (vorbild == kKeinVorbild || vorbild < erstes || !satz->SchnittgroessenWie(*liste[vorbild]))
                    satz->FromXMLSK(input, pass, cache, satz->ErgName);
                ++Nachweisanzahl();
            }
            zeiten.FromXMLSK += zeiten.Uhr.Runde();
            vorbilder.resize(liste.size(), kKeinVorbild);
            vorbilder.push_back(vorbild);
            liste.push_back(std::move(satz));
            pass.RestorePosition("NaechsterSatz");
        }
    }
    pass.RestorePosition("FromXMLSK");
}
