// The member records of the EC2 check besides the design records: the end
// anchorage at a support, the T-beam flange connection and the corbel. Lengths
// in cm, areas in cm², forces in kN, moments in kNm, stresses in kN/cm²,
// angles in degrees.
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "calc/ec2/Querschnittsteile.h"
#include "kernel/text.h"

#include <map>
#include <optional>

namespace B1992 {
class Adapter;
}

// The bottom reinforcement at a support and its anchorage, with the tables
// T70_02 to T70_05.
struct Endverankerungsdaten {
    // The function code of loop bars.
    static constexpr int Schlaufe = 22;

    int T70_02 = 0;
    int PlatteKopie = 0;
    // Summed provided areas at the support and in the span.
    double AsAuflager = 0;
    double AsFeld = 0;
    int T70_03 = 0;
    int T70_04 = 0;
    int T70_05 = 0;
    Ttext Bauteil;
    // Set for the section type "Platte".
    int Platte = 0;
    // 0 end support with direct bearing, 1 with indirect bearing, 2 other.
    int Auflagerart = 0;
    // An end support without width: anchored from its axis, as an indirect one.
    bool Schneidenlager = false;
    double VEd = 0;
    double MEd = 0;
    // Lever arm of the design; 1.0 until a design gives one, so that an
    // anchorage before any design does not divide by zero.
    double z = 1.0;
    double theta = 0;
    double AsVorh = 0;
    // Support width, and the member's width on it.
    double bA = 0;
    double bw = 0;
    double h = 0;
    double fctk005 = 0;
    double gammac = 0;
    // Cover used with loop reinforcement.
    double cS = 0;
    bool UseWinkelhaken = true;
    // A copy of the reinforcement at the support.
    BewGruppen Gruppen;

    // The transverse pressure on the anchorage (kN/cm²): the shear over the bearing area at a direct
    // support, none at an indirect one.
    double Querdruck() const;
    // The anchorage force F_E of the support (kN); none without a strut angle.
    std::optional<double> Zugkraft() const;
    // F_E for the tables: a part whose divisor (tan theta, z) vanishes counts 0.
    double Ankerkraft() const;
    // Any bar of the copied groups is a loop (function code 22).
    bool HatSchlaufen() const;
    // The first loop bar in group order; null without loops.
    const Einzelstab* ErsteSchlaufe() const;
    // A copy of the first loop bar, else of the first bar; an empty bar without bars.
    Einzelstab ErsterSchlaufenstab() const;
    // The length the bar has for its anchorage: with loops the support width less c_S, else its
    // shorter end, which reaches half across the support of a "Torvaxe".
    double VerfuegbareLaenge(const Einzelstab& stab) const;
    // 0 straight, 1 hook at the shorter end, 2 loops.
    int Verankerungsart(const Einzelstab& stab) const;
    // The end the bar is anchored at: "Ende" when its start is the longer end.
    static Ttext Verankerungsort(const Einzelstab& stab);
    // The bend angle at the anchored end.
    static double Verankerungswinkel(const Einzelstab& stab);
    // The bar below mid-depth whose anchorage is utilised most (loop bars only when there are
    // loops); of equal ones the higher; an empty bar without a candidate.
    Einzelstab MassgebenderStab() const;
    // The provided area of the loops.
    double Schlaufenflaeche() const;
    // F_E over f_yd of the first copied group; none when either is missing.
    std::optional<double> SchlaufenflaecheErf() const;
    int AnzahlStaebe(const Ttext& name) const;
    // The smallest non-zero spacing or horizontal distance of the bars in the layer at height y.
    double Stababstand(double x, double y) const;

    // T70_02, the span reinforcement continued to the support; empty while its word is 0.
    Tabellentext AuflagerbewehrungToXML(const Ttext& typ) const;
    // T70_03 to T70_05, the anchorage of the governing bar and of the loops; without loops the
    // words of T70_04 and T70_05 are cleared.
    Tabellentext VerankerungToXML(const Ttext& typ);
    // The anchorage group: T70_02 except at an intermediate support, then T70_03 to T70_05.
    Tabellentext ToXML(const Ttext& typ);
};

// One flange of a T-beam: its part of the longitudinal force and its
// transverse reinforcement, first and second part in cm² per m.
struct Gurtseite {
    double A = 0;
    double hf = 1.0;
    // Non-zero: the flange exists.
    double b = 0;
    // The item that provides the transverse reinforcement.
    Ttext Bewehrung;
    double Asf1 = 0;
    double sf = 0;
    // Extent of the transverse reinforcement along the member.
    double x1 = 0;
    double x2 = 0;
    double Asf2 = 0;
    double dFd = 0;
    double vEd = 0;
    double vRds = 0;
};

// The shear between web and flanges of a T-beam, with the tables T55_1 to
// T55_3.
struct Gurtdaten {
    int T55_1 = 0;
    int T55_2 = 0;
    int T55_3 = 0;
    Gurtseite Links;
    Gurtseite Rechts;
    bool Druckgurt = false;
    double dx = 0;
    double Mx = 0;
    double Mx2 = 0;
    double zx = 0;
    double zx2 = 0;
    double dFd = 0;
    // Area of the web part.
    double Aw = 0;
    // The text placed inside a "Gurt" request.
    Ttext Anforderung;
    double fyd = 0;
    double fck = 0;
    double gammac = 0;
    double thetaf = 0;
    Ttext NameQuerschnitt;
    double xVon = 0;
    double xBis = 0;
    double nu = 0;
    double vRdmax = 0;
    double fctk = 0;
    // EN 1992-1-1 6.2.4(6).
    double k = 0.4;
    double kfctd = 0;

    // The shares of the two flanges, their shear stresses and the three resistances.
    void Berechne();
    // Passes the bits of the T1 word on to the flange table that governs.
    void SchalterUebernehmen(int t1);
    // T55_1 and T55_2, or T55_3 for flanges without transverse reinforcement.
    Tabellentext ToXML(const Ttext& typ) const;
};

// Bond and anchorage of the main tie of a corbel (EN 1992-1-1 8.4).
struct Konsolenverankerung {
    double sigmasd = 0;
    double eta1 = 0;
    double eta2 = 0;
    double fctd = 0;
    double fbd = 0;
    double lbrqd = 0;
    double lbmin = 0;
    double l0 = 0;

    // The tie's bond and lap values: bar diameter, tie force, provided area, corbel depth, the tie's height
    // above the bottom edge, concrete tension strength and factors, cover and layer spacing.
    void Berechne(double ds, double Ftd, double AsVorh, double hc, double hoehe, double fctk005, double alphact,
                  double gammac, double c, double s);
};

// A corbel verified with a strut-and-tie model, with the tables T56_1 to
// T56_6.
struct Konsolenbemessung {
    // Section values of the corbel.
    double B = 0;
    double ac = 0;
    double aw = 0;
    double hc = 0;
    double bw = 0;
    double a = 0;
    double b = 0;
    double FEd = 0;
    double HEd = 0;
    double fck = 0;
    double gammac = 0;
    double alphact = 0;
    double fctk005 = 0;
    double fyd = 0;
    // Leg length of the loop bar and twice its cross leg.
    double lb1 = 0;
    double lb2 = 0;
    double cs = 0;
    // The main-tie layers: total area per item name.
    std::map<Ttext, double> Lagenflaechen;
    int nZugband = 0;
    double AsVorh = 0;
    double ys = 0;
    double ymin = 0;
    double ymax = 0;
    Ttext BuegelHorizontal;
    double AsBuegelHorizontal = 0;
    Ttext BuegelVertikal;
    double AsBuegelVertikal = 0;

    // Derived values.
    double d = 0;
    double S0 = 0;
    double S = 0;
    double fcd = 0;
    double ds = 0;
    double y1 = 0;
    double lbVorhStoss = 0;
    double Dm = 0;
    double sl = 0;

    // The model.
    double aH = 0;
    double aF = 0;
    double z0 = 0;
    double theta = 0;
    double nuStrich = 0;
    double Fcd = 0;
    double Ftd = 0;
    double AsErf = 0;
    double d1 = 0;
    double sigmaEd = 0;
    double k1 = 0;
    double sigmaRd = 0;
    // Horizontal links (a_c up to h_c / 2), else vertical ones.
    int HorizontaleBuegel = 1;
    double AsLnkErf = 0;
    double AsLnkVorh = 0;
    // Range of the links: ordinates z for horizontal, x for vertical ones.
    double BuegelVon = 0;
    double BuegelBis = 0;
    double sigmaRd2 = 0;
    double k2 = 0;
    double u = 0;
    double a2 = 0;
    double sigmaEd1 = 0;
    double sigmaEd2 = 0;
    Konsolenverankerung Verankerung;
    double ab = 0;
    double FbtLeibung = 0;
    double lbdVorh = 0;
    double lbGerade = 0;
    double FbtGerade = 0;
    double Fbt = 0;

    int T56_1 = 0;
    int T56_2 = 0;
    int T56_3 = 0;
    int T56_4 = 0;
    int T56_5 = 0;
    int T56_6 = 0;

    // The inputs and derived values from the corbel section and the member record.
    void Vorbereiten(const B1992::Adapter& a);
    // The main-tie layers (bar function 1): areas by name, count, centroid and spread.
    void Zugbandlagen(const BewGruppen& bewehrung);
    // The horizontal links (bar function 3) and the member record's vertical link.
    void BuegelLage(const B1992::Adapter& a);
    // The strut-and-tie model; nothing unless F_Ed > 0.
    void Berechne();
    // The tables T56_1 to T56_6; an uplift or a corbel too high for the model is reported to cout and
    // ends the check (SEH_TYPE 1).
    Tabellentext ToXML(const Ttext& typ) const;
};
