// Bar layouts: where and how many bars of a reinforcement item lie along a
// placement line on one member bar.
#pragma once

#include "geometry/B3dMatrix.h"
#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CMarkupSTL;

struct BewStrecke {
    B3dPoint von;
    B3dPoint bis;
    double GetLaenge() const { return B3dLength(bis - von); }
};

// The member bar a layout lies on.
struct BewAchse {
    // The member's nodes and rotation from /mavrost/Stäbe and /mavrost/Knoten;
    // what is not found stays 0.
    void FromStab(const char* name, CMarkupSTL& doc);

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
    // A new layout of the kind "Reihe", "Einzel", "EinzelBogen" or "Fläche"; null for any other.
    static std::unique_ptr<BewVerlegung> Create(const std::string& typ);

    virtual ~BewVerlegung() = default;
    virtual BewVerlegung* Clone() const = 0;
    virtual const char* TypeName() const = 0;
    // On the Verlegung element; what is missing keeps its value.
    void FromXML(CMarkupSTL& doc);
    Ttext ToXML() const;
    virtual const char* GetWertName() const = 0;
    virtual double GetWert() const = 0;
    virtual int GetAnzahl() const = 0;
    // Bars are numbered from 1.
    virtual B3dPoint GetEisenPosition(int i) const = 0;
    virtual double GetAbstand() const = 0;
    virtual void SetAbstand(double s) = 0;
    virtual void SetAnzahl(double n) = 0;
    virtual double GetRadius() const { return 0; }
    virtual void SetRadius(double) { }
    virtual const char* GetEinheit() const = 0;
    // Moves the line by a toward the reference point (x, y, z) along the axes
    // whose shift factor is set.
    virtual void Anpassen(double a, double x, double y, double z, bool moveX, bool moveY);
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
    B3dPoint DrehePunkt(B3dPoint p, int i) const { return GetTransformation(i).Apply(p); }
    void DrehePunkte(std::vector<B3dPoint>& punkte, int i) const;
    B3dPoint VerschiebePunkt(B3dPoint p, int i) const { return p + GetEisenPosition(i); }
    void VerschiebePunkte(std::vector<B3dPoint>& punkte, int i) const;

    void ErfStreckeFromXML(CMarkupSTL& doc);
    Ttext ErfStreckeToXML() const;
    // The member bar, the rotations and the placement line.
    void AchseFromXML(CMarkupSTL& doc);
    Ttext AchseToXML() const;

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

protected:
    // The kind's attributes of the opening tag, and its children.
    virtual void AttributFromXML(CMarkupSTL&) { }
    virtual Ttext AttributXML() const { return Ttext(); }
    virtual void ArtFromXML(CMarkupSTL& doc) = 0;
    virtual Ttext ArtXML() const = 0;
    // Moves von and bis along the axes whose factor is set; x and y only when asked.
    void VerschiebeStrecke(double a, B3dPoint ref, bool moveX, bool moveY, bool moveZ);
    void Nachziehen(B3dPoint& p, double a, B3dPoint ref, bool moveX, bool moveY, bool moveZ) const;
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
    // A spacing that is not positive or not finite is refused: the row keeps its spacing.
    void SetAbstand(double s) override;
    void SetAnzahl(double n) override;
    const char* GetEinheit() const override { return "cm²/m"; }
    double GetAsFaktor() const override { return Abstand > 0 ? 100 / Abstand : 0; }
    Ttext GetBeschriftung(bool mitAnzahl, const char* text, double d) const override;
    // The distance left at the ends of the row (at each end for the centred ones).
    double GetRestabstand() const;

    double Abstand = 0;
    int Ausrichtung = mittig;
    bool ErstesEisenSichtbar = true;
    bool LetztesEisenSichtbar = true;

protected:
    void AttributFromXML(CMarkupSTL& doc) override;
    Ttext AttributXML() const override;
    void ArtFromXML(CMarkupSTL& doc) override;
    Ttext ArtXML() const override;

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
    // 0 gives one bar; a negative spacing is refused.
    void SetAbstand(double s) override;
    void SetAnzahl(double n) override;
    const char* GetEinheit() const override { return "cm²"; }
    double GetAsFaktor() const override { return Anzahl; }
    Ttext GetBeschriftung(bool mitAnzahl, const char* text, double d) const override;

    int Anzahl = 0;
    bool ErstesEisenSichtbar = true;
    bool LetztesEisenSichtbar = true;

protected:
    void ArtFromXML(CMarkupSTL& doc) override;
    Ttext ArtXML() const override;
    // The count for a spacing s along a length; the count stays for a negative s.
    void AnzahlAusAbstand(double laenge, double s);
    // The number of gaps between the positions, hidden end bars included.
    int Teilung() const { return Anzahl - 1 + !ErstesEisenSichtbar + !LetztesEisenSichtbar; }
};

class BewVerlegungEinzelBogen : public BewVerlegungEinzel {
public:
    BewVerlegung* Clone() const override { return new BewVerlegungEinzelBogen(*this); }
    const char* TypeName() const override { return "EinzelBogen"; }
    B3dPoint GetEisenPosition(int i) const override;
    double GetAbstand() const override;
    void SetAbstand(double s) override;
    double GetRadius() const override { return Radius; }
    void SetRadius(double r) override { Radius = r; }
    // The radius shrinks by a; the line keeps its length.
    void Anpassen(double a, double x, double y, double z, bool moveX, bool moveY) override;
    double GetWinkel(int i) const override;

    double WinkelStart = 0;
    double WinkelDelta = 0;
    double Radius = 0;

protected:
    void ArtFromXML(CMarkupSTL& doc) override;
    Ttext ArtXML() const override;

private:
    double Bogenlaenge() const;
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
    void SetAbstand(double s) override { Ueberdeckung = s; }
    // A count that is not positive is refused.
    void SetAnzahl(double n) override;
    const char* GetEinheit() const override { return "cm²/m"; }
    // Only in z.
    void Anpassen(double a, double x, double y, double z, bool moveX, bool moveY) override;
    double GetAsFaktor() const override { return 1; }
    Ttext GetBeschriftung(bool mitAnzahl, const char* text, double d) const override;

    double Ueberdeckung = 0;

protected:
    void ArtFromXML(CMarkupSTL& doc) override;
    Ttext ArtXML() const override;
};
