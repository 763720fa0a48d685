// The elastic cross-section tables of the special shapes in fire: (6.1) T27, (6.2) T28 and the shear stress T37
// with the fire strength k_y,θ f_y / γM,fi, or the markers of the steel at 1200 °C and of torsion.
#include "calc/ec3/Elastischschreiber.h"
#include "calc/ec3/Markentabelle.h"

#include "calc/checkbase/Tabellenrahmen.h"

#include <cmath>

namespace {

class ElastischBrandschreiber : public Elastischschreiber {
public:
    using Elastischschreiber::Elastischschreiber;

    Tabellentext Text()
    {
        const int stufe = s_.Tabellen[11];
        if (s_.Temperaturgrenze())
            Markentabelle(t_, stufe, "T12", "T27", typ_, kTemperaturFormel, Temperaturinfo(s_));
        else if (OhneTorsionsnachweis(s_.Querschnittsgruppe) && s_.MitTorsion())
            Markentabelle(t_, stufe, "T12", "T27", typ_, kTorsionFormel, kTorsionInfo);
        else
            Tabellen();
        return t_;
    }

private:
    void Tabellen()
    {
        if (s_.ElastischSummeFi != 0)
            Vergleichsspannung(s_.rSigmaFi, s_.rTauFi, s_.ElastischSummeFi);
        if (s_.LinearSummeFi != 0)
            LineareSumme({s_.NRdFi, s_.NtRdFi, s_.MRdFi2, s_.MRdFi3, "fi,"}, s_.LinearSummeFi);
        // The fire strength (γM0 / γM,fi) k_y,θ (f_y / γM0).
        if (s_.uTauFi != 0)
            Schubspannung(s_.Gamma_M0 / s_.Gamma_Mfi * s_.ky_Theta * (s_.fy / s_.Gamma_M0), s_.uTauFi, true);
    }

    void Materialzeilen() override
    {
        t_.Markup("<SZ>gamma</SZ><T>M,fi</T> = %.2f ; k<T>y,</T><SZ><T>Theta</T></SZ> = %.4f; "
                  "k<T>E,</T><SZ><T>Theta</T></SZ> = %.4f; ",
                  s_.Gamma_Mfi, s_.ky_Theta, s_.kE_Theta);
    }

    void Abminderungsspalte()
    {
        t_.Hilfezeile("k<T>y,</T><SZ><T>Theta</T></SZ>, k<T>E,</T><SZ><T>Theta</T></SZ>", "Abminderungsfaktoren");
    }

    void Spaltenblock() override
    {
        if (spalten_)
            return;
        Elastischschreiber::Spaltenblock();
        Abminderungsspalte();
    }
};

}  // namespace

Tabellentext MetallStab::QuerschnittElastischBrandToXML(const Ttext& typ) const
{
    return ElastischBrandschreiber(*this, typ).Text();
}
