#include "calc/completion/Temperaturverlauf.h"

#include <cmath>

double SpezifischeWaerme(const std::string& norm, double theta)
{
    if (norm == "1993-1-1") {
        if (theta < 600)
            return 425 + 7.73e-1 * theta - 1.69e-3 * theta * theta + 2.22e-6 * theta * theta * theta;
        if (theta < 735)
            return 666 + 13002 / (738 - theta);
        if (theta < 900)
            return 545 + 17820 / (theta - 731);
        return 650;
    }
    if (norm == "1993-1-4")
        return 450 + 0.28 * theta - 2.91e-4 * theta * theta + 1.34e-7 * theta * theta * theta;
    return 0.41 * theta + 903;
}

void Temperaturverlauf::BildeZeitschritte()
{
    Schritte.clear();
    // Times as n·Δt, so that whole minutes are met exactly rather than by a running sum.
    for (long n = 1;; ++n) {
        ::Zeitschritt s;
        s.t = static_cast<double>(n) * Zeitschritt / 60;
        s.theta_g = 20 + 345 * std::log10(8 * s.t + 1);
        Schritte.push_back(s);
        if (s.t >= Branddauer + 1)
            break;
    }
}

bool Temperaturverlauf::Berechne(const std::string& norm)
{
    Zeitschritt = 5.0;
    alpha_c = 25;
    rho_a = norm == "1993-1-1" || norm == "1993-1-4" ? 7850 : 2700;
    eps_m = norm == "1993-1-4" ? 0.4 : 0.7;
    eps_f = 1.0;
    Phi = 1.0;
    sigma = 5.67e-8;
    BildeZeitschritte();
    double vorher = 20;
    for (::Zeitschritt& s : Schritte) {
        s.AmV = AmV;
        s.k_sh = Schattenfaktor;
        s.dt = Zeitschritt;
        s.rho_a = rho_a;
        s.alpha_c = alpha_c;
        s.eps_m = eps_m;
        s.eps_f = eps_f;
        s.Phi = Phi;
        s.sigma = sigma;
        s.theta_a = vorher;
        s.theta_r = s.theta_g;
        s.c_a = SpezifischeWaerme(norm, s.theta_a);
        s.h_net_c = alpha_c * (s.theta_g - s.theta_a);
        s.h_net_r = Phi * eps_m * eps_f * sigma * (std::pow(s.theta_r + 273, 4) - std::pow(s.theta_a + 273, 4));
        s.h_net = s.h_net_c + s.h_net_r;
        s.theta_a = vorher + Schattenfaktor * AmV / (s.c_a * rho_a) * s.h_net * Zeitschritt;
        vorher = s.theta_a;
    }
    for (const ::Zeitschritt& s : Schritte) {
        if (s.t >= Feuerwiderstandsdauer) {
            Ergebnis = s.theta_a;
            return true;
        }
    }
    return false;
}
