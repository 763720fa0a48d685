// What the EC2 selection's steps share: the requirements under /mavrost/Analyse/Bewehrungen of
// the working document, each held as a document of its own so that the selection can read them
// while it moves in the others, and a few readings of the pass document.
#pragma once

#include "calc/reinforcement/WahlListe.h"
#include "xml/MarkupSTL.h"

#include <string>
#include <vector>

struct EC2Wahlanforderung {
    // The element's tag: "Bewehrung", "Druckstrebe" or "Konsolenschlaufenabstand".
    std::string Tag;
    std::string Attr(const char* name) const { return doc_.GetAttribute(name); }
    // The attribute as a number (decimal comma accepted); 0 when absent.
    double Zahl(const char* name) const;
    // The element's own data.
    std::string Daten() const { return doc_.GetElementData(); }
    // The first child of that name, as an element of its own; false when there is none.
    bool Kind(const char* name, EC2Wahlanforderung& kind) const;

    EC2Wahlanforderung() = default;
    explicit EC2Wahlanforderung(const std::string& xml);

private:
    CMarkupSTL doc_;
};

// In document order; none without /mavrost/Analyse/Bewehrungen. The navigator is kept.
std::vector<EC2Wahlanforderung> EC2WahlanforderungenLesen(CMarkupSTL& input);

// Whether the first cross-section of the document is a slab.
bool EC2IstPlatte(CMarkupSTL& pass);

// The list that /mavrost/Parameter/Parameter/Allgemein/Liste of the pass names (child Name, Typ
// as child or attribute), loaded from the working document; empty without one. Its Material goes
// to material.
WahlListe EC2AllgemeineListe(CMarkupSTL& pass, CMarkupSTL& input, std::string& material);

class Bewehrung;
// The item's bar becomes the list's first entry, of that list and material. False for an empty list.
bool EC2ErsterListenstab(Bewehrung& item, const WahlListe& liste, const std::string& material);

// Keeps a document's navigator where it was for the life of the guard.
class EC2Positionshalter {
public:
    EC2Positionshalter(CMarkupSTL& doc, const char* name) : doc_(doc), name_(name) { doc_.SavePosition(name_); }
    ~EC2Positionshalter() { doc_.RestorePosition(name_); }
    EC2Positionshalter(const EC2Positionshalter&) = delete;
    EC2Positionshalter& operator=(const EC2Positionshalter&) = delete;

private:
    CMarkupSTL& doc_;
    const char* name_;
};
