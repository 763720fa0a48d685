// A symmetric band system: assembled above the diagonal, factorised once, solved for any right-hand side.
#pragma once

#include <cstddef>
#include <vector>

class BandGleichungen {
public:
    // Equations 1 .. anzahl; breite stored terms per row including the diagonal.
    BandGleichungen(int anzahl, int breite);

    int Anzahl() const { return anzahl_; }
    int Breite() const { return breite_; }
    // K(zeile, spalte) += wert; terms left of the diagonal are not stored and are dropped.
    void Addiere(int zeile, int spalte, double wert);
    // The equation's unknown becomes 0, decoupled from all others.
    void Festhalten(int gleichung);
    // Gauss elimination in place; false when a pivot vanishes (the system is singular).
    bool Zerlegen();
    // rhs[1 .. anzahl] becomes the solution; entry 0 is not used.
    void Loesen(std::vector<double>& rhs) const;

private:
    double& Term(int zeile, int diagonale) { return band_[Index(zeile, diagonale)]; }
    double Term(int zeile, int diagonale) const { return band_[Index(zeile, diagonale)]; }
    std::size_t Index(int zeile, int diagonale) const
    {
        return static_cast<std::size_t>(zeile - 1) * breite_ + (diagonale - 1);
    }

    int anzahl_;
    int breite_;
    // Row by row: the terms K(r, r) .. K(r, r + breite - 1).
    std::vector<double> band_;
};
