// The member as the EC2 formulas see it: the whole input of one check at one
// place of a component. The walk reads level after level into the same
// record, so a value read at an outer level holds until an inner one gives
// a new one. Lengths in cm, areas in cm², strengths in kN/cm², angles in
// degrees, forces in kN as the statics give them; moments in kNcm, as the
// document gives them (the section design takes kNm: divide by 100 once, there).
#pragma once

#include "calc/common/Gemeinsam.h"
#include "calc/common/GeteilterText.h"
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/Brandtabelle.h"
#include "calc/ec2/Durchstanzzeilen.h"
#include "calc/ec2/EC2Material.h"
#include "calc/ec2/EC2Verformung.h"
#include "calc/ec2/NeigungDaten.h"
#include "calc/ec2/Querschnittsteile.h"
#include "calc/punching/DstDaten.h"
#include "calc/sections/berQuer.h"
#include "kernel/text.h"

#include <memory>
#include <string>
#include <vector>

namespace B1992 {

// The link and transverse rows and the horizontal wall bars of a place: read at its position, the same for all
// the instances below it.
struct Bewehrungsreihen {
    NeigungDaten Gesamt;
    NeigungDaten GurtLinks;
    NeigungDaten GurtRechts;
    // The faces z >= 0 and z < 0.
    Wandseite WandPositiv;
    Wandseite WandNegativ;
};

// What the member, position, side and state levels read into a check's record: the same for every entry and
// result set below them.
struct Ortsangaben {
    // Carried with every copy; no reader fills it.
    GeteilterText FreierText;
    // The member's `Nachweise` attribute, such as "Köcher".
    GeteilterText Nachweise;
    GeteilterText Parameter;
    // "Torvaxe", "Konsole", "Durchstanzen", "Stütze", "Wand" ...
    GeteilterText KonstruktionsregelTyp;
    GeteilterText MaterialName;
    GeteilterText QuerschnittName;
    GeteilterText BewArt;
    Durchstanzzeilen Durchstanzdaten;
    // Carried with every copy; no reader fills them.
    double Zusatzwerte[2] = {};
    GeteilterText Zusatztext;
    // Goes with the link data to the section design; a parameter set's
    // general block and the punching entry clear it.
    bool Schubschalter = false;
    double zulRissbreite = 1.0;
    double Knicklaenge2 = 0;
    double Knicklaenge3 = 0;
    // The moment ratio r_m where the document gives none: 1.0, as where the first-order moments come
    // from imperfections only or are not known.
    double rmx = 1.0;
    double rmy = 1.0;
    double LangzeitigeEinwirkung = 0;
    double KurzzeitigeEinwirkung = 0;
    double RelativeLuftfeuchtigkeit = 0;
    // In per cent.
    double MaxLaengsbewehrung = 4.0;
    double MinBetondeckung = 0;
    // Member length; for plates the x span.
    double L = 0;
    double Ly = 0;
    double xLokal = 0;
    double yLokal = 0;
    // xLokal plus the x of the first node.
    double xGlobal = 0;
    double Winkel = 0;
    bool KragarmX = true;
    bool KragarmY = true;
    bool RandX = true;
    bool RandY = true;
    bool GestuetztAnfang = true;
    bool GestuetztEnde = true;
    bool GestuetztFuss = true;
    bool GestuetztKopf = true;
    // The gravity-wall model: permanent moment and forces, the joint's
    // friction resistance, five resultants at the base (inclination from the
    // vertical, the resultant R, its vertical part and its two horizontal
    // components), the vertical force of the passive earth pressure, the
    // joint's friction value, soil factors and inclination.
    double MG = 0;
    double HG = 0;
    double VG = 0;
    double Reibungswiderstand = 0;
    double Resultierende[5] = {};
    double VPassiv = 0;
    double Reibungswinkel = 0;
    double Rh = 0;
    double Re = 0;
    double FugenWinkel = 0;
    GeteilterText StabName;
    // The member's end nodes; for "Torvaxe" the edge nodes in x and y.
    GeteilterText ErsterKnoten;
    GeteilterText ZweiterKnoten;
    // "Anfang", "Ende" or "Mitte".
    GeteilterText AuflagerPos;
    GeteilterText AuflagerArt;
    double AuflagerBreite = 0;
    // The position's support ends the structure: the position names an edge node ("RandKnoten"), or the
    // member's node at that end belongs to no other member.
    bool Endauflager = false;
    bool UseWinkelhaken = true;
    Gemeinsam<BewGruppen> AuflagerBewehrung;
    // The fire table of the component type, loaded once, and why it has none.
    // The fire table of the member kind: read by the first level that knows the kind, shared by the
    // copies (null before).
    std::shared_ptr<const BrandTabelle> Brandtabelle;
    std::string BrandtabelleFehler;
    // The flange: given moment change and length, the flange check switch.
    double DM = 0;
    double Dx = 0;
    bool GurtNW = true;
    // 2 x min(AsDoben, AsDunten).
    double AsD = 0;
    // Corbel loop lengths.
    double lb1 = 0;
    double lb2 = 0;
    double BetondeckungSeitlich = 0;
    // The control perimeter of punching and its lateral cover.
    double RundschnittErster = 0;
    double RundschnittAbstand = 0;
    double RundschnittBreite = 0;
    double RundschnittWinkel = 0;
    double DstBetondeckungSeitlich = 0;
};

class Adapter {
public:
    Adapter() = default;
    Adapter(const Adapter& other) = default;
    Adapter& operator=(const Adapter& other) = default;
    virtual ~Adapter() = default;

    GeteilterText Zustand;
    GeteilterText Nachweis;
    GeteilterText MinMax;
    GeteilterText KombinationsTyp;
    // "1", "2" or "alle".
    GeteilterText Dir;
    GeteilterText Kombination;
    // Read once per record; later levels do not replace it.
    // Read once for the member and state, shared by the copies of the check.
    std::shared_ptr<const berQuer> Querschnitt;
    // The section height h of the state the section was read for.
    double QuerschnittHoehe = 0;
    // The concrete; its name is never written. Shared with the run's index of the materials.
    Gemeinsam<EC2Material> Beton;
    // The reinforcement at this place; the copies of a check share it until a reader gives a new one.
    Gemeinsam<BewGruppen> Bewehrung;
    // kNcm.
    double MEd = 0;
    double M2Ed = 0;
    double TEd = 0;
    double NEd = 0;
    double maxPressung = 0;
    double mittlerePressung = 0;
    double Ueberstand = 0;
    // "BiegeSchub", "GebtaugKurzzeit", "Durchstanzen" ...
    GeteilterText NachweisArt;
    double VEd = 0;
    double V2Ed = 0;
    double VEdRed = 0;
    double V2EdRed = 0;
    // Shared by the copies until one reads or sets rows of its own.
    Gemeinsam<Bewehrungsreihen> Reihen;
    // The deflections at this place, their limits and the precamber; magnitudes are used unless the
    // parameters say otherwise.
    EC2Verformung Verformung {.uneg = "Ein"};
    // Punching and corbel load, corbel horizontal force.
    double Vertikalkraft = 0;
    double Horizontalkraft = 0;
    bool AuflagerSeite = false;
    bool BiegungAktiv = true;
    bool RissbreiteRechnen = false;
    bool DurchbiegungRechnen = false;
    bool Arbeitsfuge = false;
    bool Nettoflaeche = false;
    // What the levels above the check entry read: shared by the copies until one of them sets a value of its own.
    Gemeinsam<Ortsangaben> Ort;
};

}  // namespace B1992
