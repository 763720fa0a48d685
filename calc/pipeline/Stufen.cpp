#include "calc/pipeline/Stufen.h"

#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/pipeline/Fabriken.h"
#include "kernel/console.h"
#include "xml/ArbeitsXML.h"

std::string StatikFehler(int code)
{
    // Code 3: a member station names a material or section that is missing.
    if (code == 3)
        return "Schnittstellenfehler!";
    return "Abbruch in der Statik (Code " + std::to_string(code) + ").";
}

std::string NachweisFehler(int code)
{
    return code == 1 ? "Abbruch im Nachweis!" : "Syntax Error!";
}

std::string StufenFehler(int code)
{
    return "Abbruch der Berechnung (Code " + std::to_string(code) + ").";
}

Ttext RunWahl(XMLParser& ablauf, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info)
{
    Ttext text;
    const std::string norm = ablauf.GetAttribute("NachweisNorm");
    Ttext fehler = StufeAusfuehren(StufenFehler, [&] {
        ablauf.IntoElement();
        struct Hinaus {
            XMLParser& doc;
            ~Hinaus() { doc.OutOfElement(); }
        } hinaus {ablauf};
        if (std::unique_ptr<BerWahl> wahl = BerWahlCreate(ablauf))
            text = wahl->Wahl(ablauf, pass, basis, info);
        else
            FehlerMelden("Unbekannte Nachweisnorm '" + norm + "' der Wahldaten.");
    });
    text.strcat(fehler, fehler.Length());
    return text;
}

Ttext RunAnalyse(XMLParser& ablauf, XMLParser& pass)
{
    return StufeAusfuehren(StufenFehler, [&] {
        Stoppuhr uhr;
        BerAnalyseCreate(ablauf)->AnalyseAusfuehren(ablauf, pass);
        uhr.Zeile("Analyse");
    });
}

Ttext RunNachbearbeitung(XMLParser& ablauf, XMLParser& pass)
{
    Stoppuhr uhr;
    clog << "<Nachbearbeitung>";
    Ttext text = StufeAusfuehren(StufenFehler, [&] {
        if (std::unique_ptr<BerNachbearbeitung> nach = BerNachbearbeitungCreate(ablauf))
            nach->Calc(ablauf, pass);
    });
    uhr.Zeile("Calc");
    clog << "</Nachbearbeitung>";
    return text;
}
