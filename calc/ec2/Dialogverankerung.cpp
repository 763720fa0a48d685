#include "calc/ec2/Dialogverankerung.h"

#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/BemMaterial.h"
#include "calc/ec2/GetQuerschnitt.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/ArbeitsXML.h"

#include <cmath>

std::optional<double> DialogVerankerungslaenge(const Bewehrung& b, ArbeitsXML& pass, bool amRand)
{
    const double h = amRand ? 0 : GetQuerschnitt("Q1", "Z1", pass).h;
    const double a = amRand ? 0 : h / 2 + b.Verlegungen.front()->Strecke.von.z;
    const BemMaterialGelesen stahl = BemMaterial("BewMaterialien", b.Eisen->GetMaterial(), "Gruppe B", pass);
    const BemMaterialGelesen beton = BemMaterial("Materialien", "M1", "Gruppe B", pass);
    if (!stahl.Fehler.empty() || !beton.Fehler.empty() || stahl.Material->Arbeitslinien.empty() ||
        stahl.Material->Gamma <= 0 || beton.Material->Gamma <= 0)
        return std::nullopt;
    const double sigma = stahl.Material->Arbeitslinien.front().fkZug / stahl.Material->Gamma;
    const double lbd =
        EC2_Verankerungslaenge(b.Eisen->GetDs(0), Spannung::kNcm2(sigma), h, a, 0, 1,
                               Spannung::kNcm2(beton.Material->fctk005), beton.Material->Gamma,
                               b.GetBetondeckung(pass, 0), b.Verlegungen.front()->GetAbstand(), Spannung(), false);
    if (!std::isfinite(lbd) || lbd <= 0)
        return std::nullopt;
    return lbd;
}
