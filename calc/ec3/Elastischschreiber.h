// The frame of the elastic cross-section tables of special shapes: the force and stress lines, the
// material and section-value lines once per call, and the columns; the steel and aluminium tables differ
// in their criteria and material lines.
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "calc/ec3/MetallStab.h"

#include <optional>

class Elastischschreiber {
public:
    Elastischschreiber(const MetallStab& s, const Ttext& typ) : s_(s), typ_(typ), m2_(s.M2 / 100), m3_(s.M3 / 100) { }
    virtual ~Elastischschreiber() = default;

protected:
    // Name and group "T<nummer>"; false at level 0.
    bool Oeffnen(int nummer);
    void Kraefte(bool mitSpannungen);
    // The material lines, the moduli (effective ones in class 4) and the shear areas, once per call.
    void Querschnittswerte();
    virtual void Materialzeilen();
    // The columns of what acts, in the order N, M, V, σ, τ with A_v, W; each group only when asked.
    struct Spaltenwahl {
        bool kraefte, querkraft, sigma, schub, modul;
    };
    void Spalten(const Spaltenwahl& wahl);
    // The columns T27 and T28 share, once per call.
    virtual void Spaltenblock();
    // T27, (6.1): the stress terms and their sum at room temperature or in fire.
    void Vergleichsspannung(double rSigma, double rTau, double summe);
    // T28, (6.2), with the compression, tension and moment resistances and their index ("" or "fi,").
    struct Widerstaende {
        double nc, nt, m2, m3;
        const char* fi;
    };
    void LineareSumme(const Widerstaende& w, double summe);
    // The shear forces and stress, then the section values, as the information of a shear-stress table.
    void Schubinfo();
    // T37, √3 τ / f; in fire with the row of k_y,θ.
    void Schubspannung(double f, double u, bool mitFaktor);
    void Schliessen(double u);

    const MetallStab& s_;
    const Ttext& typ_;
    const double m2_, m3_;
    Tabellentext t_;
    std::optional<Ergebnistabelle> tabelle_;
    int stufe_ = 0;
    bool werte_ = false, spalten_ = false;
};
