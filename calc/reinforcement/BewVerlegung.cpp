#include "calc/reinforcement/BewVerlegung.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kGrad = std::numbers::pi / 180;
constexpr double kEps = 1e-10;
constexpr int kMaxPositionen = 1000000;
}  // namespace

std::vector<B3dPoint> BewVerlegung::GetEisenPositionen(int i) const
{
    if (i > 0)
        return {GetEisenPosition(i)};
    std::vector<B3dPoint> punkte;
    for (int k = 1; k <= GetAnzahl(); ++k)
        punkte.push_back(GetEisenPosition(k));
    return punkte;
}

B3dMatrix BewVerlegung::GetTransformation(int i) const
{
    B3dMatrix bogen, rx, ry, rz;
    const double w = -GetWinkel(i) * kGrad;
    // The last axis along which the line runs decides the turn on the arc.
    if (std::abs(Strecke.bis.x - Strecke.von.x) >= kEps)
        bogen.SetRotationX(w);
    if (std::abs(Strecke.bis.y - Strecke.von.y) >= kEps)
        bogen = B3dMatrix(), bogen.SetRotationZ(w);
    if (std::abs(Strecke.bis.z - Strecke.von.z) >= kEps)
        bogen = B3dMatrix(), bogen.SetRotationY(w);
    rx.SetRotationX(-Verdrehung * kGrad);
    ry.SetRotationY(-Neigung * kGrad);
    rz.SetRotationZ(-Richtung * kGrad);
    return rz.Multiply(ry).Multiply(rx).Multiply(bogen);
}

int BewVerlegungReihe::Positionen() const
{
    // A spacing far too small for the line must not overflow the count.
    const double teile = std::floor(GetLaenge() / Abstand);
    const int n = teile < kMaxPositionen ? static_cast<int>(teile) : kMaxPositionen;
    return Ausrichtung == mitteVar1 ? n : n + 1;
}

int BewVerlegungReihe::GetAnzahl() const
{
    if (Abstand <= 0)
        return 0;
    return Positionen() - !ErstesEisenSichtbar - !LetztesEisenSichtbar;
}

B3dPoint BewVerlegungReihe::GetEisenPosition(int i) const
{
    const double l = GetLaenge();
    if (Abstand <= 0 || l < kEps)
        return Strecke.von;
    const double rest = l - (Positionen() - 1) * Abstand;
    const double u = Ausrichtung == links ? 0 : Ausrichtung == rechts ? rest : rest / 2;
    return Strecke.von + (Strecke.bis - Strecke.von) * ((u + (i - ErstesEisenSichtbar) * Abstand) / l);
}

B3dPoint BewVerlegungEinzel::GetEisenPosition(int i) const
{
    if (Anzahl < 2)
        return (Strecke.von + Strecke.bis) * 0.5;
    return Strecke.von + (Strecke.bis - Strecke.von) * (double(i - ErstesEisenSichtbar) / Teilung());
}

double BewVerlegungEinzel::GetAbstand() const
{
    return Teilung() < 1 ? 0 : GetLaenge() / Teilung();
}

double BewVerlegungEinzelBogen::GetAbstand() const
{
    return Anzahl > 1 ? std::abs(WinkelDelta * kGrad * Radius) / Teilung() : 0;
}

double BewVerlegungEinzelBogen::GetWinkel(int i) const
{
    if (i < 1 || Anzahl == 0)
        return 0;
    return WinkelStart + WinkelDelta / Anzahl * (i - 1);
}

B3dPoint BewVerlegungEinzelBogen::GetEisenPosition(int i) const
{
    B3dPoint d = Strecke.bis - Strecke.von;
    const double l = B3dLength(d);
    if (l >= kEps)
        d = d * (1 / l);
    // A unit vector across the line: vertical unless the line is.
    B3dPoint w {0, 0, 1};
    if (std::abs(d.z - 1) < kEps)
        w = {0, 1, 0};
    else if (std::abs(d.z + 1) < kEps)
        w = {0, -1, 0};
    else if (std::abs(d.z) >= kEps) {
        const double r = std::sqrt(1 - d.z * d.z);
        w = {-d.x * d.z / r, -d.y * d.z / r, r};
    }
    B3dMatrix frame;
    frame.SetFrame(Strecke.von, B3dCross(w, d), w, d);
    const double t = Anzahl >= 2 ? double(i - ErstesEisenSichtbar) / Teilung() : 0.5;
    const double a = (WinkelStart + t * WinkelDelta) * kGrad;
    return frame.Apply({Radius * std::cos(a), Radius * std::sin(a), 0});
}

Ttext BewVerlegungReihe::GetBeschriftung(bool mitAnzahl, const char* text, double d) const
{
    Ttext t;
    if (d != 0)
        t.fmtcpy("%s ü=%5.1f cm", text, d - Abstand);
    else if (mitAnzahl)
        t.fmtcpy("%d %s / %5.1f", GetAnzahl(), text, Abstand);
    else
        t.fmtcpy("%s / %5.1f", text, Abstand);
    return t;
}

Ttext BewVerlegungEinzel::GetBeschriftung(bool mitAnzahl, const char* text, double) const
{
    Ttext t;
    if (mitAnzahl)
        t.fmtcpy("%d %s", Anzahl, text);
    else
        t = text;
    return t;
}

Ttext BewVerlegungFlaeche::GetBeschriftung(bool mitAnzahl, const char* text, double) const
{
    Ttext t;
    if (mitAnzahl)
        t.fmtcpy("%d %s - ü=%5.1f cm", GetAnzahl(), text, Ueberdeckung);
    else
        t.fmtcpy("%s - ü=%5.1f cm", text, Ueberdeckung);
    return t;
}
