#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/ec2/Schwergewichtsmauerdaten.h"

#include <cmath>

namespace {

constexpr auto Null = EC2Tol::istNull;

// One of the eccentricity tables T60 to T62.
struct Ausmittetabelle {
    const char* name;
    const char* hilfe;
    int stufe;
    double N, M, V, e, ezul, u;
    // Overturning tables say to which side the wall tilts.
    bool kippRichtung;
};

void Schreibe(Tabellentext& t, const Ausmittetabelle& a)
{
    if (Null(a.u) || a.stufe <= 0)
        return;
    Ergebnistabelle e(t, {.Name = a.name, .Stufe = a.stufe, .Gruppe = a.name});
    if (a.stufe > 1) {
        t.Markup("<Formel>%.3f / %.3f =</Formel>", a.e, a.ezul);
        t.Hilfeformel(a.hilfe);
    }
    if (a.stufe > 2) {
        t.Markup("<Info>");
        if (!Null(a.N))
            t.Markup("N = %.2f kN/m; ", a.N);
        if (!Null(a.M))
            t.Markup("M<T>y</T> = %.2f kNm/m; ", a.M / 100);
        if (!Null(a.V))
            t.Markup("V<T>y</T> = %.2f kN/m; ", a.V);
        t.Markup("vorh. e = %.1f cm; ", a.e);
        t.Markup("zul. e = %.1f cm; ", a.ezul);
        if (a.kippRichtung && a.e > 0)
            t.Markup("Wand kippt Richtung Erdseite");
        t.Markup("</Info>");
    }
    e.Ausnutzung(a.u, {.Stellen = 3});
    e.Schliessen();
}

// e = M / |N| against its permitted value; a joint without compression is not checked.
template <class Zulaessig> void Ausmitte(double M, double N, Zulaessig zulaessig, double& e, double& ezul, double& u)
{
    if (N <= 0)
        return;
    e = M / std::abs(N);
    ezul = zulaessig(e);
    u = Ausnutzungsquote::Betrag(e, ezul);
}

}  // namespace

void Schwergewichtsmauerdaten::Lagesicherheit()
{
    Ausmitte(
        M, N, [this](double) { return B / 2; }, e60, ezul60, u60);
}

void Schwergewichtsmauerdaten::KippsicherheitG()
{
    // Towards the soil the wall may open the joint up to its middle third.
    Ausmitte(
        MG, NG, [this](double e) { return e > 0 ? B / 3 : B / 6; }, e61, ezul61, u61);
}

void Schwergewichtsmauerdaten::KippsicherheitGQ()
{
    Ausmitte(
        M, N, [this](double) { return B / 3; }, e62, ezul62, u62);
}

void Schwergewichtsmauerdaten::Gleitsicherheit()
{
    phik = std::atan(mu) / Betonwinkel::radProGrad;
    tanDeltaD = std::tan(phik * Betonwinkel::radProGrad);
    const double neigung = (deltaS - alpha) * Betonwinkel::radProGrad;
    tanDeltaS = std::abs(std::tan(neigung));
    Qt = R * std::sin(neigung);
    if (std::abs(Qt) < EC2Tol::fugenSchub)
        Qt = 0;
    if (Null(phik))
        return;
    if (Rk + Rpk < 0) {
        u63 = Ausnutzungsquote::nichtNachweisbar;
        return;
    }
    if (Null(Qt))
        return;
    const double Rd = Rk == 0 ? 0 : Ausnutzungsquote::Quote(Rk, gammaRh);
    const double Rpd = Rpk == 0 ? 0 : Ausnutzungsquote::Quote(Rpk, gammaRe);
    u63 = Rd == Ausnutzungsquote::nichtBerechenbar || Rpd == Ausnutzungsquote::nichtBerechenbar
        ? Ausnutzungsquote::nichtBerechenbar
        : Ausnutzungsquote::Betrag(Qt, Rd + Rpd);
}

Tabellentext Schwergewichtsmauerdaten::ToXML() const
{
    const char* kippen = "Kippsicherheit Wand, B4435-2 Formel (49)";
    Tabellentext t;
    Schreibe(t, {"T60", "Lagesicherheit Wand, EN 1997-1 Pkt. 2.4.7.2", T60, N, M, V, e60, ezul60, u60, false});
    Schreibe(t, {"T61", kippen, T61, NG, MG, VG, e61, ezul61, u61, true});
    Schreibe(t, {"T62", kippen, T62, N, M, V, e62, ezul62, u62, true});
    if (Null(u63) || T63 <= 0 || Null(Rxd))
        return t;
    const bool passiv = !Null(Rpk);
    const double Rd = Ausnutzungsquote::Quote(Rk, gammaRh);
    const double Rpd = passiv ? Ausnutzungsquote::Quote(Rpk, gammaRe) : 0;
    Ergebnistabelle e(t, {.Name = "T63", .Stufe = T63, .Gruppe = "T63"});
    if (T63 > 1) {
        if (passiv)
            t.Markup("<Formel>%.2f / (%.2f + %.2f) =</Formel>", Qt, Rd, Rpd);
        else
            t.Markup("<Formel>%.2f / %.2f =</Formel>", Qt, Rd);
        t.Markup("<HilfeFormel><Text>Gleitsicherheit, B4435-2 Formel (43)</Text></HilfeFormel>");
    }
    if (T63 > 2) {
        t.Markup("<Info>Q<T>t</T> = %.2f kN/m; R<T>d</T> = %.2f kN/m; ", Qt, Rd);
        if (passiv)
            t.Markup("R<T>p,d</T> = %.2f kN/m; ", Rpd);
        if (!Null(Rzd))
            t.Markup("R<T>z,d</T> = %.2f kN/m; ", Rzd);
        t.Markup("R<T>x,d</T> = %.2f kN/m; ", Rxd);
        t.Markup("tan <SZ>delta</SZ><T>s</T> = %.3f; tan <SZ>delta</SZ><T>d</T> = %.3f; ", tanDeltaS, tanDeltaD);
        t.Markup("<SZ>delta</SZ><T>s</T> = %.2f°; <SZ>phi</SZ><T>k</T> = %.2f°; ", deltaS, phik);
        t.Markup("<SZ>mu</SZ> = %.2f; alpha = %.2f°; <SZ>gamma</SZ><T>R,h</T> = %.2f ; ", mu, alpha, gammaRh);
        if (passiv)
            t.Markup("<SZ>gamma</SZ><T>R,e</T> = %.2f ; ", gammaRe);
        t.Markup("</Info><HilfeInfo>");
        t.Markup("<Spalten><Sp1>R<T>d</T></Sp1><Sp2>Scherwiderstand Fuge</Sp2></Spalten>");
        if (passiv)
            t.Markup("<Spalten><Sp1>R<T>p,d</T></Sp1><Sp2>passiver Scherwiderstand</Sp2></Spalten>");
        t.Markup("<Spalten><Sp1><SZ>delta</SZ><T>s</T></Sp1><Sp2>Lastneigung der Resultierenden</Sp2></Spalten>"
                 "<Spalten><Sp1><SZ>phi</SZ><T>k</T></Sp1><Sp2>Reibungswinkel Fuge</Sp2></Spalten>"
                 "<Spalten><Sp1><SZ>mu</SZ></Sp1><Sp2>Reibungskoeffizient Fuge</Sp2></Spalten>"
                 "<Spalten><Sp1><SZ>alpha</SZ></Sp1><Sp2>Fugenneigung</Sp2></Spalten>"
                 "<Spalten><Sp1><SZ>gamma</SZ><T>R,h</T></Sp1><Sp2>Teilsicherheitsbeiwert</Sp2></Spalten>"
                 "</HilfeInfo>");
    }
    e.Ausnutzung(u63, {.Stellen = 3});
    e.Schliessen();
    return t;
}
