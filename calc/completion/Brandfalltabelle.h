// Reduction factors of steel and aluminium at elevated temperature: table
// rows as read from a fire table, and their lookup at a temperature.
#pragma once

#include <string>
#include <vector>

class CMarkupSTL;

struct BrandfallEintrag {
    double Theta_a = 0;
    double kE_Theta = 0;
    double ky_Theta = 0;
    double kp_Theta = 0;
    double kp_Theta_4 = 0;
    double ku_Theta = 0;
    double k0p_Theta = 0;
    double k2_Theta = 0;
    double Eal_Theta = 0;
};

using BrandfallTabelle = std::vector<BrandfallEintrag>;

// The steel table of this Typ, else the carbon-steel table "Stahl"; false
// when neither exists or the table has no rows.
bool LeseStahlTabelle(CMarkupSTL& tabellen, BrandfallTabelle& zeilen, const std::string& typ);
// The aluminium table at the path of the component document.
bool LeseAluTabelle(CMarkupSTL& doc, BrandfallTabelle& zeilen, const std::string& pfad);

// The factors at temperature T, linear between the rows that bracket it; a
// temperature outside the rows takes the nearest row; at and above the
// cut-off (steel 1200 °C, aluminium 550 °C) every factor is 0. Rows must not be empty.
BrandfallEintrag InterpoliereStahl(const BrandfallTabelle& zeilen, double T);
BrandfallEintrag InterpoliereAlu(const BrandfallTabelle& zeilen, double T);

double LinearInterpolation(double a, double b, double ya, double yb, double x);
