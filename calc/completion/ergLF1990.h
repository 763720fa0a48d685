// EN 1990 combinations from the load cases and design situations of the
// load-case page: one or more LF per load case and combination.
#pragma once

#include <string>
#include <vector>

class XMLParser;

struct GruppeEintrag {
    int Art = 2;  // 0 permanent, 1 prestress, 2 variable, 3 snow, 4 accidental
    std::vector<std::string> Lasten;
    bool Lastwechsel = false;
    double psi0 = 0;
    double psi1 = 0;
    double psi2 = 0;
    double kdef = 0;
    double EinsPsi2Kdef = 0;  // 1 + ψ2·k_def
    double Psi0Psi2Kdef = 0;  // ψ0 + ψ2·k_def
    double EinsKdef = 0;  // 1 + k_def
    double Psi2EinsKdef = 0;  // ψ2·(1 + k_def)
};

struct LastfallEintrag {
    std::string Name;
    std::vector<GruppeEintrag> Gruppen;
};

struct KombiLastfall {
    int Lastfall = -1;  // index into the load cases, -1 when the name names none
    double GammaSup = 1;
    double GammaInf = 1;
    double GammaLeit = 1;
    int CodeStaendig = 0;
    std::string Art;
    int CodeLeit = 0;
    std::string TextLeit;
    int CodeBegleit = 0;
    std::string TextBegleit;
};

struct KombinationEintrag {
    std::string Name;
    std::string Bezeichnung;
    std::string Typ;
    std::string Umfang;
    std::string ZugehoerigeWerte;
    bool Querkraftreduktion = false;
    bool Lastwechsel = false;
    std::vector<KombiLastfall> Lastfaelle;
};

struct ZustandEintrag {
    std::string Name;
    std::vector<KombinationEintrag> Kombinationen;
};

class ergLF1990 {
public:
    virtual ~ergLF1990() = default;
    virtual void Read(XMLParser& doc);
    virtual void Write(XMLParser& doc);
    void Ergaenze(XMLParser& doc, bool modus);

    // The code of a Beiwert text (0 to 8) and the factor a code selects from a group.
    static int FaktorCode(const std::string& beiwert);
    static double Faktor(const GruppeEintrag& gruppe, int code);
    // The creep factor of the document's first material.
    static double GetKdef(XMLParser& doc);

private:
    std::string LFText(const KombinationEintrag& k, const KombiLastfall& e) const;

    bool modus_ = false;
    std::vector<LastfallEintrag> lastfaelle_;
    std::vector<ZustandEintrag> zustaende_;
};

// The page command: a document holding design situations with combinations
// gets its combinations (daten is replaced by the extended document); any
// other text stays as it is. Answers whether it was extended.
bool ErgaenzeLastfallSeite(std::string& daten, bool teillastfaelle);
