// The partial records of the EN punching check, one per result table.
// Lengths cm, areas cm² (slab reinforcement cm²/m), stresses kN/cm².
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "kernel/text.h"

namespace B1992 {
class Rundschnitt;
}

// One layer and direction of slab bars over the column ("T57_1" to "T57_4").
struct SlabReinforcementRecord {
    SlabReinforcementRecord(bool richtungY, bool oben) : RichtungY(richtungY), Oben(oben) { }

    double fctk005 = 0;  // for the anchorage length
    Ttext Name;  // of the last bar record taken
    int Funktion = 0;  // 24 to 27
    bool RichtungY;
    double ds = 0;
    double Abstand = 0;  // bar spacing
    double z = 0;  // height of the layer, >= 0 above
    bool Oben;
    double asMin = 0;  // required, cm²/m
    double eta = 0;  // moment factor, shown as "bezogene Ausmitte"
    double beff = 0;
    // (from, to) across and along the bars, required and present.
    double VerlegungErf[2] = {};
    double LaengeErf[2] = {};
    double VerlegungVorh[2] = {};
    double LaengeVorh[2] = {};
    double cSeitlich = 0;  // lateral concrete cover

    // The required minimum area and ranges over the column for slab position p (0 interior,
    // 1 edge in y, 2 edge in x, 3 corner), span l, on the basic control perimeter P, with the
    // ineffective length rho of the sides the bars run across.
    void Require(int p, double l, double VEd, const B1992::Rundschnitt& P, double fyd, double rho, double bx, double by,
                 double gammaC);
    // Table name (T57_1 ... T57_4) at level stufe, function key, a_s,vorh; V_Ed, d of the basic
    // control perimeter and f_yd for the information.
    Tabellentext ErgXML(const char* name, const char* typ, int stufe, int schluessel, double asVorh, double VEd,
                        double d, double fyd) const;
};

// The resistance without links ("T57_5").
struct PunchingResistanceRecord {
    int Detailstufe = 0;
    double fcd = 0;
    double vRdc = 0;
    double CRdc = 0;
    double k = 0;
    double rhoL = 0;
    double vmin = 0;
    double k1 = 0;
    double sigma_cp = 0;
    bool Buegel = false;  // links present
    // Key of the basic control perimeter in the record's own perimeter map;
    // a key rather than a pointer, so that a copy never refers to the
    // source's perimeters.
    Ttext Rundschnitt;
    double aOut = 0;  // distance of u_out from the column face

    // "T57_5" on the basic control perimeter P.
    Tabellentext ErgXML(const char* typ, const B1992::Rundschnitt& P, double VEd, double beta) const;
    // The terms of v_Rd,c as info items, and their help rows.
    void Terme(Tabellentext& info) const;
    static void TermHilfe(Tabellentext& hilfe);
};

// The maximum resistance at the column face ("T57_6").
struct MaxResistanceRecord {
    int Detailstufe = 0;
    double fcd = 0;
    double nu = 0;
    double vRdmax = 0;

    // "T57_6" on the column outline.
    Tabellentext ErgXML(const char* typ, const B1992::Rundschnitt& aussen, double VEd, double beta) const;
};

// U-bars at free edges ("T57_9").
struct EdgeBarRecord {
    int Detailstufe = 0;
    // d, e_x and e_y of the basic control perimeter.
    double d = 0;
    double ex = 0;
    double ey = 0;
    bool UXVorh = false;
    bool UXErf = false;
    bool UYVorh = false;
    bool UYErf = false;

    // "T57_9".
    Tabellentext ErgXML(const char* typ) const;
};

// Detailing of the links ("T57_8"): each value present with its limit.
struct LinkDetailingRecord {
    int Detailstufe = 0;
    double fck = 0;
    double fyk = 0;
    double d = 0;
    double AswVorh = 0;  // smallest link area found
    double AswMin = 0;
    double ErsteReihe = 0;
    double ErsteReiheMin = 0;
    double ErsteReiheMax = 0;
    double sr = 0;
    double srMax = 0;
    double st = 0;
    double stMax = 0;
    double h = 0;
    double hMin = 0;
    double ds = 0;  // largest link diameter present
    double dsMax = 0;
    double alpha = 0;
    // Distance of the outermost row with links, of the last row created.
    double VerlegebreiteVorh = 0;
    double VerlegebreiteErf = 0;

    // The present values from the governing row of the basic control perimeter P.
    void Fill(double fck, double fyk, double h, const B1992::Rundschnitt& P);
    // The limits of EN 1992-1-1 9.4.3 for the present values.
    void Limits();
    // "T57_8".
    Tabellentext ErgXML(const char* typ) const;
};
