// Slab strip one metre wide ("Platte") and the slab at a column for punching ("Durchstanzen").
#pragma once
#include "calc/sections/berQuer.h"

class berQuerPlatte : public berQuer {
public:
    double h = 0.0;

    berQuer* Clone() const override { return new berQuerPlatte(*this); }
    Ttext TypeName() const override { return "Platte"; }
    void FromXML(XMLParser& doc) override;
    double Width(bool) const override { return h; }
    double GrossArea() const override { return h * 100.0; }

protected:
    // The base reading and the strip of thickness h.
    void ReadStrip(XMLParser& doc);
};

// One opening near the column.
struct Durchbruch {
    bool DBRund = false;  // circular
    double bx = 0.0, by = 0.0;
    double ax = 0.0, ay = 0.0;
};

class berQuerDurchstanzen : public berQuerPlatte {
public:
    Ttext Stuetzenform;
    bool rxRand = false;
    bool ryRand = false;
    double lx = 0.0, ly = 0.0;
    double rx = 0.0, ry = 0.0;
    double hH = 0.0, lH = 0.0;  // column head height and length
    double bx = 0.0, by = 0.0;  // column dimensions
    double beta = 0.0;
    HeapVector<Durchbruch> Durchbrueche;

    berQuer* Clone() const override { return new berQuerDurchstanzen(*this); }
    Ttext TypeName() const override { return "Durchstanzen"; }
    void FromXML(XMLParser& doc) override;

private:
    void ReadPunching(XMLParser& doc);
};
