#include "calc/completion/ErgBrandZustaende.h"

#include "calc/completion/DokumentWerte.h"
#include "calc/completion/ErgToleranzen.h"
#include "xml/ArbeitsXML.h"

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kBrand = "-BRAND";

std::string BrandZustand(XMLParser& doc)
{
    std::string name;
    doc.SavePosition("tmpBrandZustand");
    if (doc.FindElement("/mavrost/Zustände") && doc.IntoElement())
        while (doc.FindElement("Zustand"))
            if (doc.GetAttribute("Typ") == "Brand")
                name = doc.GetAttribute("Name");
    doc.RestorePosition("tmpBrandZustand");
    return name;
}

double Verdrehung(XMLParser& doc)
{
    double alpha = 0;
    doc.SavePosition("tmpVerdrehung");
    doc.ResetPosition();
    if (doc.FindElement("mavrost") && doc.IntoElement())
        while (doc.FindElement("Stäbe"))
            alpha = erg::AttributZahl(doc, "Verdrehung");
    doc.RestorePosition("tmpVerdrehung");
    return alpha;
}

struct Schwerpunkte {
    double kalt = 0;
    double brand = 0;
    bool oben = false;
    bool unten = false;
};

Schwerpunkte LiesSchwerpunkte(XMLParser& doc, const std::string& brand)
{
    Schwerpunkte s;
    doc.SavePosition("tmpLiesSchwerpunkte");
    if (doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement()) {
        while (doc.FindElement("Querschnitt")) {
            doc.IntoElement();
            while (doc.FindElement("Zustand")) {
                const double zs = TextToDouble(erg::KindDaten(doc, "zs_0"));
                if (doc.GetAttribute("Name") == brand) {
                    s.brand = zs;
                    s.oben = TextToInt(erg::KindDaten(doc, "beflOben")) != 0;
                    s.unten = TextToInt(erg::KindDaten(doc, "beflUnten")) != 0;
                } else {
                    s.kalt = zs;
                }
            }
            doc.OutOfElement();
        }
    }
    doc.RestorePosition("tmpLiesSchwerpunkte");
    return s;
}

std::string BrandKopie(const std::string& last, double ex, double ey, std::set<std::string>& alteNamen)
{
    XMLParser kopie;
    if (!kopie.SetDocument(last.c_str()) || !kopie.FindElement())
        return std::string();
    const std::string name = kopie.GetAttribute("Name");
    alteNamen.insert(name);
    kopie.SetAttribute("Name", name + kBrand);
    if (std::abs(ex) >= ergTol::kAusmitteMin)
        erg::HaengeKindAn(kopie, "<Abstand Dir=\"x\">" + erg::Sechsstellig(ex) + "</Abstand>");
    if (std::abs(ey) >= ergTol::kAusmitteMin)
        erg::HaengeKindAn(kopie, "<Abstand Dir=\"y\">" + erg::Sechsstellig(ey) + "</Abstand>");
    return kopie.GetElemXml();
}

// The fire state's combinations take the copies in place of their sources.
void BenenneVerweiseUm(XMLParser& doc, const std::string& brand, const std::set<std::string>& alteNamen)
{
    doc.SavePosition("tmpBenenneVerweiseUm");
    if (doc.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand", "Name", brand) && doc.IntoElement()) {
        while (doc.FindElement("Kombination")) {
            doc.IntoElement();
            while (doc.FindElement("LF")) {
                doc.IntoElement();
                while (doc.FindElement("Last")) {
                    const std::string name = doc.GetAttribute("Name");
                    if (alteNamen.count(name))
                        doc.SetAttribute("Name", name + kBrand);
                }
                doc.OutOfElement();
            }
            doc.OutOfElement();
        }
    }
    doc.RestorePosition("tmpBenenneVerweiseUm");
}

}  // namespace

void ErgaenzeBrandZustaende(ArbeitsXML& arbeit, XMLParser&)
{
    const std::string brand = BrandZustand(arbeit);
    const double alpha = Verdrehung(arbeit) * std::numbers::pi / 180;
    const Schwerpunkte s = LiesSchwerpunkte(arbeit, brand);
    if (s.oben == s.unten)
        return;
    const double delta = s.oben ? s.kalt - s.brand : s.brand - s.kalt;
    const double ex = -delta * std::sin(alpha);
    const double ey = delta * std::cos(alpha);
    std::set<std::string> alteNamen;
    arbeit.SavePosition("tmpErgaenzeBrandZustaende");
    arbeit.ResetPosition();
    if (arbeit.FindElement("mavrost") && arbeit.IntoElement()) {
        while (arbeit.FindElement("Lasten")) {
            // Each group copies only its own forces.
            std::vector<std::string> kopien;
            arbeit.IntoElement();
            while (arbeit.FindElement("Last"))
                if (arbeit.GetAttribute("Art") == "F" && arbeit.GetAttribute("Dir") == "z" &&
                    arbeit.GetAttribute("Typ") == "Punkt")
                    kopien.push_back(BrandKopie(arbeit.GetElemXml(), ex, ey, alteNamen));
            arbeit.OutOfElement();
            for (const std::string& kopie : kopien)
                erg::HaengeKindAn(arbeit, kopie);
        }
    }
    arbeit.RestorePosition("tmpErgaenzeBrandZustaende");
    BenenneVerweiseUm(arbeit, brand, alteNamen);
}
