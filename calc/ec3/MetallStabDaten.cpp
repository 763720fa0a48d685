#include "calc/ec3/MetallStabDaten.h"

#include "calc/checkbase/Nachweisdefinition.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/Dokumentpfad.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <tuple>
#include <utility>

namespace {

std::string Schluessel(std::initializer_list<std::string> teile)
{
    std::string s;
    for (const std::string& t : teile)
        s += (s.empty() ? "" : "|") + t;
    return s;
}

std::string Text(const Ttext& t)
{
    return static_cast<const char*>(t);
}

// The number of the first child of that name, when there is one; decimal commas read as points. An empty
// element counts as one not given when leer is false.
bool WertWennDa(XMLParser& doc, const char* name, double& wert, bool leer = true)
{
    doc.SavePosition("WertWennDa");
    doc.ResetCurrentPosition();
    const bool da = doc.FindElement(name) && (leer || !doc.GetElementData().empty());
    if (da)
        wert = TextToDouble(doc.GetElementData());
    doc.RestorePosition("WertWennDa");
    return da;
}

// The combination k of state z, standing at it; false when the document has none.
bool InKombination(XMLParser& doc, const std::string& z, const std::string& k)
{
    return GeheAb(doc, {{"Lastfälle"}, {"Kombinationen"}, {"Zustand", "Name", z}, {"Kombination", "Name", k}});
}

}  // namespace

void JederMaterialzustand(
    XMLParser& doc, const std::function<void(const std::string& m, const std::string& z, const std::string& k)>& lese)
{
    doc.SavePosition("tmp");
    if (GeheAb(doc, {{"Materialien"}}) && doc.IntoElement()) {
        while (doc.FindElement("Material")) {
            const std::string m = doc.GetAttribute("Name");
            doc.IntoElement();
            while (doc.FindElement("Zustand")) {
                const std::string z = doc.GetAttribute("Name");
                doc.SavePosition("tmpZustand");
                if (GeheAb(doc, {{"Nachweise"}, {"Zustand", "Name", z}}) && doc.IntoElement())
                    while (doc.FindElement("Nachweis")) {
                        const std::string k = doc.GetAttribute("Bezeichnung");
                        doc.SavePosition("tmpNachweis");
                        lese(m, z, k);
                        doc.RestorePosition("tmpNachweis");
                    }
                doc.RestorePosition("tmpZustand");
            }
            doc.OutOfElement();
        }
    }
    doc.RestorePosition("tmp");
}

std::shared_ptr<const MetallTabellen> MetallStabDaten::LeseTabellen(XMLParser& doc)
{
    auto tabellen = std::make_shared<MetallTabellen>();
    JederMaterialzustand(doc, [&](const std::string& m, const std::string& z, const std::string& k) {
        tabellen->Materialien[Schluessel({z, m, k})] = LeseMaterial(doc, m, z, k);
    });
    tabellen->Querschnitte = LeseQuerschnitte(doc);
    return tabellen;
}

MetallZustand MetallStabDaten::LeseMaterial(XMLParser& doc, const std::string& m, const std::string& z,
                                            const std::string& k)
{
    MetallZustand w;
    doc.SavePosition("PosNachweis");
    std::string typ;
    if (InKombination(doc, z, k))
        typ = doc.GetAttribute("Typ");
    if (GeheAb(doc, {{"Materialien"}, {"Material", "Name", m}})) {
        const std::string norm = doc.GetAttribute("Norm");
        if (!norm.empty())
            w.Norm = norm.c_str();
    }
    if (GeheAb(doc, {{"Materialien"}, {"Material", "Name", m}, {"Zustand", "Name", z}}) && doc.IntoElement()) {
        for (auto [name, wert] : {std::pair {"Gamma_M0", &w.Gamma_M0}, std::pair {"Gamma_M1", &w.Gamma_M1}}) {
            doc.ResetCurrentPosition();
            if (!typ.empty() && doc.FindElementWhere(name, "Typ", typ))
                *wert = TextToDouble(doc.GetElementData());
        }
        const auto wert = [&doc](const char* name) { return TextToDouble(doc.FindFirstElementData(name)); };
        if (w.Norm == "1993-1-4")
            w.nl = wert("nl");
        w.E_Modul = wert("E_Modul"), w.fu = wert("fu"), w.fy = wert("fy"), w.v = wert("v");
        w.alpha = wert("alpha");
        WertWennDa(doc, "Gamma_Mfi", w.Gamma_Mfi, false);
        // The completion of the fire states writes the factors; without them the state has none.
        for (auto [name, faktor] : {std::pair {"ky_Theta", &w.ky_Theta}, std::pair {"kp_Theta", &w.kp_Theta},
                                    std::pair {"kE_Theta", &w.kE_Theta}})
            w.Abminderung = WertWennDa(doc, name, *faktor, false) || w.Abminderung;
        w.kp_Theta_4 = wert("kp_Theta_4");
    }
    doc.RestorePosition("PosNachweis");
    return w;
}

std::string MetallStabDaten::Fehler() const
{
    const std::string querschnitt = QuerschnittFehler();
    return querschnitt.empty() ? materialFehler_ : querschnitt;
}

std::string MetallStabDaten::QuerschnittFehler() const
{
    if (!QuerschnittName.Length())
        return "Es ist kein Querschnitt angegeben.";
    if (!MaterialName.Length())
        return "Es ist kein Material angegeben.";
    return querschnittFehler_;
}

std::string MetallStabDaten::Brandfehler() const
{
    const MetallZustand& z = Zustand;
    const std::string wo = "Das Material '" + Text(MaterialName) + "' hat im Zustand '" + Text(ZustandName) + "' ";
    Ttext t;
    if (!z.Abminderung)
        return wo +
            "keine Abminderungsfaktoren für den Brandfall (ky_Theta, kp_Theta, kE_Theta): die Ergänzung "
            "'Brandfall' hat den Zustand nicht ergänzt, oder das Material hat keine Brandfalltabelle.";
    const double theta = Querschnitt.Temperatur;
    if (!(theta > 0)) {
        t.fmtcpy("Der Querschnitt '%s' hat im Zustand '%s' keine Stahltemperatur für den Brandfall.",
                 static_cast<const char*>(QuerschnittName), static_cast<const char*>(ZustandName));
        return static_cast<const char*>(t);
    }
    const bool alleNull = z.ky_Theta == 0 && z.kp_Theta == 0 && z.kE_Theta == 0;
    if (alleNull && theta < 1200) {
        t.fmtcpy("keine Festigkeit bei %.1f °C (ky_Theta = kp_Theta = kE_Theta = 0 gelten erst ab 1200 °C).", theta);
        return wo + static_cast<const char*>(t);
    }
    if (!alleNull && !(z.ky_Theta > 0 && z.kE_Theta > 0)) {
        t.fmtcpy("unvollständige Abminderungsfaktoren für den Brandfall (ky_Theta = %g, kE_Theta = %g).", z.ky_Theta,
                 z.kE_Theta);
        return wo + static_cast<const char*>(t);
    }
    if (!(z.Gamma_Mfi > 0)) {
        t.fmtcpy("den Teilsicherheitsbeiwert Gamma_Mfi = %g, der nicht größer als 0 ist.", z.Gamma_Mfi);
        return wo + static_cast<const char*>(t);
    }
    return {};
}

void MetallStabDaten::LeseParameter(XMLParser& doc)
{
    const std::string tag = doc.GetTagName();
    const std::string querschnitt = doc.GetAttribute("Querschnitt"), material = doc.GetAttribute("Material"),
                      parameter = doc.GetAttribute("Parameter");
    std::string nachweis;
    if (tag == "Zustand")
        ZustandName = doc.GetAttribute("Name").c_str();
    if (tag == "Nachweis")
        nachweis = doc.GetAttribute("Name");
    if (!nachweis.empty() && ZustandName.Length())
        GetNachweisdaten(doc, ZustandName, nachweis.c_str(), Dir, MinMax, Kombination, NachweisTyp);
    if (tag == "Zustand") {
        doc.SavePosition("PosZustand");
        if (GeheAb(doc, {{"Zustände"}, {"Zustand", "Name", Text(ZustandName)}}))
            ZustandTyp = doc.GetAttribute("Typ").c_str();
        doc.RestorePosition("PosZustand");
    }
    if (!material.empty())
        MaterialName = material.c_str();
    if (!querschnitt.empty())
        QuerschnittName = querschnitt.c_str();
    if (!parameter.empty())
        ParameterName = parameter.c_str();
    Uebernehmen();

    doc.SavePosition("BerNachEC3");
    LeseKombinationsparameter(doc);
    if (!parameter.empty())
        LeseParametersatz(doc, parameter);
    doc.RestorePosition("BerNachEC3");
    LeseAuflager(doc);
    doc.RestorePosition("BerNachEC3");
}

// Section and material of the state and combination; the section's buckling curves follow its
// material's fy.
void MetallStabDaten::Uebernehmen()
{
    if (!ZustandName.Length())
        return;
    const std::string z = Text(ZustandName);
    if (MaterialName.Length()) {
        const std::string m = Text(MaterialName), k = Text(Kombination);
        const auto eintrag = Tabellen->Materialien.find(Schluessel({z, m, k}));
        if (eintrag != Tabellen->Materialien.end()) {
            Zustand = eintrag->second;
            materialFehler_.clear();
        } else {
            Zustand = MetallZustand {};
            materialFehler_ =
                "Das Material '" + m + "' hat im Zustand '" + z + "' keine Werte für die Kombination '" + k + "'.";
        }
    }
    if (QuerschnittName.Length()) {
        const std::string q = Text(QuerschnittName);
        const auto eintrag = Tabellen->Querschnitte.find(Schluessel({z, q}));
        if (eintrag != Tabellen->Querschnitte.end()) {
            Querschnitt = eintrag->second;
            querschnittFehler_ = Querschnitt.Fehler;
        } else {
            Querschnitt = SteelSectionData {};
            querschnittFehler_ = "Der Querschnitt '" + q + "' fehlt oder hat keinen Zustand '" + z + "'.";
        }
    }
    MitStreckgrenze(Querschnitt, Zustand.fy);
}

void MetallStabDaten::LeseKombinationsparameter(XMLParser& doc)
{
    if (!ZustandName.Length() || !ParameterName.Length() || !InKombination(doc, Text(ZustandName), Text(Kombination)))
        return;
    Material.KombinationsTyp = doc.GetAttribute("Typ").c_str();
    if (!GeheAb(doc,
                {{"Parameter"}, {"Parameter", "Name", Text(ParameterName)}, {"Zustand", "Name", Text(ZustandName)}}) ||
        !doc.IntoElement())
        return;
    doc.SavePosition("Parameterzustand");
    if (doc.FindElementWhere("ZulDurchbiegung", "Typ", Material.KombinationsTyp))
        Material.ZulDurchbiegung = TextToDouble(doc.GetElementData());
    doc.RestorePosition("Parameterzustand");
    WertWennDa(doc, "LängeDurchbiegung", Material.LaengeDurchbiegung);
    if (!doc.FindElement("BDK") || !doc.IntoElement())
        return;
    if (ZustandTyp == "Normal")
        for (auto [name, wert] :
             {std::pair {"Cmy", &Material.Cmy}, std::pair {"Cmz", &Material.Cmz}, std::pair {"CmLT", &Material.CmLT}})
            WertWennDa(doc, name, *wert);
    if (ZustandTyp == "Brand")
        for (auto [name, wert] : {std::pair {"betamy", &Material.betamy}, std::pair {"betamz", &Material.betamz},
                                  std::pair {"betamLT", &Material.betamLT}})
            WertWennDa(doc, name, *wert);
}

void MetallStabDaten::LeseParametersatz(XMLParser& doc, const std::string& parameter)
{
    if (!GeheAb(doc, {{"Parameter"}, {"Parameter", "Name", parameter}}) || !doc.IntoElement())
        return;
    MetallMaterial& p = Material;
    p.Nachweisverfahren = doc.FindFirstElementData("Nachweisverfahren").c_str();
    doc.ResetCurrentPosition();
    if (doc.FindElement("Dischingerfaktor")) {
        const std::string ebene = doc.GetAttribute("Hauptebene");
        if (!ebene.empty())
            p.Hauptebene = ebene.c_str();
    }
    p.Durchbiegungnegativ = doc.FindFirstElementData("Durchbiegungnegativ").c_str();
    p.Dachkonstruktion = doc.FindFirstElementData("Dachkonstruktion").c_str();
    p.kcy = 1.0;
    WertWennDa(doc, "kcy", p.kcy);
    for (auto [art, richtung, wert] : {std::tuple {"Kipp", "2", &p.LKipp2}, std::tuple {"Kipp", "3", &p.LKipp3},
                                       std::tuple {"Knick", "2", &p.LKnick2}, std::tuple {"Knick", "3", &p.LKnick3}}) {
        doc.SavePosition("Parametersatz");
        *wert = Gehe(doc, {{"Längen"}, {art, "Dir", richtung}}) ? TextToDouble(doc.GetElementData()) : 0;
        doc.RestorePosition("Parametersatz");
    }
}

// The bearing's depth from the twist points of the section's state, its width from the element's own.
void MetallStabDaten::LeseAuflager(XMLParser& doc)
{
    const auto punkt = [&](const char* name, double& x) {
        doc.SavePosition("Verdrehpunkt");
        const bool da = GeheAb(doc,
                               {{"Querschnitte"},
                                {"Querschnitt", "Name", Text(QuerschnittName)},
                                {"Zustand", "Name", Text(ZustandName)},
                                {"Geometrie"},
                                {"Punkte"},
                                {"Punkt", "Name", name}});
        if (da)
            x = TextToDouble(doc.GetAttribute("x"));
        doc.RestorePosition("Verdrehpunkt");
        return da;
    };
    double max = 0, min = 0;
    if (punkt("MaxVerdreht", max))
        Material.Tiefe = max;
    if (punkt("MinVerdreht", min))
        Material.Tiefe -= min;
    if (!doc.IntoElement())
        return;
    for (auto [seite, wert] : {std::pair {"Links", &Material.bLinks}, std::pair {"Rechts", &Material.bRechts}}) {
        doc.SavePosition("Auflagerbreite");
        if (Gehe(doc, {{"Def"}, {"b", "Seite", seite}}))
            *wert = TextToDouble(doc.GetElementData());
        doc.RestorePosition("Auflagerbreite");
    }
    if (Material.bLinks + Material.bRechts != 0)
        Material.Breite = Material.bLinks + Material.bRechts;
}

void MetallStabDaten::LeseSchnittgroessen(const ErgebnisCache& cache, const Ttext& position)
{
    struct Groesse {
        const char* typ;
        const char* dir;
        double* wert;
        bool* gefunden = nullptr;
    };
    const Groesse groessen[] = {
        {"M", "1", &T},
        {"M", "2", &M2},
        {"M", "3", &M3},
        {"F", "2", &V2},
        {"F", "3", &V3},
        {"F", "1", &N},
        {"B", "1", &B},
        {"T_t", "1", &Tt},
        {"T_w", "1", &Tw},
        {"u", "x", &ux, &uxGefunden},
        {"u", "y", &uy, &uyGefunden},
        {"u", "z", &uz, &uzGefunden},
        {"d", "xz", &dxz},
        {"d", "y", &dy},
        {"F", "x", &Fx},
        {"F", "y", &Fy},
        {"F", "z", &Fz},
    };
    const char* maxMin = MinMax;
    int kennung = 0;
    for (const Groesse& g : groessen) {
        const bool da = GetErgebnis(cache, Kombination, g.typ, g.dir, maxMin ? maxMin : "", *g.wert, kennung, position);
        if (g.gefunden)
            *g.gefunden = da;
    }
    const auto gesamt = [&](const char* dir, const char* art) {
        double w = 0;
        GetErgebnis(cache, Kombination, "F", dir, art, w, kennung, "Gesamt");
        return w;
    };
    // A bearing is checked for its largest compression over the combination.
    if (Fx > 0)
        Fx = gesamt("x", "Min");
    if (Fy > 0)
        Fy = gesamt("y", "Min");
    if (Fz < 0)
        Fz = gesamt("z", "Max");
}
