// The control perimeter at a distance x from the column face, for slabs and for point and strip
// foundations, with the effective and the non-effective column sides.
#include "calc/punching/DstArten.h"
#include "calc/punching/DstDaten.h"

#include <algorithm>
#include <numbers>

using std::numbers::pi;

namespace {

// The effective sides along x and along y of a rectangular column.
struct Seiten {
    double x;
    double y;
};

// a1 along the longer side (along y only when c2 is longer), b1 along the shorter; an elongated
// column counts only its effective parts.
Seiten EffektiveSeiten(DstDaten& r)
{
    const double L = std::max(r.c1, r.c2), S = std::min(r.c1, r.c2);
    if (dstart::Konzentriert(r)) {
        r.a1 = L;
        r.b1 = S;
    } else {
        r.b1 = std::min(S, 2.8 * r.def);
        r.a1 = std::min({L, 2 * S, 5.6 * r.def - r.b1});
    }
    return r.c2 > r.c1 ? Seiten{r.b1, r.a1} : Seiten{r.a1, r.b1};
}

void SetzeNicht(DstDaten& r, double x, double y)
{
    r.uNichtX = x;
    r.uNichtY = y;
    r.uNicht = x + y;
}

}  // namespace

double DstDaten::UmfangPlatte(double x, Ttext& typ)
{
    AnzahlSeiten = 4;
    typ = "Voll";
    // A head that checks the slab outside it, or a short head, moves the free edges nearer.
    const bool kopf = (SetSaeulenkopf == "Ja" && BerSaeulenkopf == "Ja") ||
                      (SetSaeulenkopf == "Nein" && BerSaeulenkopf == "Nein" && lH != 0);
    const double e3 = kopf ? std::max(0.0, c3 - lH) : c3;
    const double e4 = kopf ? std::max(0.0, c4 - lH) : c4;
    const bool rund = dstart::Rund(*this);
    const bool konz = dstart::Konzentriert(*this);
    Seiten s{c1, c2};
    if (!rund && !konz)
        s = EffektiveSeiten(*this);
    // The arc part and the sides: a round column counts its diameter where a rectangle counts
    // its sides.
    const double bogen = rund ? pi * (c1 / 2 + x) : pi * x;
    const double voll = rund ? 2 * bogen : 2 * s.x + 2 * s.y + 2 * pi * x;
    const double zweiX = rund ? c1 : 2 * s.y + s.x;  // edge below: both sides along y
    const double zweiY = rund ? c1 : 2 * s.x + s.y;
    const double eck = rund ? c1 : s.x + s.y;
    double ergebnis = voll;
    enum { keiner, kanteX, kanteY, ecke } fall = keiner;
    if (Stuetzentyp == "Randstütze in X") {
        const double E = zweiX + bogen + 2 * e4;
        if (E < voll) {
            ergebnis = E;
            fall = kanteX;
        }
    } else if (Stuetzentyp == "Randstütze in Y") {
        const double E = zweiY + bogen + 2 * e3;
        if (E < voll) {
            ergebnis = E;
            fall = kanteY;
        }
    } else if (Stuetzentyp == "Eckstütze") {
        const double Y = zweiY + bogen + 2 * e3;
        const double X = zweiX + bogen + 2 * e4;
        const double C = eck + bogen / 2 + e3 + e4;
        const double b = std::min({Y, X, C});
        if (b < voll) {
            ergebnis = b;
            fall = X == b ? kanteX : Y == b ? kanteY : ecke;
        }
    }
    if (fall == kanteX || fall == kanteY) {
        AnzahlSeiten = 3;
        typ = fall == kanteX ? "RandX" : "RandY";
    } else if (fall == ecke) {
        AnzahlSeiten = 2;
        typ = "RandXY";
    }
    if (konz)
        return ergebnis;
    if (rund) {
        SetzeNicht(*this, ergebnis / 2, ergebnis / 2);
        return ergebnis;
    }
    if (Stuetzentyp == "Randstütze in X" || fall == kanteX)
        SetzeNicht(*this, c1 - s.x, 2 * c2 - 2 * s.y);
    else if (Stuetzentyp == "Randstütze in Y" || fall == kanteY)
        SetzeNicht(*this, 2 * c1 - 2 * s.x, c2 - s.y);
    else if (fall == ecke)
        SetzeNicht(*this, c1 - s.x, c2 - s.y);
    else if (Stuetzentyp == "Innenstütze")
        SetzeNicht(*this, 2 * c1 - 2 * s.x, 2 * c2 - 2 * s.y);
    return ergebnis;
}

namespace {

// Position code of a foundation column: its perimeter type, the sides it still covers and
// which edges cut it.
struct Fundamentfall {
    const char* code;
    const char* typ;
    int seiten;
};

const Fundamentfall fundamentfaelle[] = {
    {"Randstütze_y_c3", "RandY", 3},
    {"Randstütze_y_c5", "RandY_R", 3},
    {"Randstütze_z_c4", "RandX", 3},
    {"Randstütze_z_c6", "RandX_O", 3},
    {"Eckstütze_c3_c4", "RandXY", 2},
    {"Eckstütze_c3_c6", "RandXY_L_O", 2},
    {"Eckstütze_c5_c4", "RandXY_R_U", 2},
    {"Eckstütze_c5_c6", "RandXY_R_O", 2},
    {"Eckstütze_y_c3_c5_2", "Rand_O_U", 2},
    {"Eckstütze_y_c3_c5_c4", "Rand_O", 1},
    {"Eckstütze_y_c3_c5_c6", "Rand_U", 1},
    {"Eckstütze_z_c4_c6_2", "Rand_L_R", 2},
    {"Eckstütze_z_c4_c6_c5", "Rand_L", 1},
    {"Eckstütze_z_c4_c6_c3", "Rand_R", 1},
};

}  // namespace

double DstDaten::UmfangFundament(double x, Ttext& typ)
{
    typ = "Voll";
    const Ttext& t = Stuetzentyp;
    for (const Fundamentfall& f : fundamentfaelle)
        if (t == f.code) {
            typ = f.typ;
            AnzahlSeiten = f.seiten;
        }
    const bool rund = dstart::Rund(*this);
    const bool konz = dstart::Konzentriert(*this);
    const bool streifen = Art == "Streifenfundament";
    Seiten s{c1, c1};
    if (!rund)
        s = EffektiveSeiten(*this);
    const double bogen = rund ? pi * (c1 / 2 + x) : pi * x;
    // The sides a perimeter covers: all of a round column's diameter, or the effective sides.
    const double dreiY = rund ? c1 : 2 * s.x + s.y;  // edge left or right
    const double dreiX = rund ? c1 : 2 * s.y + s.x;  // edge below or above
    const double zwei = rund ? c1 : s.x + s.y;
    const double querX = rund ? c1 : s.x;
    const double querY = rund ? c1 : s.y;
    double u;
    // Non-effective lengths of an elongated rectangle, and the pieces per metre of a strip.
    double nx = 2 * c1 - 2 * s.x, ny = 2 * c2 - 2 * s.y;
    // A strip foundation counts its pieces per metre; the z codes also measure the perimeter so.
    double streifenlaenge = 0;
    bool streifenX = false;
    if (t == "Randstütze_y_c3" || t == "Randstütze_y_c5") {
        u = dreiY + bogen + 2 * (t == "Randstütze_y_c3" ? c3 : c5);
        nx = c1 - s.x;
    } else if (t == "Randstütze_z_c4" || t == "Randstütze_z_c6") {
        u = dreiX + bogen + 2 * (t == "Randstütze_z_c4" ? c4 : c6);
        ny = c2 - s.y;
    } else if (t == "Eckstütze_c3_c4" || t == "Eckstütze_c3_c6" || t == "Eckstütze_c5_c4" || t == "Eckstütze_c5_c6") {
        const double cx = t == "Eckstütze_c3_c4" || t == "Eckstütze_c3_c6" ? c3 : c5;
        const double cy = t == "Eckstütze_c3_c4" || t == "Eckstütze_c5_c4" ? c4 : c6;
        u = zwei + bogen / 2 + cx + cy;
        nx = c1 - s.x;
        ny = c2 - s.y;
    } else if (t == "Eckstütze_y_c3_c5_c4" || t == "Eckstütze_y_c3_c5_c6" || t == "Eckstütze_y_c3_c5_2") {
        const int stuecke = t == "Eckstütze_y_c3_c5_2" ? 2 : 1;
        u = stuecke * (c3 + querX + c5);
        nx = stuecke * (c1 - s.x);
        ny = 0;
        streifenlaenge = stuecke * 100;
        streifenX = true;
    } else if (t == "Eckstütze_z_c4_c6_c5" || t == "Eckstütze_z_c4_c6_c3" || t == "Eckstütze_z_c4_c6_2") {
        const int stuecke = t == "Eckstütze_z_c4_c6_2" ? 2 : 1;
        u = stuecke * (c4 + querY + c6);
        nx = 0;
        ny = stuecke * (c2 - s.y);
        streifenlaenge = stuecke * 100;
        if (streifen && !rund)
            u = streifenlaenge;
    } else {
        // "Innenstütze", and a position that matches no code: the full perimeter.
        u = rund ? 2 * bogen : 2 * s.x + 2 * s.y + 2 * pi * x;
        if (!rund && !konz)
            AnzahlSeiten = 4;
    }
    if (konz)
        return u;
    if (rund) {
        SetzeNicht(*this, u / 2, u / 2);
        return u;
    }
    if (streifen && streifenlaenge != 0) {
        if (streifenX)
            nx = streifenlaenge;
        else
            ny = streifenlaenge;
    }
    SetzeNicht(*this, nx, ny);
    return u;
}

double DstDaten::Umfang(double x, Ttext& typ)
{
    return dstart::Einzelfundament(*this) ? UmfangFundament(x, typ) : UmfangPlatte(x, typ);
}
