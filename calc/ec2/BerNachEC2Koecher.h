// The socket-foundation check: the EC2 check with the socket result record.
#pragma once

#include "calc/ec2/BerNachEC2.h"

// The ring reinforcement "oben", "unten" or the remaining bars in tension.
struct KoecherZug {
    double F_vorh = 0;
    double F_Bew = 0;
    double As_vorh = 0;
    double As_erf = 0;
    double Ausnutzung = 0;
    Ttext BewName;
    Ttext VerlName;
    Ttext Tabelle;
};

// Shear of the side's wall.
struct KoecherSchub {
    double z = 0;
    double bw = 0;
    double t = 0;
    double theta = 0;
    double VEd = 0;
    double VRdmax = 0;
    double Ausnutzung = 0;
};

// The compressed concrete area of the wall.
struct KoecherDruck {
    double F = 0;
    double b = 0;
    double h = 0;
    double Ausnutzung = 0;
    double fcd_vorh = 0;
    Ttext Tabelle;
};

// The socket record of one side of the socket (kN, cm, kN/cm²).
struct KoecherErgebnis {
    KoecherZug Zug[3];
    KoecherSchub Schub;
    KoecherDruck Druck[2];
    Ttext Seite;
    double fyd = 0;
    double fck = 0;
    double fcd = 0;
    double gamma_c = 0;
    double gamma_s = 0;
    // 0 for a smooth socket ("glatt").
    int Rau = 0;
    int T50_0 = 0;
    int T50_1 = 0;
    int T51_0 = 0;
    int T51_1 = 0;
    int T51_2 = 0;
    int T52 = 0;
    // Lever arm of the ring reinforcement.
    double zr = 0;

    KoecherErgebnis();

    // The side, materials, bars, geometry and forces from the member record; nothing without bars.
    void Fuellen(const B1992::Adapter& a, const Ttext& seite);
    // Compressed areas, ring reinforcement and wall shear.
    void Berechne();
    // T51_0 to T51_2, T52, T50_0 and T50_1, those with a utilisation that are switched on.
    Tabellentext ToXML(const Ttext& typ) const;
};

class BerNachEC2Koecher : public BerNachEC2 {
public:
    BerNachEC2Koecher() = default;
    // The EC2 part copied from a plain EC2 check, a fresh socket record.
    explicit BerNachEC2Koecher(const BerNachEC2& ec2) : BerNachEC2(ec2) { }
    BerNachEC2Koecher(const BerNachEC2Koecher& other) = default;
    ~BerNachEC2Koecher() override;

    BerNachweis* Clone() const override;
    Ttext Name() const override;
    void FromXML(XMLParser& input, XMLParser& pass) override;
    void Vorbereitung() override;
    // Only the sides across the direction: "vorne" and "hinten" in 1, "rechts" and "links" in 2.
    void Calc() override;
    Tabellentext Ergebnistabellen() override;
    void PosAusgabe(XMLParser& ziel) override;
    Tabellentext Ausgabetext() override { return Ergebnistabellen(); }
    void Schalterworte(const Wortbesuch& besuch) override;

    KoecherErgebnis Koecher;
};
