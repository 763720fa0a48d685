#include "calc/ec9/MetallZustandEC9.h"

#include "calc/ec3/MetallStabDaten.h"
#include "xml/Dokumentpfad.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <utility>

namespace {

// The number of the first child of that name of the element the document stands in, when there is one.
bool WertWennDa(XMLParser& doc, const char* name, double& wert, const std::string& typ = "")
{
    doc.ResetCurrentPosition();
    const bool da = typ.empty() ? doc.FindElement(name) : doc.FindElementWhere(name, "Typ", typ);
    if (da)
        wert = TextToDouble(doc.GetElementData());
    return da;
}

std::string Genannt(const std::string& m, const std::string& z)
{
    return "Das Material '" + m + "' im Zustand '" + z + "'";
}

}  // namespace

MetallZustandEC9 LeseMaterialEC9(XMLParser& doc, const std::string& m, const std::string& z, const std::string& k)
{
    MetallZustandEC9 w;
    doc.SavePosition("PosMaterialEC9");
    std::string typ;
    if (GeheAb(doc, {{"Lastfälle"}, {"Kombinationen"}, {"Zustand", "Name", z}, {"Kombination", "Name", k}}))
        typ = doc.GetAttribute("Typ");
    if (!GeheAb(doc, {{"Materialien"}, {"Material", "Name", m}, {"Zustand", "Name", z}}) || !doc.IntoElement()) {
        w.Fehler = Genannt(m, z) + " fehlt.";
        doc.RestorePosition("PosMaterialEC9");
        return w;
    }
    if (!typ.empty()) {
        WertWennDa(doc, "Gamma_M1", w.Gamma_M1, typ);
        w.Gamma_M1Stabilitaet = w.Gamma_M1;
        WertWennDa(doc, "Gamma_M2", w.Gamma_M2, typ);
    }
    for (auto [name, wert] :
         {std::pair {"E_Modul", &w.E_Modul}, std::pair {"fu", &w.fu}, std::pair {"fo", &w.fo}, std::pair {"v", &w.v},
          std::pair {"alpha", &w.alpha}, std::pair {"Gamma_Mfi", &w.Gamma_Mfi}, std::pair {"ky_Theta", &w.ko_Theta},
          std::pair {"E_Modul_stabil", &w.E_stabil}, std::pair {"A", &w.A}, std::pair {"fohaz", &w.fohaz},
          std::pair {"fuhaz", &w.fuhaz}, std::pair {"pohaz", &w.pohaz}, std::pair {"puhaz", &w.puhaz},
          std::pair {"np", &w.np}})
        WertWennDa(doc, name, *wert);
    doc.ResetCurrentPosition();
    w.BC = doc.FindElement("BC") ? doc.GetElementData() : "";
    if (w.BC != "A" && w.BC != "B")
        w.Fehler = Genannt(m, z) +
            (w.BC.empty() ? " hat keine Knickklasse BC" : " hat die Knickklasse '" + w.BC + "'") +
            "; sie muss 'A' oder 'B' sein.";
    // Above 550 °C the fire completion leaves E_al,θ 0; the stability checks take the modulus of 20 °C.
    else if (!(w.E_Modul > 0 || w.E_stabil > 0) || !(w.fo > 0))
        w.Fehler = Genannt(m, z) + " hat keinen positiven E-Modul und keine positive 0,2-%-Dehngrenze fo.";
    doc.RestorePosition("PosMaterialEC9");
    return w;
}

MaterialdatenEC9 LeseMaterialienEC9(XMLParser& doc)
{
    MaterialdatenEC9 daten;
    JederMaterialzustand(doc, [&](const std::string& m, const std::string& z, const std::string& k) {
        daten[z + "|" + m + "|" + k] = LeseMaterialEC9(doc, m, z, k);
    });
    return daten;
}
