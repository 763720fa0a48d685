// The EC2 check's result text: the writers of its result groups in the order of their table.
#include "calc/common/OhneMinusNull.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Teilnachweise.h"
#include "xml/XMLParser.h"

#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <utility>

Tabellentext BerNachEC2::GruppenToXML(const char* gruppe)
{
    SchalterEinsetzen();
    Tabellentext t;
    JedeErgebnisgruppe([&](const EC2Teilnachweis& g) {
        if (std::strcmp(g.Name, gruppe) == 0)
            t = g.Schreiber(*this);
    });
    return t;
}

Tabellentext BerNachEC2::Ergebnistabellen()
{
    // An instance has carried out a group or two: its few names are compared, no text is made for each group.
    // A name is there once, so only those carried out need comparing.
    const auto durchgefuehrt = [this](const char* gruppe) {
        for (const auto& [name, ja] : DurchgefuehrteNachweise)
            if (ja && std::strcmp(name, gruppe) == 0)
                return true;
        return false;
    };
    SchalterEinsetzen();
    Tabellentext t;
    JedeErgebnisgruppe([&](const EC2Teilnachweis& g) {
        if (durchgefuehrt(g.Name))
            t.Anhaengen(g.Schreiber(*this));
    });
    OhneMinusNull(t);
    return t;
}

Tabellentext BerNachEC2::ToXML()
{
    return Ergebnistabellen();
}

Tabellentext BerNachEC2::Ausgabetext()
{
    const auto alt = DurchgefuehrteNachweise.find("Durchstanzen_old");
    return alt != DurchgefuehrteNachweise.end() && alt->second ? GruppenToXML("Durchstanzen_old") : Ergebnistabellen();
}

std::vector<Tabellenausnutzung> BerNachEC2::Ausnutzungen() const
{
    // The check itself writes with every switch on and gets its own switches back: a copy of the whole check for
    // this one text took a tenth of a search.
    auto& selbst = const_cast<BerNachEC2&>(*this);
    // A record shared with other copies is written on a copy that goes after this text: the shared one stays
    // as it was, and so does their memory. The copy takes the instance's own words, which stay its own.
    std::optional<Gemeinsam<EC2Bemessung>> geteilt;
    Gemeinsam<EC2Bemessung::Schaltertafel> eigene;
    if (Bemessung.Geteilt()) {
        geteilt = Bemessung;
        eigene = std::move(selbst.eigeneSchalter_);
    }
    EC2Bemessung& bemessung = selbst.Bemessung.Aendern();
    if (eigene)
        bemessung.Schalter = *eigene;
    else
        selbst.SchalterEinsetzen();
    // Each switch is turned on in one visit. The main record's words, most of them, go back as one array; the
    // others are kept as they are visited and go back in reverse, so a word visited twice ends with the value
    // it had before the first visit.
    const std::array<int, EC2Bemessung::AnzahlTabellen> haupt = bemessung.Schalter;
    const std::less<const int*> vor;
    const int* hauptAnfang = bemessung.Schalter.data();
    const int* hauptEnde = hauptAnfang + haupt.size();
    std::vector<std::pair<int*, int>> worte;
    const auto einschalten = [&](const char*, int& wort) {
        if (vor(&wort, hauptAnfang) || !vor(&wort, hauptEnde))
            worte.emplace_back(&wort, wort);
        wort |= 1;
    };
    // A run of the main record's words goes back with its array.
    const auto laufEinschalten = [](std::span<const char* const>, std::span<int> lauf) {
        for (int& wort : lauf)
            wort |= 1;
    };
    selbst.Schalterworte(Wortbesuch(einschalten, laufEinschalten));
    const auto nurAusnutzungen = [&](bool nur) {
        bemessung.NurAusnutzungen = nur;
        if (selbst.Bemessung2)
            selbst.Bemessung2->NurAusnutzungen = nur;
    };
    nurAusnutzungen(true);
    // Its writers decide nothing by the text they have written: the rows are all that is wanted.
    std::vector<Tabellenausnutzung> zeilen = [&] {
        const NurZeilen nurZeilen;
        return selbst.Ausgabetext().Ausnutzungen;
    }();
    nurAusnutzungen(false);
    for (auto it = worte.rbegin(); it != worte.rend(); ++it)
        *it->first = it->second;
    bemessung.Schalter = haupt;
    if (geteilt) {
        selbst.Bemessung = std::move(*geteilt);
        selbst.eigeneSchalter_ = std::move(eigene);
    }
    return zeilen;
}

void BerNachEC2::PosAusgabe(XMLParser& ziel)
{
    ziel.SavePosition("PosAusgabe");
    const Tabellentext text = Ausgabetext();
    if (text.Length())
        ErgebnistextEinfuegen(ziel, text, CMarkupSTL::InsertBefore);
    ziel.RestorePosition("PosAusgabe");
}

bool BerNachEC2::ZeilenWie(const BerNachweis& vorige) const
{
    const BerNachEC2* vorbild = zeilenvorbild_.Von;
    if (!vorbild || typeid(*this) != typeid(BerNachEC2) || typeid(vorige) != typeid(BerNachEC2))
        return false;
    const auto& v = static_cast<const BerNachEC2&>(vorige);
    return &v == vorbild || v.zeilenvorbild_.Von == vorbild;
}
