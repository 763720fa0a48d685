// The input of one steel member check: the section, material and parameter values of the
// member's state and combination, its names, the forces of one position, and the section and
// material tables read once per run and shared by every copy.
#pragma once

#include "calc/ec3/SteelSectionData.h"
#include "kernel/text.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class ErgebnisCache;
class XMLParser;

// Material values of one state, material and combination (kN/cm², 1/K).
struct MetallZustand {
    double E_Modul = 0, fu = 0, fy = 0, v = 0, alpha = 0;
    double ky_Theta = 0, kp_Theta = 0, kp_Theta_4 = 0, kE_Theta = 0;
    // The state gives at least one of k_y,θ, k_p,θ, k_E,θ.
    bool Abminderung = false;
    double Gamma_M0 = 1.0, Gamma_M1 = 1.0;
    // EN 1993-1-2 2.3: 1.0 unless the document says otherwise (an empty value is none).
    double Gamma_Mfi = 1.0;
    // Read for stainless steel only.
    double nl = 0;
    // "1993-1-1" carbon steel, "1993-1-4" stainless.
    std::string Norm = "1993-1-1";
};

// The check parameters (lengths cm).
struct MetallMaterial {
    double LaengeDurchbiegung = 0, ZulDurchbiegung = 0;
    std::string Durchbiegungnegativ;
    double LKipp2 = 0, LKipp3 = 0, LKnick2 = 0, LKnick3 = 0;
    // Bearing: widths left and right of the member's axis, their sum, and the depth.
    double bLinks = 0, bRechts = 0, Breite = 0, Tiefe = 0;
    // k_c of Table 6.6; 1.0 (C_1 = 1) when the parameter set gives none.
    double kcy = 1.0, Cmy = 0, Cmz = 0, CmLT = 0, betamy = 0, betamz = 0, betamLT = 0;
    std::string Nachweisverfahren, KombinationsTyp;
    // The main plane of the member; stays as it is when the parameter set names none.
    std::string Hauptebene = "3,1";
    std::string Dachkonstruktion;
};

// Keyed by state, "|", material, "|" and combination.
using Materialdaten = std::map<std::string, MetallZustand>;

// What a run reads once: never changed after, so every copy of the check shares it.
struct MetallTabellen {
    Querschnittsdaten Querschnitte;
    Materialdaten Materialien;
};

// Calls lese(m, z, k) for every material m of /mavrost/Materialien, each of its states z, and each
// check of that state under /mavrost/Nachweise (k its Bezeichnung); the position is kept.
void JederMaterialzustand(
    XMLParser& doc, const std::function<void(const std::string& m, const std::string& z, const std::string& k)>& lese);

struct MetallStabDaten {
    SteelSectionData Querschnitt;
    MetallZustand Zustand;
    MetallMaterial Material;
    // Forces of the position (kN, kNcm, kNcm²), displacements and deflections (cm), bearing forces (kN).
    double T = 0, M2 = 0, V2 = 0, N = 0, M3 = 0, V3 = 0, B = 0, Tt = 0, Tw = 0;
    bool uxGefunden = false, uyGefunden = false, uzGefunden = false;
    double ux = 0, uy = 0, uz = 0, dxz = 0, dy = 0;
    double Fx = 0, Fy = 0, Fz = 0;
    Ttext QuerschnittName, MaterialName, ZustandName, ZustandTyp, ParameterName, NachweisTyp, MinMax, Dir, Kombination;
    std::shared_ptr<const MetallTabellen> Tabellen = std::make_shared<const MetallTabellen>();

    // Why the member cannot be checked with these values (no section or material record for its
    // state and combination, or the record's own fault); empty when it can.
    std::string Fehler() const;
    // The same for the names and the section record alone (aluminium keeps its materials itself).
    std::string QuerschnittFehler() const;
    // Why a fire state cannot be checked: no reduction factors (the completion did not run, or the material has no
    // fire table), factors that leave a division by 0, no steel temperature, or γM,fi not above 0; empty when it
    // can. All three factors 0 at 1200 °C and more are the marker of the tables, not a fault.
    std::string Brandfehler() const;

    // The section and material tables of the document; sections without a material keep fy 0.
    static std::shared_ptr<const MetallTabellen> LeseTabellen(XMLParser& doc);
    // Material m in state z for combination k, from the defaults.
    static MetallZustand LeseMaterial(XMLParser& doc, const std::string& m, const std::string& z, const std::string& k);
    // The names, records and parameters of the walk's element the document stands at.
    void LeseParameter(XMLParser& doc);
    // The forces of one position (the statics' result source) from the state's cache.
    void LeseSchnittgroessen(const ErgebnisCache& cache, const Ttext& position);

private:
    void Uebernehmen();
    void LeseKombinationsparameter(XMLParser& doc);
    void LeseParametersatz(XMLParser& doc, const std::string& parameter);
    void LeseAuflager(XMLParser& doc);

    std::string querschnittFehler_, materialFehler_;
};
