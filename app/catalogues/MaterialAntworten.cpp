#include "app/catalogues/MaterialAntworten.h"

#include "app/catalogues/Antwort.h"
#include "xml/TextCoding.h"

using namespace katalog;

namespace {

constexpr const char* kMaterial = "/mavrost/Verwaltung[@Typ='Material']";

// The texts between the commas, blanks kept.
std::vector<std::string> Geteilt(const std::string& text)
{
    std::vector<std::string> teile;
    size_t anfang = 0;
    for (size_t komma = text.find(','); komma != std::string::npos; komma = text.find(',', anfang)) {
        teile.push_back(text.substr(anfang, komma - anfang));
        anfang = komma + 1;
    }
    teile.push_back(text.substr(anfang));
    return teile;
}

// The stress-strain lines of the cursor's Mat into the answer's Material.
void Arbeitslinien(XMLParser& material, XMLParser& antwort, const char* typ)
{
    Hinein(material);
    antwort.IntoElement();
    Durchlaufe(material, {{"Arbeitslinie", nullptr}}, [&] {
        const auto wert = [&](const std::string& name, double faktor) {
            return Zahl(TextToDouble(Kindtext(material, name.c_str())) * faktor);
        };
        // A line whose name is no element name is left out.
        if (const std::string name = Kindtext(material, "Name"); !antwort.AddElement(name.c_str())) {
            Ausgelassen(typ, "Arbeitslinie \"" + name + "\": kein Elementname");
            return;
        }
        antwort.IntoElement();
        // The two branches: their element, the suffix of the catalogue's values, the last attribute's name.
        for (const auto& [ast, endung, letzter] :
             {std::tuple {"Druck", "_D", "Eps0"}, std::tuple {"Zug", "_Z", "Vorspannung"}}) {
            Neu(antwort, ast);
            const std::string e = endung;
            antwort.SetAttribute("fk", wert("fk" + e, 0.1));
            for (const char* a : {"Potenz", "k", "EpsFliess", "EpsGrenz", letzter})
                antwort.SetAttribute(a, wert(a + e, 1));
        }
        antwort.OutOfElement();
    });
    antwort.OutOfElement();
    material.OutOfElement();
}

// The numbers of the entries of a list of the EC9 branch (Legierungen, Formen, Zustände) whose Name is named,
// each followed by ",", in the order of the names.
std::string Nummern(XMLParser& material, const char* liste, const char* eintrag, const std::vector<std::string>& namen)
{
    std::string nummern;
    for (const std::string& name : namen) {
        material.ResetCurrentPosition();
        Durchlaufe(material, {{liste, nullptr}, MitKind(eintrag, "Name", name)},
                   [&] { nummern += Kindtext(material, "Nr") + ","; });
    }
    return nummern;
}

// The (Nr, Name) of every entry of a list of the EC9 branch, in catalogue order; the cursor stays at its level.
using Eintraege = std::vector<std::pair<std::string, std::string>>;
Eintraege Liste(XMLParser& material, const char* liste, const char* eintrag)
{
    Eintraege eintraege;
    material.ResetCurrentPosition();
    Durchlaufe(material, {{liste, nullptr}, {eintrag, nullptr}},
               [&] { eintraege.emplace_back(Kindtext(material, "Nr"), Kindtext(material, "Name")); });
    material.ResetCurrentPosition();
    return eintraege;
}

}  // namespace

std::string MatGetBoden(XMLParser& material)
{
    XMLParser antwort = Antwortdokument();
    if (!InZweig(material, kMaterial))
        return antwort.GetDocument();
    Durchlaufe(material, {{"Gruppe", nullptr}, Mit("Bereich", "Norm", "EC7"), {"Sektion", nullptr}, {"Mat", nullptr}},
               [&] {
                   Neu(antwort, "Boden");
                   for (const char* wert : {"Name", "Art", "gamma", "gamma_", "phi", "c_", "c_u", "E_s", "k_s"})
                       antwort.AddChildElement(wert, Kindtext(material, wert));
               });
    return antwort.GetDocument();
}

std::string MatGetBetonkennwerteEC2(XMLParser& material, const std::vector<std::string>& namen)
{
    return Materialien(material, "EC2", "Beton", namen, [&](XMLParser& antwort) {
        Neu(antwort, "Material");
        antwort.SetAttribute("Bezeichnung", Kindtext(material, "Name"));
        for (const auto& [wert, faktor] : {std::pair {"Gamma", 1.0}, std::pair {"Alpha", 1.0}, std::pair {"fctm", 0.1},
                                           std::pair {"fctk005", 0.1}, std::pair {"Em", 0.1}})
            antwort.SetAttribute(wert, Zahl(TextToDouble(Kindtext(material, wert)) * faktor));
        Arbeitslinien(material, antwort, "BetonkennwerteEC2");
    });
}

namespace {

// The names of every Mat of an EC2 section, an empty element for a Mat without one.
std::string Namen(XMLParser& material, const char* sektion, const char* element)
{
    XMLParser antwort = Antwortdokument();
    if (InZweig(material, kMaterial))
        Durchlaufe(material,
                   {{"Gruppe", nullptr},
                    Mit("Bereich", "Norm", "EC2"),
                    Mit("Sektion", "Typ", sektion),
                    {"Mat", nullptr}},
                   [&] { Neu(antwort, element, Kindtext(material, "Name")); });
    return antwort.GetDocument();
}

}  // namespace

std::string MatGetStahlbetonguetenEC2(XMLParser& material)
{
    return Namen(material, "Beton", "StahlbetongueteEC2");
}

std::string MatGetStahlguetenEC2(XMLParser& material)
{
    return Namen(material, "BetonStahl", "StahlgueteEC2");
}

std::string MatGetStahlkennwerteEC2(XMLParser& material, const std::vector<std::string>& namen)
{
    return Materialien(material, "EC2", "BetonStahl", namen, [&](XMLParser& antwort) {
        Neu(antwort, "Material");
        antwort.SetAttribute("Bezeichnung", Kindtext(material, "Name"));
        for (const auto& [wert, faktor] : {std::pair {"Gamma", 1.0}, std::pair {"Alpha", 1.0}, std::pair {"Em", 0.1}})
            antwort.SetAttribute(wert, Zahl(TextToDouble(Kindtext(material, wert)) * faktor));
        Arbeitslinien(material, antwort, "StahlkennwerteEC2");
    });
}

std::string MatGetRohdichteklassen()
{
    XMLParser antwort = Antwortdokument();
    Neu(antwort, "Rohdichteklassen");
    for (const char* klasse : {"1.0", "1.2", "1.4", "1.6", "1.8", "2.0"})
        antwort.AddChildElement("Roh", klasse);
    return antwort.GetDocument();
}

std::string MatGetAlu(XMLParser& material, const std::string& legierung, const std::string& formen,
                      const std::string& zustaende, const std::string&, const std::string&)
{
    XMLParser antwort = Antwortdokument();
    Neu(antwort, "Materialien");
    antwort.IntoElement();
    if (!InZweig(material, kMaterial))
        return antwort.GetDocument();
    std::string nr = Entschluesselt(legierung);
    // Built once per request: a second EC9 branch appends its numbers.
    std::string formNummern, zustandNummern;
    Durchlaufe(material, {{"Gruppe", nullptr}, Mit("Bereich", "Norm", "EC9")}, [&] {
        Hinein(material);
        Durchlaufe(material, {{"Legierungen", nullptr}, {"Legierung", nullptr}}, [&] {
            if (Kindtext(material, "Name") == nr)
                nr = Kindtext(material, "Nr");
        });
        formNummern += Nummern(material, "Formen", "Form", Geteilt(formen));
        zustandNummern += Nummern(material, "Zustände", "Zustand", Geteilt(zustaende));
        for (std::string* nummern : {&formNummern, &zustandNummern})
            while (!nummern->empty() && nummern->back() == ',')
                nummern->pop_back();
        material.ResetCurrentPosition();
        Durchlaufe(material,
                   {{"Sektion", nullptr},
                    {"Mat",
                     [&](XMLParser& d) {
                         return Kindtext(d, "Name") == nr && Kindtext(d, "Form") == formNummern &&
                             Kindtext(d, "Zustand") == zustandNummern;
                     }}},
                   [&] {
                       Neu(antwort, "Material");
                       antwort.SetAttribute("Name", Kindtext(material, "Name"));
                       antwort.SetAttribute("Typ", "Alu");
                       for (const char* wert : {"E_Modul", "v", "alpha", "tmin", "tmax", "fo", "fu", "A", "fohaz",
                                                "fuhaz", "pohaz", "puhaz", "BC", "np"}) {
                           const std::string text = Kindtext(material, wert);
                           const bool festigkeit = std::string_view(wert) == "E_Modul" || wert[0] == 'f';
                           antwort.AddChildElement(wert, festigkeit ? Zahl(StrToDoubleScaled(text, 0.1)) : text);
                       }
                   });
        material.OutOfElement();
    });
    return antwort.GetDocument();
}

std::string MatGetAluGuete(XMLParser& material, const std::string& art)
{
    XMLParser antwort = Antwortdokument();
    if (!InZweig(material, kMaterial))
        return antwort.GetDocument();
    Durchlaufe(material, {{"Gruppe", nullptr}, Mit("Bereich", "Norm", "EC9")}, [&] {
        Hinein(material);
        const Eintraege legierungen = Liste(material, "Legierungen", "Legierung");
        const Eintraege formen = Liste(material, "Formen", "Form");
        const Eintraege zustaende = Liste(material, "Zustände", "Zustand");
        Durchlaufe(material, {{"Sektion", nullptr}, MitKind("Mat", "Typ", art)}, [&] {
            Neu(antwort, "Güte");
            // A later alloy of the same number overwrites an earlier one's name.
            for (const auto& [nr, name] : legierungen)
                if (nr == Kindtext(material, "Name"))
                    antwort.SetAttribute("Name", name);
            for (const auto& [wert, eintraege] : {std::pair {"Form", &formen}, std::pair {"Zustand", &zustaende}}) {
                const std::string nummern = Kindtext(material, wert);
                if (nummern.empty())
                    continue;
                for (const std::string& n : Geteilt(nummern))
                    for (const auto& [nr, name] : *eintraege)
                        if (nr == n) {
                            antwort.AddChildElement(wert, "");
                            antwort.SetChildAttribute("Name", name);
                        }
            }
            antwort.SetAttribute("tmin", Kindtext(material, "tmin"));
            antwort.SetAttribute("tmax", Kindtext(material, "tmax"));
        });
        material.OutOfElement();
    });
    return antwort.GetDocument();
}
