#pragma once
// The outline of a concrete part flattened for strip integration: straight pieces and arc
// quarters, intersected with horizontal lines by a sweep from the top down.

#include "calc/ec2/Querschnittsteile.h"
#include "geometry/B2dMatrix.h"
#include "geometry/B2dRegion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

class Streifenumriss {
public:
    // Takes the outline's lines and arcs; the area and box are the region's.
    void Setze(const B2dRegion& umriss);
    // This becomes quelle moved by the rigid motion m (a turn and a shift), reusing its buffers.
    void Transformiere(const Streifenumriss& quelle, const B2dMatrix& m);

    double Flaeche() const { return flaeche_; }
    const Umrissgrenzen& Grenzen() const { return grenzen_; }

    // For the n lines y = oben - (i - 0.5) h, i = 1 ... n, from the top down: f(y, xs) with the
    // sorted x of the boundary's crossings; consecutive pairs bound the chords through the part.
    template <class F> void Streifen(double oben, double h, int n, F&& f);
    // The sorted crossings of the single line at height y.
    std::span<const double> Schnitte(double y);
    // For the lines at the heights ys, sorted from the top down: f(xs) with the sorted crossings of each.
    template <class F> void Linien(std::span<const double> ys, F&& f);

private:
    // A piece of the boundary monotone in y, covering oben > y >= unten.
    struct Stueck {
        double oben;
        double unten;
        // Straight: x at y = a + b (y - c). Arc quarter: centre (a, c), radius b, on the side s.
        double a;
        double b;
        double c;
        int s;  // 0 straight, +1 right half of the circle, -1 left half
        double X(double y) const
        {
            if (s == 0)
                return a + b * (y - c);
            const double dy = y - c;
            return a + s * std::sqrt(std::max(0.0, b * b - dy * dy));
        }
    };
    struct Bogen {
        double cx;
        double cy;
        double r;
        double start;
        double sweep;
    };
    struct Strecke {
        B2dPoint p;
        B2dPoint q;
    };

    // The crossings of every line of one sweep, kept while the outline stays where it is: the
    // strain-plane searches evaluate one position under many curvatures.
    struct Sweep {
        double oben = 0;
        double h = 0;
        int n = 0;  // 0: nothing kept
        std::vector<double> xs;
        std::vector<std::uint32_t> ende;  // end of each line's crossings in xs
        bool Fuer(double o, double hoehe, int anzahl) const;
    };

    void Zerlege();
    void Umfasse(B2dPoint p);
    // Writes the sorted crossings of the line at y to x0, which has room for every piece; returns their number.
    std::size_t Aktualisiere(double y, std::size_t& naechstes, double* x0);
    Sweep& Neuer(double oben, double h);

    std::vector<Strecke> strecken_;
    std::vector<Bogen> boegen_;
    std::vector<Stueck> stuecke_;
    std::vector<const Stueck*> aktiv_;
    double flaeche_ = 0;
    Umrissgrenzen grenzen_;
    bool zerlegt_ = false;
    // The compression and the tension zone's sweeps, and the single line below them.
    std::array<Sweep, 2> sweeps_;
    std::size_t aeltester_ = 0;
    Sweep linie_;
    std::vector<double> linien_;
};

template <class F> void Streifenumriss::Linien(std::span<const double> ys, F&& f)
{
    std::size_t naechstes = 0;
    aktiv_.clear();
    linien_.resize(stuecke_.size());
    for (const double y : ys)
        f(std::span<const double>(linien_.data(), Aktualisiere(y, naechstes, linien_.data())));
}

template <class F> void Streifenumriss::Streifen(double oben, double h, int n, F&& f)
{
    for (const Sweep& s : sweeps_)
        if (s.Fuer(oben, h, n)) {
            std::uint32_t anfang = 0;
            for (int i = 1; i <= n; ++i) {
                const std::uint32_t ende = s.ende[static_cast<std::size_t>(i - 1)];
                f(oben - (i - 0.5) * h, std::span<const double>(s.xs.data() + anfang, ende - anfang));
                anfang = ende;
            }
            return;
        }
    Sweep& s = Neuer(oben, h);
    std::size_t naechstes = 0;
    aktiv_.clear();
    // Each line has at most one crossing per piece.
    s.xs.resize(static_cast<std::size_t>(n) * stuecke_.size());
    s.ende.resize(static_cast<std::size_t>(n));
    std::uint32_t ende = 0;
    for (int i = 1; i <= n; ++i) {
        const double y = oben - (i - 0.5) * h;
        const std::uint32_t anfang = ende;
        ende += static_cast<std::uint32_t>(Aktualisiere(y, naechstes, s.xs.data() + anfang));
        s.ende[static_cast<std::size_t>(i - 1)] = ende;
        f(y, std::span<const double>(s.xs.data() + anfang, ende - anfang));
    }
    s.xs.resize(ende);
    s.n = n;
}
