// GEOS behind owning wrappers: one context per evaluation, failures thrown after the call.
#include "calc/wind/Geos.h"

#include "calc/wind/WindToleranzen.h"

#include <cmath>
#include <stdexcept>

namespace wind {

Geometrie::Geometrie(GeosKontext& kontext, GEOSGeometry* g)
    : kontext_(&kontext), g_(g), huelle_(kontext.HuelleVon(g)), rechtwinklig_(kontext.IstRechtwinklig(g))
{
}

Geometrie::Geometrie(const Geometrie& other)
    : kontext_(other.kontext_),
      g_(other.g_ ? other.kontext_->Klon(other.g_) : nullptr),
      huelle_(other.huelle_),
      rechtwinklig_(other.rechtwinklig_)
{
}

Geometrie& Geometrie::operator=(const Geometrie& other)
{
    if (this != &other)
        *this = Geometrie(other);
    return *this;
}

Geometrie::Geometrie(Geometrie&& other) noexcept
    : kontext_(other.kontext_), g_(other.g_), huelle_(other.huelle_), rechtwinklig_(other.rechtwinklig_)
{
    other.g_ = nullptr;
}

Geometrie& Geometrie::operator=(Geometrie&& other) noexcept
{
    if (this != &other) {
        Freigeben();
        kontext_ = other.kontext_;
        g_ = other.g_;
        huelle_ = other.huelle_;
        rechtwinklig_ = other.rechtwinklig_;
        other.g_ = nullptr;
    }
    return *this;
}

Geometrie::~Geometrie()
{
    Freigeben();
}

void Geometrie::Freigeben()
{
    if (g_)
        kontext_->Funktionen().GEOSGeom_destroy_r(kontext_->Handle(), g_);
    g_ = nullptr;
}

GeosKontext::GeosKontext() : geos_(GeosGeladen()), handle_(geos_.GEOS_init_r())
{
    if (!handle_)
        throw std::runtime_error("GEOS: kein Kontext");
    geos_.GEOSContext_setErrorMessageHandler_r(handle_, &GeosKontext::MeldungSpeichern, this);
}

GeosKontext::~GeosKontext()
{
    geos_.GEOS_finish_r(handle_);
}

// Throwing inside GEOS could skip its own clean-up: the message is kept and thrown when the call is back.
void GeosKontext::MeldungSpeichern(const char* meldung, void* selbst)
{
    static_cast<GeosKontext*>(selbst)->meldung_ = meldung ? meldung : "";
}

void GeosKontext::Werfen(const char* aufruf)
{
    std::string text = std::string(aufruf) + ": " + (meldung_.empty() ? "GEOS-Fehler" : meldung_);
    meldung_.clear();
    throw std::runtime_error(text);
}

char GeosKontext::Wahrheit(char ergebnis, const char* aufruf)
{
    if (ergebnis == 2)
        Werfen(aufruf);
    return ergebnis;
}

double GeosKontext::AufRaster(double v)
{
    return std::floor(v / kRaster + 0.5) * kRaster;
}

Geometrie GeosKontext::Uebernehmen(GEOSGeometry* g)
{
    if (!g)
        Werfen("GEOS");
    return Geometrie(*this, g);
}

GEOSGeometry* GeosKontext::Klon(const GEOSGeometry* g)
{
    GEOSGeometry* k = geos_.GEOSGeom_clone_r(handle_, g);
    if (!k)
        Werfen("clone");
    return k;
}

Huelle GeosKontext::HuelleVon(const GEOSGeometry* g)
{
    Huelle h;
    if (!g || geos_.GEOSisEmpty_r(handle_, g) != 0)
        return h;
    if (!geos_.GEOSGeom_getExtent_r(handle_, g, &h.xmin, &h.ymin, &h.xmax, &h.ymax))
        Werfen("extent");
    return h;
}

bool GeosKontext::IstRechtwinklig(const GEOSGeometry* g)
{
    const auto ring = [this](const GEOSGeometry* r) {
        const Ring p = RingVon(r);
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (p[i].x != AufRaster(p[i].x) || p[i].y != AufRaster(p[i].y))
                return false;
            if (i > 0 && p[i].x != p[i - 1].x && p[i].y != p[i - 1].y)
                return false;
        }
        return true;
    };
    const int typ = geos_.GEOSGeomTypeId_r(handle_, g);
    if (typ != GEOS_POLYGON && typ != GEOS_MULTIPOLYGON)
        return false;
    for (int i = 0; i < AnzahlTeile(g); ++i) {
        const GEOSGeometry* p = Teil(g, i);
        if (!ring(geos_.GEOSGetExteriorRing_r(handle_, p)))
            return false;
        for (int k = 0; k < geos_.GEOSGetNumInteriorRings_r(handle_, p); ++k)
            if (!ring(geos_.GEOSGetInteriorRingN_r(handle_, p, k)))
                return false;
    }
    return true;
}

GEOSGeometry* GeosKontext::LinearRing(const Ring& ring)
{
    std::vector<double> xy;
    xy.reserve(2 * ring.size() + 2);
    for (const Punkt& p : ring) {
        xy.push_back(AufRaster(p.x));
        xy.push_back(AufRaster(p.y));
    }
    if (!ring.empty() && (xy[0] != xy[xy.size() - 2] || xy[1] != xy.back())) {
        xy.push_back(xy[0]);
        xy.push_back(xy[1]);
    }
    GEOSCoordSequence* folge = geos_.GEOSCoordSeq_copyFromBuffer_r(handle_, xy.data(), xy.size() / 2, 0, 0);
    if (!folge)
        Werfen("ring");
    GEOSGeometry* r = geos_.GEOSGeom_createLinearRing_r(handle_, folge);  // takes the sequence, also on failure
    if (!r)
        Werfen("ring");
    return r;
}

Geometrie GeosKontext::Polygon(const Ring& schale, const std::vector<Ring>& loecher)
{
    GEOSGeometry* aussen = LinearRing(schale);
    std::vector<GEOSGeometry*> innen;
    try {
        for (const Ring& l : loecher)
            innen.push_back(LinearRing(l));
    } catch (...) {
        geos_.GEOSGeom_destroy_r(handle_, aussen);
        for (GEOSGeometry* g : innen)
            geos_.GEOSGeom_destroy_r(handle_, g);
        throw;
    }
    return Uebernehmen(
        geos_.GEOSGeom_createPolygon_r(handle_, aussen, innen.data(), static_cast<unsigned>(innen.size())));
}

Geometrie GeosKontext::MultiPolygon(std::vector<Geometrie> teile)
{
    std::vector<GEOSGeometry*> g;
    for (Geometrie& t : teile)
        g.push_back(Klon(t.get()));
    return Uebernehmen(
        geos_.GEOSGeom_createCollection_r(handle_, GEOS_MULTIPOLYGON, g.data(), static_cast<unsigned>(g.size())));
}

Geometrie GeosKontext::LeeresMultiPolygon()
{
    return Uebernehmen(geos_.GEOSGeom_createEmptyCollection_r(handle_, GEOS_MULTIPOLYGON));
}

// Where both inputs have only grid vertices and axis-parallel edges, every meeting of edges is a grid point, so
// the plain overlay gives the snapped overlay's result without its snap rounding (which costs most of the time).
Geometrie GeosKontext::Vereinigung(const Geometrie& a, const Geometrie& b)
{
    if (a.Rechtwinklig() && b.Rechtwinklig())
        return Uebernehmen(geos_.GEOSUnion_r(handle_, a.get(), b.get()));
    return Uebernehmen(geos_.GEOSUnionPrec_r(handle_, a.get(), b.get(), kRaster));
}

Geometrie GeosKontext::Vereinigung(const std::vector<const Geometrie*>& teile)
{
    if (teile.size() == 1)
        return *teile.front();
    std::vector<GEOSGeometry*> g;
    bool rechtwinklig = true;
    for (const Geometrie* t : teile) {
        g.push_back(Klon(t->get()));
        rechtwinklig = rechtwinklig && t->Rechtwinklig();
    }
    const Geometrie sammlung = Uebernehmen(
        geos_.GEOSGeom_createCollection_r(handle_, GEOS_GEOMETRYCOLLECTION, g.data(), static_cast<unsigned>(g.size())));
    if (rechtwinklig)
        return Uebernehmen(geos_.GEOSUnaryUnion_r(handle_, sammlung.get()));
    return Uebernehmen(geos_.GEOSUnaryUnionPrec_r(handle_, sammlung.get(), kRaster));
}

Geometrie GeosKontext::Differenz(const Geometrie& a, const Geometrie& b)
{
    if (a.Rechtwinklig() && b.Rechtwinklig())
        return Uebernehmen(geos_.GEOSDifference_r(handle_, a.get(), b.get()));
    return Uebernehmen(geos_.GEOSDifferencePrec_r(handle_, a.get(), b.get(), kRaster));
}

Geometrie GeosKontext::InnererTeil(const Geometrie& a, const Geometrie& b)
{
    if (!a.Rechtwinklig() || !b.Rechtwinklig())
        return Differenz(a, Differenz(a, b));
    Geometrie schnitt = Uebernehmen(geos_.GEOSIntersection_r(handle_, a.get(), b.get()));
    if (Typ(schnitt) != GEOS_GEOMETRYCOLLECTION)
        return schnitt;
    // Where the two also touch along an edge or at a point, that line or point is no part of a's area.
    std::vector<Geometrie> flaechen;
    for (int i = 0; i < AnzahlTeile(schnitt.get()); ++i) {
        const GEOSGeometry* t = Teil(schnitt.get(), i);
        const int typ = geos_.GEOSGeomTypeId_r(handle_, t);
        if (typ != GEOS_POLYGON && typ != GEOS_MULTIPOLYGON)
            continue;
        for (int k = 0; k < AnzahlTeile(t); ++k)
            flaechen.push_back(Uebernehmen(Klon(Teil(t, k))));
    }
    return flaechen.size() == 1 ? std::move(flaechen.front()) : MultiPolygon(std::move(flaechen));
}

bool GeosKontext::Schneidet(const Geometrie& a, const Geometrie& b)
{
    if (!a.Umgebung().Trifft(b.Umgebung()))
        return false;
    return Wahrheit(geos_.GEOSIntersects_r(handle_, a.get(), b.get()), "intersects") == 1;
}

bool GeosKontext::Enthaelt(const Geometrie& a, const Geometrie& b)
{
    if (!a.Umgebung().Umfasst(b.Umgebung()))
        return false;
    return Wahrheit(geos_.GEOSContains_r(handle_, a.get(), b.get()), "contains") == 1;
}

bool GeosKontext::IstLeer(const Geometrie& a)
{
    return Wahrheit(geos_.GEOSisEmpty_r(handle_, a.get()), "isEmpty") == 1;
}

bool GeosKontext::IstGueltig(const Geometrie& a)
{
    return Wahrheit(geos_.GEOSisValid_r(handle_, a.get()), "isValid") == 1;
}

double GeosKontext::Flaeche(const Geometrie& a)
{
    double f = 0;
    if (!geos_.GEOSArea_r(handle_, a.get(), &f))
        Werfen("area");
    return f;
}

Punkt GeosKontext::Schwerpunkt(const Geometrie& a)
{
    const Geometrie s = Uebernehmen(geos_.GEOSGetCentroid_r(handle_, a.get()));
    Punkt p;
    if (IstLeer(s))
        return p;
    if (!geos_.GEOSGeomGetX_r(handle_, s.get(), &p.x) || !geos_.GEOSGeomGetY_r(handle_, s.get(), &p.y))
        Werfen("centroid");
    return p;
}

int GeosKontext::Typ(const Geometrie& a)
{
    const int t = geos_.GEOSGeomTypeId_r(handle_, a.get());
    if (t < 0)
        Werfen("type");
    return t;
}

int GeosKontext::AnzahlTeile(const GEOSGeometry* g)
{
    const int n = geos_.GEOSGetNumGeometries_r(handle_, g);
    if (n < 0)
        Werfen("members");
    return n;
}

const GEOSGeometry* GeosKontext::Teil(const GEOSGeometry* g, int i)
{
    const GEOSGeometry* t = geos_.GEOSGetGeometryN_r(handle_, g, i);
    if (!t)
        Werfen("member");
    return t;
}

Ring GeosKontext::RingVon(const GEOSGeometry* ring)
{
    if (!ring)
        Werfen("ring");
    const GEOSCoordSequence* folge = geos_.GEOSGeom_getCoordSeq_r(handle_, ring);
    unsigned n = 0;
    if (!folge || !geos_.GEOSCoordSeq_getSize_r(handle_, folge, &n))
        Werfen("coordinates");
    std::vector<double> xy(2 * static_cast<std::size_t>(n));
    if (n > 0 && !geos_.GEOSCoordSeq_copyToBuffer_r(handle_, folge, xy.data(), 0, 0))
        Werfen("coordinates");
    Ring r(n);
    for (unsigned i = 0; i < n; ++i)
        r[i] = {xy[2 * i], xy[2 * i + 1]};
    return r;
}

Ring GeosKontext::Aussenring(const GEOSGeometry* polygon)
{
    return RingVon(geos_.GEOSGetExteriorRing_r(handle_, polygon));
}

std::vector<Ring> GeosKontext::Innenringe(const GEOSGeometry* polygon)
{
    const int n = geos_.GEOSGetNumInteriorRings_r(handle_, polygon);
    if (n < 0)
        Werfen("interior rings");
    std::vector<Ring> ringe;
    for (int i = 0; i < n; ++i)
        ringe.push_back(RingVon(geos_.GEOSGetInteriorRingN_r(handle_, polygon, i)));
    return ringe;
}

}  // namespace wind
