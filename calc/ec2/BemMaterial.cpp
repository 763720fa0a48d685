#include "calc/ec2/BemMaterial.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cmath>
#include <string>

namespace {

// A concrete's derived laws, kinds 1 to 4, from its design law.
void BetonLinienAnfuegen(EC2Material& m, const Arbeitslinie& l0)
{
    const double f = 16 * m.fk;
    Arbeitslinie gerade = l0;
    gerade.fk = f;
    gerade.Potenz = 1;
    gerade.k = 1;
    gerade.EpsFliess = -f / m.Em;
    gerade.EpsGrenz = -2 * f / m.Em;
    gerade.Eps0 = -2 * f / m.Em;

    Arbeitslinie gerissen = gerade;
    gerissen.Art = 1;

    Arbeitslinie ungerissen = gerade;
    ungerissen.Art = 2;
    ungerissen.fkZug = f;
    ungerissen.PotenzZug = 1;
    ungerissen.kZug = 1;
    ungerissen.EpsFliessZug = f / m.Em;
    ungerissen.EpsGrenzZug = 20 * f / m.Em;

    Arbeitslinie unbewehrt = l0;
    unbewehrt.Art = 3;
    unbewehrt.fkZug = m.fctk005;
    unbewehrt.PotenzZug = l0.Potenz;
    unbewehrt.kZug = 0;
    unbewehrt.EpsFliessZug = std::abs(l0.EpsFliess / 10);
    unbewehrt.EpsGrenzZug = std::abs(l0.EpsGrenz * 1000);

    Arbeitslinie unbewehrtGebrauch = gerade;
    unbewehrtGebrauch.Art = 4;
    unbewehrtGebrauch.fkZug = m.fctk005;
    unbewehrtGebrauch.PotenzZug = 1;
    unbewehrtGebrauch.kZug = 0;
    unbewehrtGebrauch.EpsFliessZug = unbewehrt.EpsFliessZug;
    unbewehrtGebrauch.EpsGrenzZug = unbewehrt.EpsGrenzZug;

    for (const Arbeitslinie* l : {&gerissen, &ungerissen, &unbewehrt, &unbewehrtGebrauch})
        m.Arbeitslinien.push_back(*l);
}

// A steel's two linear-elastic service laws, kinds 1 and 2.
void StahlLinienAnfuegen(EC2Material& m, const Arbeitslinie& l0)
{
    const double f = 32 * m.fk;
    Arbeitslinie l;
    l.fk = f;
    l.Potenz = 1;
    l.k = 1;
    l.EpsFliess = -f / m.Em;
    l.EpsGrenz = -1.0;
    l.Eps0 = -1.0;
    l.fkZug = f;
    l.PotenzZug = 1;
    l.kZug = 1;
    l.EpsFliessZug = f / m.Em;
    l.EpsGrenzZug = 1.0;
    l.Vorspannung = l0.Vorspannung;
    for (int art : {1, 2}) {
        l.Art = art;
        m.Arbeitslinien.push_back(l);
    }
}

// The design line of reinforcing steel keeps the modulus E_m up to the state's design strength
// (EN 1992-1-1 3.2.7(4)): a straight branch yields at f_d / E_m, whatever strain the document gives
// for f_k. A branch without design strength keeps its strain, so no yield strain becomes 0.
void StahlFliessdehnungen(const EC2Material& m, Arbeitslinie& l0)
{
    const double fDruck = l0.fk * m.Alpha / m.Gamma, fZug = l0.fkZug * m.Alpha / m.Gamma;
    if (l0.Potenz == 1 && fDruck > 0)
        l0.EpsFliess = -fDruck / m.Em;
    if (l0.PotenzZug == 1 && fZug > 0)
        l0.EpsFliessZug = fZug / m.Em;
}

// An attribute in the C-locale conversion; a missing one keeps the value.
void Attribut(const XMLParser& doc, const char* name, double& wert)
{
    const std::string text = doc.GetAttribute(name);
    if (!text.empty())
        wert = TextToNumber(text);
}

// The partial factor of the current material for the combination type; a
// missing or non-positive one keeps 1.0.
void Teilsicherheit(XMLParser& doc, const char* kombinationsTyp, EC2Material& m)
{
    doc.IntoElement();
    if (doc.FindElementWhere("Gamma", "Typ", kombinationsTyp)) {
        const std::optional<double> gamma = DocumentNumber(doc.GetElementData());
        if (gamma && *gamma > 0)
            m.Gamma = *gamma;
    }
    doc.OutOfElement();
}

// The current material element's values and laws into m.
std::string MaterialLesen(XMLParser& doc, const char* kombinationsTyp, EC2Material& m)
{
    const bool beton = doc.GetAttribute("Typ") == "Beton";
    m.Bezeichnung = doc.GetAttribute("Bezeichnung").c_str();
    Attribut(doc, "Alpha", m.Alpha);
    Attribut(doc, "fctm", m.fctm);
    Attribut(doc, "Em", m.Em);
    Attribut(doc, "fctk005", m.fctk005);
    // A missing eta keeps 1.0: 0 would make anchorage lengths vanish.
    Attribut(doc, "eta_1", m.eta_1);
    Attribut(doc, "eta_2", m.eta_2);
    Attribut(doc, "eta_E", m.eta_E);
    Teilsicherheit(doc, kombinationsTyp, m);

    std::string fehler;
    doc.IntoElement();
    if (doc.FindElement("Tragsicherheit")) {
        Arbeitslinie l0;
        fehler = l0.LeseXML(doc);
        if (fehler.empty()) {
            m.fk = l0.fk;
            // f_ck + 8 N/mm².
            m.fcm = m.fk + 0.8;
            if (m.Em > 0 && !beton)
                StahlFliessdehnungen(m, l0);
            m.Arbeitslinien.push_back(l0);
            if (m.Em <= 0)
                fehler = "ohne Elastizitätsmodul Em";
            else if (beton)
                BetonLinienAnfuegen(m, l0);
            else
                StahlLinienAnfuegen(m, l0);
        }
    }
    doc.OutOfElement();
    return fehler;
}

}  // namespace

BemMaterialGelesen BemMaterial(const char* liste, const char* name, const char* kombinationsTyp, XMLParser& doc)
{
    doc.SavePosition("tmpBemMaterial");
    BemMaterialGelesen ergebnis;
    EC2Material& m = ergebnis.Material.Aendern();
    bool gefunden = false;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost") && doc.IntoElement() && doc.FindElement(liste) && doc.IntoElement()) {
        while (doc.FindElementWhere("Material", "Name", name)) {
            gefunden = true;
            m.Name = (std::string(name) + kombinationsTyp).c_str();
            const std::string fehler = MaterialLesen(doc, kombinationsTyp, m);
            if (!fehler.empty() && ergebnis.Fehler.empty())
                ergebnis.Fehler = "Das Material '" + std::string(name) + "' ist nicht lesbar: " + fehler;
        }
    }
    if (!gefunden)
        ergebnis.Fehler = "Das Material '" + std::string(name) + "' fehlt in der Liste '" + liste + "'.";
    doc.RestorePosition("tmpBemMaterial");
    return ergebnis;
}

bool NettoFlaechen(const char* liste, const char* name, XMLParser& doc)
{
    doc.SavePosition("tmpNettoFlaechen");
    bool netto = false;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost") && doc.IntoElement() && doc.FindElement(liste) && doc.IntoElement())
        while (!netto && doc.FindElementWhere("Material", "Name", name))
            netto = doc.GetAttribute("Nettofläche") == "ja";
    doc.RestorePosition("tmpNettoFlaechen");
    return netto;
}

const BemMaterialGelesen& MaterialIndex::Material(const char* liste, const char* name, const char* kombinationsTyp)
{
    const auto schluessel = std::make_tuple(std::string(liste), std::string(name), std::string(kombinationsTyp));
    auto it = gelesen_.find(schluessel);
    if (it == gelesen_.end())
        it = gelesen_.emplace(schluessel, BemMaterial(liste, name, kombinationsTyp, doc_)).first;
    return it->second;
}
