#include "calc/completion/ErgDstAbstaende.h"

#include "calc/completion/DokumentWerte.h"
#include "calc/reinforcement/BewVerlegung.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/ArbeitsXML.h"

#include <algorithm>
#include <string>

namespace {

// The main layers of a slab.
bool IstHauptlage(int funktion)
{
    return funktion == 1 || funktion == 17;
}

// d from the bar heights of the main layers; h without any.
double StatischeHoehe(ArbeitsXML& arbeit, double h)
{
    Bewehrungsanordnung anordnung;
    arbeit.SavePosition("tmpStatischeHoehe");
    BewehrungsanordnungFromXML(arbeit, anordnung);
    arbeit.RestorePosition("tmpStatischeHoehe");
    double zMin = 10000, zMax = -10000;
    bool gefunden = false;
    for (const Bewehrung& b : anordnung.Bewehrungen) {
        if (!IstHauptlage(b.Funktion) || b.Verlegungen.empty() || !b.Verlegungen.front())
            continue;
        const std::vector<B3dPoint> lagen = b.Verlegungen.front()->GetEisenPositionen(0);
        // A layout without bars says nothing about the depth.
        if (lagen.empty())
            continue;
        zMin = std::min(zMin, lagen.front().z);
        zMax = std::max(zMax, lagen.front().z);
        gefunden = true;
    }
    return gefunden ? 0.5 * h - 0.5 * (zMax + zMin) : h;
}

void SetzeAbstand(ArbeitsXML& arbeit, const char* name, double d)
{
    arbeit.ResetChildPosition();
    if (!arbeit.FindChildElement(name))
        return;
    const std::string text = arbeit.GetChildElementData();
    double wert;
    if (std::string(name) == "Abstand_sr0") {
        if (text == "d*0.3")
            wert = 0.3 * d;
        else if (text == "d*0.5")
            wert = 0.5 * d;
        else
            return;
    } else if (text.starts_with("d*")) {
        wert = 0.75 * d;
    } else {
        return;
    }
    arbeit.SetElementDataAt(arbeit.GetChildIndex(), erg::Sechsstellig(wert).c_str());
}

}  // namespace

void BerDstAbstaende(ArbeitsXML& arbeit, XMLParser&)
{
    if (!erg::Vorhanden(arbeit, "/mavrost/Plattensystem"))
        return;
    const double h = erg::ZahlBei(arbeit, "/mavrost/Plattensystem/h");
    const double d = StatischeHoehe(arbeit, h);
    arbeit.SavePosition("tmpBerDstAbstaende");
    arbeit.FindElement("/mavrost/Plattensystem");
    for (const char* name : {"Abstand_sr0", "Abstand_sr", "Abstand_t"})
        SetzeAbstand(arbeit, name, d);
    arbeit.ResetChildPosition();
    if (arbeit.FindChildElement("d"))
        arbeit.SetElementDataAt(arbeit.GetChildIndex(), erg::Sechsstellig(d).c_str());
    arbeit.RestorePosition("tmpBerDstAbstaende");
}
