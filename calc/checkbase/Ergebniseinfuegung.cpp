#include "calc/checkbase/Ergebniseinfuegung.h"

#include "xml/MarkupSTL.h"

namespace {

constexpr const char* kZeilenende = "\r\n";

// The entry's start tag without its NW_ID, with ">".
std::string OffenesTag(const std::string& eintrag)
{
    return eintrag.substr(0, eintrag.find(" NW_ID")) + ">";
}

// The end of the run of results of the entry at i.
std::size_t Gruppenende(const std::vector<Ergebnisausgabe>& ausgabe, std::size_t i)
{
    std::size_t ende = i;
    while (ende < ausgabe.size() && ausgabe[ende].Eintrag == ausgabe[i].Eintrag)
        ++ende;
    return ende;
}

// The entry closed empty, without its NW_ID and with a line end after it.
std::string LeererEintrag(const std::string& eintrag)
{
    std::string markup = OffenesTag(eintrag);
    markup.pop_back();
    return markup + "/>" + kZeilenende;
}

// What takes the place of the entry: its results [i, ende) in reverse, or the entry closed empty.
std::string Eintragsmarkup(const std::vector<Ergebnisausgabe>& ausgabe, std::size_t i, std::size_t ende)
{
    const std::string& eintrag = ausgabe[i].Eintrag;
    std::string sammlung;
    for (; i < ende; ++i) {
        const std::string& ergebnis = ausgabe[i].Ergebnis;
        const bool trennen = !ergebnis.empty() && (i + 1 < ende || i + 1 == ausgabe.size());
        sammlung.insert(0, (trennen ? kZeilenende : "") + ergebnis);
    }
    if (sammlung.empty())
        return LeererEintrag(eintrag);
    return OffenesTag(eintrag) + kZeilenende + sammlung + kZeilenende + "</Nachweis>" + kZeilenende;
}

}  // namespace

std::vector<std::string> ErgebnisseEinsetzen(CMarkupSTL& dokument, const std::vector<Ergebnisausgabe>& ausgabe)
{
    std::vector<std::string> fehlt;
    std::vector<CMarkupSTL::Replacement> ersatz;
    std::vector<const std::string*> eintraege;
    for (std::size_t i = 0; i < ausgabe.size();) {
        const std::size_t ende = Gruppenende(ausgabe, i);
        const Ergebnisausgabe& a = ausgabe[i];
        if (a.Element == 0 || dokument.GetElemXmlAt(a.Element) != a.Eintrag) {
            fehlt.push_back("Der Nachweiseintrag " + a.Eintrag + " wurde nicht gefunden; sein Ergebnis fehlt.");
        } else {
            ersatz.push_back({a.Element, Eintragsmarkup(ausgabe, i, ende)});
            eintraege.push_back(&a.Eintrag);
        }
        i = ende;
    }
    std::vector<std::size_t> abgelehnt;
    if (!dokument.ReplaceElements(ersatz, &abgelehnt)) {
        fehlt.push_back("Die Ergebnisse der Nachweise konnten nicht in das Dokument eingesetzt werden; sie fehlen.");
        return fehlt;
    }
    std::vector<CMarkupSTL::Replacement> leer;
    for (const std::size_t i : abgelehnt) {
        fehlt.push_back("Das Ergebnis des Nachweiseintrags " + OffenesTag(*eintraege[i]) +
                        " ist kein wohlgeformtes XML; es fehlt.");
        leer.push_back({ersatz[i].element, LeererEintrag(*eintraege[i])});
    }
    dokument.ReplaceElements(leer);
    return fehlt;
}
