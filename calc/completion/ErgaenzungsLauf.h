// What a completion operation is handed: the run navigator, the working document and the services of the run.
#pragma once

#include "calc/statics/BerStatik.h"
#include "kernel/text.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class XMLParser;
class ArbeitsXML;
class Bewehrung;
struct ErddruckSchritte;

// The design anchorage length (cm) of an item's bar for the reinforcement dialog, a bar at the
// edge or inside the section; nothing where the materials give none.
using Verankerungsdienst = std::function<std::optional<double>(const Bewehrung& b, ArbeitsXML& pass, bool amRand)>;

// The plastic values of a steel or aluminium section state.
struct PlastischeWerte {
    double Wpl2 = 0, Wpl3 = 0, S2 = 0, S3 = 0;
};
// The values of every state of the document's sections by the metal checks' section records,
// keyed "Zustand|Querschnitt".
using Metallquerschnittsdienst = std::function<std::map<std::string, PlastischeWerte>(XMLParser& arbeit)>;

// The Zustand element of a state of a cross-laminated timber section: the substitute section the timber
// check's section record derives from the source section's state and the reference length (cm); empty
// where the substitute has no area.
using BSPZustandsdienst = std::function<std::string(XMLParser& doc, const std::string& querschnitt,
                                                    const std::string& zustand, double referenzlaenge)>;

// The services of the run that sit above the completion: its statics stage,
// its progress messages, its foundation checks and the checks' own services,
// which the run takes from the factory.
struct ErgaenzungsLauf {
    // Runs the statics stage with the given system on dokument (the stage's
    // own work folder); answers the stage text.
    std::function<Ttext(XMLParser& ablauf, XMLParser& dokument, std::unique_ptr<BerStatik> statik)> Statik;
    // Announces a progress stage for as long as the returned holder lives;
    // null when the run reports to no page.
    std::function<std::shared_ptr<void>(const char* stufe)> Fortschritt;
    // The foundation checks of the check stage on dokument (its check entries
    // in place), on a stage buffer of their own; answers that stage's text.
    std::function<Ttext(XMLParser& ablauf, XMLParser& dokument)> NachweiseGrundbau;
    // Fills the earth-pressure services of the geotechnics check into the steps.
    std::function<void(ErddruckSchritte& schritte)> Erddruckdienste;
    // The reinforcement dialog's anchorage length by the concrete check.
    Verankerungsdienst Verankerungslaenge;
    // The plastic values of steel and aluminium sections by the steel check's section records.
    Metallquerschnittsdienst Metallquerschnitte;
    // The substitute sections of cross-laminated timber by the timber check's section record.
    BSPZustandsdienst BSPZustand;
};

// One call of a completion operation.
struct Ergaenzung {
    // Stands at the Ergänzung element; an operation leaves it there.
    XMLParser& ablauf;
    ArbeitsXML& pass;
    const ErgaenzungsLauf& lauf;
};
