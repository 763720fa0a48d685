// The strain-plane iterations: the failure plane, the prescribed plane and the service state.
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Start value for minima and for inverted bounds; as a curvature it means that no limit applied.
constexpr double gross = std::numeric_limits<double>::max();
// Both limits together bound a search to 30 offsets with 30 angles each, at most 900 evaluations
// of the section.
constexpr int winkelschritte = 30;
constexpr int versatzzyklen = 30;
// 18 degrees.
constexpr double ersterWinkelschritt = std::numbers::pi / 10;
// The first offset step of a search continued from an earlier plane, as a part of the depth.
constexpr double folgeschritt = 0.1;

// Indexes Puffer->Statistik, one entry for each pairing of material and sign of force.
enum Statistik { BetonDruck, BetonZug, StahlDruck, StahlZug };

constexpr auto Null = EC2Tol::istNull;

double Vorzeichen(double v)
{
    return v < 0 ? -1.0 : 1.0;
}

// The resultant of a force with its moment pair, or the origin without force.
B2dPoint Kraftpunkt(double kraft, const Momentenpaar& m)
{
    if (Null(kraft))
        return {};
    // Fy holds force times y, Fx the negative of force times x, hence the sign. A force of -100
    // with Fy = 300 and Fx = 200 acts at (2, -3).
    return {-m.Fx / kraft, m.Fy / kraft};
}

Momentenpaar Summe(const Momentenpaar& a, const Momentenpaar& b)
{
    return {a.Fy + b.Fy, a.Fx + b.Fx};
}

// The smallest non-zero admissible curvature of one element in the general mode.
template <class Teil> double Kruemmungsgrenze(const Teil& t, const Umrissgrenzen& g)
{
    // The origin lies on the neutral axis, so the strain at height y is y times the curvature and
    // a limit divided by its height is the curvature that reaches it. A tension limit of 0.025 at
    // yMax = 50 allows 0.0005, a compression limit of -0.0035 at yMin = -20 only 0.000175, which
    // then governs. A limit of 0 counts as none.
    double k = gross;
    if (!Null(t.EpsZugGrenze) && g.yMax > 0)
        k = std::min(k, std::fabs(t.EpsZugGrenze / g.yMax));
    if (!Null(t.EpsDruckGrenze) && g.yMin < 0) {
        double c = t.EpsDruckGrenze, y = g.yMin;
        const double eps0 = t.Material.Linie().Eps0;
        // Fully compressed: the pivot strain at its point of the depth. A law without pivot
        // (steel) keeps its limit at the lowest point instead of a curvature of 0.
        if (g.yMax <= 0 && !Null(eps0)) {
            // Measured from the top, the pivot lies at the fraction eps0 / c of the depth. With
            // yMin = -70, yMax = -10, eps0 = -0.002 and c = -0.004 it is at y = -40, and the
            // curvature becomes 0.00005.
            y = (g.yMin - g.yMax) * eps0 / c + g.yMax;
            c = eps0;
        }
        if (!Null(y))
            k = std::min(k, std::fabs(c / y));
    }
    return k;
}

}  // namespace

// Has to run before the first Auswerten of a search: it sizes the buffers and working parts that
// Auswerten walks with one common index.
void BemQuerschnitt::BereiteArbeitVor()
{
    // The working copies take everything from the pre-rotated ones but the outlines, which the
    // evaluations keep flattened; SchliesseAb builds them once the search has ended.
    const std::size_t n = Arbeit->BetonVorgedreht->Teile.size();
    BetonTeile& arbeit = Arbeit->BetonArbeit.Aendern();
    arbeit.Teile.resize(n);
    Puffer->Vorgedreht.resize(n);
    Puffer->Arbeit.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const BetonTeil& quelle = Arbeit->BetonVorgedreht->Teile[i];
        BetonTeil& ziel = arbeit.Teile[i];
        ziel.Umriss.Clear();
        ziel.Material = quelle.Material;
        ziel.EpsDruckGrenze = quelle.EpsDruckGrenze;
        ziel.EpsZugGrenze = quelle.EpsZugGrenze;
        ziel.EpsUnten = quelle.EpsUnten;
        ziel.EpsOben = quelle.EpsOben;
        Puffer->Vorgedreht[i].Setze(quelle.Umriss);
    }
    // Copying the whole reinforcement keeps groups and bars in step with the pre-rotated ones,
    // which Auswerten relies on when it pairs them by index.
    Arbeit->BewehrungArbeit = Arbeit->BewehrungVorgedreht;
    Puffer->Ungedreht = true;
}

// Evaluates one trial plane. It moves the section into a frame whose x axis is the neutral axis at
// offset q and angle phi, chooses the curvature, integrates concrete and steel separately for
// compression and tension, and leaves the sums in Arbeit and the inner moment about the centroid
// in Puffer. Both searches work by calling this repeatedly and reading those results.
void BemQuerschnitt::Auswerten(double q, double phi, bool grenzKruemmung, bool alleStaebe, bool druckfaser)
{
    B2dMatrix drehung, verschiebung;
    drehung.SetRotation(-phi);
    verschiebung.SetTranslation(0, q);
    Arbeit->Transformation = drehung.Multiply(verschiebung);
    Arbeit->Transformation.Invert(Arbeit->TransformationInvers);

    // Inverted bounds, so that the first part replaces all four values.
    constexpr Umrissgrenzen leer {-gross, -gross, gross, gross};
    BetonTeile& beton = Arbeit->BetonArbeit.Aendern();
    beton.Grenzen = leer;
    for (std::size_t i = 0; i < beton.Teile.size(); ++i) {
        Puffer->Arbeit[i].Transformiere(Puffer->Vorgedreht[i], Arbeit->TransformationInvers);
        const Umrissgrenzen& g = Puffer->Arbeit[i].Grenzen();
        beton.Teile[i].Grenzen = g;
        beton.Grenzen = {std::max(beton.Grenzen.xMax, g.xMax), std::max(beton.Grenzen.yMax, g.yMax),
                         std::min(beton.Grenzen.xMin, g.xMin), std::min(beton.Grenzen.yMin, g.yMin)};
    }
    for (std::size_t i = 0; i < Arbeit->BewehrungArbeit.Gruppen.size(); ++i) {
        const auto& quelle = Arbeit->BewehrungVorgedreht.Gruppen[i].Staebe;
        auto& ziel = Arbeit->BewehrungArbeit.Gruppen[i].Staebe;
        for (std::size_t j = 0; j < ziel.size(); ++j) {
            // Taken from the pre-rotated bars each time, so the moves of successive trials do not
            // add up.
            const B2dPoint p = Arbeit->TransformationInvers.Apply({quelle[j].x, quelle[j].y});
            ziel[j].x = p.x;
            ziel[j].y = p.y;
            ziel[j].Spannung = quelle[j].Spannung;
            ziel[j].Dehnung = quelle[j].Dehnung;
        }
    }
    Arbeit->BewehrungArbeit.Umriss();

    // In the general mode x is a curvature; in the uniform tension and compression modes it is the
    // strain of the whole section.
    const double x = grenzKruemmung ? GrenzKruemmung() : VorgabeKruemmung();
    Puffer->Kruemmung = x;
    Arbeit->AcDruck = Arbeit->FcDruck = Arbeit->AcZug = Arbeit->FcZug = Arbeit->FsDruck = Arbeit->FsZug =
        Arbeit->NIntegral = 0;
    Arbeit->MomentBetonDruck = Arbeit->MomentBetonZug = Arbeit->MomentStahlDruck = Arbeit->MomentStahlZug = {};
    Puffer->Statistik.fill({});
    Puffer->DruckGleich = Puffer->ZugGleich = true;
    if (druckfaser)
        Druckfaser = {gross, gross};

    auto& st = Puffer->Statistik;
    // Adds one partial integral to the totals of its kind.
    const auto nimm = [](Teilintegral& t, double& A, double& F, Momentenpaar& M) {
        A += t.Flaeche;
        F += t.Kraft;
        M = Summe(M, t.Moment);
    };
    // Takes the steel areas, for which no total is kept.
    double unbenutzt = 0;
    for (std::size_t i = 0; i < beton.Teile.size(); ++i) {
        BetonTeil& teil = beton.Teile[i];
        Teilintegral t;
        // The &= evaluates its right side even when the flag is already false. A short-circuiting
        // && would skip the integral and lose its force.
        Puffer->DruckGleich &= teil.DruckIntegral(Puffer->Arbeit[i], x, t, st[BetonDruck], Modus);
        nimm(t, Arbeit->AcDruck, Arbeit->FcDruck, Arbeit->MomentBetonDruck);
        // Keeps the lowest point over all parts, where compression is greatest; at equal height
        // within the tolerance the smaller x wins.
        if (druckfaser &&
            (teil.Extrempunkt.y < Druckfaser.y - EC2Tol::null ||
             (std::fabs(teil.Extrempunkt.y - Druckfaser.y) < EC2Tol::null && teil.Extrempunkt.x < Druckfaser.x)))
            Druckfaser = teil.Extrempunkt;
        Puffer->ZugGleich &= teil.ZugIntegral(Puffer->Arbeit[i], x, t, st[BetonZug], Modus);
        nimm(t, Arbeit->AcZug, Arbeit->FcZug, Arbeit->MomentBetonZug);
    }
    for (BewGruppe& gruppe : Arbeit->BewehrungArbeit.Gruppen) {
        Teilintegral t;
        Puffer->DruckGleich &= gruppe.DruckKraefte(x, t, st[StahlDruck], Modus, alleStaebe);
        nimm(t, unbenutzt, Arbeit->FsDruck, Arbeit->MomentStahlDruck);
        Puffer->ZugGleich &= gruppe.ZugKraefte(x, t, st[StahlZug], Modus, alleStaebe);
        nimm(t, unbenutzt, Arbeit->FsZug, Arbeit->MomentStahlZug);
    }
    Arbeit->NIntegral = Arbeit->FcDruck + Arbeit->FcZug + Arbeit->FsDruck + Arbeit->FsZug;
    const B2dPoint mi {Arbeit->MomentBetonDruck.Fy + Arbeit->MomentBetonZug.Fy + Arbeit->MomentStahlDruck.Fy +
                           Arbeit->MomentStahlZug.Fy,
                       Arbeit->MomentBetonDruck.Fx + Arbeit->MomentBetonZug.Fx + Arbeit->MomentStahlDruck.Fx +
                           Arbeit->MomentStahlZug.Fx};
    // About the centroid, where the applied moment acts: the working origin is a point of the
    // neutral axis, and taking the moment there turns it off the applied one wherever phi is
    // not 0 and N is not.
    const B2dPoint drehpunkt = Arbeit->Transformation.Apply({0, 0});
    // Only the direction is turned here; the next line adds the moment of the axial force about
    // the centroid, with the same signs as in Kraftpunkt.
    const B2dPoint mAchse = Arbeit->Transformation.ApplyVector(mi);
    Puffer->MInnen = {mAchse.x + Arbeit->NIntegral * drehpunkt.y, mAchse.y - Arbeit->NIntegral * drehpunkt.x};
    MInnenVektor = Puffer->MInnen;
}

// Turns the neutral axis at a fixed offset until the inner moment has no component across the
// applied moment's axis. In the uniaxial case the first evaluation is enough and phi stays as
// given. Returns false when the steps run out.
bool BemQuerschnitt::Winkelsuche(double q, double& phi, bool grenzKruemmung, bool alleStaebe, bool einachsig)
{
    double schritt = 0, vorher = 0;
    bool eingegrenzt = false;
    for (int n = 1; n <= winkelschritte; ++n) {
        Auswerten(q, phi, grenzKruemmung, alleStaebe, grenzKruemmung);
        const double my = Puffer->MInnen.y;
        // Written as a negation so that a NaN moment counts as transverse and does not pass for
        // equilibrium.
        const bool quer = !(std::fabs(my) < EC2Tol::querMoment);
        if (n == 1 && quer)
            Puffer->Ungedreht = false;
        if (!quer || einachsig)
            return true;
        // Full steps are taken until the sign of the moment changes; from then on each step is
        // half the last, turned round at every further change. A root near 24 degrees, started at
        // 0 with a negative moment, is approached over 18, 36, 27, 22.5 and 24.75 degrees.
        if (n == 1) {
            schritt = my < 0 ? ersterWinkelschritt : -ersterWinkelschritt;
        } else if ((my < 0) != (vorher < 0)) {
            eingegrenzt = true;
            schritt = -schritt / 2;
        } else if (eingegrenzt) {
            schritt /= 2;
        }
        vorher = my;
        phi += schritt;
    }
    return false;
}

// Finds the state in which the first element reaches its strain limit. In the uniform modes the
// result is that strain, or 0 if no element has a limit; otherwise it is the smallest curvature
// over all concrete parts and bar groups.
double BemQuerschnitt::GrenzKruemmung() const
{
    if (Modus == Dehnungsmodus::Zug || Modus == Dehnungsmodus::Druck) {
        const bool zug = Modus == Dehnungsmodus::Zug;
        double wert = 0;
        const auto nimm = [&](double grenze) {
            if (Null(grenze))
                return;
            // Tension: the smallest limit; compression: the one closest to zero.
            if (Null(wert) || (zug ? grenze < wert : grenze > wert))
                wert = grenze;
        };
        // Uniform compression stops at the pivot strain where the law has one: beyond it the
        // section would carry more than a centric member may.
        const auto druckgrenze = [](const auto& t) {
            const double eps0 = t.Material.Linie().Eps0;
            // With eps0 = -0.002 and a limit of -0.0035 the section stops at -0.002; a pivot at or
            // beyond the limit leaves the limit in force.
            if (Null(t.EpsDruckGrenze) || Null(eps0) || std::fabs(eps0) >= std::fabs(t.EpsDruckGrenze))
                return t.EpsDruckGrenze;
            return eps0;
        };
        for (const BetonTeil& t : Arbeit->BetonArbeit->Teile)
            nimm(zug ? t.EpsZugGrenze : druckgrenze(t));
        for (const BewGruppe& g : Arbeit->BewehrungArbeit.Gruppen)
            nimm(zug ? g.EpsZugGrenze : druckgrenze(g));
        return wert;
    }
    double k = gross;
    for (const BetonTeil& t : Arbeit->BetonArbeit->Teile)
        k = std::min(k, Kruemmungsgrenze(t, t.Grenzen));
    // A group without bars has no extent that could limit the curvature.
    for (const BewGruppe& g : Arbeit->BewehrungArbeit.Gruppen)
        if (!g.Staebe.empty())
            k = std::min(k, Kruemmungsgrenze(g, g.Grenzen));
    return k;
}

double BemQuerschnitt::VorgabeKruemmung() const
{
    if (Modus != Dehnungsmodus::Allgemein)
        return EpsUnten;
    double oben = Arbeit->BetonArbeit->Grenzen.yMax, unten = Arbeit->BetonArbeit->Grenzen.yMin;
    if (Arbeit->BewehrungArbeit.Stabanzahl() > 0) {
        oben = std::max(oben, Arbeit->BewehrungArbeit.Grenzen.yMax);
        unten = std::min(unten, Arbeit->BewehrungArbeit.Grenzen.yMin);
    }
    const double d = oben - unten;
    if (Null(d))
        return 0;
    return std::fabs(EpsOben - EpsUnten) / std::fabs(d);
}

double BemQuerschnitt::Lastfaktor() const
{
    // In a uniform state the factor comes from the axial forces. The remainder in Dehnungsebene is
    // then zero up to rounding, which ends that search.
    if (Modus != Dehnungsmodus::Allgemein && !Null(N))
        return Arbeit->NIntegral / N;
    return Momentenfaktor();
}

double BemQuerschnitt::Momentenfaktor() const
{
    return Momentenfaktor(Bruch(), MVektor.x);
}

Momentenbruch BemQuerschnitt::Bruch() const
{
    // Both moments about the neutral-axis point, which stays defined where the applied moment is 0.
    const double hebel = Arbeit->Transformation.Apply({0, 0}).y;
    // With an inner moment of 50, an inner force of -100 and a lever of 0.2 the numerator is 70.
    // An applied moment of 25 with N = -50 gives the denominator 35, so the factor is 2.
    return {Puffer->MInnen.x - hebel * Arbeit->NIntegral, hebel};
}

double BemQuerschnitt::Momentenfaktor(const Momentenbruch& bruch, double moment) const
{
    // The applied moment is moved to the same point as the inner one. If nothing remains there, no
    // ratio exists and the factor is 0.
    const double nenner = moment - bruch.Hebel * N;
    if (Null(nenner))
        return 0;
    return bruch.Zaehler / nenner;
}

bool JenseitsDesSchwerpunkts(B2dPoint p, B2dPoint c, B2dPoint n)
{
    // Strictly beyond: a point level with c does not count. Only the sign matters, so n need not
    // have unit length.
    return B2dDot(p - c, n) > 0;
}

namespace {

// The normal of the neutral axis pointing into the plane's tension (section axes).
B2dPoint Zugrichtung(const BemQuerschnitt& q)
{
    // Uses the results of SchliesseAb. In uniform tension both ends of the line coincide, so the
    // normal is zero and no point lies beyond the centroid.
    const B2dPoint a = q.Nulllinie.StartPoint(), b = q.Nulllinie.EndPoint();
    const B2dPoint n {a.y - b.y, b.x - a.x};
    return B2dDot(q.ZugStahl - q.Druck, n) < 0 ? -n : n;
}

}  // namespace

// Decides whether a bar belongs to the tension chord. With the chord reversed, position alone
// counts, on the side away from the plane's tension. Otherwise the bar must be in tension and,
// where a separate chord force FsGurt exists, also lie beyond the centroid.
bool BemQuerschnitt::ImZuggurt(const Einzelstab& s) const
{
    if (GurtGegenlaeufig)
        return JenseitsDesSchwerpunkts({s.x, s.y}, Schwerpunkt, -Zugrichtung(*this));
    if (!(s.Spannung > 0))
        return false;
    return !(FsGurt > 0) || JenseitsDesSchwerpunkts({s.x, s.y}, Schwerpunkt, Zugrichtung(*this));
}

bool BemQuerschnitt::GurtOben() const
{
    // The comparison swaps the answer when the chord is reversed.
    return (Zugrichtung(*this).y > 0) != GurtGegenlaeufig;
}

void BemQuerschnitt::GurtUmkehren()
{
    double kraft = 0;
    // Set before the loop, because ImZuggurt selects the opposite side only with this flag.
    GurtGegenlaeufig = true;
    for (const BewGruppe& g : Bewehrung->Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.Aktiv && ImZuggurt(s))
                kraft += s.As * g.Bemessungsfestigkeit();
    // The force is built from design strengths, not from the stresses of the current plane, and
    // the lever arm is taken over from z.
    FsGurt = kraft;
    zGurt = z;
}

// Separates the tensile bars beyond the centroid from those between it and the neutral axis, in
// the working frame of the last evaluation.
void BemQuerschnitt::GurtBestimmen(B2dPoint druck)
{
    // The pre-rotated frame has its origin at the centroid.
    const double schwerpunkt = Arbeit->TransformationInvers.Apply({0, 0}).y;
    double kraft = 0, moment = 0;
    bool ohne = false;
    for (const BewGruppe& g : Arbeit->BewehrungArbeit.Gruppen)
        for (const Einzelstab& s : g.Staebe) {
            if (!s.Aktiv || s.y <= 0 || s.Spannung <= 0)
                continue;
            if (!JenseitsDesSchwerpunkts({s.x, s.y}, {0, schwerpunkt}, {0, 1})) {
                ohne = true;
                continue;
            }
            kraft += s.As * s.Spannung;
            moment += s.As * s.Spannung * s.y;
        }
    // A separate chord exists only if tensile bars lie on both sides of this split. With the
    // centroid at y = 10, bars at 5 and 30 and compression at -15, the bar at 30 forms the chord
    // with a lever of 45.
    Puffer->Gurt = ohne && !Null(kraft);
    Puffer->GurtKraft = Puffer->Gurt ? kraft : 0;
    Puffer->GurtHebel = Puffer->Gurt ? std::fabs(moment / kraft - druck.y) : 0;
}

// Turns the last evaluation into results: it builds the outlines the search left out, carries the
// force points back into the section's axes and derives the edge strains. It reads the
// transformation and sums as Auswerten left them, so it must follow one.
void BemQuerschnitt::SchliesseAb(double lambda)
{
    const B2dMatrix& H = Arbeit->Transformation;
    BetonTeile& beton = Arbeit->BetonArbeit.Aendern();
    for (std::size_t i = 0; i < beton.Teile.size(); ++i) {
        BetonTeil& teil = beton.Teile[i];
        teil.Umriss.Assign(Arbeit->BetonVorgedreht->Teile[i].Umriss);
        teil.Umriss.Transform(Arbeit->TransformationInvers);
    }
    // Uniform tension has no neutral axis; both ends then fall on the same point.
    const B2dPoint ende = Modus == Dehnungsmodus::Zug ? B2dPoint {} : B2dPoint {1, 0};
    Nulllinie.SetPoints(H.Apply({0, 0}), H.Apply(ende));

    const double fDruck = Arbeit->FcDruck + Arbeit->FsDruck, fZug = Arbeit->FcZug + Arbeit->FsZug;
    const B2dPoint druckBeton = Kraftpunkt(Arbeit->FcDruck, Arbeit->MomentBetonDruck);
    const B2dPoint druck = Kraftpunkt(fDruck, Summe(Arbeit->MomentBetonDruck, Arbeit->MomentStahlDruck));
    const B2dPoint zugStahl = Kraftpunkt(Arbeit->FsZug, Arbeit->MomentStahlZug);
    const B2dPoint zug = Kraftpunkt(fZug, Summe(Arbeit->MomentStahlZug, Arbeit->MomentBetonZug));
    // Puffer keeps the points in the working frame, while the members below receive them in
    // section axes.
    Puffer->ZugStahl = zugStahl;
    Puffer->Druck = druck;
    GurtBestimmen(druck);
    DruckBeton = H.Apply(druckBeton);
    Druck = H.Apply(druck);
    ZugStahl = H.Apply(zugStahl);
    Zug = H.Apply(zug);

    const double x = Puffer->Kruemmung;
    if (Modus != Dehnungsmodus::Allgemein) {
        EpsBetonOben = EpsBetonUnten = EpsStahlOben = EpsStahlUnten = EpsZugresultierende = x * 1000;
    } else {
        // Strain is height times curvature, here in per mille: yMin = -20 with 0.000175 gives
        // -3.5.
        EpsBetonUnten = Arbeit->BetonArbeit->Grenzen.yMin * x * 1000;
        EpsBetonOben = Arbeit->BetonArbeit->Grenzen.yMax * x * 1000;
        EpsStahlUnten = Arbeit->BewehrungArbeit.Grenzen.yMin * x * 1000;
        EpsStahlOben = Arbeit->BewehrungArbeit.Grenzen.yMax * x * 1000;
        EpsZugresultierende = zugStahl.y * x * 1000;
    }
    if (!Arbeit->BewehrungArbeit.Gruppen.empty()) {
        double& massgebend = Arbeit->BewehrungArbeit.Gruppen.front().MassgebendeStahldehnung;
        // Across calls the strain of smallest magnitude is kept, with 0 standing for not yet set;
        // only the first group carries it.
        if (Null(massgebend) || std::fabs(massgebend) > std::fabs(EpsZugresultierende / 1000))
            massgebend = EpsZugresultierende / 1000;
    }
    LastfaktorWiderstand = lambda;
}

void BemQuerschnitt::MeldeNichtKonvergiert(const char* suche)
{
    // The first failure keeps its message; later ones do not overwrite it.
    if (!Konvergiert)
        return;
    Konvergiert = false;
    Fehler = Ttext("Die ") + suche +
        " hat nach ihren Zyklen kein Gleichgewicht gefunden; die Ergebnisse sind nicht berechenbar.";
}

// Finds the failure plane whose inner axial force and moment stand in the same ratio as the
// applied ones. Each cycle settles the angle, takes the load factor lambda and shifts q by a
// secant step on the remainder r. q and phi serve as start values and return the plane found.
void BemQuerschnitt::Dehnungsebene(double& q, double& phi, bool alleStaebe)
{
    BereiteArbeitVor();
    const double start = NulllinieStart;
    double rVorher = 0, lVorher = 0, qRef = 0, lambda = 0;
    bool gefunden = false;
    for (int zyklus = 1; zyklus <= versatzzyklen && !gefunden; ++zyklus) {
        const bool winkel = Winkelsuche(q, phi, true, alleStaebe, Einachsig);
        lambda = Lastfaktor();
        const double r = Arbeit->NIntegral - lambda * N;
        if (std::fabs(r) < EC2Tol::normalkraftRest) {
            // Equilibrium of the axial force counts only if the angle search has settled as well.
            gefunden = winkel;
            break;
        }
        const bool mitStart = zyklus == 1 && !Null(start);
        const Umrissgrenzen& g = Arbeit->BetonArbeit->Grenzen;
        double L = 0;
        if (zyklus == 1 && !mitStart) {
            // Too much tension moves the neutral axis up, too much compression moves it down.
            L = r > 0 ? 0.5 * g.yMax : 0.5 * g.yMin;
            // A search continued from an earlier plane starts near its solution: a short trial step gives
            // the secant its slope instead of a jump across half the section.
            const double versuch = folgeschritt * (g.yMax - g.yMin);
            if (!Null(q) && std::fabs(L) > versuch)
                L = Vorzeichen(L) * versuch;
        } else {
            if (mitStart) {
                // DehnungsebeneVorgabe left its offset and remainder behind. They act as the
                // previous secant point, and the step -start fits a search that begins at q = 0.
                rVorher = NormalkraftRest;
                lVorher = -start;
            }
            const auto& st = Puffer->Statistik;
            double m = 0;
            // If one sign carries the whole force and both of its statistics report EineStufe, the
            // secant is bypassed. The step is then half the distance to qRef, towards it for
            // compression and away from it for tension, and the search ends on the step length
            // instead of the remainder.
            if (Null(Arbeit->FcZug + Arbeit->FsZug) && st[BetonDruck].EineStufe() && st[StahlDruck].EineStufe())
                m = 0.5;
            else if (Null(Arbeit->FcDruck + Arbeit->FsDruck) && st[BetonZug].EineStufe() && st[StahlZug].EineStufe())
                m = -0.5;
            if (m != 0) {
                L = (qRef - q) * m;
                if (std::fabs(L) < EC2Tol::versatzSchritt) {
                    gefunden = true;
                    break;
                }
            } else {
                qRef = q;
                // Equal remainders would divide by zero, so a tenth of the last step is tried.
                // Otherwise this is the secant: a step of 5 that cut r from 100 to 50 is followed
                // by another 5.
                if (std::fabs(r - rVorher) < EC2Tol::null)
                    L = lVorher / 10;
                else
                    L = -lVorher * r / (r - rVorher);
                // Damps long steps, for example 9 to 3; the step from a prescribed plane is
                // exempt.
                if (std::fabs(L) > 1 && !mitStart)
                    L = Vorzeichen(L) * std::sqrt(std::fabs(L));
                // A step that would carry the axis past the edge of the concrete goes half way to
                // that edge instead.
                if (Schrittgrenze) {
                    if (L < 0 && g.yMin < 0 && std::fabs(L) > std::fabs(g.yMin))
                        L = g.yMin / 2;
                    else if (L > 0 && g.yMax > 0 && std::fabs(L) > std::fabs(g.yMax))
                        L = g.yMax / 2;
                }
            }
        }
        // The section already lies wholly in compression, the compression integrals all report
        // equality and the step would not lower the axis, so no neutral axis is sought any more.
        // Uniform compression takes over with the origin at the centroid; the next branch is its
        // tensile counterpart. Nothing here sets Modus back.
        if (N < 0 && L >= 0 && g.yMax <= 0 && Puffer->DruckGleich) {
            Modus = Dehnungsmodus::Druck;
            q = 0;
        } else if (N > 0 && L <= 0 && g.yMin >= 0 && Puffer->ZugGleich) {
            Modus = Dehnungsmodus::Zug;
            q = 0;
        } else {
            q += L;
        }
        rVorher = r;
        lVorher = L;
        if (zyklus == 1)
            qRef = mitStart ? start : q;
        // The prescribed start serves the first cycle only and must not reach a later search.
        NulllinieStart = 0;
    }
    // The callers decide whether this search's result is one they report.
    Puffer->Konvergiert = gefunden;
    SchliesseAb(lambda);
}

// Shifts the neutral axis until the plane has the prescribed edge strains. This takes cycles
// because the angle search turns the section and so changes its depth. Offset and remainder are
// kept for a following Dehnungsebene.
void BemQuerschnitt::DehnungsebeneVorgabe(double& q, double& phi)
{
    BereiteArbeitVor();
    double rest = 0;
    for (int zyklus = 1; zyklus <= versatzzyklen; ++zyklus) {
        Winkelsuche(q, phi, false, true, false);
        if (Modus != Dehnungsmodus::Allgemein && !Null(N))
            break;
        const double x = VorgabeKruemmung();
        Puffer->Kruemmung = x;
        rest = Arbeit->NIntegral - Momentenfaktor() * N;
        NormalkraftRest = rest;
        // Stops when the upper concrete edge meets its strain; the test for zero curvature also
        // protects the division below.
        if (std::fabs(EpsOben - Arbeit->BetonArbeit->Grenzen.yMax * x) < EC2Tol::vorgabeDehnung || Null(x))
            break;
        double unten = Arbeit->BetonArbeit->Grenzen.yMin;
        if (Arbeit->BewehrungArbeit.Stabanzahl() > 0)
            unten = std::min(unten, Arbeit->BewehrungArbeit.Grenzen.yMin);
        // Puts the axis where the lower edge gets EpsUnten. From q = 0 with the edge at -25, a
        // strain of -0.0035 and curvature 0.00007 the edge belongs at -50, so q becomes 25.
        q = unten - EpsUnten / x + q;
    }
    NulllinieStart = q;
    Schrittgrenze = (N < 0 && rest < 0) || (N > 0 && rest > 0);
    SchliesseAb(0);
}

void BemQuerschnitt::SetzeVorgabedehnungen(double& q, double& phi)
{
    // Written to the pre-rotated parts, because BereiteArbeitVor copies the strains from there
    // into the working ones.
    for (BetonTeil& t : Arbeit->BetonVorgedreht.Aendern().Teile) {
        t.EpsUnten = EpsUnten;
        t.EpsOben = EpsOben;
    }
    for (BewGruppe& g : Arbeit->BewehrungVorgedreht.Gruppen) {
        g.EpsUnten = EpsUnten;
        g.EpsOben = EpsOben;
    }
    q = 0;
    phi = 0;
    DehnungsebeneVorgabe(q, phi);
}

// Derives a first plane from the strain limit of the main part. Without a valid main part both
// strains are 0, and in the general mode the search then stops in its first cycle at zero
// curvature.
void BemQuerschnitt::StartEbene(double& q, double& phi)
{
    double grenze = 0;
    if (Hauptteil >= 0 && Hauptteil < static_cast<int>(Arbeit->BetonVorgedreht->Teile.size()))
        grenze = Arbeit->BetonVorgedreht->Teile[static_cast<std::size_t>(Hauptteil)].Material.Linie().EpsGrenz;
    if (N >= 0) {
        // Tension: the limit's magnitude as a stretch at the top, so the plane can be met.
        EpsUnten = 0;
        EpsOben = std::fabs(grenze);
    } else {
        EpsUnten = grenze;
        EpsOben = 0;
    }
    SetzeVorgabedehnungen(q, phi);
}

// Writes to the pre-rotated parts and groups, so it must precede the BereiteArbeitVor of the
// search that is to use the limits.
void BemQuerschnitt::SetzeDehnungsgrenzen()
{
    for (BetonTeil& t : Arbeit->BetonVorgedreht.Aendern().Teile) {
        t.EpsDruckGrenze = t.Material.Linie().EpsGrenz;
        t.EpsZugGrenze = t.Material.Linie().EpsGrenzZug;
    }
    for (BewGruppe& g : Arbeit->BewehrungVorgedreht.Gruppen) {
        g.EpsDruckGrenze = g.Material.Linie().EpsGrenz;
        g.EpsZugGrenze = g.Material.Linie().EpsGrenzZug;
    }
}
