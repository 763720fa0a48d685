#include "calc/checkbase/Ergebniseinfuegung.h"

#include "xml/MarkupSTL.h"
#include "xml/Scanner.h"

#include <utility>

namespace {

constexpr const char* kZeilenende = "\r\n";
constexpr std::string_view kEintragsname = "Nachweis";
constexpr std::string_view kEndtag = "</Nachweis>";

// The entry's start tag without its NW_ID and its closing ">" or "/>", appended with that end.
std::string& TagAnhaengen(std::string& ziel, std::string_view eintrag, std::string_view schluss)
{
    const std::string_view tag = eintrag.substr(0, eintrag.find(" NW_ID"));
    ziel.reserve(ziel.size() + tag.size() + schluss.size());
    return ziel.append(tag).append(schluss);
}

// The entry's start tag without its NW_ID, with ">".
std::string OffenesTag(std::string_view eintrag)
{
    std::string tag;
    return TagAnhaengen(tag, eintrag, ">");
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
    std::string tag;
    return TagAnhaengen(tag, eintrag, "/>");
}

// What takes the place of the entry: its text and the records of its elements, built from its results' as
// they are, not written again.
struct Eintragstext {
    std::string Text;
    std::vector<mavrost::xml::Bauelement> Elemente;
    bool Wohlgeformt = true;
};

// The entry's results [i, ende) in reverse, or the entry closed empty. The entry's tag is the document's own
// markup: it is taken as the one start tag, so that nothing of the entry is read. Each result goes once it is
// in, so that the results are not held twice.
Eintragstext Eintragsmarkup(std::vector<Ergebnisausgabe>& ausgabe, std::size_t i, std::size_t ende)
{
    const std::string_view eintrag = ausgabe[i].Eintrag;
    bool leer = true;
    for (std::size_t k = i; k < ende; ++k)
        leer = leer && ausgabe[k].Ergebnis.Length() == 0;
    Eintragstext e;
    if (leer) {
        e.Text.reserve(eintrag.size() + 4);
        TagAnhaengen(e.Text, eintrag, "/>");
        const auto laenge = static_cast<int32_t>(e.Text.size());
        e.Elemente.push_back({0, laenge, laenge, 0, -1});
        e.Text += kZeilenende;
        return e;
    }
    // Sized once: the entry's tag, the results and their records, the line ends and the end tag.
    std::size_t groesse = eintrag.size() + 2 * (ende - i + 3) + kEndtag.size();
    std::size_t elemente = 1;
    for (std::size_t k = i; k < ende; ++k) {
        groesse += ausgabe[k].Ergebnis.Length();
        elemente += ausgabe[k].Ergebnis.Elemente().Elemente().size();
    }
    e.Text.reserve(groesse);
    e.Elemente.reserve(elemente);
    TagAnhaengen(e.Text, eintrag, ">");
    const auto starttag = static_cast<int32_t>(e.Text.size());
    // The end tag closes the entry only if it names it.
    e.Wohlgeformt = mavrost::xml::StartTagName(e.Text, 0) == kEintragsname;
    e.Elemente.push_back({0, starttag, starttag, 0, -1});
    e.Text += kZeilenende;
    for (std::size_t k = ende; k-- > i;) {
        Tabellentext& ergebnis = ausgabe[k].Ergebnis;
        if (ergebnis.Length() != 0 && (k + 1 < ende || k + 1 == ausgabe.size()))
            e.Text += kZeilenende;
        const mavrost::xml::Markupbau& bau = ergebnis.Elemente();
        e.Wohlgeformt = e.Wohlgeformt && bau.Wohlgeformt();
        const auto at = static_cast<int32_t>(e.Text.size());
        const auto versatz = static_cast<int32_t>(e.Elemente.size());
        for (mavrost::xml::Bauelement b : bau.Elemente()) {
            b.start += at;
            b.parent = b.parent < 0 ? 0 : b.parent + versatz;
            e.Elemente.push_back(b);
        }
        e.Text += bau.Text();
        ergebnis = Tabellentext();
    }
    e.Text += kZeilenende;
    e.Text += kEndtag;
    mavrost::xml::Bauelement& wurzel = e.Elemente.front();
    wurzel.length = static_cast<int32_t>(e.Text.size());
    wurzel.endTagLength = static_cast<int32_t>(kEndtag.size());
    e.Text += kZeilenende;
    return e;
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
    std::vector<Eintragstext> gebaut;
    gebaut.reserve(gruppen);
    for (std::size_t i = 0; i < ausgabe.size();) {
        const std::size_t ende = Gruppenende(ausgabe, i);
        const Ergebnisausgabe& a = ausgabe[i];
        if (a.Element == 0 || dokument.ElemXmlViewAt(a.Element) != a.Eintrag) {
            fehlt.push_back("Der Nachweiseintrag " + std::string(a.Eintrag) +
                            " wurde nicht gefunden; sein Ergebnis fehlt.");
        } else {
            const Eintragstext& e = gebaut.emplace_back(Eintragsmarkup(ausgabe, i, ende));
            ersatz.push_back({a.Element, e.Text, nullptr, e.Wohlgeformt ? &e.Elemente : nullptr});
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
