// A pass document of a continuous beam with moment tables per position and combination, and its reinforcement.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

namespace durchlauftraeger {

// prefix and number as one name ("K3"); built by appending, which GCC 12 does not mistake for an overlap.
inline std::string Name(const char* vor, int n)
{
    std::string s = vor;
    s += std::to_string(n);
    return s;
}

struct Groesse {
    int felder = 3;
    int positionen = 50;
    int kombinationen = 50;
    double spannweite = 500;
};

// The minimum moments change sign twice in a span; those positions carry KZ='Nullpunkt', the
// middle of a span KZ='Wendepunkt' on both tables.
inline std::string Staebe(const Groesse& g)
{
    std::string d = "<Stäbe>";
    for (int f = 0; f < g.felder; ++f) {
        d += "<Stab Name='S" + std::to_string(f + 1) + "'>";
        const auto X = [&](int p) { return g.spannweite * p / (g.positionen - 1); };
        const auto Min = [&](int p, int k) {
            return 1000 * std::sin(std::numbers::pi * X(p) / g.spannweite) * (1 + k / 100.0) - 700 - k;
        };
        for (int p = 0; p < g.positionen; ++p) {
            const double x = X(p);
            d += "<Pos Name='" + std::to_string(p) + "' x='" + std::to_string(x) + "' y='0' z='" + std::to_string(f) +
                "'><Seite><Zustand Name='GZT'><Statik>";
            for (int k = 0; k < g.kombinationen; ++k) {
                const double min = Min(p, k);
                const double max = min + 400 + k;
                const bool null = p > 0 && (min < 0) != (Min(p - 1, k) < 0);
                const char* wende = p == g.positionen / 2 ? " KZ='Wendepunkt'" : "";
                d += "<Kombination Name='K" + std::to_string(k) +
                    "'><Erg Typ='F' Dir='3'><Max>1</Max></Erg>"
                    "<Erg Typ='M' Dir='2'><Max Typ='Gesamt' MaxMin='2'" +
                    wende + ">" + std::to_string(max) + "</Max><Min Typ='Gesamt' MaxMin='1'" +
                    (null ? std::string(" KZ='Nullpunkt'") : wende) + ">" + std::to_string(min) +
                    "</Min></Erg></Kombination>";
            }
            d += "</Statik></Zustand></Seite></Pos>";
        }
        d += "</Stab>";
    }
    return d + "</Stäbe>";
}

inline std::string Nachweise(const Groesse& g)
{
    std::string d = "<Nachweise Name='EC2'><Zustand Name='GZT'>";
    for (int k = 0; k < g.kombinationen; ++k)
        d += "<Nachweis Name='N" + std::to_string(k) + "' Typ='BiegeSchub' MinMax='" + (k % 2 ? "Max" : "Min") +
            "' Kombination='K" + std::to_string(k) + "'/>";
    return d + "</Zustand></Nachweise>";
}

// A straight bar of that length with a first leg (a hook) of vorn, in rows of spacing 15 on member stab.
inline std::string Gerade(const std::string& name, const std::string& attribute, double laenge, const std::string& stab,
                          double aserf, int reihen = 1, double vorn = 0)
{
    std::string d = "<Bewehrung Name='";
    d += name;
    d += "' ";
    d += attribute;
    d += "><Eisen Name='12'><Stab Typ='Längs'><Definition Name='12'><ds>1.2</ds><As>1.131</As></Definition>"
         "<Biegeform Typ='Gerade'><Einfügepunkt>1</Einfügepunkt><Länge Typ='Gerade'>";
    d += std::to_string(vorn);
    d += "</Länge><Länge Typ='Gerade'>";
    d += std::to_string(laenge);
    d += "</Länge><Länge Typ='Gerade'>0</Länge></Biegeform></Stab></Eisen>";
    for (int r = 0; r < reihen; ++r) {
        d += "<Verlegung Name='V1' Typ='Reihe' Aserf='";
        d += std::to_string(aserf);
        d += "'><Stab>";
        d += stab;
        d += "</Stab><Abstand>15</Abstand><Strecke><von><x>0</x><y>0</y><z>0</z></von><bis><x>100</x><y>0</y><z>0</z>"
             "</bis></Strecke></Verlegung>";
    }
    return d + "</Bewehrung>";
}

// Support bars over the inner supports, span bars in every span.
inline std::string Anordnung(const Groesse& g)
{
    std::string d = "<Bewehrungsanordnung>";
    for (int f = 1; f <= g.felder; ++f) {
        const std::string s = std::to_string(f);
        d += Gerade("FS" + s, "Typ='Wahl' Funktion='2'", g.spannweite, "S" + s, 9);
        if (f > 1)
            d += Gerade("AS" + s, "Typ='Wahl' Funktion='4' ZugDruck='1'", 100, "S" + s, 4);
    }
    d += Gerade("E1", "Typ='Wahl' Funktion='8' ZugDruck='1'", 50, "S1", 2);
    d += Gerade("E3", "Typ='Wahl' Funktion='7' ZugDruck='1'", 50, "S3", 2);
    return d + "</Bewehrungsanordnung>";
}

inline std::string Pass(const Groesse& g)
{
    return "<mavrost><TeilNachweise><TeilNachweis Name='T1' Analyse='Biegebewehrung'/></TeilNachweise>" + Nachweise(g) +
        Anordnung(g) + Staebe(g) + "</mavrost>";
}

}  // namespace durchlauftraeger
