#include "calc/ec7/BerWahlEC7.h"

#include "calc/checkbase/Fehler.h"
#include "calc/ec7/GrundbauEingabe.h"
#include "calc/sections/SectionXml.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kErschoepft = "Maximalwerte wurden erreicht. Keine gültigen Abmessungen gefunden!";
constexpr const char* kWandsuche = "Die Suche der Abmessungen einer Stützmauer ist nicht verfügbar.";

// A wall's toe and heel follow rules of their own: it is refused, not searched as a pad.
bool Stuetzmauer(XMLParser& pass)
{
    pass.ResetPosition();
    return pass.FindElement("/mavrost/Plattensystem") &&
        IstStuetzmauer(Fundamentart(pass.GetAttribute("Typ") + pass.GetAttribute("Art")));
}

struct Abmessung {
    double LX = 0, LY = 0, c3 = 0, c4 = 0;
};

std::string Pfad(int nummer)
{
    return "/mavrost/Wahldaten/Listen/Abmessung[" + std::to_string(nummer) + "]";
}

// Entry nummer of the list into a; false when there is none.
bool LeseAbmessung(XMLParser& input, int nummer, Abmessung& a)
{
    input.ResetPosition();
    if (nummer < 1 || !input.FindElement(Pfad(nummer).c_str()))
        return false;
    const auto zahl = [&input](const char* name) { return TextToDouble(input.GetAttribute(name)); };
    a = {zahl("LängeX"), zahl("LängeY"), zahl("c3"), zahl("c4")};
    return true;
}

bool Gueltig(const Abmessung& a)
{
    return std::isfinite(a.LX) && a.LX > 0;
}

// The Fehler of a dimension set that cannot be applied, placed in the pass document: it is reported with the pass
// and lets the pass and the search go on.
void Uebergangen(XMLParser& input, ArbeitsXML& pass, int nummer)
{
    input.ResetPosition();
    input.FindElement(Pfad(nummer).c_str());
    const std::string text = "Die Abmessung Nr. " + std::to_string(nummer) + " der Auswahlliste (LängeX '" +
        input.GetAttribute("LängeX") + "') hat keine Länge über 0: sie wird übergangen.";
    FehlerImDokument(pass, FehlerElement(text));
}

// From the next pass on only the check named keep runs.
void NurNachweis(ArbeitsXML& basis, const std::string& keep)
{
    basis.ResetPosition();
    if (!basis.FindIntoElement("/mavrost/Nachweise"))
        return;
    while (basis.FindElement("Zustand")) {
        basis.IntoElement();
        while (basis.FindElement("Nachweis"))
            if (basis.GetAttribute("Name") != keep)
                basis.RemoveElement();
        basis.OutOfElement();
    }
}

void Setze(XMLParser& pass, const char* pfad, double wert)
{
    pass.ResetPosition();
    pass.FindSetData(pfad, sections::Fixed(wert).c_str());
}

// A child of the slab system, added when the component has none yet.
void SetzeSystemwert(XMLParser& pass, const char* name, double wert)
{
    pass.ResetPosition();
    if (!pass.FindElement("/mavrost/Plattensystem"))
        return;
    pass.IntoElement();
    if (pass.FindElement(name))
        pass.SetElementDataAt(pass.GetCurrentIndex(), sections::Fixed(wert).c_str());
    else
        pass.AddElement(name, sections::Fixed(wert).c_str());
}

void Koerperpunkte(XMLParser& pass, double LX)
{
    pass.ResetPosition();
    if (!pass.FindElementWhere("/mavrost/Körper/Volumen", "Name", "V1") || !pass.IntoElement())
        return;
    for (const double x : {-LX / 2, LX / 2})
        if (pass.FindElement("Punkt"))
            pass.SetAttribute("x", sections::Fixed(x));
}

void Lastabstaende(XMLParser& pass, double c3, double c4)
{
    pass.ResetPosition();
    if (!pass.FindIntoElement("/mavrost/Lasten"))
        return;
    while (pass.FindElement("Last")) {
        pass.IntoElement();
        while (pass.FindElement("Abstand")) {
            const std::string wahl = pass.GetAttribute("Wahl");
            if (wahl == "c3" || wahl == "c4")
                pass.SetElementDataAt(pass.GetCurrentIndex(), sections::Fixed(wahl == "c3" ? c3 : c4).c_str());
        }
        pass.OutOfElement();
    }
}

void Anwenden(XMLParser& pass, const Abmessung& a)
{
    SetzeSystemwert(pass, "LängeX", a.LX);
    SetzeSystemwert(pass, "LängeY", a.LY);
    SetzeSystemwert(pass, "c3", a.c3);
    SetzeSystemwert(pass, "c4", a.c4);
    Koerperpunkte(pass, a.LX);
    Setze(pass, "/mavrost/Querschnitte/Querschnitt[@Name='Q1']/Zustand/b", a.LY);
    pass.ResetPosition();
    if (pass.FindElementWhere("/mavrost/Knoten/Knoten", "Name", "K2"))
        pass.SetAttribute("x", sections::Fixed(a.LX));
    Lastabstaende(pass, a.c3, a.c4);
}

int Ganzzahl(XMLParser& doc, const char* name)
{
    const double w = TextToDouble(doc.GetAttribute(name));
    return std::isfinite(w) ? static_cast<int>(w) : 0;
}

}  // namespace

Ttext BerWahlEC7::Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext&)
{
    input.SavePosition("BerWahlEC7");
    std::string text;
    input.ResetPosition();
    if (Stuetzmauer(pass))
        text = FehlerElement(kWandsuche);
    else if (input.FindElement("/mavrost/Analyse")) {
        const int analyse = input.GetCurrentIndex();
        const std::string keep = input.GetAttribute("MaxNachweise");
        if (!keep.empty() && keep != "Del")
            NurNachweis(basis, keep);
        int index = Ganzzahl(input, "Index");
        Abmessung a;
        bool da = LeseAbmessung(input, index, a);
        // Sets without a length are passed over; the analysis counts on from the one applied.
        while (da && !Gueltig(a)) {
            Uebergangen(input, pass, index);
            da = LeseAbmessung(input, ++index, a);
        }
        input.SetAttributeIntAt(analyse, "Index", index);
        if (!da) {
            text = FehlerElement(kErschoepft);
            da = LeseAbmessung(input, index - 1, a) && Gueltig(a);
        }
        if (da)
            Anwenden(pass, a);
    }
    input.RestorePosition("BerWahlEC7");
    return text.c_str();
}

void BerAnalyseEC7::Analyse(XMLParser& input, XMLParser&)
{
    input.ResetPosition();
    if (input.FindElement("/mavrost/Analyse"))
        input.SetAttributeIntAt(input.GetCurrentIndex(), "Index", Ganzzahl(input, "Index") + 1);
}

bool BerAnalyseEC7::SetWahlkriterien(XMLParser&, XMLParser&)
{
    return true;
}
