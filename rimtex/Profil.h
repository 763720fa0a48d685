// A symmetric matrix in skyline (profile) storage with its LDLT factorisation,
// and the reverse Cuthill-McKee order that keeps the profile small.
#pragma once

#include <cstddef>
#include <vector>

namespace rimtex {

// Order of the vertices 0..n-1 of a graph given by its neighbour lists.
std::vector<int> CuthillMcKeeUmgekehrt(const std::vector<std::vector<int>>& nachbarn);

class Profil {
public:
    // ersteZeile[j]: the first row with a non-zero entry in column j (at most j).
    explicit Profil(std::vector<int> ersteZeile);

    std::size_t Groesse() const { return erste_.size(); }
    // Adds v to entry (i, j) and (j, i); the entry must lie in the profile.
    void Addiere(int i, int j, double v);
    // LDLT in place; returns the first column whose pivot is not positive
    // against its own diagonal, or -1 when the matrix is positive definite.
    int Zerlege(double pivotAnteil);
    // Solves the factorised system in place.
    void Loese(std::vector<double>& b) const;

private:
    double& Eintrag(int i, int j) { return werte_[anfang_[j] + (i - erste_[j])]; }
    double Eintrag(int i, int j) const { return werte_[anfang_[j] + (i - erste_[j])]; }

    std::vector<int> erste_;
    std::vector<std::size_t> anfang_;
    std::vector<double> werte_;
};

}  // namespace rimtex
