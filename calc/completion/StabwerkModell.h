// The frame model the "Positionen" completion builds: nodes, sections, members, loads, and the member positions it
// writes back.
#pragma once

#include <string>
#include <vector>

class XMLParser;

struct ModellKnoten {
    double x = 0, y = 0, z = 0;
    std::string Name;
    std::string Querschnitt;
    double bLinks = 0, bRechts = 0;  // support widths left and right of the node
    bool ux = false, uy = false, uz = false;
    bool rx = false, ry = false, rz = false;
};

struct ModellQuerschnitt {
    std::string Name;
    std::string Typ;
    double h = 0, b = 0;
    double VerschiebungY = 0, VerschiebungZ = 0;
    int Anzahl = 0;
};

struct ModellLast {
    std::string Stab;
    std::string Typ;
    double x1 = 0, x2 = 0;
};

// Support codes of a position.
enum AuflagerCode : int { Anfang = 0, Mitte = 1, Ende = 2, KeinAuflager = 3 };

struct ModellPosition {
    std::string Name;
    double x = 0;
    bool Rand = false;  // made from a member end or a zone limit
    std::string Typ = "Main";
    std::string Nachweis;
    int Code = KeinAuflager;
    std::vector<std::string> Querschnitte;
    std::string RandKnoten;
};

struct AuflagerBereich {
    double von = 0, bis = 0;
    std::string Querschnitt;
};

struct ModellStab {
    std::string Name;
    std::string Querschnitt;
    std::string StartQuerschnitt, EndQuerschnitt;
    bool Voute = false;
    ModellKnoten Start, Ende;
    double h = 0;
    double L = 0;
    double Winkel = 0;  // degrees in [0, 360)
    bool Gewendet = false;  // drawn against x or straight down: it starts at the left side of its start node
    std::vector<ModellPosition> Positionen;
    std::vector<AuflagerBereich> Bereiche;
};

class StabwerkModell {
public:
    // FromXML, BildePositionen, SetzeRandKnoten, ErgaenzeVoutenQuerschnitte, PositionenToXML.
    void Erzeuge(XMLParser& pass);

    void FromXML(XMLParser& pass);
    void BildePositionen();
    void SetzeRandKnoten();
    void ErgaenzeVoutenQuerschnitte(XMLParser& pass);
    void PositionenToXML(XMLParser& pass) const;

    const std::vector<ModellStab>& Staebe() const { return staebe_; }

    static constexpr int kTeile = 4;
    static constexpr double kGroessterAbstand = 20.0;
    static constexpr double kToleranz = 2.0;

private:
    void LeseKnoten(XMLParser& pass);
    void LeseQuerschnitte(XMLParser& pass);
    void LeseStaebe(XMLParser& pass);
    void LeseLasten(XMLParser& pass);
    ModellStab LeseStab(XMLParser& pass, const std::string& standard) const;
    const ModellKnoten* Knoten(const std::string& name) const;
    const ModellQuerschnitt* Querschnitt(const std::string& name) const;
    void Bereiche(ModellStab& stab) const;
    void Positionen(ModellStab& stab) const;
    void Auflagercodes(ModellStab& stab) const;
    void Querschnittsnamen(ModellStab& stab) const;

    std::vector<ModellKnoten> knoten_;
    std::vector<ModellQuerschnitt> querschnitte_;
    std::vector<ModellStab> staebe_;
    std::vector<ModellLast> punktLasten_;
    std::vector<ModellLast> andereLasten_;
    bool querkraftReduktion_ = false;
    bool stuetzmauer_ = false;
};
