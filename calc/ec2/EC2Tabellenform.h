// The common form of the EC2 result tables: quotients, help rows, units, the detailing-table frame.
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "calc/checkbase/Tabellenrahmen.h"
#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/ec2/EC2Toleranz.h"
#include "kernel/text.h"

#include <cmath>

struct EC2Bemessung;
struct BewGruppe;
struct BetonTeil;

// 1/lambda, 0 when the factor vanishes.
inline double Kehrwert(double lambda)
{
    return std::fabs(lambda) < EC2Tol::null ? 0 : 1.0 / lambda;
}

// a / b, 0 when b vanishes.
inline double Quotient(double a, double b)
{
    return std::fabs(b) < EC2Tol::null ? 0 : a / b;
}

inline bool Vorhanden(double v, double schwelle = EC2Tol::null)
{
    return std::fabs(v) >= schwelle;
}

// "<Formel>a / b =</Formel>" with two decimals.
void QuotientFormel(Tabellentext& t, double a, double b);
// A request of bars "<AusBewehrungen>...</AusBewehrungen>" as its writer gave it.
void Anforderung(Tabellentext& t, const Tabellentext& anforderung);
// The utilisation with two decimals, the not-computable mark as "9999".
void Ausnutzungselement(Ergebnistabelle& e, double u);

// The unit texts of a section kind: per metre for slabs.
struct Einheiten {
    explicit Einheiten(const char* querschnittTyp);
    bool Platte;
    const char* M;
    const char* N;
    Markupstueck A1;
    Markupstueck A2;
    Markupstueck A3;
    Markupstueck A4;
};

// The materials the tables print: concrete of the first part, steel of the first group.
struct Tabellenmaterial {
    explicit Tabellenmaterial(const EC2Bemessung& b);
    bool Bewehrt;
    double gammaC;
    double fcd;
    double fctd;
    double fck;
    double fctk005;
    double gammaS;
    double fyd;
    double fydc;
    double fyk;
};

// f_ctm in kN/cm² from f_ck in kN/cm².
double FctmKNcm2(double fck);
// The minimum link area (cm²/m) of the first group's steel for the width bw.
double AswMinimum(const Tabellenmaterial& m, double bw, double alpha);

// The frame of a detailing table: name, level, the head around its one utilisation, then from level 2
// the request, the quotient formula and the help text, from level 3 the information and an empty help.
struct Detailtabelle {
    const char* Name = "";
    int Stufe = 0;
    Tabellentext Kopf;
    double Ausnutzung = 0;
    Tabellentext NachAusnutzung;
    bool MitAnforderung = false;
    Tabellentext Anforderung;
    double Zaehler = 0;
    double Nenner = 0;
    const char* Hilfetext = nullptr;
    Tabellentext Info;
    bool LeereHilfeInfo = true;

    // What the level shows: a writer builds the request and the information only where they stand.
    bool ZeigtAnforderung() const { return Stufe > 1; }
    bool ZeigtInfo() const { return Stufe > 2; }

    Tabellentext Text() const;
};
