// A retaining wall for the earth-pressure tests: toe, stem 30 × 300 cm with vertical faces, heel,
// foundation 50 cm; soil γ_d 18 kN/m³, every share 100 %, one terrain edge on each side.
#pragma once

#include "calc/ec7/StuetzmauerGeometrie.h"

struct Mauermasse {
    double vorsprung = 60;
    double ruecksprung = 120;
    double wandUeberErd = 0;
    double tLuft = 30;
    double phi = 30;
    double reibung = 0;
    double neigungErd = 0;
    double wandB = 30;
};

inline StuetzmauerModell Mauer(const Mauermasse& m = {})
{
    StuetzmauerModell w;
    StuetzmauerDaten& d = w.Daten;
    d.Vorsprung = m.vorsprung;
    d.Ruecksprung = m.ruecksprung;
    d.WandB = m.wandB;
    d.WandH = 300;
    d.h = d.hErd = 50;
    d.WandUeberErd = m.wandUeberErd;
    d.tLuftRel = m.tLuft;
    d.NeigungErd = m.neigungErd;
    d.phi_ueber = d.phi_unter = m.phi;
    d.gamma_ueber = d.gamma_unter = 18;
    d.ReibungErd = d.ReibungLuft = m.reibung;
    d.EaAnt = d.EoAnt = d.EpAnt = d.EaAnt_A = d.EoAnt_A = d.EpAnt_A = 100;
    d.ErhoehFak_A = d.ErhoehFak_I = 1.0;
    WandKontur(d, w.Kontur, w.Flaechen);
    Gelaendekante erd, luft;
    erd.a = 500;
    luft.a = 300;
    w.KantenErd = {erd};
    w.KantenLuft = {luft};
    Gelaendekanten(w.Kontur, w.KantenErd, w.KantenLuft);
    return w;
}
