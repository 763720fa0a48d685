#include "calc/statics/plate/BandGleichungen.h"

#include "calc/statics/plate/Toleranzen.h"

#include <algorithm>
#include <cmath>

BandGleichungen::BandGleichungen(int anzahl, int breite)
    : anzahl_(anzahl), breite_(breite), band_(static_cast<std::size_t>(anzahl) * breite, 0.0)
{
}

void BandGleichungen::Addiere(int zeile, int spalte, double wert)
{
    if (spalte >= zeile)
        Term(zeile, spalte - zeile + 1) += wert;
}

void BandGleichungen::Festhalten(int n)
{
    Term(n, 1) = 1;
    for (int i = 2; i <= breite_; ++i) {
        if (n + i - 1 <= anzahl_)
            Term(n, i) = 0;
        if (n - i + 1 >= 1)
            Term(n - i + 1, i) = 0;
    }
}

bool BandGleichungen::Zerlegen()
{
    std::vector<double> anfang(static_cast<std::size_t>(anzahl_) + 1);
    for (int f = 1; f <= anzahl_; ++f)
        anfang[f] = Term(f, 1);
    for (int f = 1; f <= anzahl_; ++f) {
        const double diagonale = Term(f, 1);
        // A rigid-body motion shows as a pivot that the elimination has worn down to rounding noise.
        if (!std::isfinite(diagonale) || !(diagonale > platte::PivotAnteil * anfang[f]))
            return false;
        const int letzte = std::min(breite_, anzahl_ - f + 1);
        double* zeile = &Term(f, 1);
        for (int i = 2; i <= letzte; ++i) {
            const double h = zeile[i - 1] / diagonale;
            if (h == 0)
                continue;
            double* ziel = &Term(f + i - 1, 1);
            for (int j = i; j <= letzte; ++j)
                ziel[j - i] -= zeile[j - 1] * h;
        }
        for (int i = 2; i <= letzte; ++i)
            zeile[i - 1] /= diagonale;
    }
    return true;
}

void BandGleichungen::Loesen(std::vector<double>& rhs) const
{
    for (int f = 1; f <= anzahl_; ++f) {
        const int letzte = std::min(breite_, anzahl_ - f + 1);
        const double wert = rhs[f];
        for (int i = 2; i <= letzte; ++i)
            rhs[f + i - 1] -= Term(f, i) * wert;
        rhs[f] = wert / Term(f, 1);
    }
    for (int r = anzahl_ - 1; r >= 1; --r) {
        const int letzte = std::min(breite_, anzahl_ - r + 1);
        double summe = rhs[r];
        for (int j = 2; j <= letzte; ++j)
            summe -= Term(r, j) * rhs[r + j - 1];
        rhs[r] = summe;
    }
}
