// Reading a concrete or reinforcing-steel material of the component document
// for a combination type, with the service and plain-concrete laws derived from
// its design law, and an index that reads each material once per run.
#pragma once

#include "calc/common/Gemeinsam.h"
#include "calc/ec2/EC2Material.h"

#include <map>
#include <string>
#include <tuple>

class XMLParser;

struct BemMaterialGelesen {
    // Shared by the records that take it.
    Gemeinsam<EC2Material> Material;
    // Empty, or why the material or its design law could not be read.
    std::string Fehler;
};

// The material of that name in the list ("Materialien" for concrete,
// "BewMaterialien" for reinforcing steel); the navigator's position is kept.
BemMaterialGelesen BemMaterial(const char* liste, const char* name, const char* kombinationsTyp, XMLParser& doc);

// Whether the material asks for net concrete areas.
bool NettoFlaechen(const char* liste, const char* name, XMLParser& doc);

// The materials of one document, each read once per list, name and
// combination type; the document must not change while the index is used.
class MaterialIndex {
public:
    explicit MaterialIndex(XMLParser& doc) : doc_(doc) { }

    const BemMaterialGelesen& Material(const char* liste, const char* name, const char* kombinationsTyp);

private:
    XMLParser& doc_;
    std::map<std::tuple<std::string, std::string, std::string>, BemMaterialGelesen> gelesen_;
};
