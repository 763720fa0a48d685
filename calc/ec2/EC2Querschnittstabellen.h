// One writing of the section tables: units, materials and the once-only help blocks shared by
// the bending, shear and torsion tables of that call.
#pragma once

#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Tabellenform.h"

// Each marks a block already written by an earlier table of the same call.
struct Hilfeschalter {
    bool Querkraft = false;
    bool Strebe = false;
    bool TorsionFormel = false;
    bool TorsionRiss = false;
    bool TorsionStahl = false;
    bool TorsionGeometrie = false;
    bool TorsionHilfe = false;
};

struct Tabellenlauf {
    Tabellenlauf(EC2Bemessung& b, const char* typ) : B(b), E(b.QuerschnittTyp), M(b), Typ(typ) { }
    EC2Bemessung& B;
    Einheiten E;
    Tabellenmaterial M;
    Hilfeschalter K;
    const char* Typ;

    // gamma_c and f_cd; with groups gamma_s and the steel's design strength under its name.
    void Materialzeilen(Tabellentext& t, const char* stahl) const;
};

void BiegungToXML(Tabellenlauf& l, Tabellentext& t);
void SchubToXML(Tabellenlauf& l, Tabellentext& t);
void TorsionToXML(Tabellenlauf& l, Tabellentext& t);
// The eccentricity, buckling-length and slenderness lines of a member under axial force, and
// their help rows.
void Ausmittenzeilen(const EC2Bemessung& b, Tabellentext& t);
void Ausmittenhilfe(Tabellentext& t);
