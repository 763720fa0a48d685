#include "calc/ec5/BerWahlEC5.h"

#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/Querschnittsanforderung.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <numbers>

namespace {

bool IstRund(const std::string& typ)
{
    return typ == "Rund";
}

// Cross-laminated sections are written with their content as it stands.
bool IstBSP(const std::string& typ)
{
    return typ == "BSP_Rechteck" || typ == "BSP_Platte";
}

bool Ausgeschlossen(XMLParser& doc, const Querschnittsanforderung& a)
{
    const auto ueber = [](double erf, double vorhanden) { return erf > 0 && erf > vorhanden; };
    if (IstRund(doc.GetAttribute("Typ"))) {
        const double d = ErsterZustandswert(doc, "d"), w = std::numbers::pi * d * d * d / 32;
        return ueber(a.Aerf, std::numbers::pi * d * d / 4) || ueber(a.W2erf, w) || ueber(a.W3erf, w);
    }
    const double b = ErsterZustandswert(doc, "b"), h = ErsterZustandswert(doc, "h");
    return ueber(a.Aerf, h * b) || ueber(a.W2erf, h * h * b / 6) || ueber(a.W3erf, b * b * h / 6);
}

// Candidates whose dimensions are missing cannot be written: each leaves the list, named in a Fehler.
std::string Unvollstaendige(XMLParser& doc)
{
    std::string fehler;
    KandidatenEntfernen(doc, [&fehler](XMLParser& k) {
        const std::string typ = k.GetAttribute("Typ");
        k.ResetChildPosition();
        const bool zustand = k.FindChildElement("Zustand");
        const char* fehlt = nullptr;
        if (!zustand)
            fehlt = "keinen Zustand";
        else if (IstRund(typ) && ErsterZustandswert(k, "d") <= 0)
            fehlt = "keinen Durchmesser d";
        else if (!IstRund(typ) && !IstBSP(typ) && (ErsterZustandswert(k, "b") <= 0 || ErsterZustandswert(k, "h") <= 0))
            fehlt = "keine Breite b und Höhe h";
        if (!fehlt)
            return false;
        fehler += FehlerElement("Der Querschnitt '" + k.GetAttribute("Bezeichnung") + "' (" + typ +
                                ") der Auswahlliste hat " + fehlt + ": er wird übergangen.");
        return true;
    });
    return fehler;
}

struct Holzzustand {
    std::string name, inhalt;
    double b = 0, h = 0, d = 0;
};

// The Zustand children of the section the document stands at.
std::vector<Holzzustand> Zustaende(XMLParser& doc)
{
    std::vector<Holzzustand> zustaende;
    doc.SavePosition("Holzzustaende");
    doc.IntoElement();
    while (doc.FindElement("Zustand")) {
        Holzzustand z {doc.GetAttribute("Name"), doc.GetContent()};
        doc.IntoElement();
        z.b = TextToDouble(doc.FindFirstElementData("b"));
        z.h = TextToDouble(doc.FindFirstElementData("h"));
        z.d = TextToDouble(doc.FindFirstElementData("d"));
        doc.OutOfElement();
        zustaende.push_back(z);
    }
    doc.RestorePosition("Holzzustaende");
    return zustaende;
}

std::string Anzahl(XMLParser& doc)
{
    doc.ResetChildPosition();
    return doc.FindChildElement("Anzahl") ? doc.GetChildElemXml() : std::string();
}

std::string Kopf(const char* name, const std::string& typ, const std::string& bezeichnung)
{
    return std::string("<Querschnitt Name=\"") + name + "\" Typ='" + Kodiert(typ) + "' Bezeichnung='" +
        Kodiert(bezeichnung) + "'>";
}

std::string Zustandskopf(const Holzzustand& z)
{
    return "<Zustand Name=\"" + Kodiert(z.name) + "\">";
}

// b and h of a state, the height less abzug.
std::string Rechteckzustand(const Holzzustand& z, double abzug)
{
    Ttext t;
    t.fmtcpy("<b>%.2f</b><h>%.2f</h></Zustand>", z.b, z.h - abzug);
    return Zustandskopf(z) + static_cast<const char*>(t);
}

// The heights h of the first Zustand of the pass's sections, in order.
std::vector<double> Hoehen(XMLParser& pass)
{
    std::vector<double> hoehen;
    pass.ResetPosition();
    if (pass.FindElement("/mavrost/Querschnitte") && pass.IntoElement())
        while (pass.FindElement("Querschnitt"))
            hoehen.push_back(ErsterZustandswert(pass, "h"));
    return hoehen;
}

}  // namespace

void BerWahlEC5::LeseAnforderung(XMLParser& input)
{
    const Querschnittsanforderung a = LeseQuerschnittsanforderung(input);
    KandidatenEntfernen(input, [&a](XMLParser& k) { return Ausgeschlossen(k, a); });
}

std::string BerWahlEC5::QuerschnittToXML(XMLParser& input, const std::vector<double>& hoehen)
{
    if (!InKandidatenliste(input) || !input.FindElement("Querschnitt"))
        return {};
    const std::string typ = input.GetAttribute("Typ");
    const std::vector<Holzzustand> zustaende = Zustaende(input);
    const Holzzustand erster = zustaende.empty() ? Holzzustand {} : zustaende.front();
    Ttext bezeichnung;
    if (IstRund(typ))
        bezeichnung.fmtcpy("%.0f", erster.d);
    else if (IstBSP(typ))
        bezeichnung = input.GetAttribute("Bezeichnung").c_str();
    else
        bezeichnung.fmtcpy("%.0fx%.0f", erster.b, erster.h);
    std::string t = Kopf("Q1", typ, static_cast<const char*>(bezeichnung));
    for (const Holzzustand& z : zustaende) {
        Ttext d;
        d.fmtcpy("<d>%.2f</d></Zustand>", z.d);
        t += IstRund(typ) ? Zustandskopf(z) + static_cast<const char*>(d)
            : IstBSP(typ) ? Zustandskopf(z) + z.inhalt + "</Zustand>"
                          : Rechteckzustand(z, 0);
    }
    const std::string anzahl = Anzahl(input);
    t += anzahl + "</Querschnitt>";
    if ((typ == "Rechteck" || typ == "Platte") && hoehen.size() == 2) {
        t += Kopf("Q2", typ, "Auflager");
        for (const Holzzustand& z : zustaende)
            t += Rechteckzustand(z, hoehen[0] - hoehen[1]);
        t += anzahl + "</Querschnitt>";
    }
    input.RemoveElement();
    // A cross-laminated member's support section follows it in the list.
    if (typ == "Brettsperrholz" && input.FindElement("Querschnitt") && input.GetAttribute("Name") == "Q2") {
        t += Kopf("Q2", typ, "Auflager");
        for (const Holzzustand& z : Zustaende(input))
            t += Zustandskopf(z) + z.inhalt + "</Zustand>";
        t += Anzahl(input) + "</Querschnitt>";
        input.RemoveElement();
    }
    return t;
}

Ttext BerWahlEC5::Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext&)
{
    input.SavePosition("BerWahlEC5");
    // A Fehler in the returned text would stop this pass: the passed-over candidates are named in the component
    // instead, whose Fehler every later pass gathers, and the search goes on.
    const std::string uebergangen = Unvollstaendige(input);
    if (!uebergangen.empty())
        for (ArbeitsXML* doc : {&basis, &pass})
            FehlerImDokument(*doc, FehlerDerStufe(uebergangen, "Wahl"));
    std::string text;
    LeseAnforderung(input);
    const std::string gewaehlt = QuerschnittToXML(input, Hoehen(pass));
    if (gewaehlt.empty())
        text += FehlerElement(kKeinQuerschnitt);
    else
        QuerschnitteErsetzen(pass, gewaehlt);
    input.RestorePosition("BerWahlEC5");
    return text.c_str();
}

void BerAnalyseEC5::Analyse(XMLParser& input, XMLParser& pass)
{
    QuerschnittsanforderungAnalysieren(input, pass);
}
