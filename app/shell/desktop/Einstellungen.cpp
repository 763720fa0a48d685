#include "app/shell/desktop/Einstellungen.h"

#include "app/html/Handler.h"

namespace {

// The kind of window opened last: not carried into the next run.
constexpr uint32_t kFensterart = 0x1F;

}  // namespace

std::string Registrierschluessel(const std::string& postfix)
{
    return postfix.empty() ? "mavrost EC" : "mavrost" + postfix;
}

void Einstellungen::ReadSettings(const Umgebung& umgebung, uint32_t& zustand)
{
    const CRegistry& r = registry;
    // The steel-group dialog writes "StahlGruppe…"; "StahlGuppe…", which nothing writes, is read where the
    // dialog's value is missing.
    for (size_t i = 0; i < stahlGruppen.size(); ++i) {
        const std::string name = std::to_string(i / 2 + 1) + "_" + std::to_string(i % 2 + 1);
        const auto wert = r.GetProfileIntIfAny("StahlGruppen", "StahlGruppe" + name);
        stahlGruppen[i] = wert ? *wert : r.GetProfileIntA("StahlGruppen", "StahlGuppe" + name, int(stahlGruppen[i]));
    }
    saveBeforeOpen = r.GetProfileIntA("PDF", "SaveBeforeOpen", 0);
    fopExtern = r.GetProfileIntA("PDF", "FopExtern", 0);
    fontHeight = r.GetProfileIntA("Font", "Height", 10);
    fontName = r.GetProfileStringA("Font", "Name", "Times New Roman").substr(0, kSchriftnameLaenge);
    fontSize = r.GetProfileIntA("Font", "FontSize", 0);
    dbPath = r.GetProfileStringA("mavrDBPath", "mavrDBPath");
    verwaltung = r.GetProfileStringA("Verwaltung", "Pfad", (umgebung.datenOrdner / "XMLOrdner").string());
    wahlStartseite = r.GetProfileStringA("BarState", "WahlStartseite", "EC1");
    ansichtStartseite = r.GetProfileStringA("BarState", "AnsichtStartseite", "GroßeSymbole");
    {
        // Always under the program's own key, whatever the postfix.
        CRegistry alt("mavrost");
        alt.SetRegistryKey("mavrost EC");
        std::error_code ec;
        if (std::filesystem::exists(alt.Datei(), ec))
            alt.WriteProfileStringA("Brandfall", nullptr, nullptr);
    }
    margins = {r.GetProfileIntA("Margins", "Left", 2000), r.GetProfileIntA("Margins", "Top", 1000),
               r.GetProfileIntA("Margins", "Right", 1000), r.GetProfileIntA("Margins", "Bottom", 1500)};
    startPage = r.GetProfileIntA("StartPage", "StartPage", 0);
    zustand = static_cast<uint32_t>(r.GetProfileIntA("STAT_Info", "STAT_Flag", 0)) & ~kFensterart;
    aktivPfad = r.GetProfileStringA("AktivState", "Pfad");
    registry.WriteProfileStringA("WorkDirectory", "Run", umgebung.programmOrdner.string().c_str());
    const std::string pdf = umgebung.pdfProgramm ? umgebung.pdfProgramm() : std::string();
    registry.WriteProfileStringA("AdobePath", "AdobePath", pdf.c_str());
    autoUpdate = r.GetProfileIntA("Update", "AutoUpdate", 1);
    webseiten.clear();
    for (const char* wort : kWebseiten)
        if (std::string adresse = r.GetProfileStringA("Web", wort); !adresse.empty())
            webseiten[wort] = std::move(adresse);
    registry.Sync();
}

bool Einstellungen::SaveSettings(uint32_t zustand)
{
    CRegistry& r = registry;
    r.WriteProfileInt("Font", "Height", fontHeight);
    r.WriteProfileStringA("Font", "Name", fontName.c_str());
    r.WriteProfileInt("Font", "FontSize", fontSize);
    r.WriteProfileStringA("mavrDBPath", "mavrDBPath", dbPath.c_str());
    r.WriteProfileStringA("Verwaltung", "Pfad", verwaltung.c_str());
    r.WriteProfileStringA("BarState", "WahlStartseite", wahlStartseite.c_str());
    r.WriteProfileStringA("BarState", "AnsichtStartseite", ansichtStartseite.c_str());
    r.WriteProfileInt("Margins", "Left", margins.left);
    r.WriteProfileInt("Margins", "Top", margins.top);
    r.WriteProfileInt("Margins", "Right", margins.right);
    r.WriteProfileInt("Margins", "Bottom", margins.bottom);
    r.WriteProfileInt("StartPage", "StartPage", startPage);
    r.WriteProfileInt("PDF", "SaveBeforeOpen", saveBeforeOpen);
    r.WriteProfileInt("STAT_Info", "STAT_Flag", static_cast<int>(zustand));
    r.WriteProfileInt("Update", "AutoUpdate", autoUpdate);
    r.WriteProfileStringA("AktivState", "Pfad", aktivPfad.c_str());
    return r.Sync();
}
