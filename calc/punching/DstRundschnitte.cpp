// The control perimeters of the national punching method: load kind, perimeter distance,
// foundation position codes, u0, the perimeters of slabs and foundations, openings and u_out.
#include "calc/punching/DstDaten.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

bool Fundament(const Ttext& art)
{
    return art == "Punktfundament" || art == "Streifenfundament";
}

bool Rechteck(const DstDaten& r)
{
    return r.Stuetzenform == "Rechteck";
}

// The effective sides along x and along y; for "keinekonzLast" a1 and b1 of the record.
struct Seiten {
    double x;
    double y;
};

Seiten EffektiveSeiten(DstDaten& r)
{
    const double L = std::max(r.c1, r.c2), S = std::min(r.c1, r.c2), d = r.def;
    if (r.Lastart == "keinekonzLast" && Rechteck(r)) {
        r.b1 = std::min(S, 2.8 * d);
        r.a1 = std::min({L, 2 * S, 5.6 * d - r.b1});
    } else {
        r.a1 = L;
        r.b1 = S;
    }
    return r.c2 > r.c1 ? Seiten {r.b1, r.a1} : Seiten {r.a1, r.b1};
}

struct Randfall {
    const char* code;
    const char* typ;
    int seiten;
};

// The perimeter type and the number of sides of every foundation position code.
const Randfall randfaelle[] = {
    {"Randstütze_y_c3", "RandY", 3},        {"Randstütze_y_c5", "RandY_R", 3},
    {"Randstütze_z_c4", "RandX", 3},        {"Randstütze_z_c6", "RandX_O", 3},
    {"Eckstütze_c3_c4", "RandXY", 2},       {"Eckstütze_c3_c6", "RandXY_L_O", 2},
    {"Eckstütze_c5_c4", "RandXY_R_U", 2},   {"Eckstütze_c5_c6", "RandXY_R_O", 2},
    {"Eckstütze_y_c3_c5_2", "Rand_O_U", 2}, {"Eckstütze_y_c3_c5_c4", "Rand_O", 1},
    {"Eckstütze_y_c3_c5_c6", "Rand_U", 1},  {"Eckstütze_z_c4_c6_2", "Rand_L_R", 2},
    {"Eckstütze_z_c4_c6_c5", "Rand_L", 1},  {"Eckstütze_z_c4_c6_c3", "Rand_R", 1},
};

const Randfall* Fall(const Ttext& code)
{
    for (const Randfall& f : randfaelle)
        if (code == f.code)
            return &f;
    return nullptr;
}

}  // namespace

void DstDaten::BestimmeLastart()
{
    const double L = std::max(c1, c2), S = std::min(c1, c2);
    bool verteilt = false;
    if (Art == "Streifenfundament")
        verteilt = true;
    else if (Stuetzenform == "Rechteck")
        verteilt = L / S > 2 || 2 * c1 + 2 * c2 > 11 * def;
    else if (Stuetzenform == "Rund")
        verteilt = c1 > 3.5 * def;
    Lastart = verteilt ? "keinekonzLast" : "konzLast";
}

void DstDaten::BestimmeRundschnittabstand(const Ttext& kopfAussen, int /*fall*/)
{
    if (Art == "Platte" || Art == "Fundamentplatte") {
        aFaktor = aFaktorMax = 2.0;
        a = 2 * def;
        if (BerSaeulenkopf == "Ja" && kopfAussen == "Nein" && Stuetzenkopftyp == "mit konischem Anschluss")
            a = (h - d1) * aFaktor;
        return;
    }
    if (!Fundament(Art))
        return;
    const double grenze = 2 * def;
    if (c3 < grenze && c5 < grenze && c4 < grenze && c6 < grenze) {
        const double m = std::min({c3, c4, c5, c6}) - Betondeckung;
        double M = std::max({c3, c4, c5, c6}) - Betondeckung;
        if (M <= 0)
            M = 1.0;
        aFaktorMax = m > 0 ? m / def : M / def;
        aFaktor = aFaktorMax;
        a = aFaktor * def;
        return;
    }
    aFaktor = aFaktorMax = 2.0;
    a = 2 * def;
}

void DstDaten::BestimmeRandfall(double x, const Ttext& stuetzentypBasis, const Ttext& einAus)
{
    const double g = einAus == "Ein" ? aFaktorEin : aFaktorMax;
    if (x != g * def) {
        Stuetzentyp = stuetzentypBasis;
        return;
    }
    // One for each edge the perimeter does not reach.
    const int l = (x <= c6) + (x <= c4);
    const int m = (x <= c5) + (x <= c3);
    if (l == 2) {
        if (m == 2)
            Stuetzentyp = "Innenstütze";
        else if (m == 1)
            Stuetzentyp = x > c3 ? "Randstütze_y_c3" : "Randstütze_y_c5";
        else
            Stuetzentyp = "Eckstütze_y_c3_c5_2";
    } else if (l == 1) {
        if (m == 1) {
            if (x > c3 && x > c4)
                Stuetzentyp = "Eckstütze_c3_c4";
            if (x > c3 && x > c6)
                Stuetzentyp = "Eckstütze_c3_c6";
            if (x > c5 && x > c4)
                Stuetzentyp = "Eckstütze_c5_c4";
            if (x > c5 && x > c6)
                Stuetzentyp = "Eckstütze_c5_c6";
        } else if (m == 0)
            Stuetzentyp = x > c4 ? "Eckstütze_y_c3_c5_c4" : "Eckstütze_y_c3_c5_c6";
        else
            Stuetzentyp = x > c4 ? "Randstütze_z_c4" : "Randstütze_z_c6";
    } else if (m == 1)
        Stuetzentyp = x > c5 ? "Eckstütze_z_c4_c6_c5" : "Eckstütze_z_c4_c6_c3";
    else if (m == 2)
        Stuetzentyp = "Eckstütze_z_c4_c6_2";
}

void DstDaten::BerechneU0()
{
    const double d = def;
    const bool rund = Stuetzenform == "Rund";
    const Ttext& t = Stuetzentyp;
    const bool innen = t == "Innenstütze";
    bool randX = false, randY = false;
    if (Fundament(Art)) {
        randX = t == "Randstütze_y_c3" || t == "Randstütze_y_c5";
        randY = t == "Randstütze_z_c4" || t == "Randstütze_z_c6";
    } else {
        randX = t == "Randstütze in X";
        randY = t == "Randstütze in Y";
    }
    if (rund)
        u0 = innen ? pi * c1 : randX || randY ? std::min(c1 + 3 * d, 3 * c1) : std::min(3 * d, 2 * c1);
    else if (innen)
        u0 = 2 * (c1 + c2);
    else if (randX)
        u0 = std::min(c1 + 3 * d, c1 + 2 * c2);
    else if (randY)
        u0 = std::min(c2 + 3 * d, c2 + 2 * c1);
    else
        u0 = std::min(3 * d, c1 + c2);
}

double DstDaten::UmfangPlatte(double x, Ttext& typ)
{
    AnzahlSeiten = 4;
    typ = "Voll";
    const bool kopf = (SetSaeulenkopf == "Ja" && BerSaeulenkopf == "Ja") ||
        (SetSaeulenkopf == "Nein" && BerSaeulenkopf == "Nein" && lH != 0);
    auto rand = [&](double e) { return kopf ? std::max(0.0, e - lH) : e; };
    const double e3 = rand(c3), e4 = rand(c4);
    const bool verteilt = Lastart == "keinekonzLast";
    const bool randX = Stuetzentyp == "Randstütze in X", randY = Stuetzentyp == "Randstütze in Y";
    const bool ecke = Stuetzentyp == "Eckstütze";
    double U = 0, X = 0, Y = 0, C = 0;
    Seiten s {c1, c2};
    if (Rechteck(*this)) {
        if (verteilt)
            s = EffektiveSeiten(*this);
        U = 2 * s.x + 2 * s.y + 2 * pi * x;
        X = 2 * s.y + s.x + pi * x + 2 * e4;
        Y = 2 * s.x + s.y + pi * x + 2 * e3;
        C = s.x + s.y + pi * x / 2 + e3 + e4;
    } else {
        const double bogen = pi * (c1 / 2 + x);
        U = 2 * bogen;
        X = bogen + 2 * e4 + c1;
        Y = bogen + c1 + 2 * e3;
        C = bogen / 2 + c1 + e3 + e4;
    }
    double ergebnis = U;
    // The chosen case: 0 full, 1 edge in x, 2 edge in y, 3 corner.
    int fall = 0;
    if (randX && X < U)
        fall = 1;
    else if (randY && Y < U)
        fall = 2;
    else if (ecke) {
        const double b = std::min({Y, X, C});
        if (b < U)
            fall = b == X ? 1 : b == Y ? 2 : 3;
    }
    const struct {
        const char* typ;
        int seiten;
        double laenge;
    } faelle[] = {{"Voll", 4, U}, {"RandX", 3, X}, {"RandY", 3, Y}, {"RandXY", 2, C}};
    typ = faelle[fall].typ;
    AnzahlSeiten = faelle[fall].seiten;
    ergebnis = faelle[fall].laenge;
    if (!verteilt)
        return ergebnis;
    if (!Rechteck(*this)) {
        uNicht = ergebnis;
        uNichtX = uNichtY = ergebnis / 2;
        return ergebnis;
    }
    const double voll[2] = {2 * c1 - 2 * s.x, 2 * c2 - 2 * s.y};
    const double einfach[2] = {c1 - s.x, c2 - s.y};
    if (Stuetzentyp == "Innenstütze" || randX || randY || (ecke && fall != 0)) {
        const bool x1 = randX || (ecke && (fall == 1 || fall == 3));
        const bool y1 = randY || (ecke && (fall == 2 || fall == 3));
        uNichtX = x1 ? einfach[0] : voll[0];
        uNichtY = y1 ? einfach[1] : voll[1];
    }
    uNicht = uNichtX + uNichtY;
    return ergebnis;
}

double DstDaten::UmfangFundament(double x, Ttext& typ)
{
    typ = "Voll";
    const bool rund = !Rechteck(*this);
    const bool verteilt = Lastart == "keinekonzLast";
    const Seiten s = rund ? Seiten {c1, c1} : EffektiveSeiten(*this);
    const double D = c1;
    const double P = rund ? pi * (D / 2 + x) : pi * x;
    // The column's extent along the cut edges: the sides, or D for a round column.
    const double bx = rund ? D : s.x, by = rund ? D : s.y;
    const double seiteX = rund ? D : 2 * s.x + s.y, seiteY = rund ? D : 2 * s.y + s.x;
    const Ttext& t = Stuetzentyp;
    const Randfall* f = Fall(t);
    const bool streifen = Art == "Streifenfundament";
    double u = rund ? 2 * P : 2 * s.x + 2 * s.y + 2 * pi * x;
    if (t == "Randstütze_y_c3")
        u = seiteX + P + 2 * c3;
    else if (t == "Randstütze_y_c5")
        u = seiteX + P + 2 * c5;
    else if (t == "Randstütze_z_c4")
        u = seiteY + P + 2 * c4;
    else if (t == "Randstütze_z_c6")
        u = seiteY + P + 2 * c6;
    else if (f && f->seiten == 2 && t.strcmp("Eckstütze_c", 11) == 0) {
        const double ecke = rund ? P / 2 + D : s.x + s.y + pi * x / 2;
        const double kanten[] = {c3 + c4, c3 + c6, c5 + c4, c5 + c6};
        const char* codes[] = {"Eckstütze_c3_c4", "Eckstütze_c3_c6", "Eckstütze_c5_c4", "Eckstütze_c5_c6"};
        for (int i = 0; i < 4; ++i)
            if (t == codes[i])
                u = ecke + kanten[i];
    } else if (t == "Eckstütze_y_c3_c5_c4" || t == "Eckstütze_y_c3_c5_c6")
        u = c3 + bx + c5;
    else if (t == "Eckstütze_y_c3_c5_2")
        u = 2 * (c3 + bx + c5);
    else if (t == "Eckstütze_z_c4_c6_c5" || t == "Eckstütze_z_c4_c6_c3")
        u = streifen ? 100 : c4 + by + c6;
    else if (t == "Eckstütze_z_c4_c6_2")
        u = streifen ? 200 : 2 * (c4 + by + c6);
    if (f) {
        typ = f->typ;
        AnzahlSeiten = f->seiten;
    } else if (verteilt && t == "Innenstütze")
        AnzahlSeiten = 4;
    if (!verteilt)
        return u;
    if (rund) {
        uNicht = u;
        uNichtX = uNichtY = u / 2;
        return u;
    }
    const double vollX = 2 * c1 - 2 * s.x, vollY = 2 * c2 - 2 * s.y;
    const double einX = c1 - s.x, einY = c2 - s.y;
    const bool randY = t == "Randstütze_y_c3" || t == "Randstütze_y_c5";
    const bool randZ = t == "Randstütze_z_c4" || t == "Randstütze_z_c6";
    double nichtX = vollX, nichtY = vollY;
    if (randY)
        nichtX = einX;
    else if (randZ)
        nichtY = einY;
    else if (f && f->seiten == 2 && t.strcmp("Eckstütze_c", 11) == 0) {
        nichtX = einX;
        nichtY = einY;
    } else if (t == "Eckstütze_y_c3_c5_2")
        nichtY = 0;
    else if (t == "Eckstütze_y_c3_c5_c4" || t == "Eckstütze_y_c3_c5_c6") {
        nichtX = einX;
        nichtY = 0;
    } else if (t == "Eckstütze_z_c4_c6_2")
        nichtX = 0;
    else if (t == "Eckstütze_z_c4_c6_c5" || t == "Eckstütze_z_c4_c6_c3") {
        nichtX = 0;
        nichtY = einY;
    }
    uNichtX = nichtX;
    uNichtY = nichtY;
    // A strip foundation counts per metre of strip.
    if (streifen && (t == "Eckstütze_y_c3_c5_2" || t == "Eckstütze_y_c3_c5_c4" || t == "Eckstütze_y_c3_c5_c6"))
        uNichtX = t == "Eckstütze_y_c3_c5_2" ? 200 : 100;
    if (streifen && (t == "Eckstütze_z_c4_c6_2" || t == "Eckstütze_z_c4_c6_c5" || t == "Eckstütze_z_c4_c6_c3"))
        uNichtY = t == "Eckstütze_z_c4_c6_2" ? 200 : 100;
    uNicht = uNichtX + uNichtY;
    return u;
}

void DstDaten::ZieheOeffnungAb(double x, double& u0Wert, double& u)
{
    if (Winkel == 0)
        return;
    if (AnzahlSeiten == 4) {
        u -= u / 360 * Winkel;
        u0Wert -= u0Wert / 360 * Winkel;
        return;
    }
    const bool rund = !Rechteck(*this);
    const double F = rund ? 2 * pi * (c1 / 2 + x) : 2 * c1 + 2 * c2 + 2 * pi * x;
    const double F0 = rund ? pi * c1 : 2 * c1 + 2 * c2;
    u -= F / 360 * Winkel;
    u0Wert -= F0 / 360 * Winkel;
}

namespace {

bool ZweiStuecke(const Ttext& typ)
{
    for (const char* t : {"Rand_O_U", "Rand_O", "Rand_U", "Rand_L_R", "Rand_L", "Rand_R"})
        if (typ == t)
            return true;
    return false;
}

// The search gives up this far out (cm): a perimeter that no longer grows would search forever.
constexpr double maxRout = 10000;

}  // namespace

void DstDaten::BerechneUout()
{
    const bool quer = (Stuetzenform == "Rund" && Lastart == "keinekonzLast") || Art == "Streifenfundament";
    const double V = quer ? VQuer : VEd;
    const double teiler = vRdc * 10 * dRes;
    const double u = teiler != 0 ? V * beta * 1000 / teiler / 10 : 0;
    uout0 = uout = u;
    if (u <= 0) {
        r_out = 0;
        return;
    }
    double x = 0, U = 0;
    while (U < u && x < maxRout) {
        x += 0.1;
        Ttext typ;
        U = Fundament(Art) ? UmfangFundament(x, typ) : UmfangPlatte(x, typ);
        RundschnittTypUout = typ;
        if (ZweiStuecke(typ)) {
            x = (u < u0 ? u : u - u0) / (2 * pi);
            break;
        }
        double ohne = 0;
        ZieheOeffnungAb(x, ohne, U);
    }
    r_out = x;
}

void DstDaten::BerechneUoutBew()
{
    const double x = r_out - 1.5 * dRes;
    Ttext typ;
    uoutBew = Fundament(Art) ? UmfangFundament(x, typ) : UmfangPlatte(x, typ);
    double ohne = 0;
    ZieheOeffnungAb(x, ohne, uoutBew);
}
