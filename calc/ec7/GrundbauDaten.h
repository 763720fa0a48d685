// The input of the EC7 check for one position, state and combination, as the
// input readers deliver it. Lengths cm, angles degrees.
#pragma once

#include "calc/ec7/Lastgruppenwerte.h"
#include "calc/ec7/Randfundament.h"
#include "calc/ec7/Setzungstabelle.h"
#include "calc/ec7/StuetzmauerDaten.h"
#include "calc/statics/GrundbauLast.h"
#include "kernel/text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct FundamentDaten {
    int32_t Fundamentform = 0;
    Ttext Anschlusstyp;
    double LaengeX = 0;
    double LaengeY = 0;
    double h = 0;  // height at the air side
    double hErd = 0;  // height at the earth side
    double c1 = 0;
    double c2 = 0;
    double c3 = 0;
    double c4 = 0;
    double Sohlneigung = 0;
    double delta = 0;
    double tLuft = 0;
    double WinkelLuft = 0;
    double aErd1 = 0;
    double tErd1 = 0;
    double WinkelErd1 = 0;
    double aErd2 = 0;
    double tErd2 = 0;
    double WinkelErd2 = 0;
    // Socket or block: wall thicknesses towards "W", "O", "N", "S".
    double KoecherW = 0;
    double KoecherO = 0;
    double KoecherN = 0;
    double KoecherS = 0;
    double KoecherTiefe = 0;
    double KoecherAbstand = 0;
    double KoecherHoehe = 0;
    Ttext Schalung;
    // Derived by the socket routine from the values above.
    std::array<double, 10> Koecher {};
    double SockelHoehe = 0;
    double Es = 0;  // times 1000 [kN/m²]
    double Es2 = 0;
};

struct BodenDaten {
    // Below the foundation base.
    double phi_unter = 0;
    double gamma_unter = 0;
    double zul_mit_Pressung = 0;
    double c_ = 0;
    double c_u = 0;
    double k_s = 0;  // MN/m³, as the soil gives it
    double E_s = 0;
    double E_s2 = 0;
    // Above the foundation base.
    double gamma_ueber = 0;
    double phi_ueber = 0;
    // Partial factors of the combination's type.
    double gamma_phi = 0;
    double gamma_c = 0;
    double gamma_cu = 0;
    double gamma_qu = 0;
    double gamma_g = 0;
    double gamma_Rv = 0;
    double gamma_Rvcu = 0;
    double gamma_Rh = 0;
    double gamma_Re = 0;
    double Ep_Reibung = 0;
};

// A check without a parameter set takes its loads as the statics gives them and
// the cores of ÖNORM B 4435-2 (49) and (50): e/b within 1/6 and (e/b)² within 1/9.
struct ParameterDaten {
    double gamma_V = 1.0;
    double gamma_H = 1.0;
    double e_staendig = 6;
    double e_gesamt = 9;
    double sigma_V = 0;
    double Tiefe_z = 0;
    double Rp_t = 0;
    Lastgruppenwerte Lastgruppen;
    Gelbruchparameter Gelbruch;
};

// A load row as the combination reader delivers it.
struct Lastzeile {
    int32_t Nummer = 0;
    double Fx = 0;
    double Fy = 0;
    double Fz = 0;
    double Mx = 0;
    double My = 0;
    double Mz = 0;
    double x = 0;
    double y = 0;
    double z = 0;
};

// The model's row of an input row: forces, moments and position, both factors 1.0.
GrundbauLast Modellzeile(const Lastzeile& z);

struct GrundbauDaten {
    FundamentDaten Fundament;
    StuetzmauerDaten Wand;
    RandfundamentDaten Rand;
    BodenDaten Boden;
    ParameterDaten Parameter;
    std::vector<Lastzeile> LastenStaendig;
    std::vector<Lastzeile> LastenGesamt;
    Ttext Material;
    Ttext Zustand;
    Ttext ParameterName;
    Ttext Typ;  // check type of the state's check entry
    Ttext Dir;
    Ttext MinMax;
    Ttext Kombination;
    // The combination's type, whose Gamma set gives the partial factors, and whether the soils had one.
    Ttext Kombinationstyp;
    bool TeilfaktorenGelesen = false;
    // What the check needs of the document: the foundation element and the soil below its base.
    bool PlattensystemGelesen = false;
    bool BodenUnterSohle = false;
    // Whether the statics has the permanent loads of the combination ("-ständig").
    bool StaendigGelesen = false;
    // Read once per run and shared by every copy.
    std::shared_ptr<const Setzungstabellensatz> Setzungstabellen;
};
