// The retaining-wall working record of the foundation model: outline,
// terrain edges, placed loads and the earth-pressure engine's lists.
// Lengths cm, angles degrees.
#pragma once

#include "calc/ec7/StuetzmauerDaten.h"
#include "calc/ec7/earthpressure/Auflasten.h"
#include "calc/ec7/earthpressure/ErddruckLastbild.h"
#include "calc/statics/GrundbauLast.h"
#include "geometry/B2dPoint.h"
#include "kernel/text.h"

#include <array>
#include <vector>

struct Gelaendekante {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    double a = 0;  // distance from the wall
    double Anstieg = 0;  // a·tan β, air side only
    double beta = 0;
};

struct Gelaendelasten {
    std::vector<LinienLast> Linie;
    std::vector<StreifenLast> Streifen;
};

struct Wandlasten {
    std::vector<LinienLast> Momente;
    std::vector<LinienLast> PunktX;
    std::vector<LinienLast> PunktZ;
    std::vector<StreifenLast> Streifen;
    // Always empty; copied with the wall data.
    std::vector<StreifenLast> WeitereStreifen1;
    std::vector<StreifenLast> WeitereStreifen2;
    std::vector<LinienLast> WeitereLinie1;
    std::vector<LinienLast> WeitereLinie2;
};

struct StuetzmauerModell {
    std::vector<B2dPoint> Kontur;
    // Stem, foundation, heel part, toe part.
    std::array<std::vector<B2dPoint>, 4> Flaechen;
    std::vector<Gelaendekante> KantenErd;
    std::vector<Gelaendekante> KantenLuft;
    StuetzmauerDaten Daten;
    Gelaendelasten LastenErd;
    Gelaendelasten LastenLuft;
    Wandlasten LastenWand;
    bool Staendig = true;
    Ttext Text1;
    Ttext Text2;
    std::vector<GrundbauLast> LastenInnere;  // internal stability
    std::vector<GrundbauLast> LastenAeussere;  // external stability
    std::array<Lastresultierende, 4> Teilresultierende;
    std::array<std::vector<ErddruckLastbild>, 8> Lastbilder;
    std::vector<GrundbauLast> LastenErddruck;
    // The engine's own lists: external stability active and at rest, then
    // internal stability active and at rest.
    std::array<std::vector<ErddruckLastbild>, 4> Standsicherheitsbilder;
    std::vector<ErddruckGeometrie> Geometrien;
    std::vector<GrundbauLast> Arbeitslasten;
    double Lamellenbreite = 1.0;
};
