// GEOS behind owning wrappers: one context per evaluation, whose failures
// are thrown after the C call has returned, and geometries that free
// themselves. Coordinates and overlay results lie on the grid kRaster.
#pragma once

#include "calc/wind/GeosBibliothek.h"

#include <memory>
#include <string>
#include <vector>

namespace wind {

struct Punkt {
    double x = 0;
    double y = 0;
    bool operator==(const Punkt&) const = default;
};
using Ring = std::vector<Punkt>;

struct Huelle {
    double xmin = 0, ymin = 0, xmax = -1, ymax = -1;  // empty as made
    bool Leer() const { return xmax < xmin; }
    bool Trifft(const Huelle& o) const
    {
        return !Leer() && !o.Leer() && xmin <= o.xmax && o.xmin <= xmax && ymin <= o.ymax && o.ymin <= ymax;
    }
    bool Umfasst(const Huelle& o) const
    {
        return !Leer() && !o.Leer() && xmin <= o.xmin && o.xmax <= xmax && ymin <= o.ymin && o.ymax <= ymax;
    }
};

class GeosKontext;

// An owned GEOS geometry; copying clones it in the same context.
class Geometrie {
public:
    Geometrie() = default;
    Geometrie(GeosKontext& kontext, GEOSGeometry* g);
    Geometrie(const Geometrie& other);
    Geometrie& operator=(const Geometrie& other);
    Geometrie(Geometrie&& other) noexcept;
    Geometrie& operator=(Geometrie&& other) noexcept;
    ~Geometrie();

    explicit operator bool() const { return g_ != nullptr; }
    const GEOSGeometry* get() const { return g_; }
    GeosKontext* Kontext() const { return kontext_; }
    const Huelle& Umgebung() const { return huelle_; }
    // Whether every vertex lies on the grid and every edge runs along an axis.
    bool Rechtwinklig() const { return rechtwinklig_; }

private:
    void Freigeben();
    GeosKontext* kontext_ = nullptr;
    GEOSGeometry* g_ = nullptr;
    Huelle huelle_;
    bool rechtwinklig_ = false;
};

class GeosKontext {
public:
    GeosKontext();
    ~GeosKontext();
    GeosKontext(const GeosKontext&) = delete;
    GeosKontext& operator=(const GeosKontext&) = delete;

    GEOSContextHandle_t Handle() const { return handle_; }
    const GeosFunktionen& Funktionen() const { return geos_; }

    // The coordinate snapped to the grid, as the fixed precision model rounds.
    static double AufRaster(double v);
    // A polygon from rings given as numbers, each snapped to the grid and
    // closed by its first point; GEOS refuses a ring that is too short.
    Geometrie Polygon(const Ring& schale, const std::vector<Ring>& loecher = {});
    Geometrie MultiPolygon(std::vector<Geometrie> teile);
    Geometrie LeeresMultiPolygon();

    Geometrie Vereinigung(const Geometrie& a, const Geometrie& b);
    // The union of all, in one pass.
    Geometrie Vereinigung(const std::vector<const Geometrie*>& teile);
    Geometrie Differenz(const Geometrie& a, const Geometrie& b);
    // The part of a inside b as a minus (a minus b); on the grid with axis-parallel edges that is their intersection.
    Geometrie InnererTeil(const Geometrie& a, const Geometrie& b);
    bool Schneidet(const Geometrie& a, const Geometrie& b);
    bool Enthaelt(const Geometrie& a, const Geometrie& b);
    bool IstLeer(const Geometrie& a);
    bool IstGueltig(const Geometrie& a);
    double Flaeche(const Geometrie& a);
    // An empty geometry's centroid is (0, 0).
    Punkt Schwerpunkt(const Geometrie& a);
    int Typ(const Geometrie& a);  // GEOS_POLYGON, GEOS_MULTIPOLYGON, ...

    // The parts of a polygon or multi-polygon, read as numbers.
    int AnzahlTeile(const GEOSGeometry* g);
    const GEOSGeometry* Teil(const GEOSGeometry* g, int i);
    Ring Aussenring(const GEOSGeometry* polygon);
    std::vector<Ring> Innenringe(const GEOSGeometry* polygon);

    // Takes ownership of a result of a C call; a null result throws the stored message.
    Geometrie Uebernehmen(GEOSGeometry* g);
    GEOSGeometry* Klon(const GEOSGeometry* g);
    Huelle HuelleVon(const GEOSGeometry* g);
    bool IstRechtwinklig(const GEOSGeometry* g);

private:
    static void MeldungSpeichern(const char* meldung, void* selbst);
    [[noreturn]] void Werfen(const char* aufruf);
    char Wahrheit(char ergebnis, const char* aufruf);
    Ring RingVon(const GEOSGeometry* ring);
    GEOSGeometry* LinearRing(const Ring& ring);

    const GeosFunktionen& geos_;
    GEOSContextHandle_t handle_;
    std::string meldung_;
};

}  // namespace wind
