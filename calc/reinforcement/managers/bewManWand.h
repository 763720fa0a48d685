// The manager of walls (component key "Wand"), edited in plan: x along the wall's height, y across the
// section's width b, z across its depth h. Main bars (Funktion 1) are cranked bars on the left or right face,
// distribution bars (Funktion 16) run across them, linked in pairs through Bezug, and U-shaped edge bars
// (Funktion 99) close the wall's end.
#pragma once

#include "calc/reinforcement/managers/BewMan.h"

class bewManWand final : public BewMan {
public:
    bewManWand() = default;

    // The form of the last item of that name; "" for an item given by its required area.
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override;
    // Applies the form and rewrites the arrangement; a main-bar edit carries over to its distribution bar.
    void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) override;

    // Main bars: the cranked bar, its face and its distances to the section's faces.
    static Ttext GrundrissToForm(XMLParser& doc, const Bewehrung& item);
    void GrundrissFromForm(XMLParser& doc, Bewehrung& item);
    // Distribution bars: a straight bar on the section's face or against the main bar its Bezug names.
    static Ttext VerteilerToForm(XMLParser& doc, const Bewehrung& item);
    void VerteilerFromForm(XMLParser& doc, Bewehrung& item) const;
    // Edge bars: a U whose legs A and C are equal, inside the distribution bars of both faces.
    static Ttext EinfassungToForm(XMLParser& doc, const Bewehrung& item);
    void EinfassungFromForm(XMLParser& doc, Bewehrung& item) const;

    // Puts the main bar on the side seite ("links": the greater z) of its partner: each takes the other's
    // outer face, and the one that referred to the section hands its Bezug to the other. False, both
    // unchanged, when the bar lies there already; z is the item's new z.
    static bool TauscheSeiten(Bewehrung& item, Bewehrung& partner, const Ttext& seite, double& z);

    // What a main-bar edit hands on to its distribution bar.
    struct Hauptstab {
        double dx = 0, dh = 0, dv = 0;
        double A = 0, KL = 0, B = 0;
        // The wall's height; infinite without node K2.
        double Hoehe = 0;
        double b = 0, VerschiebungZ = 0;
    };
    // The base service rebuilds the items that refer to a changed one from their earlier forms.
    using BewMan::MerkeAltBewMan;
    // The partner follows the main bar (with anwenden, by the field edited): across it for its distances,
    // along it for its dimensions; it is written back and its earlier form replaced by a fresh one, so that a
    // rebuild from the forms keeps what it took.
    void MerkeAltBewMan(XMLParser& doc, Bewehrung& partner, bool anwenden, const Ttext& element, const Hauptstab& h);
};
