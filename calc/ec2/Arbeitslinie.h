// A stress-strain law of one material: a compression branch, a tension
// branch and a prestrain. Strains are dimensionless, compression negative;
// strengths in kN/cm².
#pragma once

struct Arbeitslinie {
    // Which law of its material this is: 0 the design law as read, then the
    // derived service and plain-concrete laws.
    int Art = 0;
    double fk = 0;
    // Exponent of the curved branch: 2 a parabola, 1 a straight line.
    double Potenz = 0;
    // Stress at the ultimate strain over fk: 1 a plateau, 0 nothing beyond
    // the yield strain.
    double k = 0;
    double EpsFliess = 0;
    double EpsGrenz = 0;
    // Pivot strain of a fully compressed section.
    double Eps0 = 0;
    double fkZug = 0;
    double PotenzZug = 0;
    double kZug = 0;
    double EpsFliessZug = 0;
    double EpsGrenzZug = 0;
    // Added to the strain of the tension branch.
    double Vorspannung = 0;
};
