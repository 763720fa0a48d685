// The indexes of one run over the component document: the materials by name
// and combination type, the arrangement's items by name and the bars read at
// each position. The document does not change while the run reads it.
#pragma once

#include "calc/ec2/BemMaterial.h"
#include "calc/ec2/EC2Anordnung.h"
#include "calc/ec2/Querschnittsteile.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct EC2Verzeichnis {
    explicit EC2Verzeichnis(XMLParser& doc) : Materialien(doc), Anordnung(doc) { }

    // The bars of a position element as one read with these arguments gave them: its element, the direction,
    // the combination type, the laying and the function code.
    using Bewehrungsschluessel = std::tuple<std::int32_t, std::string, std::string, std::string, int>;

    MaterialIndex Materialien;
    AnordnungsIndex Anordnung;
    std::map<Bewehrungsschluessel, std::vector<BewGruppe>> Bewehrungen;
};
