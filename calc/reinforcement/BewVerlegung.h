// Bar layouts: where and how many bars of a reinforcement item lie along a
// placement line on one member bar.
#pragma once

#include "geometry/B3dMatrix.h"
#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <map>
#include <utility>
#include <vector>

struct BewStrecke {
    B3dPoint von;
    B3dPoint bis;
    double GetLaenge() const { return B3dLength(bis - von); }
};

// The member bar a layout lies on.
struct BewAchse {
    Ttext Stab;
    BewStrecke Knoten;
    double Verdrehung = 0;
};

struct BewVerlegungsStrecke : BewStrecke {
    // Leg lengths that vary from the first to the last bar, by variable name.
    std::map<Ttext, std::pair<double, double>> Variablen;
    double VerschiebungsFaktorX = 0, VerschiebungsFaktorY = 0, VerschiebungsFaktorZ = 0;
    double RefPktX = 0, RefPktY = 0, RefPktZ = 0;
};

class BewVerlegung {
public:
    virtual ~BewVerlegung() = default;
    virtual BewVerlegung* Clone() const = 0;
    virtual const char* TypeName() const = 0;
    virtual const char* GetWertName() const = 0;
    virtual double GetWert() const = 0;
    virtual int GetAnzahl() const = 0;
    // Bars are numbered from 1.
    virtual B3dPoint GetEisenPosition(int i) const = 0;
    virtual double GetAbstand() const = 0;
    virtual double GetWinkel(int) const { return 0; }
    // Turns the area of one bar into the layout's area.
    virtual double GetAsFaktor() const = 0;
    // The label of the layout with the bar's label; d is a mesh's cross length.
    virtual Ttext GetBeschriftung(bool mitAnzahl, const char* text, double d) const = 0;

    double GetLaenge() const { return Strecke.GetLaenge(); }
    // All bars for i = 0, else bar i alone.
    std::vector<B3dPoint> GetEisenPositionen(int i) const;
    // Rz(-Richtung) Ry(-Neigung) Rx(-Verdrehung) and the turn of bar i on its arc.
    B3dMatrix GetTransformation(int i) const;

    Ttext Name;
    bool WahlStrecke = false;
    double Aserf = 0;
    double AserfQ = 0;
    BewStrecke ErfStrecke;
    BewAchse Achse;
    BewVerlegungsStrecke Strecke;
    double Verdrehung = 0;
    double Neigung = 0;
    double Richtung = 0;
};

class BewVerlegungReihe : public BewVerlegung {
public:
    enum { mittig, rechts, links, mitteVar1 };

    BewVerlegung* Clone() const override { return new BewVerlegungReihe(*this); }
    const char* TypeName() const override { return "Reihe"; }
    const char* GetWertName() const override { return "Abstand"; }
    double GetWert() const override { return Abstand; }
    int GetAnzahl() const override;
    B3dPoint GetEisenPosition(int i) const override;
    double GetAbstand() const override { return Abstand; }
    double GetAsFaktor() const override { return Abstand > 0 ? 100 / Abstand : 0; }
    Ttext GetBeschriftung(bool mitAnzahl, const char* text, double d) const override;

    double Abstand = 0;
    int Ausrichtung = mittig;
    bool ErstesEisenSichtbar = true;
    bool LetztesEisenSichtbar = true;

private:
    int Positionen() const;
};

class BewVerlegungEinzel : public BewVerlegung {
public:
    BewVerlegung* Clone() const override { return new BewVerlegungEinzel(*this); }
    const char* TypeName() const override { return "Einzel"; }
    const char* GetWertName() const override { return "Anzahl"; }
    double GetWert() const override { return Anzahl; }
    int GetAnzahl() const override { return Anzahl; }
    B3dPoint GetEisenPosition(int i) const override;
    double GetAbstand() const override;
    double GetAsFaktor() const override { return Anzahl; }
    Ttext GetBeschriftung(bool mitAnzahl, const char* text, double d) const override;

    int Anzahl = 0;
    bool ErstesEisenSichtbar = true;
    bool LetztesEisenSichtbar = true;

protected:
    // The number of gaps between the positions, hidden end bars included.
    int Teilung() const { return Anzahl - 1 + !ErstesEisenSichtbar + !LetztesEisenSichtbar; }
};

class BewVerlegungEinzelBogen : public BewVerlegungEinzel {
public:
    BewVerlegung* Clone() const override { return new BewVerlegungEinzelBogen(*this); }
    const char* TypeName() const override { return "EinzelBogen"; }
    B3dPoint GetEisenPosition(int i) const override;
    double GetAbstand() const override;
    double GetWinkel(int i) const override;

    double WinkelStart = 0;
    double WinkelDelta = 0;
    double Radius = 0;
};

class BewVerlegungFlaeche : public BewVerlegung {
public:
    BewVerlegung* Clone() const override { return new BewVerlegungFlaeche(*this); }
    const char* TypeName() const override { return "Fläche"; }
    const char* GetWertName() const override { return ""; }
    double GetWert() const override { return Ueberdeckung; }
    int GetAnzahl() const override { return 1; }
    B3dPoint GetEisenPosition(int) const override { return {}; }
    double GetAbstand() const override { return Ueberdeckung; }
    double GetAsFaktor() const override { return 1; }
    Ttext GetBeschriftung(bool mitAnzahl, const char* text, double d) const override;

    double Ueberdeckung = 0;
};
