// The heating of an unprotected steel or aluminium member under the standard
// fire curve, step by step (incremental method of EN 1993-1-2).
#pragma once

#include <string>
#include <vector>

struct Zeitschritt {
    double theta_g = 0;  // gas temperature °C
    double theta_a = 0;  // member temperature °C
    double theta_r = 0;  // radiation temperature °C
    double t = 0;  // minutes
    double dt = 0;  // seconds
    double k_sh = 0;
    double h_net = 0;  // W/m²
    double h_net_c = 0;
    double h_net_r = 0;
    double alpha_c = 0;
    double eps_m = 0;
    double eps_f = 0;
    double Phi = 0;
    double c_a = 0;  // J/(kgK)
    double rho_a = 0;
    double sigma = 0;
    double AmV = 0;  // 1/m
};

class Temperaturverlauf {
public:
    double Ergebnis = 20;  // member temperature at the fire resistance time
    double Feuerwiderstandsdauer = 0;  // minutes
    double Branddauer = 360;  // minutes
    double Zeitschritt = 5.0;  // seconds
    double Schattenfaktor = 1.0;
    double alpha_c = 25;
    double eps_m = 0.7;
    double eps_f = 1.0;
    double Phi = 1.0;
    double rho_a = 7850;
    double sigma = 5.67e-8;
    double AmV = 0;
    std::vector<::Zeitschritt> Schritte;

    // "1993-1-1" carbon steel, "1993-1-4" stainless steel, anything else
    // aluminium. False when the fire resistance time lies beyond the
    // simulated fire: Ergebnis is then not set.
    bool Berechne(const std::string& norm);
    void BildeZeitschritte();
};

// Specific heat of the material at this temperature, J/(kgK).
double SpezifischeWaerme(const std::string& norm, double theta);
