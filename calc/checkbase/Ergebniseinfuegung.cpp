#include "calc/checkbase/Ergebniseinfuegung.h"

#include "xml/MarkupSTL.h"

#include <utility>

namespace {

constexpr const char* kZeilenende = "\r\n";

// The entry's start tag without its NW_ID, with ">".
std::string OffenesTag(std::string_view eintrag)
{
    return std::string(eintrag.substr(0, eintrag.find(" NW_ID"))) + ">";
}

// The end of the run of results of the entry at i.
std::size_t Gruppenende(const std::vector<Ergebnisausgabe>& ausgabe, std::size_t i)
{
    std::size_t ende = i;
    while (ende < ausgabe.size() && ausgabe[ende].Eintrag == ausgabe[i].Eintrag)
        ++ende;
    return ende;
}

// The entry closed empty, without its NW_ID.
std::string LeererEintrag(std::string_view eintrag)
{
    std::string markup = OffenesTag(eintrag);
    markup.pop_back();
    return markup + "/>";
}

// What takes the place of the entry: its results [i, ende) in reverse, or the entry closed empty. The entry's
// tag is the document's own markup: it is told to the builder, so that nothing of the entry is read. Each
// result goes once it is in, so that the results are not held twice.
Tabellentext Eintragsmarkup(std::vector<Ergebnisausgabe>& ausgabe, std::size_t i, std::size_t ende)
{
    const std::string_view eintrag = ausgabe[i].Eintrag;
    bool leer = true;
    for (std::size_t k = i; k < ende; ++k)
        leer = leer && ausgabe[k].Ergebnis.Length() == 0;
    Tabellentext markup;
    if (leer) {
        const std::string tag = LeererEintrag(eintrag);
        markup.strcat(tag.c_str(), static_cast<unsigned>(tag.size()));
        markup.ElementGeschrieben(0, tag.size(), tag.size(), 0);
        markup.Markup("\r\n");
        return markup;
    }
    const std::string tag = OffenesTag(eintrag);
    markup.strcat(tag.c_str(), static_cast<unsigned>(tag.size()));
    markup.StarttagGeschrieben(0, tag.size());
    markup.Markup("\r\n");
    for (std::size_t k = ende; k-- > i;) {
        Tabellentext& ergebnis = ausgabe[k].Ergebnis;
        if (ergebnis.Length() != 0 && (k + 1 < ende || k + 1 == ausgabe.size()))
            markup.Markup("\r\n");
        markup.Anhaengen(std::move(ergebnis));
        ergebnis = Tabellentext();
    }
    markup.Markup("\r\n</Nachweis>\r\n");
    return markup;
}

}  // namespace

std::vector<std::string> ErgebnisseEinsetzen(CMarkupSTL& dokument, std::vector<Ergebnisausgabe> ausgabe)
{
    std::vector<std::string> fehlt;
    std::vector<CMarkupSTL::Replacement> ersatz;
    std::vector<std::string_view> eintraege;
    // The built entries live until they are in: the replacements point at their texts and elements.
    std::size_t gruppen = 0;
    for (std::size_t i = 0; i < ausgabe.size(); i = Gruppenende(ausgabe, i))
        ++gruppen;
    std::vector<Tabellentext> gebaut;
    gebaut.reserve(gruppen);
    for (std::size_t i = 0; i < ausgabe.size();) {
        const std::size_t ende = Gruppenende(ausgabe, i);
        const Ergebnisausgabe& a = ausgabe[i];
        if (a.Element == 0 || dokument.GetElemXmlAt(a.Element) != a.Eintrag) {
            fehlt.push_back("Der Nachweiseintrag " + std::string(a.Eintrag) +
                            " wurde nicht gefunden; sein Ergebnis fehlt.");
        } else {
            gebaut.push_back(Eintragsmarkup(ausgabe, i, ende));
            const Tabellentext& t = gebaut.back();
            const mavrost::xml::Markupbau& bau = t.Elemente();
            ersatz.push_back({a.Element, bau.Text(), nullptr, bau.Wohlgeformt() ? &bau.Elemente() : nullptr});
            eintraege.push_back(a.Eintrag);
        }
        i = ende;
    }
    std::vector<std::size_t> abgelehnt;
    if (!dokument.ReplaceElements(ersatz, &abgelehnt)) {
        fehlt.push_back("Die Ergebnisse der Nachweise konnten nicht in das Dokument eingesetzt werden; sie fehlen.");
        return fehlt;
    }
    std::vector<CMarkupSTL::Replacement> leer;
    std::vector<std::string> leereEintraege;
    leereEintraege.reserve(abgelehnt.size());
    for (const std::size_t i : abgelehnt) {
        fehlt.push_back("Das Ergebnis des Nachweiseintrags " + OffenesTag(eintraege[i]) +
                        " ist kein wohlgeformtes XML; es fehlt.");
        leer.push_back({ersatz[i].element, leereEintraege.emplace_back(LeererEintrag(eintraege[i]) + kZeilenende)});
    }
    dokument.ReplaceElements(leer);
    return fehlt;
}
