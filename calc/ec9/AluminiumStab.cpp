#include "calc/ec9/AluminiumStab.h"

bool AluminiumStab::Waermebeeinflusst() const
{
    return (Geschweisst && SchweissnahtLaengs == "Ein") || Kern.Herstellung == "geschweißt";
}

bool AluminiumStab::QuerGeschweisst() const
{
    return Geschweisst && SchweissnahtQuer == "Ein";
}

void AluminiumStab::Uebernehmen(const MetallStabDatenEC9& daten)
{
    *this = AluminiumStab {};
    Geschweisst = daten.Geschweisst;
    SchweissnahtQuer = daten.SchweissnahtQuer, SchweissnahtLaengs = daten.SchweissnahtLaengs;
    Kern.Uebernehmen(daten.Stab);
    Kern.Av2 = daten.Stab.Querschnitt.AFlansch, Kern.Av3 = daten.Stab.Querschnitt.ASteg;

    const MetallZustandEC9& z = daten.Zustand;
    Kern.Norm = "1999-1-1";
    Kern.E = z.E_Modul, Kern.v = z.v, Kern.alpha = z.alpha;
    Kern.G_Modul = Kern.E / (2 * (1 + Kern.v));
    if (Kern.Herstellung == "geschweißt")
        SchweissnahtLaengs = "Ein";
    const bool haz = Waermebeeinflusst();
    Kern.fu = haz ? z.fuhaz : z.fu;
    Kern.fy = haz ? z.fohaz : z.fo;
    Kern.Gamma_M0 = Kern.Gamma_M1 = z.Gamma_M1;
    Kern.Gamma_M2 = Gamma_M2 = z.Gamma_M2;
    Kern.Gamma_Mfi = z.Gamma_Mfi;
    Kern.ky_Theta = ko_Theta = z.ko_Theta;
    fo = z.fo, fohaz = z.fohaz, fuhaz = z.fuhaz, pohaz = z.pohaz, puhaz = z.puhaz;
    Gamma_M1Stabilitaet = z.Gamma_M1Stabilitaet;
    E_stabil = z.E_stabil, Dehnung = z.A, np = z.np, Knickklasse = z.BC;

    const int anzahl = daten.Stab.Querschnitt.Anzahl;
    Kern.SetMittelwerte(daten.Stab, anzahl);
    if (anzahl != 0)
        Kern.Fx = daten.Stab.Fx / anzahl, Kern.Fy = daten.Stab.Fy / anzahl, Kern.Fz = daten.Stab.Fz / anzahl;
}
