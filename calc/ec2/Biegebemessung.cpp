// The ultimate-limit-state design of a polygonal section under N, Mx and My.
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/EC2Toleranz.h"
#include "geometry/B2dArc.h"
#include "geometry/B2dTolerance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

namespace {

// Law kinds of a material: the design law, and the one of plain concrete.
constexpr int linieBemessung = 0;
constexpr int linieUnbewehrt = 3;
// Strength coefficient of plain concrete.
constexpr double alphaUnbewehrt = 0.8;
// Below this neutral-axis angle (degrees) a web width runs to the section's edge.
constexpr double flacheNulllinie = 10;
// Widths below this (cm) are replaced by the mean width.
constexpr double kleinsteBreite = 2;

constexpr auto Null = EC2Tol::istNull;

double Nullgestutzt(double v)
{
    return Null(v) ? 0 : v;
}

bool IstFundament(const char* bauteil)
{
    for (const char* art : {"Streifenfundament", "Punktfundament", "StreifenfundamentStm"})
        if (std::strcmp(bauteil, art) == 0)
            return true;
    return false;
}

B2dPoint Betrag(B2dPoint p)
{
    return {std::fabs(p.x), std::fabs(p.y)};
}

}  // namespace

bool BemQuerschnitt::HatWirksameBewehrung() const
{
    return !Bewehrung->Gruppen.empty() && Bewehrung->Gruppen.front().Flaeche() >= EC2Tol::null;
}

bool BemQuerschnitt::PruefeBewehrung()
{
    const bool ohneMoment = Null(Mx) && Null(My);
    if (!HatWirksameBewehrung()) {
        if (ohneMoment)
            Mx = -EC2Tol::richtungsmoment;
        return false;
    }
    double yc = 0;
    if (Hauptteil >= 0 && Hauptteil < static_cast<int>(Beton->Teile.size()))
        yc = Beton->Teile[static_cast<std::size_t>(Hauptteil)].Umriss.Centroid().y;
    double unten = 0, oben = 0;
    for (const BewGruppe& g : Bewehrung->Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.Aktiv)
                (s.y < yc ? unten : oben) += s.As;
    // Only a section without any force needs a direction; under N alone it is designed in a
    // uniform mode.
    if (ohneMoment && Null(N))
        Mx = std::fabs(unten) > std::fabs(oben) ? -EC2Tol::richtungsmoment : EC2Tol::richtungsmoment;
    if (Mx > 0 && Null(My) && Null(oben)) {
        KeineZugbewehrung = true;
        LastfaktorWiderstand = 0.5;
    }
    return true;
}

bool BemQuerschnitt::UnbewehrtesBauteil(const char* bauteil, double a, double b, B2dPoint dPunkt)
{
    if (IstFundament(bauteil)) {
        const BetonTeil& teil = Beton->Teile.front();
        const double fctd = teil.Material.Zugbemessungswert();
        if (Null(Bodenpressung2) || std::fabs(Bodenpressung2 - Bodenpressung1) >= EC2Tol::null) {
            const double m = std::fabs(a) >= EC2Tol::fundamentMoment ? a : EC2Tol::fundamentMoment;
            MEd = m;
            Bemessungsfaktor = fctd / std::fabs(m / (0.85 * hF * hF / 6.0));
        } else {
            if (Null(Ueberstand))
                Ueberstand = 0.01;
            Bemessungsfaktor = (0.85 * hF / Ueberstand) / std::sqrt(3.0 * Bodenpressung2 / fctd);
        }
        LambdaE = 0;
        return true;
    }
    if (N >= 0 && std::fabs(a) < EC2Tol::unbewehrtMoment && std::fabs(b) < EC2Tol::unbewehrtMoment)
        N = EC2Tol::unbewehrtDruck;
    const std::array<double, 2>& e = std::as_const(Ausmitte)->eGesamt;
    const double eMy = e[0], eMx = e[1];
    const bool zuAusmittig = dPunkt.x < eMy || dPunkt.y < eMx;
    if (N >= 0 || zuAusmittig) {
        if (N >= 0)
            LambdaE = 0;
        else
            LambdaE = std::min(Null(eMy) ? LambdaE : dPunkt.x / eMy, Null(eMx) ? LambdaE : dPunkt.y / eMx);
        dKomponenten = {dPunkt.x, dPunkt.y};
        MEd = a;
        MEd2 = b;
        return true;
    }
    return false;
}

void BemQuerschnitt::Tiefen(B2dPoint dPunkt, double a, double b, bool nachBemessung)
{
    const Umrissgrenzen& g = Arbeit->BetonArbeit->Grenzen;
    const bool schneidet = g.yMin < 0 && g.yMax > 0;
    const bool stahlOben = Arbeit->BewehrungArbeit.Stabanzahl() == 0 || Arbeit->BewehrungArbeit.Grenzen.yMax >= 0;
    if (LastfaktorWiderstand > 0 && Modus == Dehnungsmodus::Allgemein && schneidet && stahlOben) {
        const double dNeu = std::fabs(Puffer->ZugStahl.y - g.yMin);
        const auto inSchnitt = [&](B2dPoint v) {
            return Betrag(Arbeit->Vordrehung.ApplyVector(Arbeit->Transformation.ApplyVector(v)));
        };
        B2dPoint dk = inSchnitt(Puffer->ZugStahl - Druckfaser);
        B2dPoint zk = inSchnitt(Puffer->ZugStahl - Puffer->Druck);
        if (std::fabs(zk.x) < EC2Tol::hebelarmKomponente || (Kreis && Null(b))) {
            dk.x = dPunkt.x;
            zk.x = 0.9 * dPunkt.x;
        }
        if (std::fabs(zk.y) < EC2Tol::hebelarmKomponente || (Kreis && Null(a))) {
            dk.y = dPunkt.y;
            zk.y = 0.9 * dPunkt.y;
        }
        if (nachBemessung) {
            d = std::max(d, dNeu);
            dKomponenten = {std::max(dKomponenten[0], dk.x), std::max(dKomponenten[1], dk.y)};
            zKomponenten = {std::max(zKomponenten.x, zk.x), std::max(zKomponenten.y, zk.y)};
        } else {
            d = dNeu;
            dKomponenten = {dk.x, dk.y};
            zKomponenten = zk;
        }
        return;
    }
    if (nachBemessung)
        return;
    d = dPunkt.y;
    dKomponenten = {dPunkt.x, dPunkt.y};
    zKomponenten = 0.9 * dPunkt;
}

void BemQuerschnitt::Breiten(B2dPoint dPunkt)
{
    const Umrissgrenzen& a = Arbeit->BetonArbeit->Grenzen;
    const Umrissgrenzen& s = Beton->Grenzen;
    const double hoehe = a.yMax - a.yMin;
    const double mittel = Modus == Dehnungsmodus::Allgemein ? ZugzonenBreite() : (Null(hoehe) ? 0 : Ac / hoehe);
    FlaecheProHoehe = mittel;
    Breite1 = MinBreite(s.yMin, s.yMax, true);
    Breite2 = MinBreite(s.xMin, s.xMax, false);
    for (double* w : {&Breite1, &Breite2})
        if (Kreis || *w < kleinsteBreite)
            *w = mittel;
    if (Modus != Dehnungsmodus::Allgemein) {
        bw1 = MinBreite(s.yMin, s.yMax, true);
        bw2 = MinBreite(s.xMin, s.xMax, false);
    } else {
        // Web widths between the compression and the tension resultant, section axes.
        B2dPoint T = Zug;
        const B2dPoint C = Druck;
        if (std::fabs(NulllinieWinkel) < flacheNulllinie) {
            if (std::fabs(T.y - C.y) >= EC2Tol::hebelarmKomponente)
                T.y = T.y > C.y ? s.yMax : s.yMin;
            if (std::fabs(T.x - C.x) >= EC2Tol::hebelarmKomponente)
                T.x = T.x > C.x ? s.xMax : s.xMin;
        }
        bw1 = MinBreite(C.y, T.y, true);
        bw2 = MinBreite(C.x, T.x, false);
    }
    for (double* w : {&bw1, &bw2})
        if (!Null(*w) && *w < kleinsteBreite)
            *w = mittel;
    if (Kreis || (Null(bw1) && Null(bw2)))
        bw1 = bw2 = mittel;
    if (Modus != Dehnungsmodus::Allgemein) {
        d = dPunkt.y;
        z = 0.9 * dPunkt.y;
        x = 0;
    } else {
        z = B2dDistance(ZugStahl, Druck);
        x = std::fabs(a.yMin);
    }
    const bool gurt = Modus == Dehnungsmodus::Allgemein && Puffer->Gurt;
    zGurt = gurt ? Puffer->GurtHebel : z;
    FsGurt = gurt ? Puffer->GurtKraft : 0;
}

void BemQuerschnitt::Versagensart(const char* bauteil)
{
    const BewGruppe* erste = Bewehrung->Gruppen.empty() ? nullptr : &Arbeit->BewehrungArbeit.Gruppen.front();
    if (Modus == 1 || Modus == Dehnungsmodus::Druck) {
        FaktorOhneFliessen = LastfaktorWiderstand;
        return;
    }
    if (Modus == Dehnungsmodus::Allgemein && erste) {
        const double epsYd = erste->Material.Linie().EpsFliessZug;
        if (epsYd > erste->MassgebendeStahldehnung) {
            if (Summen.As2 > Summen.As3 || Null(Summen.As2))
                FaktorOhneFliessen = LastfaktorWiderstand;
            else
                FaktorFliessen = LastfaktorWiderstand;
            return;
        }
        if (std::strcmp(bauteil, "Wand") == 0 && !Null(N) && std::fabs(Mx + My) < 0.001) {
            FaktorFliessen = FaktorOhneFliessen = LastfaktorWiderstand;
            return;
        }
    }
    FaktorFliessen = LastfaktorWiderstand;
}

void BemQuerschnitt::ArbeitFreigeben()
{
    Arbeit = {};
    Puffer = {};
}

void BemQuerschnitt::Vordrehen(double a, double b)
{
    MVektor = {100 * a, 100 * b};
    Arbeit->BetonVorgedreht = Beton;
    Arbeit->BewehrungVorgedreht = *Bewehrung;
    BetonTeile& vorgedreht = Arbeit->BetonVorgedreht.Aendern();
    BetonTeil& haupt = vorgedreht.Teile[static_cast<std::size_t>(Hauptteil)];
    Schwerpunkt = haupt.Umriss.Centroid();
    if (LoecherAbziehen)
        for (const BewGruppe& g : Bewehrung->Gruppen)
            for (const Einzelstab& s : g.Staebe) {
                B2dContour loch;
                loch.Add(std::make_unique<B2dArc>(B2dPoint {s.x, s.y}, s.ds / 2, 0.0, -2 * std::numbers::pi));
                loch.flags = B2dContour::Closed;
                haupt.Umriss.AddContour(loch);
            }
    const double laenge = B2dLength(MVektor);
    // Without moment any direction serves; the x-axis keeps the transform regular.
    const B2dPoint u = Null(laenge) ? B2dPoint {1, 0} : MVektor / laenge;
    Arbeit->Vordrehung.SetAxes(Schwerpunkt, u, {-u.y, u.x});
    Arbeit->Vordrehung.Invert(Arbeit->VordrehungInvers);
    vorgedreht.Transformiere(Arbeit->VordrehungInvers);
    Arbeit->BewehrungVorgedreht.Transformiere(Arbeit->VordrehungInvers);
    MVektor = VorgedrehtesMoment(a, b);
}

B2dPoint BemQuerschnitt::VorgedrehtesMoment(double a, double b) const
{
    return Arbeit->VordrehungInvers.ApplyVector({100 * a, 100 * b});
}

void BemQuerschnitt::Bemessung(const char* bauteil)
{
    Gemerkt(
        std::string("Bemessung ") + (bauteil ? bauteil : ""),
        [&] {
            BemessungRechnen(bauteil);
            return true;
        },
        [&](const BemQuerschnitt& vorher) { return MomentUebernehmen(vorher, bauteil); });
}

bool BemQuerschnitt::ReineBiegung() const
{
    return N == 0 && My == 0 && Unbewehrt == 0 && !Null(Mx) && std::fabs(Mx) >= EC2Tol::bemessungsmoment;
}

// Under pure bending the moment's direction is exactly the x-axis of its sign, so the searches, which weigh the
// moment only in the load factor and N (here 0) in their residual, find the same planes for any size: what the
// size changes is the factors, their bounds aside, and what is set from them and from the moment.
bool BemQuerschnitt::MomentUebernehmen(const BemQuerschnitt& vorher, const char* bauteil)
{
    if (!LastfaktorbruecheGesetzt)
        return false;
    const B2dPoint gemerkt = VorgedrehtesMoment(MEd, MEd2), neu = VorgedrehtesMoment(vorher.Mx, MEd2);
    const auto faktoren = [&](B2dPoint m) {
        return std::pair {Momentenfaktor(Lastfaktorbrueche[0], m.x), Momentenfaktor(Lastfaktorbrueche[1], m.x)};
    };
    const auto [erste, zweite] = faktoren(neu);
    const auto [ersteGemerkt, zweiteGemerkt] = faktoren(gemerkt);
    // The first plane's factor resets the start of the second and decides the yielding; the second's the depths.
    if ((erste <= 0) != (ersteGemerkt <= 0) || (erste > 1) != (ersteGemerkt > 1) || (zweite > 0) != (zweiteGemerkt > 0))
        return false;
    Mx = MEd = vorher.Mx;
    MVektor = Arbeit->Vordrehung.ApplyVector(neu);
    if (Konvergiert)
        LastfaktorWiderstand = zweite;
    Bemessungsfaktor = LastfaktorWiderstand;
    FaktorFliessen = vorher.FaktorFliessen;
    FaktorOhneFliessen = vorher.FaktorOhneFliessen;
    Versagensart(bauteil);
    return true;
}

void BemQuerschnitt::BemessungRechnen(const char* bauteil)
{
    LastfaktorbruecheGesetzt = false;
    Konvergiert = true;
    Fehler = "";
    Ac = Beton->Flaeche();
    if (Beton->Teile.empty() || Hauptteil < 0 || Hauptteil >= static_cast<int>(Beton->Teile.size())) {
        Fehler = "Der Querschnitt hat keinen Betonteil.";
        Konvergiert = false;
        return;
    }
    const bool belastet = !Null(Mx) || !Null(My) || !Null(N);
    if (!PruefeBewehrung() && Unbewehrt == 0) {
        // A reinforced member under load whose bars all end before this place has no resistance
        // to report: its design is not computable, not absent.
        if (belastet) {
            MEd = Mx;
            MEd2 = My;
            Fehler = "Die Biegebemessung findet an dieser Stelle keinen wirksamen Bewehrungsstab; die Ergebnisse "
                     "sind nicht berechenbar.";
            Konvergiert = false;
        }
        return;
    }
    for (BetonTeil& teil : Beton.Aendern().Teile) {
        if (Unbewehrt == 1 || Unbewehrt == 2) {
            teil.Material.WaehleArbeitslinie(linieUnbewehrt);
            teil.Material.Alpha = alphaUnbewehrt;
            if (Arbeitslinie* l = teil.Material.LinieAendern())
                l->kZug = 0;
        } else {
            teil.Material.WaehleArbeitslinie(linieBemessung);
        }
    }
    for (BewGruppe& g : Bewehrung.Aendern().Gruppen)
        g.Material.WaehleArbeitslinie(linieBemessung);

    const B2dPoint dPunkt = Ausmitten();
    double a = Mx, b = My;
    if (!Null(N)) {
        const auto moment = [&](double M, double l0, double e) {
            if (Null(l0))
                return M;
            const double betrag = e * std::fabs(N) / 100.0;
            return std::fabs(M) < EC2Tol::momentVorzeichen || M < 0 ? -betrag : betrag;
        };
        const std::array<double, 2>& e = std::as_const(Ausmitte)->eGesamt;
        a = moment(Mx, l01, e[1]);
        b = moment(My, l02, e[0]);
    }
    if (std::fabs(a) < EC2Tol::bemessungsmoment)
        a = 0;
    if (std::fabs(b) < EC2Tol::bemessungsmoment)
        b = 0;

    Aufgabe = 0;
    if (Null(a) && Null(b))
        Modus = N > 0 ? Dehnungsmodus::Zug : Dehnungsmodus::Druck;
    MEd = a;
    MEd2 = b;
    if (Unbewehrt == 1 && Bewehrung->Gruppen.empty() && UnbewehrtesBauteil(bauteil, a, b, dPunkt))
        return;
    Vordrehen(a, b);

    double q = 0, phi = 0;
    if (Null(N))
        Schrittgrenze = true;
    else
        StartEbene(q, phi);
    SetzeDehnungsgrenzen();
    q = phi = 0;
    Dehnungsebene(q, phi, false);
    Lastfaktorbrueche[0] = Bruch();
    if (LastfaktorWiderstand <= 0)
        q = phi = 0;
    Tiefen(dPunkt, a, b, false);

    const BewGruppe* erste =
        Arbeit->BewehrungArbeit.Gruppen.empty() ? nullptr : &Arbeit->BewehrungArbeit.Gruppen.front();
    if (FliessenPruefen && Null(N) && erste)
        StahlFliesstNicht =
            erste->Material.Linie().EpsFliessZug > erste->MassgebendeStahldehnung && !(LastfaktorWiderstand > 1);
    else if (LastfaktorWiderstand > 1)
        StahlFliesstNicht = false;

    // The first plane leaves bars out, so its moments jump with the angle; only the plane with
    // all bars must be in equilibrium.
    Dehnungsebene(q, phi, true);
    Lastfaktorbrueche[1] = Bruch();
    if (!Puffer->Konvergiert)
        MeldeNichtKonvergiert("Suche der Dehnungsebene");
    if (Modus == Dehnungsmodus::Allgemein) {
        const bool stahlUnten = Arbeit->BewehrungArbeit.Stabanzahl() > 0 && Arbeit->BewehrungArbeit.Grenzen.yMax < 0;
        if (Arbeit->BetonArbeit->Grenzen.yMax <= 0 || stahlUnten) {
            Modus = 1;
            StahlFliesstNicht = true;
        } else if (Arbeit->BetonArbeit->Grenzen.yMin >= 0) {
            Modus = 3;
        }
    }

    // Back to section axes before the widths, which are measured on the section.
    MInnenVektor = Arbeit->Vordrehung.ApplyVector(MInnenVektor);
    MVektor = Arbeit->Vordrehung.ApplyVector(MVektor);
    Nulllinie.SetPoints(Arbeit->Vordrehung.Apply(Nulllinie.StartPoint()),
                        Arbeit->Vordrehung.Apply(Nulllinie.EndPoint()));
    for (B2dPoint* p : {&DruckBeton, &Druck, &ZugStahl, &Zug})
        *p = Arbeit->Vordrehung.Apply(*p);
    NulllinieSchneiden();
    Beton.Aendern().Umriss();
    Breiten(dPunkt);
    if (Modus == Dehnungsmodus::Allgemein)
        Tiefen(dPunkt, a, b, true);

    if (!Konvergiert)
        LastfaktorWiderstand = nichtBerechenbarerLastfaktor;
    Bemessungsfaktor = LastfaktorWiderstand;
    Stabgruppen();
    Versagensart(bauteil);

    MInnen1 = Nullgestutzt(MInnenVektor.x / 100);
    MInnen2 = Nullgestutzt(MInnenVektor.y / 100);
    NEd = N;
    NInnen = Nullgestutzt(Arbeit->NIntegral);
    LastfaktorbruecheGesetzt = true;
}
