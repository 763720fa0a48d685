#include "app/html/SeiteMaterial.h"

#include "app/catalogues/AlleMaterialwerte.h"
#include "app/catalogues/Antwort.h"
#include "app/catalogues/BewehrungsAntworten.h"
#include "app/catalogues/DatenbankAntworten.h"
#include "app/catalogues/HolzAntworten.h"
#include "app/catalogues/MaterialAntworten.h"
#include "app/catalogues/OrteAntworten.h"
#include "app/catalogues/QuerschnittAntworten.h"
#include "app/catalogues/StahlAntworten.h"
#include "app/html/Anfrageparameter.h"
#include "platform/Logdatei.h"
#include "xml/TextCoding.h"

#include <functional>

namespace {

struct Art {
    const char* typ;
    std::function<std::string(const std::string& p, Katalogdokumente& k)> antwort;
};

std::string P(const std::string& p, const char* name)
{
    return GetUrlParam(p, name);
}

std::vector<std::string> Liste(const std::string& p, const char* name)
{
    return GetUrlParamList(p, name);
}

// A kind whose answer is not built yet: the empty root.
std::string Leer(const std::string&, Katalogdokumente&)
{
    return katalog::Antwortdokument().GetDocument();
}

// The kinds in the order they are tested.
const std::vector<Art>& Arten()
{
    static const std::vector<Art> arten = {
        {"Stahlguete", [](auto&, auto& k) { return MatGetStahlguete(k.Material()); }},
        {"StahlgueteNR", [](auto&, auto& k) { return MatGetStahlgueteNR(k.Material()); }},
        {"AluGuete", [](auto& p, auto& k) { return MatGetAluGuete(k.Material(), P(p, "Art")); }},
        {"Stahl", [](auto& p, auto& k) { return MatGetStahl(k.Material(), Liste(p, "Name")); }},
        {"StahlNR", [](auto& p, auto& k) { return MatGetStahlNR(k.Material(), Liste(p, "Name")); }},
        {"Alu",
         [](auto& p, auto& k) {
             return MatGetAlu(k.Material(), P(p, "Name"), P(p, "Form"), P(p, "Zustand"), P(p, "tmin"), P(p, "tmax"));
         }},
        {"ProfilTyp",
         [](auto& p, auto& k) { return MatGetProfilTyp(k.Querschnitt(), P(p, "Art"), P(p, "Filter"), P(p, "Norm")); }},
        {"ProfilReihe",
         [](auto& p, auto& k) {
             return MatGetProfilReihe(k.Querschnitt(), P(p, "Art"), P(p, "ProfilTyp"), P(p, "Norm"));
         }},
        {"ProfilBezeichnung",
         [](auto& p, auto& k) {
             return MatGetProfilBezeichnung(k.Querschnitt(), P(p, "Art"), P(p, "ProfTyp"), P(p, "Reihe"),
                                            P(p, "Bezeichnung"));
         }},
        {"Bundesland", [](auto&, auto& k) { return MatGetBundesland(k.Orte()); }},
        {"Bezirke", [](auto&, auto& k) { return MatGetBezirke(k.Orte()); }},
        {"Ort",
         [](auto& p, auto& k) {
             return MatGetOrt(k.Orte(), P(p, "Bundesland"), P(p, "Bezirk"), P(p, "Ort"), P(p, "Norm"));
         }},
        {"Holzformen", [](auto& p, auto&) { return MatGetHolzformen(P(p, "Btl"), P(p, "Mat")); }},
        {"Holzquerschnitte", [](auto& p, auto&) { return MatGetHolzquerschnitte(P(p, "Form")); }},
        {"Holztypen", [](auto&, auto& k) { return MatGetHolztypen(k.Material()); }},
        {"Holzarten", [](auto& p, auto& k) { return MatGetHolzarten(k.Material(), P(p, "Holztyp")); }},
        {"Holzkennwerte",
         [](auto& p, auto& k) {
             return MatGetHolzkennwerte(k.Material(), Liste(p, "Holztyp"), Liste(p, "Holzart"), Liste(p, "Name"));
         }},
        {"BPS_Schichten", [](auto& p, auto& k) { return MatGetBPS_Schichten(k.Querschnitt(), P(p, "matArt")); }},
        {"BPS_Schicht",
         [](auto& p, auto& k) { return MatGetBPS_Schicht(k.Querschnitt(), P(p, "matArt"), P(p, "schichtName")); }},
        {"Beton", [](auto&, auto&) { return MatGetBeton(); }},
        {"Staebe", [](auto&, auto&) { return MatGetStahlbetongueten(); }},
        {"Stahlbetongueten", [](auto&, auto&) { return MatGetStahlbetongueten(); }},
        {"Stahlbeton", [](auto& p, auto&) { return MatGetStahlbeton(Liste(p, "Name")); }},
        {"BetonkennwerteEC2", [](auto& p, auto& k) { return MatGetBetonkennwerteEC2(k.Material(), Liste(p, "Name")); }},
        {"Rohdichteklassen", [](auto&, auto&) { return MatGetRohdichteklassen(); }},
        {"StahlkennwerteEC2", [](auto& p, auto& k) { return MatGetStahlkennwerteEC2(k.Material(), Liste(p, "Name")); }},
        {"StahlbetonguetenEC2", [](auto&, auto& k) { return MatGetStahlbetonguetenEC2(k.Material()); }},
        {"StahlguetenEC2", [](auto&, auto& k) { return MatGetStahlguetenEC2(k.Material()); }},
        {"StabListenEC2",
         [](auto&, auto& k) {
             return MatGetStabListenEC2(k.Bewehrung(), Oberflaechenordner() / "VerwBasis" / "SortBew.xsl");
         }},
        {"StablisteEC2", [](auto& p, auto&) { return MatGetStablisteEC2(P(p, "Name")); }},
        {"Stablistenkennwerte_EC2",
         [](auto& p, auto& k) { return MatGetStablistenkennwerteEC2(k.Bewehrung(), Liste(p, "Name")); }},
        {"Stablisten", [](auto&, auto&) { return MatGetStablisten(); }},
        {"Stabliste", [](auto& p, auto&) { return MatGetStabliste(P(p, "Name")); }},
        {"Eisen",
         [](auto& p, auto& k) { return MatGetStabMatte(k.Bewehrung(), Liste(p, "StabMatte"), Liste(p, "Name")); }},
        {"Biegeformen", Leer},
        {"Boden", [](auto&, auto& k) { return MatGetBoden(k.Material()); }},
        {"SchichtKatUndDaten", Leer},
    };
    return arten;
}

}  // namespace

std::vector<std::string> MaterialTypen()
{
    std::vector<std::string> typen;
    for (const Art& a : Arten())
        typen.emplace_back(a.typ);
    return typen;
}

std::optional<std::string> MaterialAntwort(const std::string& parameter, Katalogdokumente& kataloge)
{
    const std::string typ = GetUrlParam(parameter, "Typ");
    for (const Art& a : Arten())
        if (typ == a.typ)
            return a.antwort(parameter, kataloge);
    platform::RunLogAnhaengen("<Seitenbefehl Aufg=\"Material\" Typ=\"" + Kodiert(typ) +
                              "\">unbekannte Art</Seitenbefehl>");
    return std::nullopt;
}

std::string AlleMatWerteAntwort(const std::string& daten, Katalogdokumente& kataloge)
{
    XMLParser auswahl;
    // An empty or broken data text is an empty selection.
    if (!auswahl.SetDocumentString(daten))
        auswahl = XMLParser();
    return MatGetAlle(kataloge, auswahl, Oberflaechenordner());
}
