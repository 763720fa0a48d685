// The punching check after EN 1992 of one column with its control
// perimeters. Copies are deep: every perimeter is cloned with its class.
#pragma once

#include "calc/common/Besitz.h"
#include "calc/punching/DstEC2Datensaetze.h"
#include "calc/punching/Rundschnitt.h"
#include "calc/punching/Rundschnittfolge.h"
#include "kernel/text.h"

#include <map>

struct Durchstanzeingabe;

struct DstEC2 {
    bool Aktiv = false;  // the punching part of the load is verified
    int Detailstufen[4] = {};  // T57_1 to T57_4
    int DetailstufenErgebnis[4] = {};  // T57_5, T57_6, T57_8, T57_9
    // The check reached its EN 1992 results.
    bool ENErgebnisse = false;
    SlabReinforcementRecord ObenX {false, true};
    SlabReinforcementRecord UntenX {false, false};
    SlabReinforcementRecord ObenY {true, true};
    SlabReinforcementRecord UntenY {true, false};
    PunchingResistanceRecord Widerstand;
    MaxResistanceRecord MaxWiderstand;
    // "0" column outline, "1" basic control perimeter, "out", "out_kd" and
    // one entry per link row under its distance, the rows from the column outward.
    std::map<Ttext, Besitz<B1992::Rundschnitt>, Rundschnittfolge> Rundschnitte;
    EdgeBarRecord Randbuegel;
    LinkDetailingRecord Buegelausbildung;
    // Area sums (cm²/m) by function code: 24 upper x, 25 upper y, 26 lower x, 27 lower y.
    std::map<int, double> Bewehrungssummen;
    int Randfall = 0;  // 0 interior, 1 edge in y, 2 edge in x, 3 corner
    double lx = 0;
    double ly = 0;
    double VEd = 0;
    double beta = 0;
    double bx = 0;  // the diameter of a round column
    double by = 0;
    double fyd = 0;
    double fyk = 0;
    double fck = 0;
    double gamma_c = 0;

    // The steps in the order the EC2 check calls them.
    void BuildPerimeters(const Durchstanzeingabe& eingabe);
    void CollectSlabReinforcement(const Durchstanzeingabe& eingabe);
    void SlabReinforcement();
    void UpdateStresses(const Durchstanzeingabe& eingabe);
    void OuterPerimeter();
    void LinkRows(const Durchstanzeingabe& eingabe);
    void Resistances();
    // A link row at distance u from the column face, number n from the column outward.
    void AddLinkRow(double u, int n);
    void PunchingResistance();
    // v_Rd,max at the column face, with or without links.
    void MaxResistance();
    // v_Ed = beta V_Ed / (u d) on the perimeter under that key; at the column face u is u0.
    void Schubspannung(const Ttext& key, B1992::Rundschnitt& r) const;

    // The tables T57_1 to T57_9 and the drawing of the perimeters; empty when no table is on.
    Tabellentext ErgXML(const char* typ);
    Tabellentext SlabTables(const char* typ) const;
    Tabellentext LinkTables(const char* typ) const;
    Tabellentext NoLinkTables(const char* typ) const;

    // The slab-reinforcement sum of a function key, 0 when no bar has it.
    double Summe(int key) const;

    // The perimeter under that key; throws when the steps have not made it.
    B1992::Rundschnitt& Perimeter(const char* key) const;
};
