// The records of the earth-pressure calculation: one wall edge with its
// coefficients and pressure ordinates, and the depth discretisation of an
// edge for the soil-weight pressure. Lengths cm, angles degrees, pressures
// kN/m².
#pragma once

#include "geometry/B2dPoint.h"
#include "kernel/text.h"

#include <array>
#include <cstdint>
#include <vector>

class NamensListe;
struct Gelaendekante;
struct GrundbauLast;
struct StuetzmauerDaten;
struct LinienLast;
struct StreifenLast;

// innere, where a routine takes it, selects the internal-stability shares
// and increase factor when present; its rows are not read.
using InnereLasten = std::vector<GrundbauLast>;

// Coefficients of one wall edge against one terrain edge.
struct ErddruckBeiwert {
    double K = 0;
    double theta = 0;  // slip-plane inclination
    double omega = 0;  // inclination of the pressure
    double kh = 0;
    double kv = 0;
    double Kc = 0;
    double kch = 0;
    double kcv = 0;
    double Verhaeltnis = 0;  // at rest only: at-rest kh over active kh
    double Anteil = 0;  // share as a fraction
    double Faktor = 0;  // increase factor applied to kh and kch
};

struct ErddruckOrdinate {
    // Registry positions of the load name, the designation and the load group.
    std::array<int32_t, 3> Ids {};
    double e = 0;
    double e_h = 0;
    double e_v = 0;
    double Niveau = 0;
    double omega = 0;
    int32_t Veraenderlich = 0;
};

// One straight wall edge, from its upper end a to its lower end e.
struct ErddruckLastbild {
    explicit ErddruckLastbild(NamensListe* namen = nullptr) : Namen(namen) { }

    // One coefficient row per terrain edge appended to Beiwerte: active,
    // at rest (earth side), passive (air side).
    int BeiwerteAktiv(const StuetzmauerDaten& daten, const std::vector<Gelaendekante>& kanten,
                      const InnereLasten* innere);
    int BeiwerteRuhe(const StuetzmauerDaten& daten, const std::vector<Gelaendekante>& kanten,
                     const InnereLasten* innere);
    int BeiwertePassiv(const StuetzmauerDaten& daten, const std::vector<Gelaendekante>& kanten,
                       const InnereLasten* innere);
    // The edge's line cut with every terrain edge's line, in terrain order.
    int Gelaendeschnittpunkte(const std::vector<Gelaendekante>& kanten);
    // The passive soil ordinates of this air-side edge (index 0: the topmost).
    int OrdinatenPassiv(const std::vector<Gelaendekante>& kanten, const StuetzmauerDaten& daten, int index,
                        const InnereLasten* innere);
    // The pressure of the strip and line surcharges of one side on this edge:
    // ordinates into OrdinatenStreifen and OrdinatenLinie, one row per load
    // and band into ziel. Nothing when a terrain edge is steeper than phi.
    int AuflastenAktiv(const std::vector<B2dPoint>& kontur, const std::vector<Gelaendekante>& kanten,
                       const std::vector<StreifenLast>& streifen, const std::vector<LinienLast>& linien,
                       const StuetzmauerDaten& daten, std::vector<GrundbauLast>& ziel);
    int AuflastenRuhe(const std::vector<B2dPoint>& kontur, const std::vector<Gelaendekante>& kanten,
                      const std::vector<StreifenLast>& streifen, const std::vector<LinienLast>& linien,
                      const StuetzmauerDaten& daten, std::vector<GrundbauLast>& ziel);
    int AuflastenPassiv(const std::vector<B2dPoint>& kontur, const std::vector<Gelaendekante>& kanten,
                        const std::vector<StreifenLast>& streifen, const std::vector<LinienLast>& linien,
                        const StuetzmauerDaten& daten, std::vector<GrundbauLast>& ziel);
    // The resultant of OrdinatenBoden as a row of ziel (none when it is 0).
    int ResultierendePassiv(const std::vector<B2dPoint>& kontur, int art, double basis,
                            std::vector<GrundbauLast>& ziel) const;

    double a_x = 0;
    double a_y = 0;
    double e_x = 0;
    double e_y = 0;
    // The run's name registry; not owned, so copies refer to the same one.
    NamensListe* Namen = nullptr;
    std::vector<B2dPoint> Schnittpunkte;  // one per terrain edge
    double Halbbreite = 0;
    double Basishoehe = 0;
    std::vector<ErddruckBeiwert> Beiwerte;  // one per terrain edge
    std::vector<ErddruckOrdinate> OrdinatenBoden;
    std::vector<ErddruckOrdinate> OrdinatenStreifen;
    std::vector<ErddruckOrdinate> OrdinatenLinie;
    double alpha = 0;
    double delta = 0;
    double phi = 0;
    Ttext Name;
    Ttext Bezeichnung;
    bool Aktiv = true;
    Ttext Typ = "Ständig";

private:
    enum class Druck { Aktiv, Ruhe, Passiv };
    struct Band;
    int Auflasten(Druck druck, const std::vector<B2dPoint>& kontur, const std::vector<Gelaendekante>& kanten,
                  const std::vector<StreifenLast>& streifen, const std::vector<LinienLast>& linien, double phi,
                  std::vector<GrundbauLast>& ziel);
    B2dPoint Treffer(B2dPoint p, double winkel, bool erdseite) const;
    // One load on one band: wert the strip's q or the line's P, breite the
    // strip's width (0 for a line).
    void Auflast(Druck druck, const LinienLast& last, double wert, double breite, const Band& band, double phi,
                 const std::vector<B2dPoint>& kontur, std::vector<GrundbauLast>& ziel);
};

struct ErddruckTiefenpunkt {
    // The soil-weight pressure of the point into Ordinate.
    void BerechneOrdinate(double faktorA, double faktorI, const InnereLasten* innere, NamensListe* namen);

    double Hoehe = 0;
    double Diagrammhoehe = 0;
    double Tiefe = 0;
    ErddruckBeiwert Beiwert;
    ErddruckOrdinate Ordinate;
    double Wichte = 0;
    int32_t Zone = 1;  // terrain edge that governs the pressure: 1 or 2
};

// Working record of one wall edge for the soil-weight pressure.
struct ErddruckGeometrie {
    // Up to one row per pressure zone into ziel, with their top and bottom
    // ordinates into Ordinaten; art is the load kind of the rows.
    void Resultierende(const std::vector<B2dPoint>& kontur, int art, double basis, std::vector<GrundbauLast>& ziel,
                       double faktorA, double faktorI, const InnereLasten* innere);

    double a_x = 0;
    double a_y = 0;
    double e_x = 0;
    double e_y = 0;
    std::vector<B2dPoint> KonturKopie;
    std::vector<B2dPoint> SchnittpunkteKopie;
    double Halbbreite = 0;
    double Basishoehe = 0;
    std::vector<ErddruckTiefenpunkt> Tiefenpunkte;  // from the top down
    std::vector<ErddruckOrdinate> Ordinaten;
    bool Aktiv = true;
    double Winkel = 0;
    double alpha = 0;
    double delta = 0;
};
