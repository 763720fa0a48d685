#include "app/catalogues/Katalogdokumente.h"

#include "app/catalogues/Katalogtext.h"
#include "app/database/Anlegen.h"
#include "platform/Daten.h"
#include "platform/Logdatei.h"
#include "xml/TextCoding.h"

namespace {

struct Quelle {
    const char* datei;
    const char* zweig;
};

// Each shipped catalogue: its program-folder path and the branch it must hold.
constexpr Quelle kQuellen[] = {
    {"DatenBank\\mavrBasisMaterialDaten.xml", "/mavrost/Verwaltung[@Typ='Material']"},
    {"DatenBank\\mavrBasisQuerschnittDaten.xml", "/mavrost/Verwaltung[@Typ='Querschnitt']"},
    {"DatenBank\\mavrBasisBewehrungsDaten.xml", "/mavrost/Verwaltung[@Typ='Bewehrung']"},
    {"Access\\SchneeWind\\ORTE_GRUNDDATEN.XML", "/mavrost/Bundesländer"},
};

}  // namespace

Katalogdokumente::Katalogdokumente(const std::filesystem::path& datenOrdner) : datenOrdner_(datenOrdner)
{
    for (Katalog k : {Katalog::Material, Katalog::Querschnitt, Katalog::Bewehrung, Katalog::Orte})
        Basis(k);
}

XMLParser& Katalogdokumente::Dokument(Katalog k)
{
    switch (k) {
    case Katalog::Material:
        return material_;
    case Katalog::Querschnitt:
        return querschnitt_;
    case Katalog::Bewehrung:
        return bewehrung_;
    case Katalog::Orte:
        break;
    }
    return orte_;
}

bool Katalogdokumente::Basis(Katalog k)
{
    const Quelle& q = kQuellen[static_cast<int>(k)];
    XMLParser& ziel = Dokument(k);
    ziel = XMLParser();
    return Laden(datenOrdner_, q.datei, q.zweig, ziel);
}

Katalogdokumente& Katalogdokumente::Get()
{
    static Katalogdokumente dokumente = [] {
        Katalogdokumente geladen(platform::DatenOrdner());
        geladen.Protokollieren();
        return geladen;
    }();
    return dokumente;
}

void Katalogdokumente::Protokollieren() const
{
    for (const Stoerung& s : stoerungen_)
        platform::RunLogAnhaengen(LogSatz(s));
}

std::string Katalogdokumente::LogSatz(const Stoerung& stoerung)
{
    return "<Katalog Datei=\"" + Kodiert(stoerung.datei) + "\" Zeile=\"" + std::to_string(stoerung.zeile) + "\">" +
        Kodiert(stoerung.grund) + "</Katalog>";
}

bool Katalogdokumente::Laden(const std::filesystem::path& ordner, const char* datei, const char* zweig, XMLParser& ziel)
{
    const auto stoerung = [&](size_t zeile, std::string grund) {
        stoerungen_.push_back({datei, zeile, std::move(grund)});
        return false;
    };
    // The shipped folder is "DatenBank", the program-folder paths say "Datenbank": no case.
    const std::filesystem::path pfad = ordner.empty() ? std::filesystem::path() : OrdnerOhneFall(ordner, datei);
    if (pfad.empty())
        return stoerung(0,
                        ordner.empty() ? "Der Datenordner fehlt."
                                       : "Die Datei fehlt im Datenordner " + ordner.string());
    Katalogtext gelesen = KatalogLesen(pfad);
    if (gelesen.stand != Katalogtext::Stand::Gelesen)
        return stoerung(gelesen.zeile, gelesen.stand == Katalogtext::Stand::Fehlt ? "Die Datei fehlt." : gelesen.grund);
    XMLParser dokument;
    dokument.SetDocumentString(gelesen.text);
    if (!dokument.FindElement(zweig))
        return stoerung(0, std::string("Der Zweig ") + zweig + " fehlt.");
    dokument.ResetPosition();
    ziel = std::move(dokument);
    return true;
}
