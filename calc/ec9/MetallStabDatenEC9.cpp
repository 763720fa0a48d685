#include "calc/ec9/MetallStabDatenEC9.h"

#include "xml/Dokumentpfad.h"
#include "xml/XMLParser.h"

void MetallStabDatenEC9::LeseTabellen(XMLParser& doc)
{
    auto tabellen = std::make_shared<MetallTabellen>();
    tabellen->Querschnitte = LeseQuerschnitte(doc, Metall::Aluminium);
    Stab.Tabellen = std::move(tabellen);
    Materialien = std::make_shared<const MaterialdatenEC9>(LeseMaterialienEC9(doc));
}

void MetallStabDatenEC9::LeseParameter(XMLParser& doc)
{
    if (doc.GetTagName() == "Pos") {
        const std::string naht = doc.GetAttribute("Nachweis");
        const bool quer = naht == "SchweißnahtQuer" || naht == "SchweißnahtQuerLängs";
        const bool laengs = naht == "SchweißnahtLängs" || naht == "SchweißnahtQuerLängs";
        Geschweisst = quer || laengs;
        SchweissnahtQuer = quer ? "Ein" : "Aus";
        SchweissnahtLaengs = laengs ? "Ein" : "Aus";
    }
    // A parameter set named at this level must exist: a misspelt name would check the member without its lengths.
    const std::string parameter = doc.GetAttribute("Parameter");
    if (!parameter.empty()) {
        doc.SavePosition("ParametersatzEC9");
        const bool da = GeheAb(doc, {{"Parameter"}, {"Parameter", "Name", parameter}});
        doc.RestorePosition("ParametersatzEC9");
        parameterFehler_ = da ? "" : "Der Parametersatz '" + parameter + "' fehlt im Dokument.";
    }
    Stab.LeseParameter(doc);
    if (!Stab.ZustandName.Length() || !Stab.MaterialName.Length())
        return;
    const std::string z = static_cast<const char*>(Stab.ZustandName), m = static_cast<const char*>(Stab.MaterialName),
                      k = static_cast<const char*>(Stab.Kombination);
    const auto eintrag = Materialien->find(z + "|" + m + "|" + k);
    if (eintrag != Materialien->end()) {
        Zustand = eintrag->second;
        materialFehler_ = Zustand.Fehler;
    } else {
        Zustand = MetallZustandEC9 {};
        materialFehler_ =
            "Das Material '" + m + "' hat im Zustand '" + z + "' keine Werte für die Kombination '" + k + "'.";
    }
    // The buckling curves follow the member's own proof strength.
    MitStreckgrenze(Stab.Querschnitt, Zustand.fo);
}

std::string MetallStabDatenEC9::Fehler() const
{
    const std::string querschnitt = Stab.QuerschnittFehler();
    if (!querschnitt.empty())
        return querschnitt;
    if (!materialFehler_.empty())
        return materialFehler_;
    if (!parameterFehler_.empty())
        return parameterFehler_;
    if (Stab.ZustandTyp != "Normal" && Stab.ZustandTyp != "Brand")
        return "Der Zustand hat den Typ '" + std::string(static_cast<const char*>(Stab.ZustandTyp)) +
            "'; der Aluminiumnachweis kennt nur 'Normal' und 'Brand'.";
    return "";
}
