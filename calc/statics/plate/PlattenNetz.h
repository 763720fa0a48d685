// The regular grid of a rectangular slab: element and node numbering, edge kinds and held freedoms.
#pragma once

#include "kernel/text.h"

class XMLParser;

// Edge kinds of the plate's four edges.
enum Randart : int { Gelenkig = 0, Eingespannt = 1, Frei = 2 };

struct Knotenlage {
    int Spalte = 0;
    int Zeile = 0;
};

struct Knotenpunkt {
    double x = 0;
    double y = 0;
};

struct Lagerfreiheiten {
    bool Durchbiegung = false;
    bool NeigungX = false;
    bool NeigungY = false;
};

struct KnotenDaten {
    double x = 0;
    double y = 0;
    int Nummer = 0;
    bool Gehalten = false;
};

struct ElementKnotenNummern {
    int n[4] = {0, 0, 0, 0};
};

struct Teilungen {
    int nx = 0;
    int ny = 0;
};

// The element count of one side (always even); size becomes the actual element side.
int Teilung(double laenge, double& groesse);
Teilungen Elementzahl(double laenge, double breite, double groesse);
// The target element size of a plate lx by ly: a tenth of lx within a quarter and a twentieth of ly and a quarter
// of lx, refined so that at least eight elements lie across each side.
double Standardnetzweite(double lx, double ly);
// The kind of an edge from its two held flags.
int Randart(bool verdrehungGehalten, bool durchbiegungGehalten);

struct PlattenNetz {
    double Lx = 0;
    double Ly = 0;
    double Netzweite = 0;
    int RandFuss = Frei;
    int RandRechts = Frei;
    int RandKopf = Frei;
    int RandLinks = Frei;

    void Set(double lx, double ly, double netzweite, int fuss, int rechts, int kopf, int links);

    Knotenpunkt Elementseiten() const;
    int ElementeX() const;
    int ElementeY() const;
    int AnzahlElemente() const;
    int AnzahlKnoten() const;
    ElementKnotenNummern ElementKnoten(int e) const;
    Knotenlage ElementPosition(int e) const;
    Knotenlage KnotenPosition(int n) const;
    Knotenpunkt KnotenKoordinaten(int n) const;
    // Fuß, Rechts, Kopf, Links.
    void Randarten(int arten[4]) const;
    KnotenDaten KnotenInfo(int n) const;
    int AnzahlLagerknoten() const;
    Lagerfreiheiten Lagerung(double x, double y) const;
    // Column and row of the element holding the point, -1 where the point lies on a grid line or off the plate.
    Knotenlage ElementAnPunkt(double x, double y) const;
    // The edge nodes (alle = false) or every node as a position (alle = true).
    Ttext KnotenToXML(bool alle) const;
    // "c/r" of the node.
    Ttext KnotenName(int n) const;
    bool RandKnoten(int n) const;
};

// The plate's mesh from the component document.
PlattenNetz getPlatte(XMLParser& dokument);
