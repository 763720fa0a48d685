#include "app/catalogues/DatenbankAntworten.h"

#include "app/catalogues/Antwort.h"
#include "app/catalogues/Materialtabellen.h"
#include "app/database/CSQLDirect.h"
#include "platform/Logdatei.h"
#include "xml/TextCoding.h"

#include <charconv>
#include <functional>
#include <initializer_list>
#include <map>

using namespace katalog;

namespace {

// Loads a material table's list; false when the table cannot be read, which the run log then names.
bool Geladen(const char* tabelle, const std::function<void()>& laden)
{
    try {
        laden();
        return true;
    } catch (const CDBException& e) {
        platform::RunLogAnhaengen(std::string("<Materialtabelle Tabelle=\"") + tabelle + "\">" + Kodiert(e.m_strError) +
                                  "</Materialtabelle>");
        return false;
    }
}

using Zeile = std::map<std::string, std::string>;

// The rows of a statement, the named columns as their texts ("" for one the result lacks); none without a
// database or when the statement cannot run.
std::vector<Zeile> Zeilen(C_MavrDB* datenbank, const std::string& sql, const std::vector<odbc::Wert>& parameter,
                          std::initializer_list<const char*> spalten)
{
    std::vector<Zeile> zeilen;
    if (!datenbank || !datenbank->IsOpen())
        return zeilen;
    CSQLDirect abfrage(*datenbank);
    abfrage.SupressErrors(true);
    if (abfrage.ExecuteSQL(sql, parameter) != SQL_SUCCESS)
        return zeilen;
    while (abfrage.Fetch() == SQL_SUCCESS) {
        abfrage.BufferAllColumn();
        Zeile zeile;
        for (const char* spalte : spalten)
            zeile[spalte] = abfrage.GetCol(spalte);
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

std::string Wert(const std::string& text, double faktor)
{
    return Zahl(TextToDouble(text) * faktor);
}

// The kind of a reinforcing steel by its name; a trailing "Q" wins over a leading "M".
const char* Bewehrungsart(const std::string& name)
{
    if (!name.empty() && name.back() == 'Q')
        return "QMatte";
    return name.rfind('M', 0) == 0 ? "Matte" : "Stabstahl";
}

}  // namespace

std::string MatGetBeton(C_MavrDB* datenbank)
{
    XMLParser antwort = Antwortdokument();
    C_Mat_BSt_Beton beton(datenbank);
    if (Geladen("M_BETON", [&] { beton.Load(); }))
        for (int i = 0; i < beton.GetSize(); ++i)
            Neu(antwort, "Beton", beton.GetDataName(static_cast<unsigned>(i)));
    return antwort.GetDocument();
}

std::string MatGetStahlbetongueten(C_MavrDB* datenbank)
{
    XMLParser antwort = Antwortdokument();
    C_Mat_BSt_Stahlbeton stahl(datenbank);
    if (Geladen("M_STAHL", [&] { stahl.Load(std::vector<int> {1}); }))
        for (int i = 0; i < stahl.GetSize(); ++i)
            Neu(antwort, "Stahl", stahl.GetDataName(static_cast<unsigned>(i)));
    return antwort.GetDocument();
}

std::string MatGetStahlbeton(const std::vector<std::string>& namen, C_MavrDB* datenbank)
{
    XMLParser antwort = Antwortdokument();
    Neu(antwort, "Materialien");
    antwort.IntoElement();
    for (const std::string& name : namen) {
        const auto zeilen = Zeilen(datenbank, "SELECT * FROM M_BETON WHERE Name = ?", {odbc::Wert::Text(name)},
                                   {"Name", "fk", "Gamma", "EModul", "Sigma", "fbd", "fctm", "Taud"});
        if (zeilen.empty())
            continue;
        const Zeile& z = zeilen.front();
        Neu(antwort, "Material");
        antwort.SetAttribute("Name", z.at("Name"));
        antwort.SetAttribute("Typ", "Beton");
        for (const auto& [element, spalte] :
             {std::pair {"fk", "fk"}, std::pair {"Gamma", "Gamma"}, std::pair {"EModul", "EModul"},
              std::pair {"fcwk", "Sigma"}, std::pair {"fbd", "fbd"}, std::pair {"fctm", "fctm"},
              std::pair {"Taud", "Taud"}})
            antwort.AddChildElement(element, Wert(z.at(spalte), std::string_view(element) == "Gamma" ? 1 : 0.1));
    }
    for (const std::string& name : namen) {
        const auto zeilen = Zeilen(datenbank, "SELECT * FROM M_STAHL WHERE Name = ?", {odbc::Wert::Text(name)},
                                   {"Name", "fk", "Gamma", "EModul"});
        if (zeilen.empty())
            continue;
        const Zeile& z = zeilen.front();
        Neu(antwort, "Material");
        antwort.SetAttribute("Name", z.at("Name"));
        antwort.SetAttribute("Typ", Bewehrungsart(z.at("Name")));
        antwort.AddChildElement("fk", Wert(z.at("fk"), 1));
        antwort.AddChildElement("Gamma", Wert(z.at("Gamma"), 1));
        antwort.AddChildElement("EModul", Wert(z.at("EModul"), 0.1));
    }
    return antwort.GetDocument();
}

std::string MatGetStablisteEC2(const std::string& name, C_MavrDB* datenbank)
{
    XMLParser antwort = Antwortdokument();
    Neu(antwort, "Liste");
    antwort.IntoElement();
    if (name.empty())
        return antwort.GetDocument();
    const auto listen =
        Zeilen(datenbank, "SELECT Nr FROM M_STABLISTEN_EC2 WHERE Name = ?", {odbc::Wert::Text(name)}, {"Nr"});
    if (listen.empty())
        return antwort.GetDocument();
    for (const Zeile& z : Zeilen(datenbank, "SELECT * FROM M_STAB_EC2 WHERE Typ = ?",
                                 {odbc::Wert::Ganz(TextToInt(listen.front().at("Nr")))},
                                 {"Name", "ds", "dsy", "As", "Asy", "kg", "Laenge", "Breite"})) {
        Neu(antwort, "StabListe");
        for (const char* spalte : {"Name", "ds", "dsy", "As", "Asy", "kg", "Laenge", "Breite"})
            antwort.AddChildElement(spalte, z.at(spalte));
    }
    return antwort.GetDocument();
}

namespace {

// A Material with the child Name for each row.
std::string Namen(const std::vector<Zeile>& zeilen)
{
    XMLParser antwort = Antwortdokument();
    for (const Zeile& z : zeilen) {
        Neu(antwort, "Material");
        antwort.AddChildElement("Name", z.at("Name"));
    }
    return antwort.GetDocument();
}

}  // namespace

std::string MatGetStablisten(C_MavrDB* datenbank)
{
    return Namen(Zeilen(datenbank, "SELECT * FROM M_STABLISTEN", {}, {"Name"}));
}

std::string MatGetStabliste(const std::string& name, C_MavrDB* datenbank)
{
    if (name.empty())
        return Namen(Zeilen(datenbank, "SELECT * FROM M_STAB", {}, {"Name"}));
    const auto listen =
        Zeilen(datenbank, "SELECT Typ FROM M_STABLISTEN WHERE Name = ?", {odbc::Wert::Text(name)}, {"Typ"});
    // No list of that name: the name is the bars' type when it is wholly an integer, else no bar is meant.
    const std::string typText = listen.empty() ? name : listen.front().at("Typ");
    int64_t typ = 0;
    const auto [ende, fehler] = std::from_chars(typText.data(), typText.data() + typText.size(), typ);
    if (fehler != std::errc() || ende != typText.data() + typText.size())
        return Namen({});
    return Namen(Zeilen(datenbank, "SELECT * FROM M_STAB WHERE Typ = ?", {odbc::Wert::Ganz(typ)}, {"Name"}));
}
