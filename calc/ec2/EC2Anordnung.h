// What the EC2 readers take from the reinforcement arrangement: the codes of an
// item, its laying span along a member and the corbel loop lengths, read per
// item or from an index of all items made once per run.
#pragma once

#include <map>
#include <string>

class XMLParser;

struct BewCodes {
    int Funktion = 0;
    int ZugDruck = 0;
    int Lage = 0;
};

// One item of the arrangement as the readers see it; later data of the same
// name overwrites earlier.
struct AnordnungsEintrag {
    BewCodes Codes;
    // The member the item is laid along and its span from the member's start (cm).
    std::string Stab;
    double von = 0;
    double bis = 0;
    bool verlegt = false;
};

// The item of that name, scanned in the document; the position is kept.
AnordnungsEintrag AnordnungLesen(XMLParser& doc, const char* name);

// The items of one document by name, each read once.
class AnordnungsIndex {
public:
    explicit AnordnungsIndex(XMLParser& doc);
    // An item the arrangement lacks has codes 0 and no span.
    const AnordnungsEintrag& Eintrag(const char* name) const;

private:
    std::map<std::string, AnordnungsEintrag> eintraege_;
};

// Function, tension/compression and layer codes of the item.
BewCodes codes(XMLParser& doc, const char* name);

// The free lengths before and after the position x along the item's member.
struct FreieLaengen {
    double vor = 0;
    double nach = 0;
};
FreieLaengen getx(XMLParser& doc, const AnordnungsEintrag& eintrag, double x);

// The corbel loop lengths lb1 and lb2; unchanged when the arrangement gives none.
void Getlb(XMLParser& doc, double& lb1, double& lb2);
