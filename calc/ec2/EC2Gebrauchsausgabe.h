// The serviceability result tables of a design record: crack width, long-term deflection and
// deflection increment, from the values of the record they are written from.
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "calc/ec2/EC2Verformung.h"

#include <optional>

// Lengths in cm, moments in kNcm.
struct Gebrauchswerte {
    // Detail words of T14, T15 and T16; 0 is not written.
    int T14 = 0;
    int T15 = 0;
    int T16 = 0;
    // 1 after the long-term analysis, 0 after the short-term one.
    int Modus = 1;
    double wkVorh = 0;
    double wkZul = 0;
    double phi = 0;
    double AcEff = 0;
    bool Arbeitsfuge = false;
    // The resultant elastic deflection and the curvature ratios of the two runs.
    double w0 = 0;
    double rInst = 1.0;
    double rTot = 1.0;
    // Span.
    double l = 0;
    // Member kind, such as "Platte" or "Torvaxe".
    Ttext Bauteil;
    bool Schnittkraefte = false;
    bool Durchbiegung = false;
    // The deflections, their limits and the precamber.
    EC2Verformung Verformung;
    // Cracking moment components.
    double M2 = 0;
    double M3 = 0;
    // Duration of loading (days) and relative humidity (per cent).
    double t = 0;
    double Luftfeuchte = 0;
};

// T14, T15 and T16 with the result type; tag names the element of the deformation values (empty: none).
Tabellentext GebrauchstauglichkeitXML(const Gebrauchswerte& w, const char* typ, const char* tag);

// The deflection increment's utilisation (T16) against its limit, none where the table writes none or is
// given by forces.
std::optional<double> ZuwachsAusnutzung(const Gebrauchswerte& w);
