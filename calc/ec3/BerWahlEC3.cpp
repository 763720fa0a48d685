#include "calc/ec3/BerWahlEC3.h"

#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/Querschnittsanforderung.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

namespace {

constexpr const char* kErschoepft = "Maximalwerte wurden erreicht. Kein gültiger Querschnitt gefunden!";

// Into the candidate list, before its first candidate; false without one.
bool InListe(XMLParser& doc)
{
    doc.ResetPosition();
    return doc.FindElement("/mavrost/Wahldaten/Querschnitte") && doc.IntoElement();
}

// The value of the child name of the current candidate's first Zustand; 0 without it.
double Wert(XMLParser& doc, const char* name)
{
    doc.SavePosition("Kandidat");
    doc.ResetChildPosition();
    doc.IntoElement();
    doc.ResetCurrentPosition();
    double w = 0;
    if (doc.FindElement("Zustand") && doc.IntoElement() && doc.FindElement(name))
        w = TextToDouble(doc.GetElementData());
    doc.RestorePosition("Kandidat");
    return w;
}

bool Ausgeschlossen(XMLParser& doc, const Querschnittsanforderung& a)
{
    const double d = Wert(doc, "d");
    const double z = d > 0 ? d : Wert(doc, "h"), y = d > 0 ? d : Wert(doc, "b");
    return (a.Aerf > 0 && a.Aerf > Wert(doc, "A")) || (a.W2erf > 0 && z > 0 && a.W2erf > Wert(doc, "I2") / (z * 0.5)) ||
        (a.W3erf > 0 && y > 0 && a.W3erf > Wert(doc, "I3") / (y * 0.5));
}

// Candidates without a Zustand cannot be checked: each leaves the list, named in a Fehler.
std::string OhneZustand(XMLParser& doc)
{
    std::string fehler;
    if (!InListe(doc))
        return fehler;
    while (doc.FindElement("Querschnitt")) {
        doc.ResetChildPosition();
        if (doc.FindChildElement("Zustand"))
            continue;
        fehler +=
            FehlerElement("Der Querschnitt '" + doc.GetAttribute("Reihe") + " " + doc.GetAttribute("Bezeichnung") +
                          "' der Auswahlliste hat keinen Zustand mit Querschnittswerten: er wird übergangen.");
        doc.RemoveElement();
    }
    return fehler;
}

// The pass's sections replaced by the one of text.
void Einsetzen(XMLParser& pass, const std::string& text)
{
    pass.ResetPosition();
    while (pass.FindElement("/mavrost/Querschnitte/Querschnitt"))
        pass.RemoveElement();
    pass.ResetPosition();
    if (!pass.FindElement("/mavrost/Querschnitte")) {
        pass.FindElement("/mavrost");
        pass.IntoElement();
        pass.AddElement("Querschnitte");
    }
    pass.IntoElement();
    pass.AddSubDocument(text.c_str());
}

// The candidate the document stands at as the component's section "Q1", its texts escaped.
std::string Kandidatentext(XMLParser& input)
{
    const auto attribut = [&input](const char* name) { return Kodiert(input.GetAttribute(name)); };
    std::string t = "<Querschnitt Name='Q1' Typ='" + attribut("Typ") + "' Reihe='" + attribut("Reihe") +
        "' Bezeichnung='" + attribut("Bezeichnung") + "'>";
    const auto kind = [&input](const char* name) {
        input.ResetChildPosition();
        return input.FindChildElement(name) ? input.GetChildElemXml() : std::string();
    };
    t += kind("Kaltverformt");
    input.ResetChildPosition();
    while (input.FindChildElement("Zustand"))
        t += "<Zustand Name=\"" + Kodiert(input.GetChildAttribute("Name")) + "\">" +
            input.GetContentAt(input.GetChildIndex()) + "</Zustand>";
    return t + kind("Anzahl") + "</Querschnitt>";
}

}  // namespace

void BerWahlEC3::LeseAnforderung(XMLParser& input)
{
    const Querschnittsanforderung a = LeseQuerschnittsanforderung(input);
    if (!InListe(input))
        return;
    while (input.FindElement("Querschnitt"))
        if (Ausgeschlossen(input, a))
            input.RemoveElement();
}

std::string BerWahlEC3::QuerschnittToXML(XMLParser& input)
{
    if (!InListe(input) || !input.FindElement("Querschnitt"))
        return {};
    const std::string t = Kandidatentext(input);
    input.RemoveElement();
    return t;
}

Ttext BerWahlEC3::Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML&, Ttext&)
{
    input.SavePosition("BerWahlEC3");
    std::string text = OhneZustand(input);
    // The candidate the pass falls back on when the list runs out: the last one as the pass found it.
    std::string zuletzt;
    if (InListe(input))
        while (input.FindElement("Querschnitt"))
            zuletzt = Kandidatentext(input);
    LeseAnforderung(input);
    const std::string gewaehlt = QuerschnittToXML(input);
    if (!gewaehlt.empty()) {
        Einsetzen(pass, gewaehlt);
    } else {
        if (!zuletzt.empty())
            Einsetzen(pass, zuletzt);
        text += FehlerElement(kErschoepft);
    }
    input.RestorePosition("BerWahlEC3");
    return text.c_str();
}

void BerAnalyseEC3::Analyse(XMLParser& input, XMLParser& pass)
{
    QuerschnittsanforderungAnalysieren(input, pass);
}
