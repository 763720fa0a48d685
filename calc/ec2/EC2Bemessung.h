// The design and result record of one reinforced-concrete section at one
// place of a member. Copies share the concrete part and the section design's
// bars and concrete until one changes them; the rest of the section design and
// the fire selections are copied, the crack-control objects cloned.
#pragma once

#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/Betonvorrat.h"
#include "calc/ec2/Brandtabelle.h"
#include "calc/ec2/EC2Verformung.h"
#include "calc/ec2/Querschnittsteile.h"
#include "calc/ec2/RissBew.h"
#include "kernel/text.h"

#include <array>
#include <memory>
#include <optional>

struct Gebrauchswerte;
struct Tabellentext;

class berQuer;
struct EC2Material;

namespace B1992 {
class Adapter;
}

// A minimum area with the values it was formed from (cm, cm², kN, kN/cm²).
struct Mindestflaeche {
    double As = 0;
    double bt = 0;
    double d = 0;
    double fctm = 0;
    double fyk = 0;
    double Ac = 0;
    double NEd = 0;
    double fyd = 0;
};

// A slab strip of the older punching method: its text, depth h, effective depth d, link value,
// width b_s and longitudinal area A_s (cm, cm²).
struct DstStreifen {
    Ttext Name;
    double h = 0;
    double d = 0;
    double Buegel = 0;
    double bs = 0;
    double As = 0;
};

// What the slab-shear tables of a punching entry carry beside the shear's own rows.
struct DstSchubanteil {
    // The EN method splits the load: T2 and T4 note it; T2 asks for punching links where the slab part has
    // none (d the mean depth of the basic control perimeter, uBew the distance of u_out,kd, cm), T4 asks
    // for the punching factor where it has links, in place of its own request.
    bool Aufteilung = false;
    double d = 0;
    double uBew = 0;
    // The older method: the line shear's share of the punching links; every required area stands divided
    // by it, from its value to two decimals (0: as designed).
    double Linkanteil = 0;
};

struct EC2Bemessung {
    // The result tables, in the order of their switch words.
    enum Tabelle {
        T1,
        T2,
        T3,
        T4,
        T5,
        T6,
        T7,
        T8,
        T9,
        T10,
        T11,
        T12,
        T13,
        T14,
        T15,
        T16,
        T17_1,
        T17_2,
        T17_3,
        T17_4,
        T17_5,
        T17_6,
        T18_0,
        T18_1,
        T18_2,
        T18_3,
        T18_4,
        T18_5,
        T18_6,
        T18_7,
        T1_01,
        T1_02,
        T1_03,
        T1_04,
        T1_05,
        T1_06,
        T1_07,
        T1_08,
        T1_09,
        T4_01,
        T42,
        T43,
        T44,
        AnzahlTabellen
    };

    using Schaltertafel = std::array<int, AnzahlTabellen>;
    Schaltertafel Schalter {};
    // Set while the check collects only its tables' utilisations: a writer may leave out text that carries none.
    bool NurAusnutzungen = false;
    // The member's internal forces are given, not computed.
    bool Schnittkraefte = false;
    // A slab supported on all four edges.
    bool Allseitig = false;
    Ttext QuerschnittName;
    // Such as "Platte", "Plattenbalken" or "Kreis".
    Ttext QuerschnittTyp;
    // The component type of the member, such as "Träger" or "Stütze".
    Ttext Bauteil;
    // Anchorage ratios at the start and the end of the member.
    double rAnfang = 0;
    double rEnde = 0;
    // The fire-table rows chosen for the member and, for beams, the flange: the places of a member with the same
    // section and table share one choice.
    Gemeinsam<Brandwahl> Brandauswahl;
    BemQuerschnitt Querschnitt;
    // The gross section with the concrete, shared by the copies of the record until one sets its own.
    Gemeinsam<BetonTeil> Beton;
    // Shared by the copies of the record: the parts they make from the same section and material.
    std::shared_ptr<Betonvorrat> Vorrat = std::make_shared<Betonvorrat>();
    RissBewListe RissBew;

    // Member depth, cm: the bond conditions of the anchorage take the bars' height above its bottom.
    double h = 0;
    // Anchorage or, at a construction joint, lap lengths of every layer; the layers' effective
    // areas lose the share that is not anchored. The section gives the web width.
    // The anchorage lengths of the bars; a direct or masonry support presses them with the shear V (kN)
    // over the support width (cm).
    void Verankerung(bool arbeitsfuge, const char* auflagerArt, const berQuer& querschnitt, double V,
                     double auflagerbreite);
    // The extension lengths of the requirement items where the anchorage falls short.
    void Endlaengen();
    // The tension bars' share x of their area (x = 1/lambda scaled) corrected to the design area.
    double ZugAnteil(double x) const { return x * Zugkorrektur; }

    // Results the tables print beyond the section design (the first-order
    // forces are Mx, My and N of the section design). Moments in kNm, stored
    // with the opposite sign of the printed value; N compression negative.
    double LambdaM = 0;
    double LambdaFtd = 0;
    // Where the design fails, the tension bars' design area over their area scaled by 1/lambda
    // (the lever arm shrinks as the bars grow); 1 elsewhere.
    double Zugkorrektur = 1;
    double M2Ed = 0;
    double M3Ed = 0;
    double M2Rd = 0;
    double M3Rd = 0;
    double MdFtd = 0;
    double NRd = 0;
    // Required and provided longitudinal areas: three tension groups, two
    // compression groups and a sixth.
    std::array<double, 6> AsErf {};
    std::array<double, 6> AsVorh {};
    // Per cent of A_c.
    double rhoMax = 0;
    // Shear by the directions of axes 2 and 3: required and provided link
    // areas per metre, the widths of the minimum links.
    double Asv2 = 0;
    double Asv3 = 0;
    double Asw2 = 0;
    double Asw3 = 0;
    double AslV = 0;
    double Asl = 0;
    double LambdaSv = 0;
    double bV2 = 0;
    double bV3 = 0;
    // The older punching method's prefix of the strip formulas: "Platte: " for the slab outside a
    // column head (tables T42 to T44), "Im Stützenkopf: " inside the head.
    Ttext Textvorsatz;
    // Dividing ordinate between the top and the bottom layers.
    double y0 = 0;
    // The fire check's span.
    double Spannweite = 0;

    // The section tables T1 to T12 with the detailing tables, in their order; a punching entry's with
    // what its share of the load adds.
    Tabellentext QuerschnittToXML(Ttext Typ, const DstSchubanteil& dst = {});
    // The punching share the tables are being written with.
    DstSchubanteil Stanzanteil;
    Tabellentext MindestbewehrungToXML();
    Tabellentext MindestbewehrungStuetzeToXML();
    Tabellentext MaximalbewehrungToXML();
    Tabellentext MaximalbewehrungUnbewehrtToXML();
    Tabellentext MaximalbewehrungWandToXML();
    Tabellentext HorizontalbewehrungWandToXML();
    Tabellentext MindestbewehrungWandToXML();
    Tabellentext SchlankheitToXML();
    Tabellentext AusmitteToXML();
    Tabellentext VerankerungAnfangToXML(const char* Typ);
    Tabellentext VerankerungEndeToXML(const char* Typ);
    Tabellentext MindestschubbewehrungToXML();
    // The tabulated fire checks T17_1 to T17_5, and the choice of their table rows by the
    // section's fire duration and exposed sides, the member kind and, for slabs, the spans.
    Tabellentext BrandToXML(const char* Typ);
    void BrandVorbereiten(const std::shared_ptr<const berQuer>& querschnitt,
                          const std::shared_ptr<const BrandTabelle>& tabelle, double lx, double ly, bool allseitig);

    // The six pairs of provided and required longitudinal areas from the bar totals of the design and
    // the load factors as they stand: the member aggregation may lower lambda_Ftd after the design.
    void Laengsflaechen();

    // Requirement output for the reinforcement selection; x is the utilisation.
    Tabellentext AserfLinienXML() const;
    Tabellentext SchubAserfXML() const;
    Tabellentext BiegungBewehrungXML(double x, const char* modus);
    // The same request written into text, or with text null only its effect on the state (the first
    // unloaded tension group marked as asked for): a table below the level that shows its request.
    void BiegungBewehrung(double x, const char* modus, Tabellentext* text);
    // The request of a chord taken against the plane's own bending (GurtGegenlaeufig) at x times its
    // utilisation: its bars alone carry the shifted force, so they alone are asked for more.
    Tabellentext GurtBewehrungXML(double x) const;
    Tabellentext WandHorizontalXML(const char* name, double erforderlich, double As) const;
    Tabellentext WandBiegungXML(double x, const char* seite) const;
    // aserf: a required link area that replaces x times the provided one (minimum links).
    Tabellentext SchubBewehrungXML(double x, double aserf = -1) const;
    // The provided link area the shear requests compare with.
    double AswVorhanden() const;
    // A required area as the requests write it: under the older punching method's link share divided by
    // the share.
    double AserfAnteilig(double aserf) const;

    // Crack control. The short-term action time, the curvature ratios of the short-term and the
    // long-term run and the resultant elastic deflection.
    double tKurzzeit = 0;
    double rInst = 1.0;
    double rTot = 1.0;
    double w0 = 0;
    // One rule per tension zone of the member ("T18_0" ... "T18_7"), from the permitted crack width,
    // the section, the concrete, the reinforcement at this place and the flange switch.
    void RissBewAnlegen(const double* wk, const berQuer& querschnitt, const EC2Material& beton,
                        const BewGruppen& bewehrung, bool gurtNW);
    // The cracked service state in the short and the long term, then the rules of the side in
    // tension; false, with no rule left, when the section design fails.
    bool RissBewBerechnen();
    // What shrinkage adds to the long-term curvature ratio: its deflection over the elastic one
    // where the member's line is known, else its curvature over the elastic curvature.
    double Schwindanteil() const;
    void RissBewEntfernen(const char* name);
    void RissBewLeeren();
    void RissBewFreigeben();
    // The crack-control tables of the rules with concrete in tension, in name order.
    Tabellentext RissBewToXML() const;
    // The crack width, deflection and deflection-increment tables, then the crack-control tables; a
    // table whose flag is off gets detail 0. tag names the elements of the deformation values.
    Tabellentext GebrauchstauglichkeitToXML(Ttext Typ, const char* tag);
    // The values those tables are written from.
    Gebrauchswerte Gebrauchsdaten() const;

    // Taken over from the member record by Vorbereiten.
    Ttext MinMax;
    // Additional tensile force from shear, kN.
    double DeltaFtd = 0;
    // Permitted crack width, cm.
    double zulRissbreite = 0;
    // Member angle, degrees.
    double Winkel = 0;
    EC2Verformung Verformung;

    // Fills the record from the member record before a design.
    void Vorbereiten(const B1992::Adapter& a);
    // Torsion, the two moments and N (kNcm, kN), soil pressures (kN/m²) and projection, the four
    // shears, link and strut angle; see the definition for the units stored.
    void SetzeSchnittkraefte(double TEd, double MEd, double M2Ed, double NEd, double maxPressung,
                             double mittlerePressung, double Ueberstand, double VEd, double V2Ed, double VEdRed,
                             double V2EdRed, double alpha, double theta);
    // The section takes the member's bars shared.
    void SetzeLagen(const Gemeinsam<BewGruppen>& lagen, const Ttext& bewArt);
    void SetzeVerformung(const B1992::Adapter& a);
    // The gross section with its concrete: outline, material, type and the section flags.
    void SetzeQuerschnitt(const std::shared_ptr<const berQuer>& q, const Gemeinsam<EC2Material>& beton,
                          bool nettoflaeche, double h);

    // The design entries; each appends the record's concrete part to the section design first.
    int BiegeSchubRechnen(bool auflagerSeite, int modus);
    // False when the section could not be analysed.
    bool GebtaugKurzzeitRechnen();
    bool GeometrieRechnen();
    // The shear of a slab strip of width b with a_s per metre: true when the concrete alone carries it.
    bool DstStreifenRechnen(double h, double d, double b, double as);
    bool DstStreifenRechnenAlt(const DstStreifen& s);
    // A Fehler when the required steel exceeds the maximum area or, for plain and lightly reinforced
    // members, the larger of the two minimum areas.
    void BewehrungsgrenzenPruefen();
    Mindestflaeche MindestbewehrungBalken() const;
    Mindestflaeche MindestbewehrungStuetze() const;

private:
    void BetonAnhaengen();
    // The load factors, moments and areas of the bending design and the shear results the tables print.
    void BiegungUebernehmen();
    void SchubUebernehmen();
    // The required longitudinal areas but those of the fixed tension bars.
    double AsErfLaengs() const;
    // The shear quantities of direction 2 of a strip of width b and depth h.
    void Streifen(double h, double d, double b, double Asl);
};

// The share of a layer's area that its available lengths anchor.
double VerankerungsFaktor(const Einzelstab& stab);

// The fire-table rows of section q from table t for the member kind bauteil and, for slabs, the spans; without a
// required duration only Brandschutz is set.
Brandwahl BrandWaehlen(const berQuer& q, const BrandTabelle& t, const Ttext& bauteil, double lx, double ly,
                       bool allseitig);

// floor(x 10^n + 0.5) 10^-n: rounds to n decimals, halves up.
double RundeAufStellen(double x, int n);
// The summed A_s of the bars on the positive side (y > 0, or x > 0 on y = 0) or on the other.
double AsEinerSeite(const BewGruppen& lagen, bool positiv);
// The deflection a constant curvature of 1/cm gives at the place of the record, cm²: a member between its
// two supports or from the one that holds it, a slab between opposite supported edges; none otherwise.
std::optional<double> Schwindlinie(const B1992::Adapter& a);

static_assert(EC2Bemessung::AnzahlTabellen == 43);
