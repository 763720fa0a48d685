// A stress-strain law of one material: a compression branch, a tension
// branch and a prestrain. Strains are dimensionless, compression negative;
// strengths in kN/cm².
#pragma once

#include <string>

class CMarkupSTL;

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

    // Reads the "Druck" and "Zug" children of the current element; strains are given in per
    // mille. Returns an empty text, or what was wrong (the law is then left as it was).
    std::string LeseXML(CMarkupSTL& doc);

    // Stress of the compression branch for strain e (negative) and design strength f.
    double Druckspannung(double e, double f) const;
    // Stress of the tension branch for strain e (positive) and design strength f.
    double Zugspannung(double e, double f) const;
};
