#include "calc/ec3/BerWahlEC3.h"

#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/Querschnittsanforderung.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

namespace {

bool Ausgeschlossen(XMLParser& doc, const Querschnittsanforderung& a)
{
    const double d = ErsterZustandswert(doc, "d");
    const double z = d > 0 ? d : ErsterZustandswert(doc, "h"), y = d > 0 ? d : ErsterZustandswert(doc, "b");
    return (a.Aerf > 0 && a.Aerf > ErsterZustandswert(doc, "A")) ||
        (a.W2erf > 0 && z > 0 && a.W2erf > ErsterZustandswert(doc, "I2") / (z * 0.5)) ||
        (a.W3erf > 0 && y > 0 && a.W3erf > ErsterZustandswert(doc, "I3") / (y * 0.5));
}

// Candidates without a Zustand cannot be checked: each leaves the list, named in a Fehler.
std::string OhneZustand(XMLParser& doc)
{
    std::string fehler;
    KandidatenEntfernen(doc, [&fehler](XMLParser& k) {
        k.ResetChildPosition();
        if (k.FindChildElement("Zustand"))
            return false;
        fehler += FehlerElement("Der Querschnitt '" + k.GetAttribute("Reihe") + " " + k.GetAttribute("Bezeichnung") +
                                "' der Auswahlliste hat keinen Zustand mit Querschnittswerten: er wird übergangen.");
        return true;
    });
    return fehler;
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
    KandidatenEntfernen(input, [&a](XMLParser& k) { return Ausgeschlossen(k, a); });
}

std::string BerWahlEC3::QuerschnittToXML(XMLParser& input)
{
    if (!InKandidatenliste(input) || !input.FindElement("Querschnitt"))
        return {};
    const std::string t = Kandidatentext(input);
    input.RemoveElement();
    return t;
}

Ttext BerWahlEC3::Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext&)
{
    input.SavePosition("BerWahlEC3");
    // A Fehler in the returned text would stop this pass and end the search with candidates left: the passed-over
    // ones are named in the component instead, whose Fehler every later pass gathers.
    const std::string uebergangen = OhneZustand(input);
    if (!uebergangen.empty())
        for (ArbeitsXML* doc : {&basis, &pass})
            FehlerImDokument(*doc, FehlerDerStufe(uebergangen, "Wahl"));
    std::string text;
    // The candidate the pass falls back on when the list runs out: the last one as the pass found it.
    std::string zuletzt;
    if (InKandidatenliste(input))
        while (input.FindElement("Querschnitt"))
            zuletzt = Kandidatentext(input);
    LeseAnforderung(input);
    const std::string gewaehlt = QuerschnittToXML(input);
    if (!gewaehlt.empty()) {
        QuerschnitteErsetzen(pass, gewaehlt);
    } else {
        if (!zuletzt.empty())
            QuerschnitteErsetzen(pass, zuletzt);
        text += FehlerElement(kKeinQuerschnitt);
    }
    input.RestorePosition("BerWahlEC3");
    return text.c_str();
}

void BerAnalyseEC3::Analyse(XMLParser& input, XMLParser& pass)
{
    QuerschnittsanforderungAnalysieren(input, pass);
}
