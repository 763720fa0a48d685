// The section-design state: a section of concrete parts and reinforcement
// groups with its forces, its design inputs and what the bending, shear,
// serviceability and detailing design leave in it. Moments inside are in
// kNcm, the applied and resulting moments callers see in kNm.
#pragma once

#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/common/Gemeinsam.h"
#include "calc/common/NachBedarf.h"
#include "calc/ec2/Bemessungsgedaechtnis.h"
#include "calc/ec2/Querschnittsteile.h"
#include "calc/ec2/Streifenumriss.h"
#include "geometry/B2dLine.h"
#include "geometry/B2dMatrix.h"
#include "geometry/B2dPoint.h"
#include "kernel/text.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One line of the result summary: the bars of one name and category.
struct Stabgruppe {
    GeteilterText Name;
    GeteilterText VerlName;
    int Anzahl = 0;
    double As = 0;
    double Asv = 0;
    // 0 unstressed, 1 tension bar near the neutral axis left out, 2 tension,
    // 3 compression, 4 fixed bar.
    int Kategorie = 0;
    double LaengeVorn = 0;
    double LaengeNach = 0;
};

// The totals of the result summary by bar category.
struct Kategoriesummen {
    double As0 = 0;
    double Asv0 = 0;
    double As1 = 0;
    double Asv1 = 0;
    double As2 = 0;
    double Asv2 = 0;
    // Sum of sigma / f_yd times As over the tension bars.
    double AsAusgenutzt = 0;
    double As3 = 0;
    double Asv3 = 0;
    double AsFestZug = 0;
    double AsvFestZug = 0;
    double AsFestSonst = 0;
    double AsvFestSonst = 0;
};

// The flexural tension chord of a shear check: effective depth (cm) and area of its bars (cm²).
struct Zuggurt {
    double d = 0;
    double Asl = 0;
    // The face opposite the moment's tension face.
    bool Gegenseite = false;
};

// The horizontal reinforcement of one wall face: its item and summed area.
struct Wandseite {
    Ttext Name;
    double Asv = 0;
};

// What the strain-plane iteration keeps between its evaluations: the flattened outlines of the
// pre-rotated and the working parts, the statistics of the four integrators and the points of
// the last evaluation in the working frame. Preallocated: an evaluation copies nothing.
struct Ebenenpuffer {
    std::vector<Streifenumriss> Vorgedreht;
    std::vector<Streifenumriss> Arbeit;
    // The main part for the width lines across and, turned a quarter, along y.
    Streifenumriss Breiten;
    Streifenumriss BreitenQuer;
    // Concrete compression, concrete tension, steel compression, steel tension.
    std::array<Spannungsstatistik, 4> Statistik;
    bool DruckGleich = true;
    bool ZugGleich = true;
    // Every angle search of the last plane, or of the last service search, ended at its first evaluation, without
    // its moment across: the plane of a search on one axis is that of one searching the angle, and the other way
    // round.
    bool Ungedreht = true;
    double Kruemmung = 0;
    // The internal moment in the pre-rotated frame.
    B2dPoint MInnen;
    // The steel tension resultant and the whole compression resultant, working frame.
    B2dPoint ZugStahl;
    B2dPoint Druck;
    // The tension chord: the tension bars beyond the centroid, their force and its lever to the
    // compression resultant; Gurt is false where the chord is all the tension steel.
    bool Gurt = false;
    double GurtKraft = 0;
    double GurtHebel = 0;
    bool Konvergiert = true;
};

// One vertical strip of a zone of the last strain state: position code (0 tension left,
// 1 compression left, 2 tension middle, 3 compression middle, 4 tension right, 5 compression
// right), area (cm²), force (kN) and stress gradient (kN/cm² per cm).
struct Gurtstreifen {
    int Lage = 0;
    double Flaeche = 0;
    double Kraft = 0;
    double Gradient = 0;
};

// The forces and stress gradients of the two zones that the strips share out.
struct Zonenkraefte {
    double Zug = 0;
    double Druck = 0;
    double GradientZug = 0;
    double GradientDruck = 0;
};

// A plane's load factor split at the applied moment: what the internal moment leaves over it and the lever of N
// about the neutral-axis point. Under the same plane a moment of another size divides the same numerator.
struct Momentenbruch {
    double Zaehler = 0;
    double Hebel = 0;
};

// The first plane of a service search under N = 0, found at the ultimate limits: its search weighs the moment
// only in the load factor, so a later search on the same pre-rotated parts and laws under a moment of another
// size finds the same plane. The caller offers it only to such searches; what it keeps says which start it
// fits and what the search left that the rest of the service search reads.
struct Grenzebene {
    bool Gesetzt = false;
    // The start: the turn into the pre-rotated frame, N and the search's inputs.
    B2dMatrix VordrehungInvers;
    double N = 0;
    int Modus = 0;
    bool Einachsig = false;
    double NulllinieStart = 0;
    // What the search left. Ungedreht: no angle search of it turned, so it serves a search on one axis and
    // one searching the angle alike.
    bool Ungedreht = false;
    double q = 0;
    double phi = 0;
    int ModusNach = 0;
    double NulllinieStartNach = 0;
    Momentenbruch Bruch;
    double EpsBetonOben = 0;
    double EpsBetonUnten = 0;
    double EpsStahlOben = 0;
    double EpsStahlUnten = 0;
    // The searches the plane stood for.
    int Genommen = 0;
};

// The load factor of a design whose search did not converge: its utilisation reads 9999, the
// mark of a result that is not computable.
inline constexpr double nichtBerechenbarerLastfaktor = 1.0 / ausnutzung::nichtBerechenbar;

// Whether the bar at p lies beyond the centroid c on the tension side, n pointing from the neutral axis into
// tension: the bars of the tension chord.
bool JenseitsDesSchwerpunkts(B2dPoint p, B2dPoint c, B2dPoint n);

// What only the design and the serviceability analysis of a section need while they run: the integration
// totals, the frames and the working copies of the parts. The results they leave stay in the section.
struct Bemessungsarbeit {
    // Integration totals.
    double AcDruck = 0;
    double FcDruck = 0;
    double AcZug = 0;
    double FcZug = 0;
    double FsDruck = 0;
    double FsZug = 0;
    double NIntegral = 0;
    std::array<double, 4> Gespeichert {};
    Momentenpaar MomentBetonDruck;
    Momentenpaar MomentBetonZug;
    Momentenpaar MomentStahlDruck;
    Momentenpaar MomentStahlZug;

    // Working frame to section and back, the turn to the moment direction
    // and back, and the copies the serviceability analysis keeps.
    B2dMatrix Transformation;
    B2dMatrix TransformationInvers;
    B2dMatrix Vordrehung;
    B2dMatrix VordrehungInvers;
    std::array<B2dMatrix, 4> Transformationen;

    // The parts turned to the moment direction, the working copies in the
    // current strain-plane frame and a scaled copy of the working concrete. The concrete is shared with the
    // states the design memory keeps until a design changes it.
    BewGruppen BewehrungVorgedreht;
    Gemeinsam<BetonTeile> BetonVorgedreht;
    BewGruppen BewehrungArbeit;
    Gemeinsam<BetonTeile> BetonArbeit;
    Gemeinsam<BetonTeile> BetonSkaliert;
};

// What a whole service search left: a later one from an equal start (Start.Ungedreht: no angle search of it
// turned) under the same moment leaves the same.
struct Gebrauchsloesung {
    Grenzebene Start;
    // Along the pre-rotated x.
    double Moment = 0;
    Bemessungsarbeit Arbeit;
    Ebenenpuffer Puffer;
    double q = 0;
    double phi = 0;
    bool Konvergiert = true;
    Ttext Fehler;
    bool Schrittgrenze = false;
    double NulllinieStart = 0;
    double NormalkraftRest = 0;
    double EpsUnten = 0;
    double EpsOben = 0;
    int Modus = 0;
    B2dPoint Druckfaser;
    B2dPoint MInnenVektor;
    B2dLine Nulllinie;
    B2dPoint DruckBeton;
    B2dPoint Druck;
    B2dPoint ZugStahl;
    B2dPoint Zug;
    double EpsBetonOben = 0;
    double EpsBetonUnten = 0;
    double EpsStahlOben = 0;
    double EpsStahlUnten = 0;
    double EpsZugresultierende = 0;
    double LastfaktorWiderstand = 0;
    int Gebrauchsschritte = 0;
};

// Eccentricities (cm), slendernesses and limit slendernesses per direction: 0 bending by My, 1 by Mx.
struct Ausmittenwerte {
    std::array<double, 2> eGesamt {};
    std::array<double, 2> e2 {};
    std::array<double, 2> e1 {};
    std::array<double, 2> ei {};
    std::array<double, 2> Schlankheit {};
    std::array<double, 2> Grenzschlankheit {};
};

// What the torsion check of a section leaves: factors resistance over action, the torsion moments of the
// resistances in kNm, the thin-walled section (cm, cm²) with its shear flow (kN/cm) and the required areas.
struct Torsionsergebnis {
    bool KeineTorsionsbewehrung = false;
    double FaktorTorsionRiss = 0;
    double FaktorTorsionStrebe = 0;
    double FaktorTorsionBuegel = 0;
    double FaktorTorsionLaengs = 0;
    double FaktorTRdmax = 0;
    double FaktorTRds = 0;
    double FaktorTRdc = 0;
    double FaktorTRdl = 0;
    double FaktorLaengs = 0;
    double TRdmax = 0;
    double TRds = 0;
    double TRdl = 0;
    double TRdc = 0;
    double Ak = 0;
    double uk = 0;
    double tef = 0;
    double Schubfluss = 0;
    double AslErfTorsion = 0;
    double AswErfTorsion = 0;
    // The failure-kind factor of torsion.
    double FaktorTorsion = 1.0;
};

struct BemQuerschnitt {
    // What the design does: 0 bending, 4 serviceability, 5 edge distances.
    BemQuerschnitt() = default;
    explicit BemQuerschnitt(int aufgabe) : Aufgabe(aufgabe) { }

    int Aufgabe = 0;
    // The part whose centroid, outline and law the design uses.
    int Hauptteil = 0;

    // Applied forces: moments in kNm, N in kN with tension positive.
    double TEd = 0;
    double Mx = 0;
    double My = 0;
    double N = 0;
    // Ground pressures at the two edges of a plain foundation, kN/cm².
    double Bodenpressung1 = 0;
    double Bodenpressung2 = 0;
    // Projection of a plain foundation.
    double Ueberstand = 0;
    double rmx = 1.0;
    double rmy = 1.0;

    // Prescribed strains at the lowest and the highest fibre.
    double EpsUnten = 0;
    double EpsOben = 0;

    // Effective lengths of the two directions, cm.
    double l01 = 300.0;
    double l02 = 300.0;

    // Shared with the copies of the state until the design changes its own.
    Gemeinsam<BetonTeile> Beton;
    // The most compressed fibre over all parts.
    B2dPoint Druckfaser;

    // Shared with the member record and the copies of the state until the design changes its own.
    Gemeinsam<BewGruppen> Bewehrung;

    // 1 or 2 marks an unreinforced member.
    int Unbewehrt = 0;
    // The strain-plane searches of the last service state.
    int Gebrauchsschritte = 0;
    bool LoecherAbziehen = false;
    // No search of the neutral-axis angle.
    bool Einachsig = false;
    bool Kreis = false;
    bool FliessenPruefen = false;
    // Result: the tension steel does not yield at the failure plane.
    bool StahlFliesstNicht = false;
    // Of the shear inputs.
    bool Schubschalter = false;
    // Results: Lastfaktorbrueche set.
    bool LastfaktorbruecheGesetzt = false;
    // Set where the plane bends against the coverage range at a place without moment: the tension chord
    // (zGurt, FsGurt) is then the bars beyond the centroid on the plane's compression side, at their design
    // strength.
    bool GurtGegenlaeufig = false;

    // Shear inputs: forces in kN, link areas in cm² per m, spacing in cm.
    double V1 = 0;
    double V2 = 0;
    double V1Strich = 0;
    double V2Strich = 0;
    double asw1 = 0;
    double asw2 = 0;
    double aswErf = 0;
    // Of each direction; a_sw,req is the larger.
    std::array<double, 2> aswErfRichtung {};
    double sBuegel = 0;

    // The link item of the shear inputs.
    Ttext Buegelname;
    // Link and strut angle, degrees.
    double alpha = 90.0;
    double theta = 45.0;
    // Foundation depth.
    double hF = 0;
    // Cover for torsion.
    double ct = 0;

    // Horizontal wall reinforcement of the faces z >= 0 and z < 0.
    Wandseite WandseitePositiv;
    Wandseite WandseiteNegativ;

    B2dLine Nulllinie;
    // The design moment about the first axis.
    double MEd = 0;

    // Results.
    double MEd2 = 0;
    double NEd = 0;
    double MInnen1 = 0;
    double MInnen2 = 0;
    double NInnen = 0;
    double LastfaktorWiderstand = 0;
    // The load factors of the design's two planes, set where it ran them (LastfaktorbruecheGesetzt).
    std::array<Momentenbruch, 2> Lastfaktorbrueche {};
    double Bemessungsfaktor = 0;
    double LambdaE = 1.0;
    // Degrees in (-180, 180].
    double NulllinieWinkel = 0;
    // Strains in per mille.
    double EpsBetonOben = 0;
    double EpsBetonUnten = 0;
    double EpsStahlOben = 0;
    double EpsStahlUnten = 0;
    double EpsZugresultierende = 0;
    B2dPoint Schwerpunkt;
    B2dPoint DruckBeton;
    B2dPoint Druck;
    B2dPoint ZugStahl;
    B2dPoint Zug;
    B2dPoint Rissmoment;
    // Crack width w_k, in the units of the bar diameter (cm).
    double wk = 0;
    double Verformungsverhaeltnis = 1.0;
    double phiKriechen = 0;
    // The shrinkage curvature of the long-term run between the uncracked and the cracked state, 1/cm,
    // and the same over the elastic curvature of the service moment.
    double KruemmungSchwinden = 0;
    double SchwindVerhaeltnis = 0;
    double AcEff = 0;
    double Ac = 0;
    double FlaecheProHoehe = 0;
    double d = 0;
    double z = 0;
    // Where tension bars lie on the compression side of the centroid (a support section under
    // small moment), the tension chord alone: its lever arm (cm) and its force at failure (kN);
    // FsGurt is 0 where the chord is all the tension steel and zGurt is z.
    double zGurt = 0;
    double FsGurt = 0;
    double x = 0;
    double bw1 = 0;
    double bw2 = 0;
    double Breite1 = 0;
    double Breite2 = 0;
    // Made by Ausmitten where a buckling length or N gives them values.
    NachBedarf<Ausmittenwerte> Ausmitte;
    std::array<double, 2> dKomponenten {};
    B2dPoint zKomponenten;
    int AnzahlSchubbewehrung = 1;

    // The tension chord the last V_Rd,c of this design took across x.
    Zuggurt SchubZuggurt;
    // Shear and torsion results: factors resistance over action, forces in
    // kN, moments in kNm.
    bool KeineSchubbemessung = true;
    // 0 direction 1, 1 direction 2.
    int BuegelRichtung = 0;
    double FaktorBuegel = 0;
    double FaktorDruckstrebe = 0;
    double FaktorBuegelKopie = 0;
    double FaktorVRdc = 0;
    double VRdcErgebnis = 0;
    double VRdmax = 0;
    double VRds1 = 0;
    double VRds2 = 0;
    double aswVorh1 = 0;
    double aswVorh2 = 0;
    // Made by a torsion check only (T_Ed not 0).
    NachBedarf<Torsionsergebnis> Torsionswerte;

    Ttext Bezeichnung;
    // "Aus" switches the serviceability analysis off.
    Ttext EinAus = "Ein";
    // Member length for the imperfection, cm.
    double lImperfektion = 0;
    // Shared with the copies of the state until a design adds to it.
    Gemeinsam<std::vector<Stabgruppe>> Zusammenfassung;
    Kategoriesummen Summen;
    // Mean and smallest axis distance from the right (+x), left, bottom (-y) and top edge.
    std::array<double, 4> aMittel {};
    std::array<double, 4> aRand {};
    int Stabanzahl = 0;
    bool KeineZugbewehrung = false;
    // Failure-kind factors: with yielding tension steel and without (torsion's in Torsionswerte).
    double FaktorFliessen = 1.0;
    double FaktorOhneFliessen = 1.0;

    // Serviceability inputs.
    bool RissbreiteBerechnen = false;
    bool DurchbiegungBerechnen = false;
    bool Arbeitsfuge = false;
    // Crack widths under restraint alone.
    bool Zwang = false;
    int Langzeit = 1;
    // Relative humidity in per cent, ages in days.
    double Luftfeuchte = 64.5;
    double t0 = 21.0;
    double t = 25000.0;
    double Kennwert = 4.0;
    // Elastic deflection components, set by the record preparation.
    double DurchbiegungA = 0;
    double DurchbiegungB = 0;
    // Compression-zone area of the cracked service state.
    double AcDruckzone = 0;

    // Internal and applied moment vectors in the working frame, kNcm.
    B2dPoint MInnenVektor;
    B2dPoint MVektor;

    // Made by the first design or analysis, let go with the rest of the work.
    NachBedarf<Bemessungsarbeit> Arbeit;

    double NulllinieStart = 0;
    double NormalkraftRest = 0;
    // 0 general strain plane, 2 uniform compression, 4 uniform tension; the
    // bending design also stores 1 fully compressed and 3 fully in tension.
    int Modus = 0;
    bool Schrittgrenze = false;

    // False when the last search ended at its cycle limit without meeting its tolerance; the
    // results are then not computable and Fehler says which search.
    bool Konvergiert = true;
    Ttext Fehler;
    // Made by the first strain-plane search, let go with the rest of the work.
    NachBedarf<Ebenenpuffer> Puffer;
    // Shared by the copies of a section: the designs run on its states (none: every call runs).
    std::shared_ptr<Bemessungsgedaechtnis> Gedaechtnis = std::make_shared<Bemessungsgedaechtnis>();

    // The strain-plane iterations (offset q in cm and angle phi in radians, in and out).
    void Dehnungsebene(double& q, double& phi, bool alleStaebe);
    void DehnungsebeneVorgabe(double& q, double& phi);
    void StartEbene(double& q, double& phi);
    void SetzeVorgabedehnungen(double& q, double& phi);
    // ebene: the first plane of an earlier search to take where it fits, else the one this search keeps.
    void Gebrauchszustand(double& q, double& phi, Grenzebene* ebene = nullptr);
    // The start of a service search, unset; the state of a whole service search from start kept, and taken
    // into a search from the start kept under the same moment (false where l does not fit).
    Grenzebene Ebenenstart() const;
    Gebrauchsloesung LoesungMerken(const Grenzebene& start, double q, double phi) const;
    bool LoesungNehmen(const Gebrauchsloesung& l, double& q, double& phi);
    double GrenzKruemmung() const;
    // Every pre-rotated part and group gets the ultimate strains of its law as its limits.
    void SetzeDehnungsgrenzen();
    double VorgabeKruemmung() const;

    // Copies the section into the pre-rotated frame of the moment (a, b) in kNm: origin at the
    // main part's centroid, x along the moment vector; bar holes are cut when asked for.
    void Vordrehen(double a, double b);
    // The section's work goes (its working part and the plane's outlines): each design and serviceability run
    // builds it anew. Results stay.
    void ArbeitFreigeben();
    bool HatArbeit() const { return static_cast<bool>(Arbeit) || static_cast<bool>(Puffer); }
    // The ultimate-limit-state design under N, Mx and My.
    void Bemessung(const char* bauteil);
    // A bar of the design's tension chord: in tension at the failure plane and, where the plane also strains bars
    // on the compression side of the centroid, beyond it.
    bool ImZuggurt(const Einzelstab& s) const;
    // Takes the chord on the other side of the centroid (GurtGegenlaeufig), at the lever arm z.
    void GurtUmkehren();
    // Whether the tension chord lies at the top of the section.
    bool GurtOben() const;
    bool PruefeBewehrung();
    // Whether the first group has bars that count here (an active area).
    bool HatWirksameBewehrung() const;
    B2dPoint Ausmitten();
    double Kriechzahl() const;
    // Notional size h_0 = 2 A_c / u of the concrete, mm; 0 without a perimeter.
    double WirksameDicke() const;
    // Total shrinkage strain at the age t (drying since casting), absolute.
    double Schwinddehnung() const;
    // The curvature of the strain epsCs (absolute) in the working frame of the last state, per mille
    // per cm, positive where it bends as the load does; the cracked state counts the concrete in
    // compression only.
    double Schwindkruemmung(double epsCs, bool gerissen) const;
    void Stabgruppen();
    int AnzahlKategorie(int kategorie) const;

    // Geometry of the main part in the working frame.
    double Druckzonenflaeche();
    double ZugzonenBreite();
    double MinBreite(double a, double b, bool horizontal);
    void NulllinieSchneiden();

    // Shear and torsion after the bending design.
    void Querkraft();
    // The tension chord of the shear across x (V2): depth and area of tension bars. Those of the design
    // unless the face the moment puts in tension holds no bars and stays below f_ctd (M about 0 at a
    // hinged edge): then no crack starts there, and the moment the shear builds beside the section puts
    // the other face in tension, so its bars and their depth from the uncracked face serve.
    Zuggurt QuerkraftZuggurt();
    // V_Rd,c of the section, kN.
    double VRdc();
    // V_Rd,s, V_Rd,max and a_sw,req for link and strut angles in radians.
    void Querkraftbewehrung(double alphaRad, double thetaRad);
    void Torsion();

    // The serviceability analysis under the service forces (1 long-term, 0 short-term): false when
    // nothing was asked for or the section has neither bars nor a plain kind.
    bool Gebrauchstauglichkeit(int langzeit);
    // The results of a section under no service force: no stress, no crack.
    void Spannungsfrei();
    // The area of the region within the band of the bars, section axes.
    double WirksameZugflaeche(const B2dRegion& bereich) const;
    // Over the working bars in tension (y > 0): area, equivalent diameter and mean stress.
    void Zugbewehrung(double& As, double& phiEq, double& sigmaS) const;
    double Rissbreite(double AcEff, double As, double phiEq, double sigmaS) const;
    // The share zeta of the cracked state between the uncracked and the cracked curvature.
    double Rissanteil(double sigmaSr, double sigmaS) const;
    // How much cracking and creep raise the elastic curvature.
    double Verteilungsbeiwert(double sigmaSr, double sigmaS, double kappa0, double kappaI, double kappaII);
    // The resultant of the two elastic deflection components, with the sign of the first.
    double Resultierende() const;

    // The bars' distances from the four edges and the bar count; true.
    bool Randabstaende();
    // The flange strips of the last cracked state; state code 6 takes the scaled uncracked copy.
    void Gurtkraefte(std::vector<Gurtstreifen>& aus, int zustand) const;
    // The strips of one part (section axes) inside the two zones (section axes).
    void Streifenkraefte(const BetonTeil& teil, const B2dRegion& zugbereich, const B2dRegion& druckbereich,
                         const Zonenkraefte& k, std::vector<Gurtstreifen>& aus) const;

private:
    void BemessungRechnen(const char* bauteil);
    bool GebrauchstauglichkeitRechnen(int langzeit);
    // rechnen on this state, or the state an equal one was left in by the same call, with its result. umMoment,
    // given the start of this state, turns a state the call left on one differing only in the size of Mx into
    // this one's (false where it cannot).
    bool Gemerkt(const std::string& aufruf, const std::function<bool()>& rechnen,
                 const std::function<bool(const BemQuerschnitt&)>& umMoment = {});
    // A design under N = 0, My = 0 and an Mx not rounded to 0: its planes and all but its load factors are
    // those of any other size of Mx of the same sign.
    bool ReineBiegung() const;
    // The state a design of another size of moment left made the one of this design started on vorher: false,
    // the state then mixed, where a factor falls on another side of a bound the design branches on.
    bool MomentUebernehmen(const BemQuerschnitt& vorher, const char* bauteil);
    void BereiteArbeitVor();
    void Auswerten(double q, double phi, bool grenzKruemmung, bool alleStaebe, bool druckfaser);
    bool Winkelsuche(double q, double& phi, bool grenzKruemmung, bool alleStaebe, bool einachsig);
    double Lastfaktor() const;
    double Momentenfaktor() const;
    // The last evaluation's load factor as a fraction over the applied moment, and its value over moment.
    Momentenbruch Bruch() const;
    double Momentenfaktor(const Momentenbruch& bruch, double moment) const;
    // The applied moment (a, b) in kNm as a vector of the pre-rotated frame, kNcm.
    B2dPoint VorgedrehtesMoment(double a, double b) const;
    void SchliesseAb(double lambda);
    // The tension chord of the last evaluation, working frame (druck: the compression resultant).
    void GurtBestimmen(B2dPoint druck);
    bool UnbewehrtesBauteil(const char* bauteil, double a, double b, B2dPoint dPunkt);
    void Tiefen(B2dPoint dPunkt, double a, double b, bool nachBemessung);
    void Breiten(B2dPoint dPunkt);
    void Versagensart(const char* bauteil);
    void MeldeNichtKonvergiert(const char* suche);
    // Whether a was kept at a start equal bit for bit to b; the plane e kept taken into this search; what this
    // search's first plane left, kept from start.
    static bool GleicherStart(const Grenzebene& a, const Grenzebene& b);
    void GrenzebeneNehmen(const Grenzebene& e, double& q, double& phi);
    Grenzebene GrenzebeneMerken(const Grenzebene& start, double q, double phi) const;
};

// The bars of one band beside or inside a web of width b, above (types 0 left, 1 inside,
// 2 right) or at and below (3, 4, 5) the height ya: their summed Asv, and the name and
// diameter of the thickest (the diameter starts at 0.1).
void BewStaebeImBereich(const BewGruppe& gruppe, int typ, double ya, double b, Ttext& name, double& Asv, double& ds);
