#include "rimtex/Profil.h"

#include <algorithm>
#include <queue>

namespace rimtex {

std::vector<int> CuthillMcKeeUmgekehrt(const std::vector<std::vector<int>>& nachbarn)
{
    const int n = static_cast<int>(nachbarn.size());
    std::vector<int> ordnung;
    ordnung.reserve(n);
    std::vector<bool> besucht(n, false);
    auto grad = [&](int v) { return nachbarn[v].size(); };
    while (static_cast<int>(ordnung.size()) < n) {
        // Each connected part starts at its vertex of least degree.
        int start = -1;
        for (int v = 0; v < n; ++v)
            if (!besucht[v] && (start < 0 || grad(v) < grad(start)))
                start = v;
        std::queue<int> warte;
        warte.push(start);
        besucht[start] = true;
        while (!warte.empty()) {
            const int v = warte.front();
            warte.pop();
            ordnung.push_back(v);
            std::vector<int> neu;
            for (int w : nachbarn[v])
                if (!besucht[w]) {
                    besucht[w] = true;
                    neu.push_back(w);
                }
            std::stable_sort(neu.begin(), neu.end(), [&](int a, int b) { return grad(a) < grad(b); });
            for (int w : neu)
                warte.push(w);
        }
    }
    std::reverse(ordnung.begin(), ordnung.end());
    return ordnung;
}

Profil::Profil(std::vector<int> ersteZeile) : erste_(std::move(ersteZeile)), anfang_(erste_.size() + 1, 0)
{
    for (std::size_t j = 0; j < erste_.size(); ++j)
        anfang_[j + 1] = anfang_[j] + (j - erste_[j] + 1);
    werte_.assign(anfang_.back(), 0.0);
}

void Profil::Addiere(int i, int j, double v)
{
    if (i > j)
        std::swap(i, j);
    Eintrag(i, j) += v;
}

int Profil::Zerlege(double pivotAnteil)
{
    const int n = static_cast<int>(erste_.size());
    for (int j = 0; j < n; ++j) {
        const double diagonale = Eintrag(j, j);
        // g_ij = a_ij - sum l_ki g_kj, the column not yet divided by the pivots.
        for (int i = erste_[j]; i < j; ++i) {
            const int k0 = std::max(erste_[i], erste_[j]);
            double sum = 0;
            for (int k = k0; k < i; ++k)
                sum += Eintrag(k, i) * Eintrag(k, j);
            Eintrag(i, j) -= sum;
        }
        double d = diagonale;
        for (int i = erste_[j]; i < j; ++i) {
            const double g = Eintrag(i, j);
            const double l = g / Eintrag(i, i);
            d -= g * l;
            Eintrag(i, j) = l;
        }
        if (!(diagonale > 0) || !(d > pivotAnteil * diagonale))
            return j;
        Eintrag(j, j) = d;
    }
    return -1;
}

void Profil::Loese(std::vector<double>& b) const
{
    const int n = static_cast<int>(erste_.size());
    for (int j = 0; j < n; ++j) {
        double sum = 0;
        for (int k = erste_[j]; k < j; ++k)
            sum += Eintrag(k, j) * b[k];
        b[j] -= sum;
    }
    for (int j = 0; j < n; ++j)
        b[j] /= Eintrag(j, j);
    for (int j = n - 1; j >= 0; --j)
        for (int k = erste_[j]; k < j; ++k)
            b[k] -= Eintrag(k, j) * b[j];
}

}  // namespace rimtex
