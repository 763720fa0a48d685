// The retaining-wall data as the input readers deliver them; the model keeps
// a copy of its own. Lengths cm, angles degrees.
#pragma once

#include "calc/ec7/earthpressure/Auflasten.h"
#include "kernel/text.h"

#include <vector>

struct StuetzmauerDaten {
    std::vector<StreifenLast> LastenErdStreifen;
    std::vector<LinienLast> LastenErdLinie;
    std::vector<StreifenLast> LastenLuftStreifen;
    std::vector<LinienLast> LastenLuftLinie;
    std::vector<StreifenLast> LastenWandStreifen;
    std::vector<LinienLast> LastenWandMoment;
    std::vector<LinienLast> LastenWandX;
    std::vector<LinienLast> LastenWandZ;
    // No reader fills these; they travel with the record.
    std::vector<StreifenLast> LastenWeitereStreifen1;
    std::vector<LinienLast> LastenWeitereLinie1;
    std::vector<StreifenLast> LastenWeitereStreifen2;
    std::vector<LinienLast> LastenWeitereLinie2;
    // The soil-pressure load: permanent, and its name and designation.
    bool Staendig = true;
    Ttext Text1;
    Ttext Text2;
    double Vorsprung = 0;
    double Ruecksprung = 0;
    double c1 = 0;  // stem width at the base
    double LaengeX = 0;
    double LaengeY = 0;
    double h = 0;
    double hErd = 0;
    double c3 = 0;
    double Sohlneigung = 0;
    double delta = 0;
    double WandB = 0;
    double WandH = 0;
    double WandH2 = 0;
    double NeigungLuft = 0;
    double NeigungErd = 0;
    double ReibungLuft = 0;
    double ReibungErd = 0;
    double tLuftRel = 0;
    double WandUeberErd = 0;
    double Wichte = 0;
    double Wichte2 = 0;
    double gamma_ueber = 0;
    double gamma_unter = 0;
    double phi_ueber = 0;
    double phi_unter = 0;
    double c_ = 0;
    double c_u = 0;
    // Earth-pressure shares in percent; "_A" for external stability.
    double EaAnt = 0;
    double EoAnt = 0;
    double EpAnt = 0;
    double EaAnt_A = 0;
    double EoAnt_A = 0;
    double EpAnt_A = 0;
    double ErhoehFak_A = 0;
    double ErhoehFak_I = 0;
    double WandAchseNeigung = 0;
    // A wall whose earth-side face runs down to the base (the readers leave it off).
    bool WandBisSohle = false;
    // The failure-plane angle the earth-pressure calculation leaves here.
    double theta_max = 0;
    // The outline: top-surface rises of toe and heel, and what the outline
    // construction derives from the dimensions.
    double AnstiegVorsprung = 0;
    double AnstiegRuecksprung = 0;
    double HoehenunterschiedSohle = 0;  // hErd - h
    double WinkelRuecksprung = 0;
    double WinkelVorsprung = 0;
    double Sohlwinkel = 0;
    double FusshoeheLuft = 0;
    double FusshoeheErd = 0;
};
