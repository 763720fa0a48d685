/*
 * Takes one section state from the component document into an owned section object and turns
 * internal forces into the extreme stresses the checks use. Load has to run before Compute: it
 * creates the object by type, lets it read itself and fills the point polygons from its outline.
 * Compute then has the section work out its point stresses and copies the two extremes.
 */
#include "calc/sections/berQuerSpannung.h"
#include "calc/sections/berQuerCreate.h"
#include "xml/XMLParser.h"

void berQuerSpannung::Init()
{
    section.reset();
    sigmaMax = sigmaMin = W2Max = W2Min = W3Max = W3Min = 0.0;
}

void berQuerSpannung::Load(XMLParser& doc, const char* sectionName, const char* stateName)
{
    doc.SavePosition("PosSpannung");
    doc.ResetPosition();
    if (!(doc.FindElement("mavrost") && doc.IntoElement() && doc.FindElement("Querschnitte") && doc.IntoElement() &&
          doc.FindElementWhere("Querschnitt", "Name", sectionName ? sectionName : ""))) {
        doc.RestorePosition("PosSpannung");
        return;
    }
    // Released only once the named section is found, so a failed search leaves the old one in
    // place.
    section.reset();
    const std::string typ = doc.GetAttribute("Typ"), name = doc.GetAttribute("Name");
    doc.IntoElement();
    if (doc.FindElementWhere("Zustand", "Name", stateName ? stateName : "")) {
        section.reset(berQuerCreate(typ.c_str()));
        if (section) {
            section->Name = name.c_str();
            section->Typ = typ.c_str();
            section->FromXML(doc);
            B2dPolygonList::FromRegion(section->polygons, section->outline);
        }
    }
    doc.RestorePosition("PosSpannung");
}

bool berQuerSpannung::Compute(double M2, double M3, double N)
{
    if (!section)
        return false;
    section->Stresses(M2, M3, N);
    B2dPolygonPoint max, min;
    // Both extremes are fetched before the first member is written, so a failure leaves no
    // half-filled record.
    if (!section->MaxStressPoint(max) || !section->MinStressPoint(min))
        return false;
    sigmaMax = max.sigma;
    W2Max = max.W2;
    W3Max = max.W3;
    sigmaMin = min.sigma;
    W2Min = min.W2;
    W3Min = min.W3;
    return true;
}
