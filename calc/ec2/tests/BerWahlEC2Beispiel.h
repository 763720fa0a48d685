// Documents for the EC2 selection tests: a working document with bar and strut lists and the
// requirements, a component with covers, strut parameters and an arrangement, and a bottom row.
#pragma once

#include "calc/ec2/BerWahlEC2.h"
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/ArbeitsXML.h"
#include "xml/XMLParser.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace wahlbeispiel {

// Bars B550 (As = pi ds² / 4), spacings in cm, struts in degrees.
inline const char* kListen =
    "<Listen><Liste Name='Stäbe'>"
    "<Eisen><Name>10</Name><ds>1.0</ds><As>0.785</As><Lagerlänge>1400</Lagerlänge></Eisen>"
    "<Eisen><Name>12</Name><ds>1.2</ds><As>1.131</As><Lagerlänge>1400</Lagerlänge></Eisen>"
    "<Eisen><Name>16</Name><ds>1.6</ds><As>2.011</As><Lagerlänge>1400</Lagerlänge></Eisen>"
    "<Eisen><Name>20</Name><ds>2.0</ds><As>3.142</As><Lagerlänge>1400</Lagerlänge></Eisen>"
    "<Eisen><Name>25</Name><ds>2.5</ds><As>4.909</As><Lagerlänge>1400</Lagerlänge></Eisen></Liste>"
    "<Abstände Typ='StabDlg'><Abstand>10</Abstand><Abstand>15</Abstand><Abstand>20</Abstand></Abstände>"
    "<Liste Name='Streben' Typ='Druckstrebe'><Theta>21.8</Theta><Theta>30</Theta><Theta>45</Theta></Liste>"
    "</Listen>";

// wahldaten: further attributes of Wahldaten.
inline std::string Arbeit(const std::string& anforderungen, const std::string& wahldaten = "")
{
    return "<mavrost><Wahldaten NachweisNorm='EC2'" + wahldaten + ">" + kListen + "</Wahldaten><Analyse><Bewehrungen>" +
        anforderungen + "</Bewehrungen></Analyse></mavrost>";
}

inline Bewehrungsanordnung Anordnung(std::initializer_list<Bewehrung> items)
{
    Bewehrungsanordnung a;
    a.Bewehrungen = items;
    return a;
}

// Covers of 3 cm, the strut parameter of the set "Standard", extra and the arrangement.
inline std::string Bauteil(const Bewehrungsanordnung& a, const std::string& extra = "")
{
    return "<mavrost><Parameter><Parameter Name='Standard'><Allgemein><Betondeckung><unten>3</unten><oben>3</oben>"
           "<seitlich>3</seitlich></Betondeckung></Allgemein><Druckstrebe><Theta>30</Theta></Druckstrebe>"
           "</Parameter></Parameter>" +
        extra + std::string(a.ToXML()) + "</mavrost>";
}

// A bottom row V1 of bars ds 1.0 / 10 from the list "Stäbe": straight, 600 long, across y at z = -25.
inline Bewehrung Unten(const char* name, const std::string& wahlParam)
{
    Bewehrung b;
    b.Name = name;
    b.Funktion = 1;
    b.ZugDruck = 1;
    b.Lage = 1;
    b.Typ = "Wahl";
    b.WahlParam = wahlParam.c_str();
    b.SetEisenDefinition({"10", 0.785, 1.0, 0, 1400, 0, 0, 0});
    b.Eisen->Liste = "Stäbe";
    b.Eisen->Laengs.BewBiegeformCreate("Gerade");
    b.Eisen->Laengs.Biegeform->ErzeugeStab(600, 0, 0, 0, 0, 0);
    BewVerlegungCreate(b, "Reihe");
    BewVerlegung& v = *b.Verlegungen.back().get();
    v.Name = "V1";
    v.Achse.Stab = "S1";
    v.Strecke.von = {0, -12, -25};
    v.Strecke.bis = {0, 12, -25};
    v.Strecke.VerschiebungsFaktorY = v.Strecke.VerschiebungsFaktorZ = 1;
    v.SetAbstand(10);
    return b;
}

struct Lauf {
    Lauf(const std::string& arbeit, const std::string& bauteil)
    {
        input.SetDocument(arbeit.c_str());
        pass.SetDocument(bauteil.c_str());
        basis.SetDocument(bauteil.c_str());
    }
    std::string Wahl()
    {
        input.ResetPosition();
        input.FindElement("/mavrost/Wahldaten");
        input.IntoElement();
        Ttext info;
        BerWahlEC2 wahl;
        return std::string(wahl.Wahl(input, pass, basis, info));
    }

    XMLParser input;
    ArbeitsXML pass;
    ArbeitsXML basis;
};

inline Bewehrungsanordnung Lesen(ArbeitsXML& doc)
{
    Bewehrungsanordnung a;
    BewehrungsanordnungFromXML(doc, a);
    return a;
}

// The Bewehrung attributes of the Fehler elements with that text.
inline std::vector<std::string> FehlerNamen(const std::string& text, const char* meldung)
{
    std::vector<std::string> namen;
    XMLParser doc;
    doc.SetDocument(("<r>" + text + "</r>").c_str());
    doc.FindElement("r");
    doc.IntoElement();
    while (doc.FindElement("Fehler"))
        if (doc.GetAttribute("Text") == meldung)
            namen.push_back(doc.GetAttribute("Bewehrung"));
    return namen;
}

}  // namespace wahlbeispiel
