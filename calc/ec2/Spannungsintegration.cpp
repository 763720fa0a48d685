// The four integrators of a strain plane and the sums and boxes of parts and groups.
#include "calc/ec2/EC2Toleranz.h"
#include "calc/ec2/Querschnittsteile.h"
#include "calc/ec2/Streifenumriss.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double gross = std::numeric_limits<double>::max();
// Strips of the concrete integrals.
constexpr int streifen = 50;
// The extra line that finds the lowest point of the outline just above its bottom.
constexpr double extremlinie = 49.999;
// Tension bars this far up the tension zone decide the governing steel strain.
constexpr double zugzonenViertel = 0.25;

double Null(double v)
{
    return std::fabs(v) < EC2Tol::null ? 0.0 : v;
}

// The whole zone sits on one stress level: force over area is the last stress.
bool Gleichmaessig(double flaeche, double kraft, double letzteSpannung)
{
    if (std::fabs(flaeche) < EC2Tol::null || std::fabs(letzteSpannung) < EC2Tol::null)
        return true;
    return std::fabs(kraft / flaeche - letzteSpannung) < EC2Tol::null;
}

void Vereinige(Umrissgrenzen& g, const Umrissgrenzen& teil)
{
    g.xMax = std::max(g.xMax, teil.xMax);
    g.yMax = std::max(g.yMax, teil.yMax);
    g.xMin = std::min(g.xMin, teil.xMin);
    g.yMin = std::min(g.yMin, teil.yMin);
}

constexpr Umrissgrenzen leer {-gross, -gross, gross, gross};

bool Gefuellt(const Umrissgrenzen& g)
{
    return g.xMax >= g.xMin;
}

// The strips from oben down, h high: chords, forces and moments at the stress of each line.
// Returns the stress of the last line; peak keeps the largest stress in magnitude.
template <class Spannung, class Linie>
double Streifenintegral(Streifenumriss& u, double oben, double h, Spannung&& spannung, Teilintegral& aus,
                        Spannungsstatistik& s, double& spitze, Linie&& linie)
{
    double sigma = 0;
    u.Streifen(oben, h, streifen, [&](double y, std::span<const double> xs) {
        sigma = spannung(y);
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            const double dA = (xs[k + 1] - xs[k]) * h, dF = dA * sigma;
            aus.Flaeche += dA;
            aus.Kraft += dF;
            aus.Moment.Fy += dF * y;
            aus.Moment.Fx -= dF * (xs[k] + xs[k + 1]) / 2.0;
        }
        if (std::fabs(sigma) > std::fabs(spitze))
            spitze = sigma;
        s.Nimm(sigma, y);
        linie(y, xs);
    });
    spitze = Null(spitze);
    aus.Kraft = Null(aus.Kraft);
    aus.Moment.Fy = Null(aus.Moment.Fy);
    aus.Moment.Fx = Null(aus.Moment.Fx);
    return sigma;
}

// One bar at strain e and stress sigma into the group's totals.
void NimmStab(Einzelstab& stab, double e, double sigma, Teilintegral& aus, Spannungsstatistik& s)
{
    const double F = stab.As * sigma;
    aus.Flaeche += stab.As;
    aus.Kraft += F;
    aus.Moment.Fy += F * stab.y;
    aus.Moment.Fx -= F * stab.x;
    stab.Spannung = sigma;
    stab.Dehnung = e;
    s.Nimm(sigma, stab.y);
}

// Every bar of the group at the uniform strain x and its stress.
void Gleichverteilt(BewGruppe& g, double x, double sigma, Teilintegral& aus)
{
    aus.Flaeche = g.Flaeche();
    aus.Kraft = aus.Flaeche * sigma;
    for (Einzelstab& stab : g.Staebe) {
        stab.Spannung = sigma;
        stab.Dehnung = x;
    }
}

// A concrete zone under the uniform strain of its mode: the whole area at one stress.
bool GanzeFlaeche(double sigma, Teilintegral& aus, double& spitze)
{
    aus.Kraft = aus.Flaeche * sigma;
    spitze = Null(sigma);
    return true;
}

}  // namespace

bool Spannungsstatistik::EineStufe() const
{
    if (sMin == gross && sMax == -gross)
        return true;
    return std::fabs(sMax - sMin) < EC2Tol::null && std::fabs(yMax - yMin) >= EC2Tol::null;
}

bool BetonTeil::DruckIntegral(Streifenumriss& u, double x, Teilintegral& aus, Spannungsstatistik& s, int modus)
{
    aus = {u.Flaeche(), 0, {}};
    SigmaDruck = 0;
    Extrempunkt = {gross, gross};
    const double f = Bemessungsfestigkeit();
    const Arbeitslinie& L = Material.Linie();
    const Umrissgrenzen& g = u.Grenzen();
    if (std::fabs(f) < EC2Tol::null || modus == Dehnungsmodus::Zug) {
        aus.Flaeche = std::fabs(f) < EC2Tol::null ? aus.Flaeche : 0;
        return true;
    }
    if (modus == Dehnungsmodus::Druck)
        return GanzeFlaeche(L.Druckspannung(x, f), aus, SigmaDruck);
    if (g.yMin >= 0)
        return true;
    const double oben = std::min(0.0, g.yMax), h = (oben - g.yMin) / streifen;
    const auto extrem = [this](double y, std::span<const double> xs) {
        if (xs.empty())
            return;
        if (y < Extrempunkt.y - EC2Tol::null || (std::fabs(y - Extrempunkt.y) < EC2Tol::null && xs[0] < Extrempunkt.x))
            Extrempunkt = {xs[0], y};
    };
    aus.Flaeche = 0;
    const double letzte = Streifenintegral(
        u, oben, h, [&](double y) { return L.Druckspannung(y * x, f); }, aus, s, SigmaDruck, extrem);
    const double yUnten = oben - extremlinie * h;
    extrem(yUnten, u.Schnitte(yUnten));
    return Gleichmaessig(aus.Flaeche, aus.Kraft, letzte);
}

bool BetonTeil::ZugIntegral(Streifenumriss& u, double x, Teilintegral& aus, Spannungsstatistik& s, int modus)
{
    aus = {u.Flaeche(), 0, {}};
    SigmaZug = 0;
    const double f = Material.Zugbemessungswert();
    const Arbeitslinie& L = Material.Linie();
    const Umrissgrenzen& g = u.Grenzen();
    if (std::fabs(f) < EC2Tol::null || modus == Dehnungsmodus::Druck) {
        aus.Flaeche = std::fabs(f) < EC2Tol::null ? aus.Flaeche : 0;
        return true;
    }
    if (modus == Dehnungsmodus::Zug)
        return GanzeFlaeche(L.Zugspannung(x, f), aus, SigmaZug);
    if (g.yMax <= 0)
        return true;
    const double unten = std::max(0.0, g.yMin), h = (g.yMax - unten) / streifen;
    aus.Flaeche = 0;
    const double letzte = Streifenintegral(
        u, g.yMax, h, [&](double y) { return L.Zugspannung(y * x + L.Vorspannung, f); }, aus, s, SigmaZug,
        [](double, std::span<const double>) {});
    return Gleichmaessig(aus.Flaeche, aus.Kraft, letzte);
}

bool BewGruppe::DruckKraefte(double x, Teilintegral& aus, Spannungsstatistik& s, int modus, bool alleStaebe)
{
    aus = {};
    const double f = Material.Druckbemessungswert();
    const Arbeitslinie& L = Material.Linie();
    if (!alleStaebe || modus == Dehnungsmodus::Zug)
        return true;
    if (modus == Dehnungsmodus::Druck) {
        Gleichverteilt(*this, x, L.Druckspannung(x, f), aus);
        return true;
    }
    double sigma = 0;
    for (Einzelstab& stab : Staebe) {
        if (!stab.Aktiv || stab.y >= 0)
            continue;
        const double e = stab.y * x;
        sigma = L.Druckspannung(e, f);
        NimmStab(stab, e, sigma, aus, s);
    }
    return Gleichmaessig(aus.Flaeche, aus.Kraft, sigma);
}

bool BewGruppe::ZugKraefte(double x, Teilintegral& aus, Spannungsstatistik& s, int modus, bool alleStaebe)
{
    aus = {};
    MassgebendeStahldehnung = 0;
    const double f = Material.Zugbemessungswert();
    const Arbeitslinie& L = Material.Linie();
    if (modus == Dehnungsmodus::Druck)
        return true;
    if (modus == Dehnungsmodus::Zug) {
        Gleichverteilt(*this, x, L.Zugspannung(x, f), aus);
        MassgebendeStahldehnung = x;
        return true;
    }
    double sigma = 0;
    const double viertel = zugzonenViertel * Grenzen.yMax;
    for (Einzelstab& stab : Staebe) {
        if (!stab.Aktiv || stab.y <= 0)
            continue;
        if (!alleStaebe && stab.y < viertel) {
            stab.Spannung = 0;
            continue;
        }
        const double e = stab.y * x + L.Vorspannung;
        sigma = L.Zugspannung(e, f);
        NimmStab(stab, e, sigma, aus, s);
        if (stab.y > viertel &&
            (std::fabs(MassgebendeStahldehnung) < EC2Tol::null || std::fabs(e) < std::fabs(MassgebendeStahldehnung)))
            MassgebendeStahldehnung = e;
    }
    return Gleichmaessig(aus.Flaeche, aus.Kraft, sigma);
}

double BewGruppe::Flaeche() const
{
    double a = 0;
    for (const Einzelstab& stab : Staebe)
        if (stab.Aktiv)
            a += stab.As;
    return Null(a);
}

B2dPoint BewGruppe::Traegheit(double a, double b) const
{
    B2dPoint i;
    for (const Einzelstab& stab : Staebe)
        if (stab.Aktiv) {
            i.x += stab.As * (stab.y - b) * (stab.y - b);
            i.y += stab.As * (stab.x - a) * (stab.x - a);
        }
    return {Null(i.x), Null(i.y)};
}

void BewGruppe::Umriss()
{
    if (Staebe.empty())
        return;
    Grenzen = leer;
    for (const Einzelstab& stab : Staebe)
        Vereinige(Grenzen, {stab.x, stab.y, stab.x, stab.y});
}

void BewGruppen::Umriss()
{
    Umrissgrenzen g = leer;
    for (BewGruppe& gruppe : Gruppen) {
        gruppe.Umriss();
        if (!gruppe.Staebe.empty())
            Vereinige(g, gruppe.Grenzen);
    }
    if (Gefuellt(g))
        Grenzen = g;
}

int BewGruppen::Stabanzahl() const
{
    int n = 0;
    for (const BewGruppe& gruppe : Gruppen)
        n += static_cast<int>(gruppe.Staebe.size());
    return n;
}

void BewGruppen::Transformiere(const B2dMatrix& m)
{
    for (BewGruppe& gruppe : Gruppen)
        for (Einzelstab& stab : gruppe.Staebe) {
            const B2dPoint p = m.Apply({stab.x, stab.y});
            stab.x = p.x;
            stab.y = p.y;
        }
}

double BetonTeil::Umfang() const
{
    double u = 0;
    for (const B2dContour& kontur : Umriss.contours)
        if (kontur.Orientation() > 0)
            u += kontur.Length();
    return u;
}

void BetonTeile::Umriss()
{
    Umrissgrenzen g = leer;
    for (BetonTeil& teil : Teile) {
        B2dPoint max {-gross, -gross}, min {gross, gross};
        teil.Umriss.BoundingBox(max, min);
        if (max.x < min.x)
            continue;
        teil.Grenzen = {max.x, max.y, min.x, min.y};
        Vereinige(g, teil.Grenzen);
    }
    if (Gefuellt(g))
        Grenzen = g;
}

double BetonTeile::Flaeche() const
{
    double a = 0;
    for (const BetonTeil& teil : Teile)
        a += teil.Umriss.Area();
    return a;
}

double BetonTeile::Umfang() const
{
    double u = 0;
    for (const BetonTeil& teil : Teile)
        u += teil.Umfang();
    return u;
}

void BetonTeile::Transformiere(const B2dMatrix& m)
{
    for (BetonTeil& teil : Teile)
        teil.Umriss.Transform(m);
}
