// The input of one aluminium member check: the steel member input (names, section, parameters,
// forces) with the aluminium material of the member's state and combination and the weld of its
// position; the section and material tables are read once per run and shared by every copy.
#pragma once

#include "calc/ec3/MetallStabDaten.h"
#include "calc/ec9/MetallZustandEC9.h"

#include <memory>
#include <string>

class XMLParser;

struct MetallStabDatenEC9 {
    MetallStabDaten Stab;
    MetallZustandEC9 Zustand;
    // The position names a weld ("SchweißnahtQuer", "SchweißnahtLängs", "SchweißnahtQuerLängs").
    bool Geschweisst = false;
    std::string SchweissnahtQuer = "Aus", SchweissnahtLaengs = "Aus";
    std::shared_ptr<const MaterialdatenEC9> Materialien = std::make_shared<const MaterialdatenEC9>();

    // The aluminium section and material tables of the document.
    void LeseTabellen(XMLParser& doc);
    // The names, records, weld and parameters of the walk's element the document stands at.
    void LeseParameter(XMLParser& doc);
    // Why the member cannot be checked: no section or material record, or the record's own fault, a parameter set
    // the document lacks, or a state type other than "Normal" and "Brand"; empty when it can.
    std::string Fehler() const;

private:
    std::string materialFehler_, parameterFehler_;
};
