#include "calc/completion/ErgAusmitte.h"

#include "calc/completion/DokumentWerte.h"
#include "calc/completion/ErgToleranzen.h"
#include "xml/ArbeitsXML.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Ausmitten {
    double x = 0;
    double y = 0;
    double z = 0;
};

Ausmitten LiesAusmitten(XMLParser& last)
{
    Ausmitten e;
    last.ResetChildPosition();
    double* ziel[] = {&e.x, &e.y, &e.z};
    const char* dirs[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        if (!last.FindChildElementWhere("Abstand", "Dir", dirs[i]))
            continue;
        *ziel[i] = TextToDouble(last.GetChildElementData());
    }
    return e;
}

// The moments of one force, appended to neu.
void MomenteEinerKraft(const std::string& kraft, std::vector<std::string>& neu)
{
    XMLParser scratch;
    if (!scratch.SetDocument(kraft.c_str()) || !scratch.FindElement())
        return;
    scratch.SetAttribute("Art", "M");
    scratch.SetAttribute("FolgeWert", "Ja");
    if (!scratch.FindChildElement("Wert"))
        return;
    const std::string d = scratch.GetChildAttribute("Dir");
    const double f = TextToDouble(scratch.GetChildElementData());
    if (std::abs(f) < ergTol::kNull)
        return;
    const Ausmitten e = LiesAusmitten(scratch);
    auto moment = [&](double wert, const char* achse) {
        neu.emplace_back(static_cast<const char*>(ErzeugeMomentLast(scratch, wert, achse)));
    };
    if (d == "1") {
        if (e.x != 0)
            moment(e.x * f, "3");
        if (e.y != 0)
            moment(e.y * f, "2");
    } else if (d == "2" && e.z != 0) {
        moment(e.z * f, "3");
    } else if (d == "3" && e.z != 0) {
        moment(e.z * f, "2");
    } else {
        // Forces off the member axes: the load's own Dir names the lever.
        if (e.x != 0) {
            scratch.SetAttribute("Dir", "x");
            moment(e.x * f, "");
        }
        if (e.y != 0) {
            scratch.SetAttribute("Dir", "y");
            moment(e.y * f, "");
        }
    }
}

}  // namespace

Ttext ErzeugeMomentLast(XMLParser& scratch, double wert, const char* achse)
{
    scratch.SavePosition("tmpErzeugeMomentLast");
    scratch.ResetChildPosition();
    if (scratch.FindChildElement("Wert")) {
        scratch.SetElementDataAt(scratch.GetChildIndex(), erg::Sechsstellig(wert).c_str());
        if (*achse)
            scratch.SetAttributeAt(scratch.GetChildIndex(), "Dir", achse);
    }
    Ttext markup(scratch.GetElemXml().c_str());
    scratch.RestorePosition("tmpErzeugeMomentLast");
    return markup;
}

void ErgaenzeAusmitte(ArbeitsXML& arbeit, XMLParser&)
{
    arbeit.SavePosition("tmpErgaenzeAusmitte");
    arbeit.ResetPosition();
    if (arbeit.FindElement("mavrost") && arbeit.IntoElement()) {
        while (arbeit.FindElement("Lasten")) {
            std::vector<std::string> neu;
            arbeit.IntoElement();
            while (arbeit.FindElement("Last"))
                if (arbeit.GetAttribute("Art") == "F")
                    MomenteEinerKraft(arbeit.GetElemXml(), neu);
            arbeit.OutOfElement();
            // Added after all forces were read, so no moment is taken for a force.
            for (const std::string& last : neu)
                erg::HaengeKindAn(arbeit, last);
        }
    }
    arbeit.RestorePosition("tmpErgaenzeAusmitte");
}
