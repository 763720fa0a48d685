#include "app/catalogues/HolzAntworten.h"

#include "app/catalogues/Antwort.h"

using namespace katalog;

namespace {

constexpr const char* kMaterial = "/mavrost/Verwaltung[@Typ='Material']";
constexpr const char* kBrettsperrholz = "Brettsperrholz";

// The values of a strength class: the answer's element, the catalogue's, and whether it is scaled by 0.1.
struct Kennwert {
    const char *element, *wert;
    bool skaliert;
};

constexpr Kennwert kKennwerte[] = {
    {"Aufbau", "Aufbau", false},
    {"E_Modul", "E0mean", true},
    {"fmk", "fmk", true},
    {"ft0k", "ft0k", true},
    {"ft90k", "ft90k", true},
    {"fc0k", "fc0k", true},
    {"fc90k", "fc90k", true},
    {"fvk", "fvk", true},
    {"E005", "E005", true},
    {"E90mean", "E90mean", true},
    {"Gmean", "Gmean", true},
    {"rhok", "rhok", true},
    {"rhomean", "rhomean", true},
    {"MethodeD", "MethodeD", false},
    {"MethodeW", "MethodeW", false},
    {"beta0", "beta0", true},
    {"beta0Decke", "beta0Decke", true},
    {"beta0Wand", "beta0Wand", true},
    {"beta02Decke", "beta02Decke", true},
    {"beta02Wand", "beta02Wand", true},
    {"betan", "betan", true},
};

void Klasse(XMLParser& material, XMLParser& antwort, const std::string& typ, const std::string& art)
{
    Neu(antwort, "Material");
    antwort.AddChildElement("Typ", typ);
    antwort.AddChildElement("Art", art);
    antwort.SetAttribute("Name", Kindtext(material, "Name"));
    const auto skaliert = [&](const char* wert, double faktor) {
        return Zahl(StrToDoubleScaled(Kindtext(material, wert), faktor));
    };
    for (const Kennwert& k : kKennwerte)
        antwort.AddChildElement(k.element, k.skaliert ? skaliert(k.wert, 0.1) : Kindtext(material, k.wert));
    antwort.AddChildElement("gamma_M", skaliert("gamma", 1));
    // Rolling shear as a list "a;b" stays as written.
    const std::string frk = Kindtext(material, "frk");
    antwort.AddChildElement("frk", frk.find(';') != std::string::npos ? frk : skaliert("frk", 0.1));
    for (const char* wert : {"fv0k", "ftork", "Grmean"})
        antwort.AddChildElement(wert, skaliert(wert, 0.1));
}

// A form's default dimensions, whole numbers in cm.
struct Abmessung {
    const char* name;
    const char* wert;
};

void Querschnittswerte(XMLParser& antwort, const std::string& form)
{
    const std::vector<Abmessung> rechteck = {{"Breite", "18"}, {"Höhe", "22"}};
    const std::vector<Abmessung> platte = {{"Breite", "100"}, {"Höhe", "20"}};
    const std::vector<Abmessung> rund = {{"Durchmesser", "18"}};
    const std::vector<Abmessung> bspRechteck = {{"Breite", "30"},
                                                {"Höhe", "20"},
                                                {"Lage", "längs"},
                                                {"Elementbreite", "100"},
                                                {"Belastungsart", "längs"}};
    std::vector<Abmessung> bspPlatte = bspRechteck;
    bspPlatte[0].wert = "100";
    const std::vector<Abmessung>* werte = form == "Rechteck" ? &rechteck
        : form == "Platte"                                   ? &platte
        : form == "Rund"                                     ? &rund
        : form == "BSP_Rechteck"                             ? &bspRechteck
        : form == "BSP_Platte"                               ? &bspPlatte
                                                             : nullptr;
    if (!werte)
        return;
    for (const Abmessung& a : *werte)
        antwort.AddChildElement(a.name, a.wert);
    if (form.rfind("BSP_", 0) == 0) {
        // The one layer last, holding its own values.
        antwort.AddChildElement("Schicht", "");
        antwort.IntoElement();
        antwort.AddChildElement("Höhe", "20");
        antwort.AddChildElement("Orientierung", "");
        antwort.OutOfElement();
    }
}

}  // namespace

std::string MatGetHolztypen(XMLParser& material)
{
    XMLParser antwort = Antwortdokument();
    if (!InZweig(material, kMaterial))
        return antwort.GetDocument();
    Durchlaufe(material, {{"Gruppe", nullptr}, Mit("Bereich", "Norm", "EC5"), {"Sektion", nullptr}}, [&] {
        if (const std::string typ = material.GetAttribute("Typ"); typ != kBrettsperrholz) {
            Neu(antwort, "Material");
            antwort.AddChildElement("Name", typ);
        }
    });
    return antwort.GetDocument();
}

std::string MatGetHolzarten(XMLParser& material, const std::string& holztyp)
{
    XMLParser antwort = Antwortdokument();
    if (!InZweig(material, kMaterial))
        return antwort.GetDocument();
    Durchlaufe(material,
               {{"Gruppe", nullptr},
                Mit("Bereich", "Norm", "EC5"),
                Mit("Sektion", "Typ", holztyp),
                {"Listen", nullptr},
                {"Liste", [](XMLParser& d) { return d.GetAttribute("InitNew") != "Remove"; }}},
               [&] {
                   Neu(antwort, "Material");
                   antwort.AddChildElement("Name", material.GetAttribute("Bezeichnung"));
               });
    return antwort.GetDocument();
}

std::string MatGetHolzkennwerte(XMLParser& material, const std::vector<std::string>& holztypen,
                                const std::vector<std::string>& holzarten, const std::vector<std::string>& namen)
{
    XMLParser antwort = Antwortdokument();
    const size_t paare = VollstaendigePaare("Holzkennwerte", holzarten.size(), holztypen.size());
    for (size_t i = 0; i < paare; ++i) {
        const std::string typ = Entschluesselt(holztypen[i]), art = Entschluesselt(holzarten[i]);
        const std::string name = i < namen.size() ? Entschluesselt(namen[i]) : std::string();
        if (!InZweig(material, kMaterial))
            break;
        Durchlaufe(material,
                   {{"Gruppe", nullptr},
                    Mit("Bereich", "Norm", "EC5"),
                    Mit("Sektion", "Typ", typ),
                    {"Listen", nullptr},
                    {"Liste",
                     [&](XMLParser& d) {
                         return d.GetAttribute("InitNew") != "Remove" && d.GetAttribute("Bezeichnung") == art;
                     }},
                    {"Mat", [&](XMLParser& d) { return name.empty() || Kindtext(d, "Name") == name; }}},
                   [&] { Klasse(material, antwort, typ, art); });
    }
    return antwort.GetDocument();
}

std::string MatGetHolzformen(const std::string& bauteil, const std::string& material)
{
    XMLParser antwort = Antwortdokument();
    const auto form = [&](const char* name, const char* info) {
        Neu(antwort, "Querschnitt");
        antwort.SetAttribute("Form", name);
        if (info)
            antwort.SetAttribute("Info", info);
    };
    if (material == kBrettsperrholz) {
        form(bauteil == "BSP_Träger" || bauteil == "BSP_Stütze" ? "BSP_Rechteck" : "BSP_Platte", nullptr);
    } else if (bauteil == "Decke" || bauteil == "Schwingung") {
        form("Rechteck", "Balkendecke");
        form("Platte", "Brettstapeldecke genagelt");
        form("Platte", "Brettstapeldecke geklebt");
    } else {
        form("Rechteck", nullptr);
        form("Rund", nullptr);
    }
    return antwort.GetDocument();
}

std::string MatGetHolzquerschnitte(const std::string& form)
{
    XMLParser antwort = Antwortdokument();
    Neu(antwort, "Querschnitt");
    antwort.AddChildElement("Typ", form);
    Querschnittswerte(antwort, form);
    return antwort.GetDocument();
}
