// The page command "addDetailstufen".
#include "app/html/SeiteDetailstufen.h"

#include "app/html/Anfrageparameter.h"
#include "app/html/CSyncObj.h"
#include "app/html/Fehlerantwort.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The wind page's lists: one decoded value split at ",", empty pieces dropped.
std::vector<std::string> Kommaliste(const std::string& p, const char* schluessel)
{
    std::vector<std::string> teile;
    SplitAtSeparator(GetUrlParam(p, schluessel), ",", teile);
    return teile;
}

}  // namespace

wind::Detailstufenanfrage LeseDetailstufenanfrage(const std::string& p)
{
    static const std::array<const char*, 11> kSchluessel {"Aufg",  "Detailstufe",  "Richtungen",
                                                          "Max",   "Druckbeiwert", "Lage",
                                                          "Seite", "Lastfälle",    "Zusammengefasst",
                                                          "Form",  "FormName"};
    for (const std::string& name : UrlParamNamen(p))
        if (std::none_of(kSchluessel.begin(), kSchluessel.end(), [&](const char* k) { return name == k; }))
            throw std::invalid_argument("Unbekannter Parameter \"" + name + "\" in der Anfrage addDetailstufen");
    wind::Detailstufenanfrage a;
    // In pairs; an unpaired last element has no Kriterium and is left out.
    const std::vector<std::string> stufen = Kommaliste(p, "Detailstufe");
    for (std::size_t i = 0; i + 1 < stufen.size(); i += 2)
        a.Detailstufen.emplace_back(stufen[i], stufen[i + 1]);
    a.Richtungen = Kommaliste(p, "Richtungen");
    a.Max = GetUrlParam(p, "Max") == "true";
    a.Druckbeiwert = Kommaliste(p, "Druckbeiwert");
    a.Lage = GetUrlParam(p, "Lage");
    a.Seite = Kommaliste(p, "Seite");
    a.Lastfaelle = Kommaliste(p, "Lastfälle");
    for (const std::string& flag : Kommaliste(p, "Zusammengefasst"))
        a.Zusammengefasst.push_back(flag == "true");
    a.Form = GetUrlParam(p, "Form");
    a.FormName = GetUrlParam(p, "FormName");
    return a;
}

Detailstufenergebnis Detailstufenantwort(const wind::Detailstufenanfrage& anfrage, const std::string& seite)
{
    XMLParser dokument;
    dokument.SetDocument(seite.c_str());  // a text that does not parse has no form: the bare root answers
    wind::WLAuswertung auswertung;
    Detailstufenergebnis e;
    e.Text = auswertung.addDetailstufen(dokument, anfrage);
    e.HatFehler = auswertung.Fehlgeschlagen();
    return e;
}

void SeiteDetailstufen(std::unique_ptr<CSyncObj> anfrage, const std::string& parameter)
{
    std::string& daten = anfrage->Daten();
    bool fehler = false;
    try {
        Detailstufenergebnis e = Detailstufenantwort(LeseDetailstufenanfrage(parameter), daten);
        daten = std::move(e.Text);
        fehler = e.HatFehler;
    } catch (const std::invalid_argument& e) {
        daten = Fehlerantwort(e.what());
        fehler = true;
    }
    anfrage->SendAnswer(fehler);
}
