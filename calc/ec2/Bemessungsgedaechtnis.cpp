#include "calc/ec2/Bemessungsgedaechtnis.h"

#include "calc/common/Bitgleich.h"
#include "calc/ec2/BemQuerschnitt.h"
#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

// Every member of these records takes part below: one added to them must join the comparison, which these
// sizes recall.
static_assert(sizeof(Arbeitslinie) == 104);
static_assert(sizeof(EC2Material) == 144);
static_assert(sizeof(Einzelstab) == 248);
static_assert(sizeof(BetonTeil) == 264);
static_assert(sizeof(BewGruppe) == 240);
static_assert(sizeof(Stabgruppe) == 64);
static_assert(sizeof(Ebenenpuffer) == 1056);
static_assert(sizeof(Bemessungsarbeit) == 864);
static_assert(sizeof(Ausmittenwerte) == 96);
static_assert(sizeof(Torsionsergebnis) == 168);
static_assert(sizeof(BemQuerschnitt) == 1344);

// Each record's members that take part, listed once: the comparison and the taking-over both walk them.
template <class T> struct Glieder;

template <class T>
concept Verbund = requires
{
    Glieder<T>::liste;
};

// Declared first, the records and containers below find them all.
bool Gleich(double a, double b);
bool Gleich(int a, int b);
bool Gleich(bool a, bool b);
bool Gleich(const Ttext& a, const Ttext& b);
bool Gleich(const GeteilterText& a, const GeteilterText& b);
bool Gleich(const B2dMatrix& a, const B2dMatrix& b);
bool Gleich(const B2dContour& a, const B2dContour& b);
bool Gleich(const std::unique_ptr<B2dSegment>& a, const std::unique_ptr<B2dSegment>& b);
bool Gleich(const B2dLine& a, const B2dLine& b);
template <Verbund T> bool Gleich(const T& a, const T& b);
template <Verbund T> bool Gleich(const NachBedarf<T>& a, const NachBedarf<T>& b);
template <class T> bool Gleich(const Gemeinsam<T>& a, const Gemeinsam<T>& b);
template <class T, std::size_t n> bool Gleich(const std::array<T, n>& a, const std::array<T, n>& b);
template <class T> bool Gleich(const std::vector<T>& a, const std::vector<T>& b);

// z made equal to q in every member that takes part, assigning only what differs: a text, an outline or a list
// already equal keeps its storage.
template <class T>
requires std::is_arithmetic_v<T>
void Angleichen(T& z, T q)
{
    z = q;
}
void Angleichen(Ttext& z, const Ttext& q);
void Angleichen(GeteilterText& z, const GeteilterText& q);
void Angleichen(B2dMatrix& z, const B2dMatrix& q);
void Angleichen(B2dLine& z, const B2dLine& q);
template <Verbund T> void Angleichen(T& z, const T& q);
template <Verbund T> void Angleichen(NachBedarf<T>& z, const NachBedarf<T>& q);
template <class T> void Angleichen(Gemeinsam<T>& z, const Gemeinsam<T>& q);
template <class T, std::size_t n> void Angleichen(std::array<T, n>& z, const std::array<T, n>& q);
template <class T> void Angleichen(std::vector<T>& z, const std::vector<T>& q);

template <class... M> constexpr std::tuple<M...> Liste(M... m)
{
    return {m...};
}

template <> struct Glieder<B2dPoint> {
    static constexpr auto liste = Liste(&B2dPoint::x, &B2dPoint::y);
};
template <> struct Glieder<B3dPoint> {
    static constexpr auto liste = Liste(&B3dPoint::x, &B3dPoint::y, &B3dPoint::z);
};
template <> struct Glieder<B2dRegion> {
    static constexpr auto liste = Liste(&B2dRegion::contours);
};
template <> struct Glieder<Arbeitslinie> {
    using A = Arbeitslinie;
    static constexpr auto liste =
        Liste(&A::Art, &A::fk, &A::Potenz, &A::k, &A::EpsFliess, &A::EpsGrenz, &A::Eps0, &A::fkZug, &A::PotenzZug,
              &A::kZug, &A::EpsFliessZug, &A::EpsGrenzZug, &A::Vorspannung);
};
// The material's name too: a copied part carries it.
template <> struct Glieder<Teilmaterial> {
    using M = EC2Material;
    static constexpr auto liste =
        Liste(&M::Name, &M::Bezeichnung, &M::Arbeitslinien, &M::ArbeitslinieIndex, &M::Gamma, &M::Alpha, &M::fk, &M::Em,
              &M::fctm, &M::fcm, &M::fctk005, &M::eta_1, &M::eta_2, &M::eta_E);
};
template <> struct Glieder<Momentenbruch> {
    static constexpr auto liste = Liste(&Momentenbruch::Zaehler, &Momentenbruch::Hebel);
};
template <> struct Glieder<Umrissgrenzen> {
    using U = Umrissgrenzen;
    static constexpr auto liste = Liste(&U::xMax, &U::yMax, &U::xMin, &U::yMin);
};
template <> struct Glieder<Momentenpaar> {
    static constexpr auto liste = Liste(&Momentenpaar::Fy, &Momentenpaar::Fx);
};
template <> struct Glieder<Spannungsstatistik> {
    using S = Spannungsstatistik;
    static constexpr auto liste = Liste(&S::sMin, &S::yMin, &S::sMax, &S::yMax);
};
template <> struct Glieder<Einzelstab> {
    using E = Einzelstab;
    static constexpr auto liste =
        Liste(&E::Name, &E::VerlName, &E::Darstellung, &E::Fest, &E::x, &E::y, &E::As, &E::Asv, &E::ds, &E::Spannung,
              &E::Dehnung, &E::Aktiv, &E::LaengeVor, &E::LaengeNach, &E::WinkelVor, &E::WinkelNach, &E::WinkelVorL,
              &E::WinkelNachL, &E::lbrqd, &E::lbd, &E::Betondeckung, &E::Abstand, &E::AsMinBeginnProzent,
              &E::AsMinEndeProzent, &E::CodeFunktion, &E::Von, &E::Bis);
};
template <> struct Glieder<BewGruppe> {
    using G = BewGruppe;
    static constexpr auto liste = Liste(&G::Staebe, &G::Material, &G::Grenzen, &G::EpsDruckGrenze, &G::EpsZugGrenze,
                                        &G::EpsUnten, &G::EpsOben, &G::MassgebendeStahldehnung);
};
template <> struct Glieder<BewGruppen> {
    static constexpr auto liste = Liste(&BewGruppen::Gruppen, &BewGruppen::Grenzen);
};
template <> struct Glieder<BetonTeil> {
    using T = BetonTeil;
    static constexpr auto liste = Liste(&T::Umriss, &T::Material, &T::Grenzen, &T::Extrempunkt, &T::EpsDruckGrenze,
                                        &T::EpsZugGrenze, &T::EpsUnten, &T::EpsOben, &T::SigmaDruck, &T::SigmaZug);
};
template <> struct Glieder<BetonTeile> {
    static constexpr auto liste = Liste(&BetonTeile::Teile, &BetonTeile::Grenzen);
};
template <> struct Glieder<Stabgruppe> {
    using S = Stabgruppe;
    static constexpr auto liste =
        Liste(&S::Name, &S::VerlName, &S::Anzahl, &S::As, &S::Asv, &S::Kategorie, &S::LaengeVorn, &S::LaengeNach);
};
template <> struct Glieder<Kategoriesummen> {
    using K = Kategoriesummen;
    static constexpr auto liste =
        Liste(&K::As0, &K::Asv0, &K::As1, &K::Asv1, &K::As2, &K::Asv2, &K::AsAusgenutzt, &K::As3, &K::Asv3,
              &K::AsFestZug, &K::AsvFestZug, &K::AsFestSonst, &K::AsvFestSonst);
};
template <> struct Glieder<Zuggurt> {
    static constexpr auto liste = Liste(&Zuggurt::d, &Zuggurt::Asl, &Zuggurt::Gegenseite);
};
template <> struct Glieder<Wandseite> {
    static constexpr auto liste = Liste(&Wandseite::Name, &Wandseite::Asv);
};
// Without the flattened outlines, which are rebuilt from the parts before each use.
template <> struct Glieder<Ebenenpuffer> {
    using P = Ebenenpuffer;
    static constexpr auto liste =
        Liste(&P::Statistik, &P::DruckGleich, &P::ZugGleich, &P::Ungedreht, &P::Kruemmung, &P::MInnen, &P::ZugStahl,
              &P::Druck, &P::Gurt, &P::GurtKraft, &P::GurtHebel, &P::Konvergiert);
};
template <> struct Glieder<Bemessungsarbeit> {
    using A = Bemessungsarbeit;
    static constexpr auto liste =
        Liste(&A::AcDruck, &A::FcDruck, &A::AcZug, &A::FcZug, &A::FsDruck, &A::FsZug, &A::NIntegral, &A::Gespeichert,
              &A::MomentBetonDruck, &A::MomentBetonZug, &A::MomentStahlDruck, &A::MomentStahlZug, &A::Transformation,
              &A::TransformationInvers, &A::Vordrehung, &A::VordrehungInvers, &A::Transformationen,
              &A::BewehrungVorgedreht, &A::BetonVorgedreht, &A::BewehrungArbeit, &A::BetonArbeit, &A::BetonSkaliert);
};
template <> struct Glieder<Ausmittenwerte> {
    using A = Ausmittenwerte;
    static constexpr auto liste = Liste(&A::eGesamt, &A::e2, &A::e1, &A::ei, &A::Schlankheit, &A::Grenzschlankheit);
};
template <> struct Glieder<Torsionsergebnis> {
    using T = Torsionsergebnis;
    static constexpr auto liste =
        Liste(&T::KeineTorsionsbewehrung, &T::FaktorTorsionRiss, &T::FaktorTorsionStrebe, &T::FaktorTorsionBuegel,
              &T::FaktorTorsionLaengs, &T::FaktorTRdmax, &T::FaktorTRds, &T::FaktorTRdc, &T::FaktorTRdl,
              &T::FaktorLaengs, &T::TRdmax, &T::TRds, &T::TRdl, &T::TRdc, &T::Ak, &T::uk, &T::tef, &T::Schubfluss,
              &T::AslErfTorsion, &T::AswErfTorsion, &T::FaktorTorsion);
};
// Without the memory. Forces, inputs and the bars first: where states differ, they mostly differ there.
template <> struct Glieder<BemQuerschnitt> {
    using Q = BemQuerschnitt;
    static constexpr auto liste = std::tuple_cat(
        Liste(&Q::Aufgabe, &Q::TEd, &Q::Mx, &Q::My, &Q::N, &Q::Bodenpressung1, &Q::Bodenpressung2, &Q::Ueberstand,
              &Q::rmx, &Q::rmy, &Q::EpsUnten, &Q::EpsOben, &Q::l01, &Q::l02, &Q::Beton, &Q::Hauptteil, &Q::Druckfaser,
              &Q::Bewehrung, &Q::LoecherAbziehen, &Q::Einachsig, &Q::Kreis, &Q::Unbewehrt, &Q::FliessenPruefen,
              &Q::StahlFliesstNicht, &Q::Gebrauchsschritte, &Q::V1, &Q::V2, &Q::V1Strich, &Q::V2Strich, &Q::asw1,
              &Q::asw2, &Q::aswErf, &Q::aswErfRichtung, &Q::sBuegel, &Q::Buegelname, &Q::alpha, &Q::theta,
              &Q::Schubschalter, &Q::hF, &Q::ct, &Q::WandseitePositiv, &Q::WandseiteNegativ, &Q::Nulllinie, &Q::MEd),
        Liste(&Q::MEd2, &Q::NEd, &Q::MInnen1, &Q::MInnen2, &Q::NInnen, &Q::LastfaktorWiderstand, &Q::Lastfaktorbrueche,
              &Q::LastfaktorbruecheGesetzt, &Q::Bemessungsfaktor, &Q::LambdaE, &Q::NulllinieWinkel, &Q::EpsBetonOben,
              &Q::EpsBetonUnten, &Q::EpsStahlOben, &Q::EpsStahlUnten, &Q::EpsZugresultierende, &Q::Schwerpunkt,
              &Q::DruckBeton, &Q::Druck, &Q::ZugStahl, &Q::Zug, &Q::Rissmoment, &Q::wk, &Q::Verformungsverhaeltnis,
              &Q::phiKriechen, &Q::KruemmungSchwinden, &Q::SchwindVerhaeltnis, &Q::AcEff, &Q::Ac, &Q::FlaecheProHoehe,
              &Q::d, &Q::z, &Q::zGurt, &Q::FsGurt, &Q::GurtGegenlaeufig, &Q::x, &Q::bw1, &Q::bw2, &Q::Breite1,
              &Q::Breite2, &Q::Ausmitte, &Q::dKomponenten, &Q::zKomponenten, &Q::AnzahlSchubbewehrung, &Q::SchubZuggurt,
              &Q::KeineSchubbemessung),
        Liste(&Q::FaktorBuegel, &Q::BuegelRichtung, &Q::FaktorDruckstrebe, &Q::FaktorBuegelKopie, &Q::FaktorVRdc,
              &Q::VRdcErgebnis, &Q::VRdmax, &Q::VRds1, &Q::VRds2, &Q::aswVorh1, &Q::aswVorh2, &Q::Torsionswerte,
              &Q::Bezeichnung, &Q::EinAus, &Q::lImperfektion, &Q::Zusammenfassung, &Q::Summen, &Q::aMittel, &Q::aRand,
              &Q::Stabanzahl, &Q::KeineZugbewehrung, &Q::FaktorFliessen, &Q::FaktorOhneFliessen),
        Liste(&Q::RissbreiteBerechnen, &Q::DurchbiegungBerechnen, &Q::Arbeitsfuge, &Q::Langzeit, &Q::Luftfeuchte,
              &Q::t0, &Q::t, &Q::Kennwert, &Q::Zwang, &Q::DurchbiegungA, &Q::DurchbiegungB, &Q::AcDruckzone,
              &Q::MInnenVektor, &Q::MVektor, &Q::Arbeit, &Q::Modus, &Q::NulllinieStart, &Q::NormalkraftRest,
              &Q::Schrittgrenze, &Q::Konvergiert, &Q::Fehler, &Q::Puffer));
};

bool Gleich(double a, double b)
{
    return Bitgleich(a, b);
}

bool Gleich(int a, int b)
{
    return a == b;
}

bool Gleich(bool a, bool b)
{
    return a == b;
}

bool Gleich(const Ttext& a, const Ttext& b)
{
    return std::strcmp(a, b) == 0;
}

// Copies of a bar share its texts: the one text needs no reading.
bool Gleich(const GeteilterText& a, const GeteilterText& b)
{
    const char* x = a;
    const char* y = b;
    return x == y || std::strcmp(x, y) == 0;
}

bool Gleich(const B2dMatrix& a, const B2dMatrix& b)
{
    return Bitgleich(a.m, b.m);
}

template <Verbund T> bool Gleich(const T& a, const T& b)
{
    return std::apply([&](auto... m) { return (Gleich(a.*m, b.*m) && ...); }, Glieder<T>::liste);
}

// A part not made reads as a default-made one.
template <Verbund T> bool Gleich(const NachBedarf<T>& a, const NachBedarf<T>& b)
{
    return Gleich(*a, *b);
}

template <class T> bool Gleich(const Gemeinsam<T>& a, const Gemeinsam<T>& b)
{
    return a.Teilt(b) || Gleich(*a, *b);
}

template <class T, std::size_t n> bool Gleich(const std::array<T, n>& a, const std::array<T, n>& b)
{
    for (std::size_t i = 0; i < n; ++i)
        if (!Gleich(a[i], b[i]))
            return false;
    return true;
}

template <class T> bool Gleich(const std::vector<T>& a, const std::vector<T>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Gleich(a[i], b[i]))
            return false;
    return true;
}

// The members m of two segments.
template <class T, class... M> bool Felder(const T& a, const T& b, M T::*... m)
{
    return (Gleich(a.*m, b.*m) && ...);
}

bool Gleich(const B2dSegment& a, const B2dSegment& b)
{
    if (a.kind != b.kind || a.tag != b.tag)
        return false;
    if (a.kind == B2dSegment::ArcKind) {
        const auto& p = static_cast<const B2dArc&>(a);
        const auto& q = static_cast<const B2dArc&>(b);
        return Felder(p, q, &B2dArc::radius, &B2dArc::cx, &B2dArc::cy, &B2dArc::startAngle, &B2dArc::sweep);
    }
    const auto& p = static_cast<const B2dLine&>(a);
    const auto& q = static_cast<const B2dLine&>(b);
    return Felder(p, q, &B2dLine::x1, &B2dLine::y1, &B2dLine::x2, &B2dLine::y2);
}

bool Gleich(const std::unique_ptr<B2dSegment>& a, const std::unique_ptr<B2dSegment>& b)
{
    return a && b ? Gleich(*a, *b) : !a && !b;
}

bool Gleich(const B2dContour& a, const B2dContour& b)
{
    return Felder(a, b, &B2dContour::segments, &B2dContour::flags, &B2dContour::parent, &B2dContour::mark);
}

bool Gleich(const B2dLine& a, const B2dLine& b)
{
    return Gleich(static_cast<const B2dSegment&>(a), static_cast<const B2dSegment&>(b));
}

void Angleichen(Ttext& z, const Ttext& q)
{
    if (z.Length() != q.Length() || !Gleich(z, q))
        z = q;
}

// A copy shares the text.
void Angleichen(GeteilterText& z, const GeteilterText& q)
{
    z = q;
}

void Angleichen(B2dMatrix& z, const B2dMatrix& q)
{
    z = q;
}

void Angleichen(B2dLine& z, const B2dLine& q)
{
    if (!Gleich(z, q))
        z = q;
}

template <Verbund T> void Angleichen(T& z, const T& q)
{
    std::apply([&](auto... m) { (Angleichen(z.*m, q.*m), ...); }, Glieder<T>::liste);
}

// A part that q does not have goes, as an assignment lets it go; one q has is made where z has none.
template <Verbund T> void Angleichen(NachBedarf<T>& z, const NachBedarf<T>& q)
{
    if (!q)
        z = q;
    else
        Angleichen(*z, *q);
}

// A shared value is taken over, not copied.
template <class T> void Angleichen(Gemeinsam<T>& z, const Gemeinsam<T>& q)
{
    z = q;
}

template <class T, std::size_t n> void Angleichen(std::array<T, n>& z, const std::array<T, n>& q)
{
    for (std::size_t i = 0; i < n; ++i)
        Angleichen(z[i], q[i]);
}

template <class T> void Angleichen(std::vector<T>& z, const std::vector<T>& q)
{
    if (z.size() != q.size()) {
        z = q;
        return;
    }
    for (std::size_t i = 0; i < z.size(); ++i)
        Angleichen(z[i], q[i]);
}

// q copied into ziel, but for the flattened outlines of its buffer and the memory: the entries would hold their
// memory alive.
void Uebernimm(BemQuerschnitt& ziel, const BemQuerschnitt& q)
{
    Angleichen(ziel, q);
    ziel.Gedaechtnis.reset();
}

}  // namespace

bool GleicherZustand(const BemQuerschnitt& a, const BemQuerschnitt& b)
{
    return Gleich(a, b);
}

bool GleicheBewehrung(const BewGruppen& a, const BewGruppen& b)
{
    return Gleich(a, b);
}

namespace {

template <class M> bool IstMx(M)
{
    return false;
}

bool IstMx(double BemQuerschnitt::*m)
{
    return m == &BemQuerschnitt::Mx;
}

// Equal bit for bit but perhaps in Mx.
bool GleichBisAufMx(const BemQuerschnitt& a, const BemQuerschnitt& b)
{
    return std::apply([&](auto... m) { return ((IstMx(m) || Gleich(a.*m, b.*m)) && ...); },
                      Glieder<BemQuerschnitt>::liste);
}

}  // namespace

namespace {

void Mische(std::uint64_t& h, double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    h = (h ^ bits) * 0x100000001b3ULL;
}

// A digest of the members that tell most states apart: equal states have equal digests, and with mx false
// states equal but perhaps in Mx.
std::uint64_t Kennung(const BemQuerschnitt& q, bool mx = true)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const double v : {mx ? q.Mx : 0.0, q.My, q.N, q.EpsUnten, q.EpsOben, q.t, static_cast<double>(q.Aufgabe),
                           static_cast<double>(q.Modus), static_cast<double>(q.Beton->Teile.size())})
        Mische(h, v);
    for (const BewGruppe& g : q.Bewehrung->Gruppen)
        for (const Einzelstab& s : g.Staebe)
            for (const double v : {s.x, s.y, s.As, static_cast<double>(s.Aktiv)})
                Mische(h, v);
    return h;
}

}  // namespace

struct Bemessungsgedaechtnis::Eintrag {
    std::string aufruf;
    std::uint64_t kennung = 0;
    // Where the call may take it over for another size of Mx of the same sign: the digest without Mx.
    bool ueberMoment = false;
    std::uint64_t kennungOhneMx = 0;
    BemQuerschnitt vorher;
    BemQuerschnitt nachher;
    bool ergebnis = false;
};

Bemessungsgedaechtnis::Bemessungsgedaechtnis() = default;
Bemessungsgedaechtnis::~Bemessungsgedaechtnis() = default;

const BemQuerschnitt* Bemessungsgedaechtnis::Finde(const std::string& aufruf, const BemQuerschnitt& q,
                                                   bool& ergebnis) const
{
    const std::uint64_t kennung = Kennung(q);
    for (const auto& e : eintraege_)
        if (e->kennung == kennung && e->aufruf == aufruf && GleicherZustand(e->vorher, q)) {
            ergebnis = e->ergebnis;
            return &e->nachher;
        }
    return nullptr;
}

const BemQuerschnitt* Bemessungsgedaechtnis::FindeUeberMoment(const std::string& aufruf, const BemQuerschnitt& q) const
{
    const std::uint64_t kennung = Kennung(q, false);
    for (const auto& e : eintraege_)
        if (e->ueberMoment && e->kennungOhneMx == kennung && std::signbit(e->vorher.Mx) == std::signbit(q.Mx) &&
            e->aufruf == aufruf && GleichBisAufMx(e->vorher, q))
            return &e->nachher;
    return nullptr;
}

std::unique_ptr<Bemessungsgedaechtnis::Eintrag>
Bemessungsgedaechtnis::Beginne(const std::string& aufruf, const BemQuerschnitt& vorher, bool ueberMoment)
{
    std::unique_ptr<Eintrag> e = frei_ ? std::move(frei_) : std::make_unique<Eintrag>();
    e->aufruf = aufruf;
    Uebernimm(e->vorher, vorher);
    e->kennung = Kennung(e->vorher);
    e->ueberMoment = ueberMoment;
    e->kennungOhneMx = ueberMoment ? Kennung(e->vorher, false) : 0;
    return e;
}

void Bemessungsgedaechtnis::Merke(std::unique_ptr<Eintrag> e, const BemQuerschnitt& nachher, bool ergebnis)
{
    Uebernimm(e->nachher, nachher);
    e->ergebnis = ergebnis;
    eintraege_.push_front(std::move(e));
    if (eintraege_.size() > kPlaetze) {
        frei_ = std::move(eintraege_.back());
        eintraege_.pop_back();
    }
}

void Bemessungsgedaechtnis::MerkeUebernahme(std::unique_ptr<Eintrag> e, const BemQuerschnitt& nachher)
{
    ++uebernahmen_;
    Merke(std::move(e), nachher, true);
}

void Bemessungsgedaechtnis::Verwirf(std::unique_ptr<Eintrag> e)
{
    frei_ = std::move(e);
}

namespace {

void LaengenNullen(BewGruppen& satz)
{
    for (BewGruppe& g : satz.Gruppen)
        for (Einzelstab& s : g.Staebe)
            s.LaengeVor = s.LaengeNach = 0;
}

void LaengenEinsetzen(BewGruppen& satz, const Bemessungsgedaechtnis::Stablaengen& laengen)
{
    std::size_t k = 0;
    for (BewGruppe& g : satz.Gruppen)
        for (Einzelstab& s : g.Staebe) {
            s.LaengeVor = laengen[k].first;
            s.LaengeNach = laengen[k++].second;
        }
}

bool GleicheLaengen(const Bemessungsgedaechtnis::Stablaengen& a, const Bemessungsgedaechtnis::Stablaengen& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Gleich(a[i].first, b[i].first) || !Gleich(a[i].second, b[i].second))
            return false;
    return true;
}

}  // namespace

Gemeinsam<BewGruppen> Bemessungsgedaechtnis::OhneLaengen(const Gemeinsam<BewGruppen>& staebe)
{
    if (!laengenVorher_.Teilt(staebe)) {
        laengenVorher_ = staebe;
        laengenNachher_ = staebe;
        LaengenNullen(laengenNachher_.Aendern());
    }
    return laengenNachher_;
}

Gemeinsam<BewGruppen> Bemessungsgedaechtnis::MitLaengen(const Gemeinsam<BewGruppen>& staebe, const Stablaengen& laengen)
{
    // Bars equal to those of an entry, as different calls on the states of a place leave them, take its copy.
    for (const Laengeneintrag& e : mit_)
        if (GleicheLaengen(e.laengen, laengen) && (e.vorher.Teilt(staebe) || GleicheBewehrung(*e.vorher, *staebe)))
            return e.nachher;
    Gemeinsam<BewGruppen> nachher = staebe;
    LaengenEinsetzen(nachher.Aendern(), laengen);
    mit_.push_front({staebe, laengen, nachher});
    if (mit_.size() > kLaengenPlaetze)
        mit_.pop_back();
    return nachher;
}

Gemeinsam<BetonTeile> Bemessungsgedaechtnis::Umrissen(const Gemeinsam<BetonTeile>& teile)
{
    if (!umrissVorher_.Teilt(teile)) {
        umrissVorher_ = teile;
        umrissNachher_ = teile;
        umrissNachher_.Aendern().Umriss();
    }
    return umrissNachher_;
}

namespace {

// The design's two copies of the section's bars: the pre-rotated and the working one.
std::array<BewGruppen*, 2> Arbeitssaetze(BemQuerschnitt& q)
{
    return {&q.Arbeit->BewehrungVorgedreht, &q.Arbeit->BewehrungArbeit};
}

bool GleicheForm(const BewGruppen& a, const BewGruppen& b)
{
    if (a.Gruppen.size() != b.Gruppen.size())
        return false;
    for (std::size_t i = 0; i < a.Gruppen.size(); ++i)
        if (a.Gruppen[i].Staebe.size() != b.Gruppen[i].Staebe.size())
            return false;
    return true;
}

// Every copy of the bars empty or of the section's bars with their lengths: the design copies the section's
// bars whole, so its copies then carry the section's lengths after it too.
bool LaengenWieImQuerschnitt(BemQuerschnitt& q)
{
    const BewGruppen& querschnitt = *q.Bewehrung;
    for (BewGruppen* satz : Arbeitssaetze(q)) {
        if (satz->Gruppen.empty())
            continue;
        if (!GleicheForm(*satz, querschnitt))
            return false;
        for (std::size_t i = 0; i < satz->Gruppen.size(); ++i)
            for (std::size_t j = 0; j < satz->Gruppen[i].Staebe.size(); ++j) {
                const Einzelstab& s = satz->Gruppen[i].Staebe[j];
                const Einzelstab& t = querschnitt.Gruppen[i].Staebe[j];
                if (!Gleich(s.LaengeVor, t.LaengeVor) || !Gleich(s.LaengeNach, t.LaengeNach))
                    return false;
            }
    }
    return true;
}

}  // namespace

// What the design and the service analysis neither read nor write: the shear inputs of the place, its elastic
// deflections (read after the analysis only) and the bar lengths beside it. Set aside, the states of places that
// differ only there are equal.
class Durchgereicht {
public:
    // Takes them out of q, leaving zeros; the bars without lengths come from the memory.
    Durchgereicht(BemQuerschnitt& q, Bemessungsgedaechtnis& gedaechtnis)
    {
        const auto felder = Zahlen(q);
        for (std::size_t i = 0; i < felder.size(); ++i)
            std::swap(*felder[i], werte_[i]);
        std::swap(buegelname_, q.Buegelname);
        for (const BewGruppe& g : q.Bewehrung->Gruppen) {
            form_.push_back(g.Staebe.size());
            for (const Einzelstab& s : g.Staebe)
                laengen_.emplace_back(s.LaengeVor, s.LaengeNach);
        }
        // The section's bars are held aside as they are; the state takes a copy without lengths.
        bewehrung_ = q.Bewehrung;
        ohneLaengen_ = gedaechtnis.OhneLaengen(q.Bewehrung);
        q.Bewehrung = ohneLaengen_;
        for (BewGruppen* satz : Arbeitssaetze(q))
            LaengenNullen(*satz);
    }
    // Every bar set of q empty or of the form the section had: then each carries its lengths.
    bool Passt(BemQuerschnitt& q) const
    {
        const auto [vorgedreht, arbeit] = Arbeitssaetze(q);
        for (const BewGruppen* satz : std::array<const BewGruppen*, 3> {&*q.Bewehrung, vorgedreht, arbeit})
            if (!satz->Gruppen.empty() && !GleicheForm(*satz))
                return false;
        return true;
    }
    // Puts them back into q, which Passt, once. Section bars the call left as they were are the ones held aside
    // again, others share their copy with lengths with the states the call left with the same at this place.
    void Zurueck(BemQuerschnitt& q, Bemessungsgedaechtnis& gedaechtnis)
    {
        const auto felder = Zahlen(q);
        for (std::size_t i = 0; i < felder.size(); ++i)
            *felder[i] = werte_[i];
        std::swap(q.Buegelname, buegelname_);
        if (Gleich(q.Bewehrung, ohneLaengen_))
            q.Bewehrung = bewehrung_;
        else
            q.Bewehrung = gedaechtnis.MitLaengen(q.Bewehrung, laengen_);
        for (BewGruppen* satz : Arbeitssaetze(q))
            LaengenEinsetzen(*satz, laengen_);
    }

private:
    static std::array<double*, 10> Zahlen(BemQuerschnitt& q)
    {
        return {&q.TEd,  &q.V1,   &q.V2,      &q.V1Strich,      &q.V2Strich,
                &q.asw1, &q.asw2, &q.sBuegel, &q.DurchbiegungA, &q.DurchbiegungB};
    }

    bool GleicheForm(const BewGruppen& satz) const
    {
        if (satz.Gruppen.size() != form_.size())
            return false;
        for (std::size_t i = 0; i < form_.size(); ++i)
            if (satz.Gruppen[i].Staebe.size() != form_[i])
                return false;
        return true;
    }

    std::array<double, 10> werte_ {};
    Ttext buegelname_;
    std::vector<std::size_t> form_;
    Bemessungsgedaechtnis::Stablaengen laengen_;
    Gemeinsam<BewGruppen> bewehrung_;
    Gemeinsam<BewGruppen> ohneLaengen_;
};

bool BemQuerschnitt::Gemerkt(const std::string& aufruf, const std::function<bool()>& rechnen,
                             const std::function<bool(const BemQuerschnitt&)>& umMoment)
{
    if (!Gedaechtnis)
        return rechnen();
    std::optional<Durchgereicht> beiseite;
    if (LaengenWieImQuerschnitt(*this))
        beiseite.emplace(*this, *Gedaechtnis);
    // The kept states come without the memory, which this state keeps.
    const std::shared_ptr<Bemessungsgedaechtnis> gedaechtnis = Gedaechtnis;
    bool ergebnis = false;
    if (const BemQuerschnitt* nachher = gedaechtnis->Finde(aufruf, *this, ergebnis)) {
        // Kept only where its bar sets took the lengths back. This state is the one the entry started from:
        // what the call left alike needs no copy.
        Angleichen(*this, *nachher);
    } else {
        const bool ueberMoment = umMoment && ReineBiegung();
        std::unique_ptr<Bemessungsgedaechtnis::Eintrag> e = gedaechtnis->Beginne(aufruf, *this, ueberMoment);
        const BemQuerschnitt* anderes = ueberMoment ? gedaechtnis->FindeUeberMoment(aufruf, *this) : nullptr;
        if (anderes) {
            // The calls that take states over another moment return true.
            Angleichen(*this, *anderes);
            if (umMoment(e->vorher)) {
                gedaechtnis->MerkeUebernahme(std::move(e), *this);
                if (beiseite)
                    beiseite->Zurueck(*this, *gedaechtnis);
                return true;
            }
            Angleichen(*this, e->vorher);
        }
        ergebnis = rechnen();
        if (beiseite && !beiseite->Passt(*this)) {
            // The call reshaped the bars: run it again on the state with its own lengths, and keep nothing.
            *this = std::move(e->vorher);
            Gedaechtnis = gedaechtnis;
            gedaechtnis->Verwirf(std::move(e));
            beiseite->Zurueck(*this, *gedaechtnis);
            return rechnen();
        }
        gedaechtnis->Merke(std::move(e), *this, ergebnis);
    }
    if (beiseite)
        beiseite->Zurueck(*this, *gedaechtnis);
    return ergebnis;
}
