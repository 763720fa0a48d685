// The indexes of one run over the component document: the materials by name
// and combination type and the arrangement's items by name.
#pragma once

#include "calc/ec2/BemMaterial.h"
#include "calc/ec2/EC2Anordnung.h"

struct EC2Verzeichnis {
    explicit EC2Verzeichnis(XMLParser& doc) : Materialien(doc), Anordnung(doc) { }

    MaterialIndex Materialien;
    AnordnungsIndex Anordnung;
};
