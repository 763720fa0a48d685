#include "calc/ec7/GrundbauModell.h"
#include "geometry/Angles.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// The geometry both levels share [m].
struct Randsystem {
    double b, l, hF, tW, eW, aL, aR, xW, I, hSys, D;
};

// The earth-pressure and load moments of one level about the foundation mid-plane and the wall axis.
struct Randmomente {
    double GF, QL, QR, EL, ER, mL, mR, mG;
};

Randmomente Momente(const RandfundamentModell& r, const Randsystem& s, const Randlaststufe& st)
{
    Randmomente m {};
    m.GF = st.gammaF * s.l * s.b * s.hF;
    m.QL = st.qL * s.aL;
    m.QR = st.qR * s.aR;
    m.EL = r.k_L * r.f_L * r.f_L / 2;
    m.mL = m.EL * (r.f_L / 3 - s.hF / 2) + st.qL * r.f_L * (r.f_L - s.hF) / 2;
    m.ER = r.k_R * r.f_R * r.f_R / 2;
    m.mR = m.ER * (r.f_R / 3 - s.hF / 2) + st.qR * r.f_R * (r.f_R - s.hF) / 2;
    m.mG = (s.b - s.xW - (s.b - s.xW - s.tW / 2) / 2) * m.QR + (s.b / 2 - s.xW) * m.GF -
        (s.xW - (s.xW - s.tW / 2) / 2) * m.QL;
    return m;
}

// The left edge ordinate from equilibrium and the wall's rotation matching the base's.
double Randpressung(const RandfundamentModell& r, const Randsystem& s, const Randlaststufe& st, const Randmomente& m)
{
    const double links = (r.K1 + r.K2) / 2;
    const double S = m.mG + m.mL * links - m.mR * r.K2 -
        ((2.0 / 3) * s.b * s.b * s.l - s.xW * s.b * s.l + s.D) * st.V / (s.l * s.b) +
        ((m.EL + st.qL * r.f_L) * links - (m.ER + st.qR * r.f_R) * r.K2) * s.hF / 2;
    return -S / (s.b * s.b * s.l / 6 + s.D);
}

double Einspannmoment(const RandfundamentModell& r, const Randsystem& s, const Randlaststufe& st, const Randmomente& m,
                      double xQuer)
{
    return ((xQuer - s.xW) * st.V - (m.mL * (r.K1 + r.K2) / 2 + m.mG - m.mR * r.K2)) / (s.hF / (2 * s.hSys) + 1);
}

Lastresultierende Ergebnis(const Randlaststufe& st)
{
    Lastresultierende r;
    r.H = r.Fx = st.H;
    r.Fz = st.V;
    r.R = std::hypot(st.H, st.V);
    // The foundation model keeps eccentricities in cm and moments in kNcm.
    r.e_b = r.e_b2 = st.e * 100;
    r.M_b = st.e * st.V * 100;
    r.Neigung = st.H == 0 ? 0 : 90 - std::atan(st.V / std::abs(st.H)) * angles::degreesPerRadian;
    return r;
}

void Pruefen(bool gut, const std::string& was)
{
    if (!gut)
        throw std::invalid_argument("Der Trapezsohldruck des Randfundaments ist nicht berechenbar: " + was + ".");
}

}  // namespace

int GrundbauModell::Trapezpressung()
{
    RandfundamentModell& r = Rand;
    const RandfundamentDaten& d = r.Daten;
    Randsystem s {};
    s.b = d.b;
    s.l = d.l;
    s.hF = d.h;
    s.tW = d.c1;
    s.eW = d.c3;
    s.aL = d.a1;
    s.aR = d.a2;
    s.xW = s.tW / 2 + s.aL;
    s.I = s.l * s.tW * s.tW * s.tW / 12;
    s.hSys = d.hDecke / 2 + d.hWand + s.hF / 2;
    Pruefen(s.b > 0 && s.l > 0, "Breite und Länge müssen größer 0 sein");
    Pruefen(d.k_s > 0, "der Bettungsmodul k_s des Bodens unter der Sohle fehlt");
    Pruefen(s.hSys > 0, "Wand-, Decken- und Fundamenthöhe ergeben keinen Hebelarm");
    s.D = 6 * d.Ec_Wand * s.I / (d.k_s * s.b * s.hSys) * (s.hF / (2 * s.hSys) + 1);
    for (size_t i = 0; i < r.Stufen.size(); ++i) {
        Randlaststufe& st = r.Stufen[i];
        const Randmomente m = Momente(r, s, st);
        st.V = st.G + m.GF + st.gammaW * s.l * s.tW * d.hWand + m.QL + m.QR;
        st.q_a = Randpressung(r, s, st, m);
        st.q_b = 2 * st.V / (s.l * s.b) - st.q_a;
        Pruefen(st.q_a + st.q_b != 0,
                std::string("die Laststufe ") + (i == 0 ? "Gesamt" : "Ständig") + " hat keine vertikale Last");
        const double xQuer = (2 * st.q_b + st.q_a) / (st.q_a + st.q_b) * s.b / 3;
        st.M = Einspannmoment(r, s, st, m, xQuer);
        st.H = st.M / s.hSys;
        st.e = xQuer - s.xW + s.eW;
    }
    // A wall without stiffness takes no moment and has no rotation of its own.
    r.phi_W = d.Ec_Wand > 0 ? s.hSys * r.Stufen[0].M / (3 * d.Ec_Wand * s.I) : 0;
    r.ResStaendig = Ergebnis(r.Stufen[1]);
    r.ResGesamt = Ergebnis(r.Stufen[0]);
    ResStaendig = r.ResStaendig;
    ResGesamt = r.ResGesamt;
    return 0;
}
