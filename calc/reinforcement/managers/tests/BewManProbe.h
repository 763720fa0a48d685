// A manager whose whole form is one distance, for the tests and the benchmark of rebuilding linked items.
#pragma once

#include "calc/reinforcement/managers/BewMan.h"

#include "BewManDokumente.h"

#include <string>

inline double VonX(const Bewehrung& b)
{
    return b.Verlegungen.at(0)->Strecke.von.x;
}

// A manager whose form holds one distance: an item's layout start from the start of the item its
// Bezug names (from 0 without one). Applying it moves the item and rebuilds its dependents.
struct Abstandsmanager final : BewMan {
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override
    {
        Bewehrung b, bezug;
        HoleBewehrung(doc, b, name);
        const double von = HoleBewehrung(doc, bezug, b.Bezug) ? VonX(bezug) : 0;
        Ttext form;
        form.fmtcpy("<BewMan><lA>%f</lA></BewMan>", VonX(b) - von);
        return form;
    }
    void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext&) override
    {
        Bewehrung b, bezug;
        HoleBewehrung(doc, b, name);
        const double von = HoleBewehrung(doc, bezug, b.Bezug) ? VonX(bezug) : 0;
        doc.ResetPosition();
        const double a = doc.FindElement("/mavrost/BewMan/lA") ? std::stod(doc.GetElementData()) : 0;
        b.Verlegungen.at(0)->Strecke.von.x = von + a;
        SchreibeAnordnung(doc, b);
        MerkeAltBewMan(doc, name);
    }
};

// A straight bar of that Bezug whose layout starts at x.
inline Bewehrung Bei(const char* name, const char* bezug, double x)
{
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", name, "Wahl", bezug);
    b.Verlegungen.at(0)->Strecke.von.x = x;
    return b;
}
