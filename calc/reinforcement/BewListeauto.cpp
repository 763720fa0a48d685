// The list of possible choices for one layout, as the completion shows it.
#include "calc/reinforcement/BewAuswahl.h"

#include "calc/reinforcement/BewStababstand.h"
#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"

#include <algorithm>
#include <string_view>

namespace {

// The most bars a single-bar layout is offered with.
constexpr int kMaxAnzahlListe = 6;

}  // namespace

Ttext BewAuswahl::ListeautoToXML(Bewehrung& item, int i)
{
    Ttext t = "<Listeauto>";
    if (i < 0 || i >= static_cast<int>(item.Verlegungen.size())) {
        t.fmtcat("</Listeauto>");
        return t;
    }
    const auto passt = [&]() {
        const double s = item.Verlegungen[i]->GetAbstand();
        return mins <= s && s <= maxs;
    };
    for (const WahlListeEintrag& e : Liste.Eintraege) {
        if (!ImBereich(e))
            continue;
        mins = std::max(mins, MinStababstand(e.ds) + e.ds);
        item.SetAbstandAlle(mins);
        BewStrecke& strecke = item.Verlegungen[i]->Strecke;
        strecke.von = GetVersatz(strecke.von, BewWerte::Ds(item), e.ds, BewWerte::FormTyp(item));
        strecke.bis = GetVersatz(strecke.bis, BewWerte::Ds(item), e.ds, BewWerte::FormTyp(item));
        item.SetEisenDefinition(e);
        if (std::string_view(item.Verlegungen[i]->TypeName()) == "Einzel") {
            const int n = std::min(kMaxAnzahlListe, item.GetAnzahlGesamt());
            for (int k = 2; k <= n; ++k) {
                item.SetAnzahlAlle(k);
                if (passt())
                    t.fmtcat("%s", static_cast<const char*>(StabListeautoToXML(item, i)));
            }
            continue;
        }
        for (double s : Liste.Abstaende) {
            item.SetAbstandAlle(s);
            if (passt())
                t.fmtcat("%s", static_cast<const char*>(StabListeautoToXML(item, i)));
        }
    }
    t.fmtcat("</Listeauto>");
    return t;
}

Ttext BewAuswahl::StabListeautoToXML(const Bewehrung& item, int i)
{
    const BewVerlegung& v = *item.Verlegungen.at(i).get();
    const char* wert = v.GetWertName();
    Ttext t;
    t.fmtcpy("<StabListeauto><Bezeichnung>%s</Bezeichnung><%s>%.2f</%s><Name>%s</Name><Asvorh>%7.2f</Asvorh>"
             "</StabListeauto>",
             BewXML::Kodiert(item.GetInfoText()).c_str(), wert, v.GetWert(), wert,
             BewXML::Kodiert(item.Eisen ? static_cast<const char*>(item.Eisen->GetName()) : "").c_str(),
             item.GetAsvorhListe());
    return t;
}
