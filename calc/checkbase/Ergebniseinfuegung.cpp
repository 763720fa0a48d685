#include "calc/checkbase/Ergebniseinfuegung.h"

namespace {

constexpr const char* kZeilenende = "\r\n";

// The entry's start tag without its NW_ID, with ">".
std::string OffenesTag(const std::string& eintrag)
{
    return eintrag.substr(0, eintrag.find(" NW_ID")) + ">";
}

}  // namespace

std::string ErgebnisseEinfuegen(const std::string& quelle, const std::vector<Ergebnisausgabe>& ausgabe,
                                std::vector<std::string>& uebersprungen)
{
    std::size_t gesamt = 0;
    for (const Ergebnisausgabe& a : ausgabe)
        gesamt += a.Ergebnis.size();
    std::string ziel;
    ziel.reserve(quelle.size() + gesamt + gesamt / 10);

    std::size_t lesen = 0;
    for (std::size_t i = 0; i < ausgabe.size();) {
        const std::string& eintrag = ausgabe[i].Eintrag;
        std::size_t ende = i;
        while (ende < ausgabe.size() && ausgabe[ende].Eintrag == eintrag)
            ++ende;
        const std::size_t bei = quelle.find(eintrag, lesen);
        if (bei == std::string::npos) {
            uebersprungen.push_back(eintrag);
            i = ende;
            continue;
        }
        ziel.append(quelle, lesen, bei - lesen);
        ziel += OffenesTag(eintrag);
        std::string sammlung;
        for (; i < ende; ++i) {
            const std::string& ergebnis = ausgabe[i].Ergebnis;
            const bool trennen = !ergebnis.empty() && (i + 1 < ende || i + 1 == ausgabe.size());
            sammlung.insert(0, (trennen ? kZeilenende : "") + ergebnis);
        }
        if (sammlung.empty()) {
            ziel.pop_back();
            ziel += "/>";
            ziel += kZeilenende;
        } else {
            ziel += kZeilenende + sammlung + kZeilenende + "</Nachweis>" + kZeilenende;
        }
        lesen = bei + eintrag.size();
    }
    ziel.append(quelle, lesen, std::string::npos);
    return ziel;
}
